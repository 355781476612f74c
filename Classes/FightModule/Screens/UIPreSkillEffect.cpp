/*
 * Plays the part of a skill that comes before the impact and turns its attack moments into act
 * effects. init copies the attack and builds the skeleton; onEnter then takes one of two courses
 * by preTyp, a timed flight or an in-place animation whose events reach onEffectEvent. Both
 * courses lead to startActEffect, which launches the act effects, and to onEffectEnd, which
 * removes the effect and, for the last pre-effect, reports to the attacker. mActClosed ties those
 * two together.
 */
#include "FightModule/Screens/UIPreSkillEffect.h"

#include "FightModule/FightSoundEffectPlayer.h"
#include "FightModule/Screens/LayerFighter.h"
#include "FightModule/Screens/UIActSkillEffect.h"
#include "FightModule/Screens/UIFighter.h"
#include "Widget/SpineAnimation.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"

UIPreSkillEffect* UIPreSkillEffect::create(const tagSKILL_PARAM& param, tagSKILL_EFFECT& effect, UIFighter* target,
                                           bool isLast) {
    return engine::createInitialised(new UIPreSkillEffect(), param, effect, target, isLast);
}

bool UIPreSkillEffect::init(const tagSKILL_PARAM& param, tagSKILL_EFFECT& effect, UIFighter* target, bool isLast) {
    if (!Node::init()) return false;
    copyAttack(param, effect, target, isLast);
    mSkeleton = SpineAnimation::createSkillWithResId(effect.preResId);
    if (mSkeleton == nullptr) return false;
    addChild(mSkeleton);
    initDirection();
    return true;
}

void UIPreSkillEffect::onEnter() {
    UIAbstractSkillEffect::onEnter();
    // A node can enter the scene more than once; the flag keeps a second flight or animation from
    // starting and the combo index from counting twice.
    if (mStarted) return;
    mStarted = true;
    setEffectZorder(mSkillEffect.preOrdTyp);
    if (mSkillEffect.preTyp == kProjectile) {
        mSkeleton->setAnimation(0, mSkillEffect.preAni, true);
        // Whatever the distance, the flight takes the same time.
        if (mLayerFighter != nullptr) setPosition(mLayerFighter->getEffectStartPostion(mSkillParam.mAttacker));
        // The destination is worked out once, here, so a target that moves during the flight is
        // not followed. The launch has to come before the end, which stops the actions and reads
        // the mActClosed that the launch sets.
        runAction(
            engine::Sequence::create({engine::MoveTo::create(kFlightSeconds, getEffectPosition(mSkillEffect.preOrdTyp)),
                                      engine::CallFunc::create([this] {
                                          startActEffect();
                                          onEffectEnd();
                                      })}));
        return;
    }
    if (mSkillEffect.preTyp == kInPlace) {
        setEffectPosition(mSkillEffect.preOrdTyp);
        engine::spine::TrackEntry* entry = mSkeleton->setAnimation(0, mSkillEffect.preAni, false);
        if (entry != nullptr) {
            mSkeleton->setTrackEventListener(
                entry, [this](int track, const engine::spine::EventData& event) { onEffectEvent(track, event); });
            mSkeleton->setTrackCompleteListener(entry, [this](int, int) { onEffectEnd(); });
            return;
        }
        // Nothing would ever report a moment or an end: one moment now, then the end.
        engine::log("!!error, pre-effect %d has no animation \"%s\": its moment comes at once", mSkillEffect.preResId,
                    mSkillEffect.preAni.c_str());
        startActEffect();
        onEffectEnd();
        return;
    }
    engine::log("!!error, pre-effect %d of type %d: it ends at once", mSkillEffect.preResId, mSkillEffect.preTyp);
    onEffectEnd();
}

void UIPreSkillEffect::onEffectEvent(int, const engine::spine::EventData& event) {
    if (event.name == "cb_shake") {
        shakeScreen();
    } else if (event.name == "cb_atk") {
        startActEffect();
    } else {
        // Every other event name is taken as the sound to play.
        FightSoundEffectPlayer::playFightEffect(event.name.c_str());
    }
}

void UIPreSkillEffect::onEffectEnd() {
    // The end counts once, so the attacker is not told twice.
    if (mEnded) return;
    mEnded = true;
    stopAllActions();
    removeEffect();
    if (!mIsLast || mSkillParam.mAttacker == nullptr) return;
    UIFighter* attacker = mSkillParam.mAttacker;
    const bool actClosed = mActClosed;
    attacker->onSkillPreEffectEnd();
    // Without a closing act effect nothing else would report this end, for example when the
    // animation has no cb_atk event or the skill has no act effect.
    if (!actClosed) attacker->onSkillActEffectEnd();
}

void UIPreSkillEffect::startActEffect() {
    // Raised before the launches, so that isFinalCombo() and the param handed on already count
    // this moment.
    ++mSkillParam.mComboIndex;
    if (!mSkillEffect.isHaveActEffect()) return;
    const std::vector<UIFighter*>& targets = mSkillParam.mVecTarget;
    if (mSkillEffect.preTagTyp == 1) {
        for (size_t i = 0; i < targets.size(); ++i) {
            // With three targets, only the one at index 2 can close the attack, and only in the
            // final combo of the last pre-effect. An empty list launches nothing and leaves
            // mActClosed as it was.
            const bool last = i + 1 == targets.size() && mSkillParam.isFinalCombo() && mIsLast;
            if (last) mActClosed = true;
            UIActSkillEffect::launch(mLayerFighter, mSkillParam, mSkillEffect, targets[i], last);
        }
        return;
    }
    if (mIsLast) mActClosed = true;
    UIActSkillEffect::launch(mLayerFighter, mSkillParam, mSkillEffect, mTarget, mIsLast);
}
