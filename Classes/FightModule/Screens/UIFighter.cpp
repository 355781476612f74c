/*
 * Draws one fighter of the battle and plays its attacks, hits, buff ticks and death on a spine
 * skeleton. An attack enters at onAttackStart, which copies the result into mSkillParam, and then
 * runs through an optional wait and flash, the approach, the skill animation with its effects and
 * the way back, mostly chained by callbacks. It ends once mActionEnd, mPreEffectEnd and
 * mActEffectEnd are all set, or when the watchdog forces it. Health and state are read from
 * FightModel when needed; grid points and draw order come from the LayerFighter parent, which is
 * known only after onEnter.
 */
#include "FightModule/Screens/UIFighter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "FightModule/AbstractSkill.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightSoundEffectPlayer.h"
#include "FightModule/Fighter.h"
#include "FightModule/HarmParam.h"
#include "FightModule/Screens/LayerFightBack.h"
#include "FightModule/Screens/LayerFightInfo.h"
#include "FightModule/Screens/LayerFighter.h"
#include "FightModule/RushSkill.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/ShadowAction.h"
#include "FightModule/SkillResultParam.h"
#include "FightModule/StreakAction.h"
#include "FightModule/TriggerSkill.h"
#include "FightModule/Screens/UIActSkillEffect.h"
#include "FightModule/Screens/UIBuffDelegate.h"
#include "FightModule/Screens/UIFighterDamage.h"
#include "FightModule/Screens/UIFighterHp.h"
#include "FightModule/Screens/UIPreSkillEffect.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/SchedulerController.h"
#include "Widget/SpineAnimation.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"

namespace {

// Children of the view from back to front: shadow 0, skeleton 3, health bar 4, buff effects 5
// (UIBuffDelegate::kBuffZOrder), damage numbers 7, flashes 99.
const int kShadowZOrder = 0;
const int kSkeletonZOrder = 3;
const int kHpBarZOrder = 4;
const int kDamageZOrder = 7;
const char* const kTransformEffect = "AniBOSStexiao";
const char* const kSlowMotionKey = "UIFighter::slowMotion";
const float kScale = 0.8f;
const float kLargeScale = 0.85f;
const int kLargeResId = 41008;
const float kEaseRate = 1.25f;
const float kSlowMotionScale = 0.2f;
// Counted on the slowed scheduler clock: 0.4 s at a scale of 0.2 takes about 2 s of real time.
const float kSlowMotionSeconds = 0.4f;
const float kShadowFade = 0.4f;
const float kStreakFade = 0.3f;
const float kStreakStroke = 200.0f;
const int kFlashZOrder = 99;
const int kBannerZOrder = 9999;
const int kCutInZOrder = 999;
const int kTransformZOrder = 4;
const float kRushFreeze = 0.15f;
const float kNoCardDelay = 0.8f;
// Names of the timers that carry an attack from step to step. onAttackWatchdog cancels them by
// these keys, so a new step of this kind needs a key there too.
const char* const kSkillFlashKey = "startSkillFlash";
const char* const kWaitMoveBackKey = "waitMoveBack";
const char* const kActiveFlashKey = "startActiveSkillFlash";
const char* const kFrontEndKey = "onMotionFrontEnd";

// An editor animation from its export file; null when no file describes a movement of it,
// since an empty one would never report its end.
engine::Armature* flashFrom(const std::string& name) {
    // Folder and file share the name: "AniP3Flag" is read from
    // Image/AniP3Flag/AniP3Flag.ExportJson. Callers must handle null, since an attack that waits
    // for a flash has to go on without it.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/" + name + "/" + name + ".ExportJson");
    engine::Armature* armature = engine::Armature::create(name);
    if (armature != nullptr && armature->getAnimation()->getMovementCount() > 0) return armature;
    engine::log("!!error, no movement of %s: its flash is left out", name.c_str());
    return nullptr;
}

// Reacts to the first movement event that arrives, without looking at its type. The armature
// leaves its parent before then runs; an empty then just removes it.
void removeAtMovementEnd(engine::Armature* armature, const std::function<void()>& then) {
    armature->getAnimation()->setMovementEventCallFunc(
        [then](engine::Armature* self, engine::MovementEventType, const std::string&) {
            self->getAnimation()->setMovementEventCallFunc(nullptr);
            self->removeFromParent();
            if (then) then();
        });
}

// Picks the trail colour from the pre-state of the fighter's rush skill. A null fighter, or one
// without a rush skill, counts as 0 and gets the default colour.
engine::Color3B shadowColorOf(const Fighter* fighter) {
    const RushSkill* rush = fighter != nullptr ? fighter->getRushSkill() : nullptr;
    switch (rush != nullptr ? rush->getPreStateType() : 0) {
        case 1: return engine::Color3B(68, 172, 85);
        case 3: return engine::Color3B(32, 140, 160);
        case 2: return engine::Color3B(217, 69, 43);
        default: return engine::Color3B(126, 59, 113);
    }
}

}  // namespace

UIFighter* UIFighter::create(int resId, E_SIDE side, int index, bool isAssist) {
    return engine::createInitialised(new UIFighter(), resId, side, index, isAssist);
}

UIFighter::~UIFighter() {
    // Released here, while the Node part and its children still exist, because the delegate's
    // destructor takes its loops off this view.
    if (mBuffDelegate != nullptr) mBuffDelegate->release();
}

// Builds the skeleton first, as setDirection and the buff delegate's effects rely on it or on this
// view, and the health bar before updateHP fills it. Fails only when the node or the skeleton
// can't be made; the tint, the bar and the shadow image are optional.
bool UIFighter::init(int resId, E_SIDE side, int index, bool isAssist) {
    if (!Node::init()) return false;
    mSide = side;
    mIndex = index;
    mResId = resId;
    mSkeleton = SpineAnimation::createFighterWithResId(resId);
    if (mSkeleton == nullptr) return false;
    mSkeleton->setPosition(engine::Vec2(0.0f, 0.0f));
    mSkeleton->setAnimation(0, "wait", true);
    // Every fighter takes the tint of the battle's background.
    const int bgId = FightModel::getInstance()->getBgResId();
    if (const RowData* bg =
            rowOrLog(DataManager::getInstance()->searchFightBg(bgId), "UIFighter", DATA_BG_COLOR, bgId)) {
        const std::string tint = bg->getStringData("colorVal");
        if (!tint.empty()) mSkeleton->setColor(StringFormat::parseCsvStringToColor(tint));
    }
    addChild(mSkeleton, kSkeletonZOrder);
    mHpBar = UIFighterHp::create(side, -1);
    if (mHpBar != nullptr) addChild(mHpBar, kHpBarZOrder);
    mShadow = engine::Sprite::create(kShadowImage);
    // An empty sprite stands in for the image, so startActionJump can switch mShadow on and off
    // without a null check.
    if (mShadow == nullptr) mShadow = engine::Sprite::create();
    mShadow->setPosition(engine::Vec2(0.0f, 0.0f));
    addChild(mShadow, kShadowZOrder);
    setDirection(side);
    mBuffDelegate = UIBuffDelegate::create(this);
    // The delegate is no child of this view, so it needs its own reference; the destructor gives
    // it back.
    if (mBuffDelegate != nullptr) mBuffDelegate->retain();
    // The assist flag is not stored. It picks the fighter for this first reading, while the
    // refreshes after hits and buff ticks pass false.
    updateHP(isAssist);
    mSkeleton->setSkin(SpineAnimation::kFighterSkin);
    return true;
}

void UIFighter::onEnter() {
    Node::onEnter();
    // Stays null under any other kind of parent. The code below then falls back to the current
    // position and skips draw order and layer callbacks.
    mLayerFighter = dynamic_cast<LayerFighter*>(getParent());
}

void UIFighter::onExit() {
    Node::onExit();
    // Drops the polling timers and the watchdog, whose callbacks use this view.
    unscheduleAllCallbacks();
}

// Looked up afresh on each call and not cached; callers check the result for null.
Fighter* UIFighter::getFighterData(bool isAssist) const {
    FightModel* model = FightModel::getInstance();
    return isAssist ? model->getAssistFighter(mSide, mIndex) : model->getFighter(mSide, mIndex);
}

// The grid point of this fighter's slot. Without a layer it is the current position, so checks for
// "back at the origin" succeed at once instead of waiting.
engine::Vec2 UIFighter::getOriginPosition() const {
    return mLayerFighter != nullptr ? mLayerFighter->getPositionByIndex(mSide, mIndex) : getPosition();
}

void UIFighter::setOriginPosition() { setPosition(getOriginPosition()); }

void UIFighter::setPositionByIndex(E_SIDE side, int index) {
    if (mLayerFighter != nullptr) setPosition(mLayerFighter->getPositionByIndex(side, index));
}

// The other side is mirrored through a negative x scale, for example -0.8 by 0.8. Only the
// skeleton turns; the health bar and damage numbers stay readable.
void UIFighter::setDirection(E_SIDE side) {
    const float scale = mResId == kLargeResId ? kLargeScale : kScale;
    if (side == kMySide) {
        mSkeleton->setScale(scale);
    } else {
        mSkeleton->setScaleX(-scale);
        mSkeleton->setScaleY(scale);
    }
}

void UIFighter::setOriginZorder() {
    if (mLayerFighter != nullptr) setLocalZOrder(mLayerFighter->getZorderByIndex(mSide, mIndex));
}

// Positions are the result of float arithmetic, so each axis may differ by just under 0.01 and
// still count as equal.
bool UIFighter::isPointEqual(const engine::Vec2& a, const engine::Vec2& b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
}

// Moves the view to target in three stages: the take-off animation, then the motion with its
// optional trail, then the optional landing animation, after which onArrive runs. Each stage is
// started by the end of the one before. If an animation can't be started, its stage is skipped, so
// onArrive is still reached.
void UIFighter::startActionJump(int moveType, int speedType, bool trail, bool landing, const engine::Vec2& target,
                                float speed, float height, const std::function<void()>& onArrive, bool slowLanding) {
    const bool jump = moveType == kJumpMoveType;
    const std::string takeOff = jump ? "jump1" : "rush1";
    const std::string landingName = jump ? "jump2" : "rush2";
    const float arc = jump ? height : 0.0f;
    // Queued behind what track 0 is playing rather than set, so a skill animation in progress is
    // not cut off. The motion itself starts when this entry completes.
    engine::spine::TrackEntry* entry = mSkeleton->addAnimation(0, takeOff, false);
    // Acts on the whole skeleton, so also on anything still playing ahead of the take-off.
    // Arrival, or the end of the landing, sets it back to 1.
    mSkeleton->setTimeScale(kMoveTimeScale);

    auto arrive = [this, landing, landingName, onArrive, slowLanding] {
        mShadow->setVisible(true);
        // Without a landing the caller chains its next move directly, as the rush does between its
        // legs.
        if (!landing) {
            mSkeleton->setTimeScale(1.0f);
            if (onArrive) onArrive();
            return;
        }
        if (slowLanding) mSkeleton->setTimeScale(kSlowLandingTimeScale);
        engine::spine::TrackEntry* land = mSkeleton->setAnimation(0, landingName, false);
        auto landed = [this, onArrive](int, int) {
            mSkeleton->setTimeScale(1.0f);
            if (onArrive) onArrive();
        };
        if (land != nullptr) {
            mSkeleton->setTrackCompleteListener(land, landed);
        } else {
            landed(0, 0);
        }
    };
    // Start point and distance are taken when the take-off has ended, not when the jump was
    // requested.
    auto move = [this, jump, speedType, trail, target, speed, arc, arrive](int, int) {
        const engine::Vec2 from = getPosition();
        const float distance = std::hypot(target.x - from.x, target.y - from.y);
        // Speed is in units per second: 600 units at 1500 take 0.4 s. A speed of 0 or less gives a
        // motion without duration.
        const float seconds = speed > 0.0f ? distance / speed : 0.0f;
        // height is the rise for 1000 units of travel: 500 units with a height of 200 rise by 100.
        // For a run the arc is 0 and the path stays straight.
        const float rise = distance / 1000.0f * arc;
        mShadow->setVisible(!jump);
        engine::ActionInterval* motion = engine::JumpTo::create(seconds, target, rise, 1);
        if (speedType == MOVE_EASE_IN) {
            motion = engine::EaseIn::create(motion, kEaseRate);
        } else if (speedType == MOVE_EASE_OUT) {
            motion = engine::EaseOut::create(motion, kEaseRate);
        }
        // arrive is part of the action, so stopAllActions on this view cancels the arrival
        // together with the motion.
        engine::ActionInterval* run = engine::Sequence::create({motion, engine::CallFunc::create(arrive)});
        if (!trail) {
            runAction(run);
            return;
        }
        const engine::Color3B color = shadowColorOf(getFighterData(false));
        const engine::Vec2 anchor = jump ? engine::Vec2(0.33f, 0.14f) : engine::Vec2(0.24f, 0.15f);
        const std::string image = jump ? "Image/Fight/jump.png" : "Image/Fight/dash.png";
        ShadowAction* shadow = ShadowAction::create(seconds, kShadowFade, 1.0f, mSide != kMySide, anchor, color, image);
        StreakAction* streak = StreakAction::create(seconds + kStreakFade, kStreakFade, kStreakStroke,
                                                    engine::Vec2(0.0f, 100.0f), color, "Image/Fight/aa3.png");
        // The trail actions run beside the motion and do not delay arrive, which sits inside run.
        // The streak lasts 0.3 s longer than the movement, so it can fade out.
        runAction(engine::Spawn::create({run, shadow, streak}));
    };
    if (entry != nullptr) {
        mSkeleton->setTrackCompleteListener(entry, move);
    } else {
        move(0, 0);
    }
}

void UIFighter::updateHP(bool isAssist) {
    const Fighter* fighter = getFighterData(isAssist);
    if (fighter != nullptr && mHpBar != nullptr) mHpBar->setPercent(fighter->getPercentHP());
}

void UIFighter::addDamage(int harm, int harmType) {
    if (UIFighterDamage* damage = UIFighterDamage::create(harm, harmType)) addChild(damage, kDamageZOrder);
}

// Shows one hit of a skill; harm below 0 is a loss of health. For a combo it also moves the bar by
// an estimated step, while the exact value follows from the model in startActionHitFinal.
void UIFighter::startActionHit(HarmParam* harm, int skillType) {
    ENGINE_LOG_DEBUG("-----UI[%d][%d]----- startActionHit", mSide, mIndex);
    if (harm == nullptr) return;
    if (harm->harm < 0) {
        SceneFight* scene = sceneFight();
        if (skillType != AbstractSkill::STAR && scene != nullptr && scene->getLayerFightInfo() != nullptr) {
            // The hit is credited to the side opposite to the one that was struck. STAR skills do
            // not count towards the combo.
            scene->getLayerFightInfo()->addHitCount(mSide == kMySide ? kEnemySide : kMySide);
        }
        mSkeleton->setAnimation(0, "hit", false);
        mSkeleton->addAnimation(0, "wait", true);
    }
    // A record without hits (a dodge of a skill without combo) is shown as one.
    const int combo = std::max(1, harm->combo);
    // The record holds the sum of the combo, so each hit shows its share: -300 over 3 hits gives
    // -100. Integer division drops the rest, as in -100 over 3 hits, shown as -33 each.
    const int perHit = harm->harm / combo;
    addDamage(perHit, harm->harmType);
    const Fighter* fighter = getFighterData(false);
    // A single hit leaves the bar to startActionHitFinal. The check on the maximum also guards the
    // division below.
    if (fighter == nullptr || combo <= 1 || mHpBar == nullptr || fighter->getMaxHP() <= 0) return;
    // Works on the percentage shown, not on the model: at 80 percent, -100 of 1000 health gives
    // 70. The result is kept within 0 to 100.
    const double percent = mHpBar->getPercent() + perHit * 100.0 / static_cast<double>(fighter->getMaxHP());
    mHpBar->setPercent(static_cast<float>(std::min(100.0, std::max(0.0, percent))));
}

// Closes the hits of a skill on this target. It shows what the attacker did to itself, sets both
// bars from the model, and then decides between death, the rush state flag and nothing more.
void UIFighter::startActionHitFinal(UIFighter* attacker, int skillType) {
    ENGINE_LOG_DEBUG("-----UI[%d][%d]----- startActionHitFinal", mSide, mIndex);
    if (attacker != nullptr) {
        attacker->addBloodDamage();
        attacker->updateHP(false);
    }
    updateHP(false);
    slowMotion();
    const Fighter* fighter = getFighterData(false);
    if (fighter == nullptr) return;
    if (!fighter->isAlive()) {
        startActionDead();
    } else if (skillType == AbstractSkill::RUSH && fighter->getState() != 0) {
        showTargetRushFlag(fighter->getState());
    }
}

void UIFighter::addBloodDamage() {
    // An index of -1 marks a skill without an effect on its user.
    const HarmParam& self = mSkillParam.mSelfHarmParam;
    if (self.index != -1) addDamage(self.harm, self.harmType);
}

void UIFighter::startMotionDodge() {
    SoundUtils::playSoundEffect("shanbi");
    mSkeleton->setAnimation(0, "wait", true);
}

// Shows the flag for state 1, 2 or 3 and lets it fade when its animation completes; any other
// state only fades it. The armature is made once and reused for later calls.
void UIFighter::showTargetRushFlag(int state) {
    if (mRushFlag == nullptr) {
        mRushFlag = flashFrom("AnicomboEnemy");
        if (mRushFlag == nullptr) return;
        mRushFlag->setPosition(engine::Vec2(0.0f, 0.0f));
        addChild(mRushFlag, kFlashZOrder);
    }
    // An earlier hideRushFlag may still be running, or may have left the flag invisible,
    // transparent and at scale 0, so all of this is reset before it plays again.
    mRushFlag->stopAllActions();
    mRushFlag->setVisible(true);
    mRushFlag->setScale(1.0f);
    mRushFlag->setOpacity(255);
    mRushFlag->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType type, const std::string&) {
            if (type == engine::MovementEventType::COMPLETE) hideRushFlag();
        });
    switch (state) {
        case 1: mRushFlag->getAnimation()->play("Ani_Ren", -1, 0); break;
        case 2: mRushFlag->getAnimation()->play("Ani_Di", -1, 0); break;
        case 3: mRushFlag->getAnimation()->play("Ani_Tian", -1, 0); break;
        default: hideRushFlag(); break;
    }
}

// Holds the flag, then fades and shrinks it at the same time, and hides it at the end. It stays a
// child for the next use. mRushFlag must not be null here.
void UIFighter::hideRushFlag() {
    mRushFlag->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kRushFlagHold),
         engine::Spawn::create({engine::FadeOut::create(kRushFlagFade), engine::ScaleTo::create(kRushFlagFade, 0.0f)}),
         engine::Hide::create()}));
}

// Judged by the last harm record alone: type 0 there means no harm. Without records the answer is
// false.
bool UIFighter::isNoHarmSkill() const {
    return !mSkillParam.mVecHarmParam.empty() && mSkillParam.mVecHarmParam.back().harmType == 0;
}

// Slows the whole game, not just this view, once one side has no fighter left alive. While both
// sides still have one it does nothing.
void UIFighter::slowMotion() {
    FightModel* model = FightModel::getInstance();
    if (!model->isAllFighterDead(kMySide) && !model->isAllFighterDead(kEnemySide)) return;
    engine::Director::getInstance()->getScheduler()->setTimeScale(kSlowMotionScale);
    scheduleOnce([this](float dt) { onSlowMotionReturn(dt); }, kSlowMotionSeconds, kSlowMotionKey);
}

void UIFighter::onSlowMotionReturn(float) { engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f); }

// Shows the buff ticks one after another, kTickSpacing apart: with three ticks the third appears
// after two spacings. The steps are one action of this view, so stopAllActions drops those still
// to come.
void UIFighter::startBuffRoundEffect(std::vector<HarmParam>* ticks) {
    if (ticks == nullptr || ticks->empty()) return;
    std::vector<engine::FiniteTimeAction*> steps;
    for (size_t i = 0; i < ticks->size(); ++i) {
        // Copied into the step, because the caller's vector may be gone by the time the action
        // runs.
        const HarmParam tick = (*ticks)[i];
        const bool last = i + 1 == ticks->size();
        steps.push_back(engine::CallFunc::create([this, tick, last] {
            HarmParam copy = tick;
            buffRoundEffect(&copy, last);
        }));
        steps.push_back(engine::DelayTime::create(kTickSpacing));
    }
    runAction(engine::Sequence::create(steps));
}

// The bar and the death check read the model and not the tick, so they wait for the last one.
// Earlier ticks only show their number.
void UIFighter::buffRoundEffect(HarmParam* tick, bool isLast) {
    if (isLast) {
        updateHP(false);
        const Fighter* fighter = getFighterData(false);
        if (fighter != nullptr && !fighter->isAlive()) {
            startActionDead();
            slowMotion();
        }
    }
    addDamage(tick->harm, tick->harmType);
}

// Clears buffs and the transformation effect at once, then plays the death animation. The layer
// hears of the death when that animation completes, or immediately if it can't be started.
void UIFighter::startActionDead() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d]----- startActionDead!", mSide, mIndex);
    if (mBuffDelegate != nullptr) mBuffDelegate->removeAllBuff();
    // startP3SkillFlash gave the effect this name so that it can be found here.
    if (engine::Node* transform = getChildByName(kTransformEffect)) removeChild(transform);
    engine::spine::TrackEntry* dead = mSkeleton->setAnimation(0, "dead", false);
    if (dead != nullptr) {
        mSkeleton->setTrackCompleteListener(dead, [this](int track, int) { onActionDeadEnd(track); });
    } else {
        onActionDeadEnd(0);
    }
}

void UIFighter::onActionDeadEnd(int trackIndex) {
    const engine::spine::TrackEntry* current = mSkeleton->getCurrent(trackIndex);
    ENGINE_LOG_DEBUG("-----UI[%d][%d]----- onActionDeadEnd: %s", mSide, mIndex,
                     current != nullptr ? current->getAnimationName().c_str() : "");
    // Done a second time because updateBuff may have added loops while the death animation was
    // playing.
    removeAllUIBuff();
    if (mLayerFighter != nullptr) mLayerFighter->onFighterDead(mSide, mIndex);
}

void UIFighter::playActionWait() { mSkeleton->setAnimation(0, "wait", true); }

void UIFighter::playActionWin() { mSkeleton->setAnimation(0, "victory", true); }

// Puts the view on its grid point without waiting for a movement. Actions are stopped as well, or
// a running motion would carry it away again.
void UIFighter::onMotionReturnEnd() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d]----- onMotionReturnEnd", mSide, mIndex);
    setOriginPosition();
    stopAllActions();
    playActionWait();
}

void UIFighter::updateBuff(BuffUpdateParam* update) {
    if (mBuffDelegate != nullptr) mBuffDelegate->updateBuff(update);
}

void UIFighter::removeAllUIBuff() {
    if (mBuffDelegate != nullptr) mBuffDelegate->removeAllBuff();
}

bool UIFighter::isRushSkill() const { return mSkillParam.mSkillType == AbstractSkill::RUSH; }

SceneFight* UIFighter::sceneFight() const {
    return mLayerFighter != nullptr ? mLayerFighter->getSceneFight() : nullptr;
}

// Starts an attack from a computed result. The skill's data is copied, so later steps don't need
// result or effect, and the end flags are reset. result and effect must not be null, and at least
// one target index is expected.
void UIFighter::onAttackStart(SkillResultParam* result, tagSKILL_EFFECT* effect) {
    const HarmParam last = result->mVecHarmParam.empty() ? HarmParam() : result->mVecHarmParam.back();
    ENGINE_LOG_DEBUG("-----UI[%d][%d] onAttackStart! target:[%d][%d], harm=%d", mSide, mIndex, result->mTargetSide,
                     result->mVecTargetIndex.empty() ? -1 : result->mVecTargetIndex.back(), last.harm);
    ENGINE_ASSERT(!result->mVecTargetIndex.empty(),
                  "Classes/FightModule/UIFighter onAttackStart: mVecTargetIndex is empty in onAttackStart!");
    mSkillEffect = *effect;
    mSkillParam = tagSKILL_PARAM();
    mSkillParam.mSkillId = result->mSkillId;
    mSkillParam.mSkillType = result->mSkillType;
    mSkillParam.mComboCount = result->mComboCount;
    mSkillParam.mTargetSide = result->mTargetSide;
    mSkillParam.mChangeSkin = result->mChangeSkin;
    mSkillParam.mSelfHarmParam = result->mSelfHarmParam;
    mActionEnd = false;
    mPreEffectEnd = false;
    mActEffectEnd = false;
    if (mLayerFighter != nullptr) {
        mSkillParam.mAttacker = mLayerFighter->getFighterByIndex(result->mAttackerSide, result->mAttackerIndex);
        for (const HarmParam& harm : result->mVecHarmParam) {
            // Targets and harm records are added in pairs, so equal indexes belong together. A
            // slot without a view gives a null target, and later steps have to check for it.
            mSkillParam.mVecTarget.push_back(mLayerFighter->getFighterByIndex(harm.side, harm.index));
            mSkillParam.mVecHarmParam.push_back(harm);
        }
    }
    // Whatever fails to report its end, the fight goes on.
    scheduleOnce([this](float) { onAttackWatchdog(); }, kAttackWatchdog, kWatchdogKey);
    // A STAR skill has no movement and no skill animation. Its action counts as ended from the
    // start, and the effects decide when the attack is over.
    if (mSkillParam.mSkillType == AbstractSkill::STAR) {
        mActionEnd = true;
        startSkillEffect();
        return;
    }
    SceneFight* scene = sceneFight();
    if (mLayerFighter != nullptr && mLayerFighter->isStartRushAttack()) {
        if (scene != nullptr) scene->setLayerMaskVisible(true);
        startRushAniAndPause();
    }
    if (mLayerFighter != nullptr && mLayerFighter->isEndRushAttack() && scene != nullptr) {
        scene->setLayerMaskVisible(false);
    }
    // For a consequent attack this view may still be on its way back from the last one, so it has
    // to reach its grid point first.
    if (mLayerFighter != nullptr && mLayerFighter->isConsequentAttack()) {
        waitMoveBack();
    } else {
        startSkillFlash();
    }
}

// Plays the combo picture on the last attacker and, on its "next" frame event, the state flag on
// the last fighter that received a state. It is decoration: the attack does not wait for it, and
// it is left out if either fighter is unknown. mLayerFighter must be set.
void UIFighter::startRushAniAndPause() {
    UIFighter* lastAttacker = mLayerFighter->getLastAttacker();
    if (lastAttacker == nullptr || mLayerFighter->getLastStateFighter() == nullptr) return;
    SchedulerController::getInstance()->pauseAllTargets(kRushFreeze);
    engine::Armature* combo = flashFrom("AniComboCF");
    if (combo == nullptr) return;
    combo->setPosition(engine::Vec2(0.0f, 0.0f));
    combo->getAnimation()->playWithIndex(0);
    if (mSide == kEnemySide) combo->setScaleX(-1.0f);
    UIFighter* stateFighter = mLayerFighter->getLastStateFighter();
    const int state = mLayerFighter->getLastState();
    combo->getAnimation()->setFrameEventCallFunc(
        [stateFighter, state](engine::Bone*, const std::string& event, int, int) {
            if (event == "next") stateFighter->showTargetRushFlag(state);
        });
    removeAtMovementEnd(combo, nullptr);
    lastAttacker->addChild(combo, kCutInZOrder);
}

// Chooses the opening by skill type and leads to startMotionFront in each case. When the layer
// reports the last and current skills as normal, it goes there at once; otherwise it checks on
// each frame whether its own side is in place.
void UIFighter::startSkillFlash() {
    if (mLayerFighter != nullptr && mLayerFighter->isLastCurSkillNormal()) {
        startMotionFront();
        return;
    }
    schedule(
        [this](float) {
            if (mLayerFighter != nullptr) {
                for (int index = 0; index < kGridSize; ++index) {
                    const UIFighter* view = mLayerFighter->getFighterByIndex(mSide, index);
                    // One fighter of this side away from its grid point is enough to wait another
                    // frame. Empty slots are passed over.
                    if (view != nullptr && !isPointEqual(view->getPosition(), view->getOriginPosition())) return;
                }
            }
            // The check must be cancelled before the opening starts, or the next frame would start
            // it again.
            unschedule(kSkillFlashKey);
            switch (mSkillParam.mSkillType) {
                case AbstractSkill::ACTIVE: startActiveSkillFlash(); break;
                case AbstractSkill::TRIGGER: startP3SkillFlash(); break;
                case AbstractSkill::RUSH: startRushSkillFlash(); break;
                default: startMotionFront(); break;
            }
        },
        kSkillFlashKey);
}

void UIFighter::waitMoveBack() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d] waitMoveBack!", mSide, mIndex);
    schedule(
        [this](float) {
            // Compared on each frame until the movement back has ended; then the usual opening
            // follows.
            if (!isPointEqual(getPosition(), getOriginPosition())) return;
            unschedule(kWaitMoveBackKey);
            startSkillFlash();
        },
        kWaitMoveBackKey);
}

// Plays the cut-in with the hero's card in the middle of the screen, then goes on in
// onActiveSkillFlashEnd. If the card, the scene or the animation can't be had, a wait of 0.8 s
// takes its place.
void UIFighter::startActiveSkillFlash() {
    engine::Sprite* card = engine::Sprite::create(ResourceUtils::getHeroCompleteCardPath(mResId));
    SceneFight* scene = sceneFight();
    engine::Armature* cutIn = card != nullptr && scene != nullptr ? flashFrom("AniBeforeManuskl2") : nullptr;
    if (cutIn == nullptr) {
        scheduleOnce([this](float) { onActiveSkillFlashEnd(); }, kNoCardDelay, kActiveFlashKey);
        return;
    }
    SoundUtils::playSoundEffect("cutin");
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    cutIn->setPosition(engine::Vec2(window.width / 2.0f, window.height / 2.0f));
    cutIn->getAnimation()->playWithIndex(0);
    engine::Vec2 anchor = card->getAnchorPoint();
    // The table may give a point of the picture to centre on, as two numbers. With fewer than two
    // the sprite keeps its own anchor.
    if (const RowData* point = DataManager::getInstance()->searchCardAcPointById(mResId)) {
        std::vector<float> numbers;
        StringFormat::parseCsvFloatVec(point->getStringData("point"), numbers);
        if (numbers.size() >= 2) anchor = engine::Vec2(numbers[0], numbers[1]);
    }
    if (mSide == kEnemySide) {
        // The cut-in is mirrored for the enemy side. The card is flipped a second time, so the
        // picture itself comes out unmirrored, and its anchor moves across: 0.3 becomes 0.7.
        cutIn->setScaleX(-1.0f);
        card->setScaleX(-card->getScaleX());  // the card turned round
        anchor.x = 1.0f - anchor.x;
    }
    card->setAnchorPoint(anchor);
    if (engine::Bone* bone = cutIn->getBone("Card")) bone->addDisplay(card, 0);
    removeAtMovementEnd(cutIn, [this] { onActiveSkillFlashEnd(); });
    scene->addChild(cutIn, kCutInZOrder);
}

// Reached from the cut-in or from the timer that replaces it. The approach starts when the
// background's 3D effect calls back, or at once without a background.
void UIFighter::onActiveSkillFlashEnd() {
    unschedule(kActiveFlashKey);
    SceneFight* scene = sceneFight();
    LayerFightBack* back = scene != nullptr ? scene->getLayerFightBack() : nullptr;
    if (back != nullptr) {
        back->start3dEffect([this] { startMotionFront(); });
    } else {
        startMotionFront();
    }
    // Started beside the 3D effect and not after it; finishAttack calls startMoveInAnimation as
    // the counterpart.
    if (mLayerFighter != nullptr) mLayerFighter->startMoveOutAnimation(mSkillParam);
}

// Plays the rush flash on this view and starts the approach when it ends, or directly when the
// flash is not available.
void UIFighter::startRushSkillFlash() {
    engine::Armature* flash = flashFrom("AniComBoBuff");
    if (flash == nullptr) {
        startMotionFront();
        return;
    }
    flash->setPosition(engine::Vec2(0.0f, 0.0f));
    flash->getAnimation()->play("Ani_ComboBuff", -1, 0);
    if (mSide == kEnemySide) flash->setScaleX(-1.0f);
    removeAtMovementEnd(flash, [this] { startMotionFront(); });
    addChild(flash, kFlashZOrder);
}

// Without a change of skin a banner plays and the approach follows its end. With one, the
// transformation plays on the parent, and its frame events drive the attack. A mChangeSkin of 1
// shows the transformation but keeps the skin; 2 also switches to "skin2".
void UIFighter::startP3SkillFlash() {
    if (mSkillParam.mChangeSkin < 1) {
        engine::Armature* flag = flashFrom("AniP3Flag");
        if (flag == nullptr) {
            startMotionFront();
            return;
        }
        flag->getAnimation()->playWithIndex(0);
        flag->setPosition(engine::Vec2(0.0f, 0.0f));
        const Fighter* fighter = getFighterData(false);
        const TriggerSkill* trigger = fighter != nullptr ? fighter->getTriggerSkill() : nullptr;
        const int type = trigger != nullptr ? trigger->getTriggerType() : 0;
        // Trigger types 1 and 3 share one caption; the rest use the other, including 0 for a
        // fighter without a trigger skill.
        const char* text = type == 1 || type == 3 ? "Image/Fight/xiangong.png" : "Image/Fight/lianzhan.png";
        engine::Bone* bone = flag->getBone("text");
        if (engine::Sprite* image = engine::Sprite::create(text)) {
            if (bone != nullptr) bone->addDisplay(image, 0);
        }
        removeAtMovementEnd(flag, [this] { startMotionFront(); });
        addChild(flag, kBannerZOrder);
        return;
    }
    engine::Armature* change = flashFrom("Anibianshen");
    if (change == nullptr || getParent() == nullptr) {
        // The flash can't be shown, but the new skin is part of the result and is still applied.
        if (mSkillParam.mChangeSkin == 2) mSkeleton->setSkin("skin2");
        startMotionFront();
        return;
    }
    change->getAnimation()->playWithIndex(0);
    change->setPosition(getPosition());
    // The attack goes on at "cb_bianshen", in the middle of the animation and not at its end.
    // "cb_next_ani" adds the lasting effect to this view.
    change->getAnimation()->setFrameEventCallFunc([this](engine::Bone*, const std::string& event, int, int) {
        if (event == "cb_bianshen") {
            startMotionFront();
            if (mSkillParam.mChangeSkin == 2) mSkeleton->setSkin("skin2");
        } else if (event == "cb_next_ani") {
            if (engine::Armature* boss = flashFrom(kTransformEffect)) {
                boss->getAnimation()->playWithIndex(0);
                // The name is what startActionDead uses to find and remove the effect.
                boss->setName(kTransformEffect);
                addChild(boss, kTransformZOrder);
            }
        }
    });
    // Only cleans up, since the attack was already continued by a frame event. Events other than
    // COMPLETE are ignored, so the animation is not removed early.
    change->getAnimation()->setMovementEventCallFunc(
        [](engine::Armature* self, engine::MovementEventType type, const std::string&) {
            if (type != engine::MovementEventType::COMPLETE) return;
            self->getAnimation()->setMovementEventCallFunc(nullptr);
            self->getAnimation()->setFrameEventCallFunc(nullptr);
            self->removeFromParent();
        });
    getParent()->addChild(change, kBannerZOrder);
}

// Where the fighter stands to strike, chosen by disTyp: 4 is grid slot 4 itself, 3 the last
// target's slot and 2 slot 1, the last two with a distance along x. An unknown type is logged and
// gives slot 0 without a distance.
engine::Vec2 UIFighter::getDistancePosition() const {
    const FightSide targetSide = mSkillParam.mTargetSide;
    int position = 0;
    float offset = 0.0f;
    switch (mSkillEffect.disTyp) {
        case 4: position = 4; break;
        case 3:
            position = !mSkillParam.mVecTarget.empty() && mSkillParam.mVecTarget.back() != nullptr
                           ? mSkillParam.mVecTarget.back()->getIndex()
                           : 0;
            offset = static_cast<float>(mSkillEffect.distance);
            break;
        case 2:
            position = 1;
            offset = static_cast<float>(mSkillEffect.distance);
            break;
        default: engine::log("!!error type in getMidDisPosition: %d", mSkillEffect.disTyp); break;
    }
    // The distance is mirrored with the target's side: 150 is added to x for a target on kMySide
    // and taken off for one on the enemy side.
    if (targetSide != kMySide) offset = -offset;
    if (mLayerFighter == nullptr) return getPosition();
    // ACTIVE skills are fought while the background shows its 3D effect, so they use the layer's
    // 3D grid points.
    const engine::Vec2 grid = mSkillParam.mSkillType == AbstractSkill::ACTIVE
                                  ? mLayerFighter->get3dPositionByIndex(targetSide, position)
                                  : mLayerFighter->getPositionByIndex(targetSide, position);
    return grid + engine::Vec2(offset, 0.0f);
}

// When the way leads up the screen, the view is put behind the row it passes. Going down or level
// keeps its order.
void UIFighter::setMoveZorder(const engine::Vec2& to) {
    if (mLayerFighter != nullptr && getPosition().y < to.y) {
        // The index is reduced to the first three slots: index 5 takes the order of slot 2, less
        // 1.
        setLocalZOrder(mLayerFighter->getZorderByIndex(mSide, mIndex % 3) - 1);
    }
}

// Puts the fighter just in front of the slot it strikes at, using the same disTyp cases as
// getDistancePosition. Without a usable last target, or for other types, the order is left alone.
void UIFighter::setFightZorder() {
    if (mLayerFighter == nullptr) return;
    const FightSide targetSide = mSkillParam.mTargetSide;
    switch (mSkillEffect.disTyp) {
        case 2: setLocalZOrder(mLayerFighter->getZorderByIndex(targetSide, 1) + 1); break;
        case 4: setLocalZOrder(mLayerFighter->getZorderByIndex(targetSide, 4) + 1); break;
        case 3:
            if (!mSkillParam.mVecTarget.empty() && mSkillParam.mVecTarget.back() != nullptr) {
                setLocalZOrder(mLayerFighter->getZorderByIndex(targetSide, mSkillParam.mVecTarget.back()->getIndex()) +
                               1);
            }
            break;
        default: break;
    }
}

// Shows the skill's name and brings the fighter to its striking position. A rush first backs away
// and then runs in; other skills approach directly.
void UIFighter::startMotionFront() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d] startMoveFront! skill: %d", mSide, mIndex, mSkillParam.mSkillId);
    // Any movement still running would otherwise compete with the approach for the position.
    stopAllActions();
    SceneFight* scene = sceneFight();
    if (scene != nullptr && scene->getLayerFightInfo() != nullptr) {
        scene->getLayerFightInfo()->showSkillTips(mSkillParam.mSkillId, mSkillParam.mSkillType);
    }
    // This type strikes from where it stands, without an approach.
    if (mSkillEffect.disTyp == 1) {
        onMotionFrontEnd(engine::Vec2(0.0f, 0.0f));
        return;
    }
    setMoveZorder(getDistancePosition());
    if (!isRushSkill()) {
        startApproach(kRunSpeed, kRunHeight);
        return;
    }
    // Backwards means away from the enemy: to lower x for kMySide, to higher x for the other side.
    const float back = mSide == kMySide ? -kBeyondTarget : kBeyondTarget;
    startActionJump(
        kJumpMoveType, MOVE_CONSTANT, false, false, getPosition() + engine::Vec2(back, 0.0f), kRushSpeed, kRunHeight,
        [this] { startApproach(kRushSpeed, 0.0f); }, false);
}

// Moves to the striking position. The point kBeyondTarget further along the same line is worked
// out now, while the start position is still known, and handed on for a rush to run through the
// target.
void UIFighter::startApproach(float speed, float height) {
    const engine::Vec2 to = getDistancePosition();
    const engine::Vec2 from = getPosition();
    engine::Vec2 beyond;
    if (to.x == from.x) {
        // Aimed at its own side: straight on along x.
        beyond = to + engine::Vec2(mSide == kMySide ? kBeyondTarget : -kBeyondTarget, 0.0f);
    } else if (mSide == kMySide) {
        // Continues the line past the target. From (0, 0) to (400, 100) with a kBeyondTarget of
        // 200, x becomes 600 and y becomes 100 + 100 * 200 / 400 = 150.
        beyond = engine::Vec2(to.x + kBeyondTarget, to.y + (to.y - from.y) * kBeyondTarget / (to.x - from.x));
    } else {
        beyond = engine::Vec2(to.x - kBeyondTarget, to.y - (to.y - from.y) * kBeyondTarget / (to.x - from.x));
    }
    const bool rush = isRushSkill();
    // A rush leaves a trail and passes into the strike without landing; other skills land first
    // and leave no trail.
    startActionJump(
        mSkillEffect.moveTyp, MOVE_CONSTANT, rush, !rush, to, speed, height,
        [this, beyond] { onMotionFrontEnd(beyond); }, false);
}

// Strikes now. A rush also prepares its run through the target, after which it returns by itself;
// other skills are sent back by finishAttack.
void UIFighter::onMotionFrontEnd(const engine::Vec2& beyond) {
    ENGINE_LOG_DEBUG("-----UI[%d][%d] onMoveFrontEnd! type:%d", mSide, mIndex, mSkillParam.mSkillType);
    if (isRushSkill()) {
        // Deferred to the next update because startActionSkill below sets its animation on track
        // 0, and spine drops queued entries when it does so. Queued afterwards, the run's take-off
        // follows the skill animation.
        scheduleOnce(
            [this, beyond](float) {
                startActionJump(
                    kJumpMoveType, MOVE_CONSTANT, true, false, beyond, kRushSpeed, 0.0f, [this] { startMotionBack(); },
                    false);
            },
            0.0f, kFrontEndKey);
    }
    setFightZorder();
    startActionSkill();
}

// Plays the skill animation, whose events launch the effects and whose end sets mActionEnd. The
// listeners belong to this one track entry.
void UIFighter::startActionSkill() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d] startActionSkill! skill:%d", mSide, mIndex, mSkillParam.mSkillId);
    engine::spine::TrackEntry* entry = mSkeleton->setAnimation(0, mSkillEffect.aniId, false);
    if (entry != nullptr) {
        mSkeleton->setTrackEventListener(
            entry, [this](int track, const engine::spine::EventData& event) { onActionSkillEvent(track, event); });
        mSkeleton->setTrackCompleteListener(entry, [this](int, int) { onActionSkillEnd(); });
    }
    // With neither kind of effect nobody would report their ends, so both are reported here and
    // the attack waits for the animation alone.
    if (!mSkillEffect.isHavePreEffect() && !mSkillEffect.isHaveActEffect()) {
        onSkillPreEffectEnd();
        onSkillActEffectEnd();
    }
    if (entry == nullptr) {
        // No such animation: it has no moment to wait for, so it ends now with a set of effects.
        engine::log("!!error, no skill animation \"%s\" for skill %d", mSkillEffect.aniId.c_str(),
                    mSkillParam.mSkillId);
        // Normally each cb_atk event counts the combo up by one. Without events it is set to the
        // full count, so the single launch stands for the last hit.
        if (!mSkillEffect.isHavePreEffect()) mSkillParam.mComboIndex = mSkillParam.mComboCount;
        startSkillEffect();
        onActionSkillEnd();
    }
}

// Handles the skeleton's events: "cb_shake" shakes the screen, "cb_atk" launches a set of effects,
// and any other name is passed on as a sound effect.
void UIFighter::onActionSkillEvent(int, const engine::spine::EventData& event) {
    ENGINE_LOG_DEBUG("-----UI[%d][%d] onActionSkillEvent! skill:%d, event:%s", mSide, mIndex, mSkillParam.mSkillId,
                     event.name.c_str());
    if (event.name == "cb_shake") {
        SceneFight* scene = sceneFight();
        if (scene != nullptr) scene->onShakeScreen();
    } else if (event.name == "cb_atk") {
        // Counted before the launch, so startSkillEffect already sees this hit when it asks for
        // the final one. With pre-effects the index is left alone here.
        if (!mSkillEffect.isHavePreEffect()) ++mSkillParam.mComboIndex;
        startSkillEffect();
    } else {
        FightSoundEffectPlayer::playFightEffect(event.name.c_str());
    }
}

void UIFighter::onActionSkillEnd() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d] onActionSkillEnd!", mSide, mIndex);
    mActionEnd = true;
    onAttackFinish();
}

// Launches one set of effects. Without a pre-effect the act effects go straight to the targets;
// with one, pre-effects are created for the targets that preTagTyp selects. Exactly one effect in
// an attack should be marked last, as the end depends on it.
void UIFighter::startSkillEffect() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d] startSkillEffect! sklType:%d", mSide, mIndex, mSkillParam.mSkillType);
    const std::vector<UIFighter*>& targets = mSkillParam.mVecTarget;
    if (!mSkillEffect.isHavePreEffect()) {
        // Set directly and not through onSkillPreEffectEnd, so the attack can't finish here before
        // the act effects below are launched.
        mPreEffectEnd = true;
        if (!mSkillEffect.isHaveActEffect()) return;
        for (size_t i = 0; i < targets.size(); ++i) {
            // True for the last target of the final combo hit only. With two targets and three
            // hits, that is one launch out of six.
            const bool last = i + 1 == targets.size() && mSkillParam.isFinalCombo();
            UIActSkillEffect::launch(mLayerFighter, mSkillParam, mSkillEffect, targets[i], last);
        }
        return;
    }
    std::vector<std::pair<UIFighter*, bool>> aims;
    // Type 1 aims at the last target alone, type 2 at each target in turn. In both cases the final
    // aim carries the last mark.
    if (mSkillEffect.preTagTyp == 1 && !targets.empty()) {
        aims.emplace_back(targets.back(), true);
    } else if (mSkillEffect.preTagTyp == 2) {
        for (size_t i = 0; i < targets.size(); ++i) aims.emplace_back(targets[i], i + 1 == targets.size());
    }
    // Becomes true only if the effect marked last was really created. Others may be on screen, but
    // none of them carries that mark.
    bool closing = false;
    for (const auto& [target, last] : aims) {
        UIPreSkillEffect* pre = target != nullptr && mLayerFighter != nullptr
                                    ? UIPreSkillEffect::create(mSkillParam, mSkillEffect, target, last)
                                    : nullptr;
        if (pre == nullptr) continue;
        closing = closing || last;
        mLayerFighter->addChild(pre);
    }
    if (closing) return;
    // No pre-effect that could report the end: the attack must not wait for one.
    engine::log("!!error, skill %d: no pre-effect to show (kind %d)", mSkillParam.mSkillId, mSkillEffect.preTagTyp);
    onSkillPreEffectEnd();
    onSkillActEffectEnd();
}

// One of the three reports that end an attack; which one arrives last does not matter, as each of
// them checks the other two.
void UIFighter::onSkillPreEffectEnd() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d] onSkillPreEffectEnd!", mSide, mIndex);
    mPreEffectEnd = true;
    onAttackFinish();
}

void UIFighter::onSkillActEffectEnd() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d] onSkillActEffectEnd!", mSide, mIndex);
    mActEffectEnd = true;
    onAttackFinish();
}

void UIFighter::onAttackFinish() {
    // Each report sets its own flag before coming here. If the animation and the pre-effect have
    // ended but the act effect has not, nothing happens until its report.
    if (!mActionEnd || !mActEffectEnd || !mPreEffectEnd) return;
    finishAttack();
}

// Ends the attack, both on the normal way and from the watchdog. The timer goes first, so it can't
// finish the same attack again.
void UIFighter::finishAttack() {
    unschedule(kWatchdogKey);
    SceneFight* scene = sceneFight();
    if (mSkillParam.mSkillType == AbstractSkill::ACTIVE) {
        if (scene != nullptr && scene->getLayerFightBack() != nullptr) scene->getLayerFightBack()->return3dEffect({});
        if (mLayerFighter != nullptr) mLayerFighter->startMoveInAnimation(mSkillParam);
    }
    // Cleared before the way back starts and the layer is told, so a late report finds the other
    // two flags unset and does not finish twice.
    mActionEnd = false;
    mPreEffectEnd = false;
    mActEffectEnd = false;
    const Fighter* fighter = FightModel::getInstance()->getFighter(mSide, mIndex);
    // A rush is not sent back here: it returns after its run through the target, started in
    // onMotionFrontEnd. A fighter that died in its own attack stays where it is.
    if (fighter != nullptr && fighter->isAlive() && !isRushSkill()) startMotionBack();
    // Told while the fighter may still be on its way back; waitMoveBack covers a following attack
    // that needs it in place.
    if (mLayerFighter != nullptr) mLayerFighter->onAttackFinish();
    ENGINE_LOG_DEBUG("-----UI[%d][%d] onAttackFinish!", mSide, mIndex);
}

// Forces the end of an attack whose reports did not all arrive in time. It cancels the pending
// steps, puts the fighters back in place, and goes through finishAttack so that the 3D effect and
// the layer are handled as usual.
void UIFighter::onAttackWatchdog() {
    engine::log("!!error, attack of skill %d by [%d][%d] never ended: finished", mSkillParam.mSkillId, mSide, mIndex);
    // A step left scheduled could start the approach or the flash again after the attack was
    // closed.
    unschedule(kSkillFlashKey);
    unschedule(kWaitMoveBackKey);
    unschedule(kActiveFlashKey);
    unschedule(kFrontEndKey);
    // The round end waits for every view on its grid point.
    if (mLayerFighter != nullptr) {
        for (FightSide side : {kMySide, kEnemySide}) {
            for (int index = 0; index < kGridSize; ++index) {
                if (UIFighter* view = mLayerFighter->getFighterByIndex(side, index)) {
                    // Stopped before being placed, or a running motion would move the view off its
                    // grid point again. This covers both sides, since any fighter can be out of
                    // place by now.
                    view->stopAllActions();
                    view->setOriginPosition();
                    view->setOriginZorder();
                }
            }
        }
    }
    playActionWait();
    mActionEnd = true;
    mPreEffectEnd = true;
    mActEffectEnd = true;
    // Called directly, without going through the flag check. This view already stands on its grid
    // point, so a startMotionBack from there ends at once.
    finishAttack();
}

// Returns to the grid point with a jump and a landing; a rush also leaves its trail and uses its
// own height.
void UIFighter::startMotionBack() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d] moveBack!", mSide, mIndex);
    // A fighter that struck from its place has no way to go, but the closing step still runs to
    // reset draw order and animation.
    if (isPointEqual(getPosition(), getOriginPosition())) {
        onMotionBackEnd();
        return;
    }
    const bool rush = isRushSkill();
    startActionJump(
        kJumpMoveType, MOVE_CONSTANT, rush, true, getOriginPosition(), kRunSpeed, rush ? kRushBackHeight : kRunHeight,
        [this] { onMotionBackEnd(); }, false);
}

// Plays the landing sound and undoes what the attack changed: the draw order set by setMoveZorder
// or setFightZorder, and the position, which is set to the exact grid point for later comparisons.
void UIFighter::onMotionBackEnd() {
    SoundUtils::playSoundEffect("luodi");
    setOriginZorder();
    setOriginPosition();
    playActionWait();
}
