/*
 * Plays one skill's impact on one target and turns its animation events into hits, screen shakes
 * and the end signal for the attacker. launch creates the node and adds it to the layer; entering
 * the scene then starts the animation, whose events lead to hitTarget and doFinal. A dodge is
 * settled during init instead, without a skeleton. Whoever waits for the attack to end depends on
 * the effect flagged as last, so the failure paths report that end too.
 */
#include "FightModule/Screens/UIActSkillEffect.h"

#include "FightModule/AbstractSkill.h"
#include "FightModule/Screens/BlinkEffect.h"
#include "FightModule/HarmParam.h"
#include "FightModule/Screens/LayerFighter.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/Screens/UIFighter.h"
#include "Utils/Device/SoundUtils.h"
#include "Widget/SpineAnimation.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"

namespace {

const int kDodge = 2;

}  // namespace

UIActSkillEffect* UIActSkillEffect::create(const tagSKILL_PARAM& param, tagSKILL_EFFECT& effect, UIFighter* target,
                                           bool isLast) {
    return engine::createInitialised(new UIActSkillEffect(), param, effect, target, isLast);
}

void UIActSkillEffect::launch(LayerFighter* layer, const tagSKILL_PARAM& param, tagSKILL_EFFECT& effect,
                              UIFighter* target, bool isLast) {
    // A null layer, a null target or a failed init all end in the fallback below, which keeps the
    // attacker from waiting for an effect that was never added.
    UIActSkillEffect* act = layer != nullptr && target != nullptr ? create(param, effect, target, isLast) : nullptr;
    if (act != nullptr) {
        layer->addChild(act);
        return;
    }
    engine::log("!!error, skill %d: no act effect on a target", param.mSkillId);
    if (isLast && param.mAttacker != nullptr) param.mAttacker->onSkillActEffectEnd();
}

bool UIActSkillEffect::init(const tagSKILL_PARAM& param, tagSKILL_EFFECT& effect, UIFighter* target, bool isLast) {
    if (!Node::init() || target == nullptr) return false;
    // Must run first: the harm lookup, doFinal and initDirection all read the members it fills.
    copyAttack(param, effect, target, isLast);
    const HarmParam* harm = mSkillParam.getHarmParamForIndex(target->getIndex());
    if (harm != nullptr && harm->harmType == kDodge) {
        // startActionHit gets a local copy, so whatever it does to the harm leaves the stored
        // params unchanged.
        HarmParam shown = *harm;
        target->startMotionDodge();
        target->startActionHit(&shown, -1);
        doFinal();
        removeEffect();
        return true;
    }
    mSkeleton = SpineAnimation::createSkillWithResId(effect.actResId);
    // Failing here is still before any doFinal call, so launch can report the end without the
    // attacker hearing it twice.
    if (mSkeleton == nullptr) return false;
    addChild(mSkeleton);
    initDirection();
    return true;
}

void UIActSkillEffect::onEnter() {
    UIAbstractSkillEffect::onEnter();
    // Entering the scene again must not replay the hit, and a dodge has no skeleton because init
    // has already dealt with it.
    if (mStarted || mSkeleton == nullptr) return;
    mStarted = true;
    // Order and position wait until here because they need the layer that the base onEnter has
    // just resolved.
    setEffectZorder(mSkillEffect.actTyp);
    setEffectPosition(mSkillEffect.actTyp);
    engine::spine::TrackEntry* entry = mSkeleton->setAnimation(0, mSkillEffect.actAni, false);
    if (entry != nullptr) {
        mSkeleton->setTrackEventListener(
            entry, [this](int track, const engine::spine::EventData& event) { onEffectEvent(track, event); });
        mSkeleton->setTrackCompleteListener(entry, [this](int, int) { onEffectEnd(); });
        return;
    }
    // Nothing would ever report the moment or the end: the hit lands now.
    engine::log("!!error, act effect %d has no animation \"%s\": its hit lands at once", mSkillEffect.actResId,
                mSkillEffect.actAni.c_str());
    // Same order as in a normal run: the hit first, then the removal.
    hitTarget();
    onEffectEnd();
}

void UIActSkillEffect::onEffectEvent(int, const engine::spine::EventData& event) {
    if (event.name == "cb_shake") {
        shakeScreen();
    } else if (event.name == "cb_atk") {
        hitTarget();
    }
}

void UIActSkillEffect::onEffectEnd() { removeEffect(); }

void UIActSkillEffect::hitTarget() {
    const HarmParam* harm = mSkillParam.getHarmParamForIndex(mTarget->getIndex());
    if (harm != nullptr) {
        HarmParam shown = *harm;
        mTarget->startActionHit(&shown, mSkillParam.mSkillType);
    }
    // Runs even when the target has no harm entry, so the final hit and the end signal don't
    // depend on one.
    doFinal();
    if (mSkillParam.mSkillType != AbstractSkill::RUSH) return;
    SceneFight* scene = sceneFight();
    if (scene != nullptr) {
        if (BlinkEffect* blink = BlinkEffect::create()) scene->addChild(blink);
    }
    // Outside the null check, so a rush hit is heard even when there is no battle scene to blink.
    SoundUtils::playSoundEffect("kan");
}

void UIActSkillEffect::doFinal() {
    // The target takes its final hit before the attacker learns that the attack is over.
    if (mSkillParam.isFinalCombo()) mTarget->startActionHitFinal(mSkillParam.mAttacker, mSkillParam.mSkillType);
    if (mIsLast && mSkillParam.mAttacker != nullptr) mSkillParam.mAttacker->onSkillActEffectEnd();
}
