/*
 * Puts one fighter on the battle screen and plays its moves, damage numbers, buff ticks and death.
 * Health and life are read from FightModel by side and index whenever they are needed, so the view
 * keeps no copy. Entering the scene binds the view to its LayerFighter, which supplies positions
 * and draw order and is told when a death has finished playing. Moves and deaths run as chains of
 * callbacks: a skeleton track completes, an action or a notice follows, and where no track was
 * started the next step is called directly so that the chain still reaches its end.
 */
#include "FightModule/UIFighter.h"

#include <cmath>
#include <string>
#include <vector>

#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "FightModule/HarmParam.h"
#include "FightModule/LayerFighter.h"
#include "FightModule/RushSkill.h"
#include "FightModule/ShadowAction.h"
#include "FightModule/StreakAction.h"
#include "FightModule/UIBuffDelegate.h"
#include "FightModule/UIFighterDamage.h"
#include "FightModule/UIFighterHp.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/SpineAnimation.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

// Draw order among this node's children: the shadow lies under the skeleton, the bar over it, and
// damage numbers over everything added here.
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
const float kSlowMotionSeconds = 0.4f;
const float kShadowFade = 0.4f;
const float kStreakFade = 0.3f;
const float kStreakStroke = 200.0f;

// Tint for the trail of a move. A missing fighter or rush skill counts as type 0 and, like any
// type outside 1 to 3, gets the default colour.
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

// Balances the retain in init. The delegate is not a child node, so removing the children would
// not let go of it.
UIFighter::~UIFighter() {
    if (mBuffDelegate != nullptr) mBuffDelegate->release();
}

// Fails only if the base node or the skeleton fails. The health bar and the buff delegate may stay
// null, which is why their users check for them, while the skeleton and the shadow are used
// unchecked everywhere else. The skeleton has to exist before setDirection scales it, and the bar
// before updateHP fills it.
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
    if (const RowData* bg = DataManager::getInstance()->searchFightBg(FightModel::getInstance()->getBgResId())) {
        const std::string tint = bg->getStringData("colorVal");
        if (!tint.empty()) mSkeleton->setColor(StringFormat::parseCsvStringToColor(tint));
    }
    addChild(mSkeleton, kSkeletonZOrder);
    mHpBar = UIFighterHp::create(side, -1);
    if (mHpBar != nullptr) addChild(mHpBar, kHpBarZOrder);
    mShadow = engine::Sprite::create(kShadowImage);
    // An empty sprite stands in when the picture can't be loaded, because startActionJump toggles
    // the shadow without a null check.
    if (mShadow == nullptr) mShadow = engine::Sprite::create();
    mShadow->setPosition(engine::Vec2(0.0f, 0.0f));
    addChild(mShadow, kShadowZOrder);
    setDirection(side);
    mBuffDelegate = UIBuffDelegate::create(this);
    if (mBuffDelegate != nullptr) mBuffDelegate->retain();
    updateHP(isAssist);
    mSkeleton->setSkin(SpineAnimation::kFighterSkin);
    return true;
}

void UIFighter::onEnter() {
    Node::onEnter();
    // Null under any other kind of parent. The position and draw order methods then leave the node
    // where it is.
    mLayerFighter = dynamic_cast<LayerFighter*>(getParent());
}

void UIFighter::onExit() {
    Node::onExit();
    unscheduleAllCallbacks();
}

// Looked up afresh on each call and possibly null, so callers test the result. The assist flag
// picks the assist fighter registered for the same side and index.
Fighter* UIFighter::getFighterData(bool isAssist) const {
    FightModel* model = FightModel::getInstance();
    return isAssist ? model->getAssistFighter(mSide, mIndex) : model->getFighter(mSide, mIndex);
}

engine::Vec2 UIFighter::getOriginPosition() const {
    return mLayerFighter != nullptr ? mLayerFighter->getPositionByIndex(mSide, mIndex) : getPosition();
}

void UIFighter::setOriginPosition() { setPosition(getOriginPosition()); }

void UIFighter::setPositionByIndex(E_SIDE side, int index) {
    if (mLayerFighter != nullptr) setPosition(mLayerFighter->getPositionByIndex(side, index));
}

// A negative x scale mirrors the enemy side. Only the skeleton is scaled, so the bar and the
// damage numbers are not flipped with it.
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

// Tolerates float error on each axis separately: x values 10.0 and 10.005 count as equal, 10.0 and
// 10.02 do not.
bool UIFighter::isPointEqual(const engine::Vec2& a, const engine::Vec2& b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
}

// Three stages, each started by the end of the one before: the take-off animation, the travel,
// then the landing pose if asked for. onArrive may be empty; otherwise it is called once, after
// the landing pose or directly on arrival without one.
void UIFighter::startActionJump(int moveType, int speedType, bool trail, bool landing, const engine::Vec2& target,
                                float speed, float height, const std::function<void()>& onArrive, bool slowLanding) {
    const bool jump = moveType == kJumpMoveType;
    const std::string takeOff = jump ? "jump1" : "rush1";
    const std::string landingName = jump ? "jump2" : "rush2";
    const float arc = jump ? height : 0.0f;
    engine::spine::TrackEntry* entry = mSkeleton->addAnimation(0, takeOff, false);
    // Stays in force through take-off, travel and a normal landing. Each way out of arrive sets it
    // back to 1, or later animations would run ten times too fast.
    mSkeleton->setTimeScale(kMoveTimeScale);

    // Built before the travel because move captures it by value. The shadow comes back first,
    // since a jump has hidden it.
    auto arrive = [this, landing, landingName, onArrive, slowLanding] {
        mShadow->setVisible(true);
        if (!landing) {
            mSkeleton->setTimeScale(1.0f);
            if (onArrive) onArrive();
            return;
        }
        // Replaces the fast move rate for this pose only; landed restores the normal one.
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
    auto move = [this, jump, speedType, trail, target, speed, arc, arrive](int, int) {
        // Measured when the take-off has ended, not when the move was requested, so a shift in
        // between is taken into account.
        const engine::Vec2 from = getPosition();
        const float distance = std::hypot(target.x - from.x, target.y - from.y);
        // Distance over speed: 600 units at speed 1200 take 0.5 seconds. A speed of zero or less
        // gives no duration instead of a division by zero.
        const float seconds = speed > 0.0f ? distance / speed : 0.0f;
        // The height is meant for 1000 units and shrinks with the distance: height 200 over 500
        // units rises 100. A run has arc 0 and so travels in a straight line.
        const float rise = distance / 1000.0f * arc;
        mShadow->setVisible(!jump);
        engine::ActionInterval* motion = engine::JumpTo::create(seconds, target, rise, 1);
        // MOVE_CONSTANT, or any other value, leaves the motion without easing.
        if (speedType == MOVE_EASE_IN) {
            motion = engine::EaseIn::create(motion, kEaseRate);
        } else if (speedType == MOVE_EASE_OUT) {
            motion = engine::EaseOut::create(motion, kEaseRate);
        }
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
        // The streak outlasts the travel by its fade time, but arrive sits in the sequence behind
        // the motion and so doesn't wait for it.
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

// Does nothing while both sides still have someone alive. The scale is set on the director's
// scheduler, so it is not limited to this view, and onSlowMotionReturn has to set it back.
void UIFighter::slowMotion() {
    FightModel* model = FightModel::getInstance();
    if (!model->isAllFighterDead(kMySide) && !model->isAllFighterDead(kEnemySide)) return;
    engine::Director::getInstance()->getScheduler()->setTimeScale(kSlowMotionScale);
    scheduleOnce([this](float dt) { onSlowMotionReturn(dt); }, kSlowMotionSeconds, kSlowMotionKey);
}

void UIFighter::onSlowMotionReturn(float) { engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f); }

void UIFighter::startBuffRoundEffect(std::vector<HarmParam>* ticks) {
    if (ticks == nullptr || ticks->empty()) return;
    std::vector<engine::FiniteTimeAction*> steps;
    for (size_t i = 0; i < ticks->size(); ++i) {
        // Copied into the callback, because the caller's vector may be gone when a later step
        // runs. Three ticks show at 0, 0.35 and 0.7 seconds.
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

// The bar jumps once, at the last tick, to the health the model holds by then; earlier ticks only
// float their number. A death therefore can't start while ticks are still to come.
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

// Buff icons and the transform effect go first so that they don't hang over the falling body. The
// layer hears of the death only through onActionDeadEnd.
void UIFighter::startActionDead() {
    ENGINE_LOG_DEBUG("-----UI[%d][%d]----- startActionDead!", mSide, mIndex);
    if (mBuffDelegate != nullptr) mBuffDelegate->removeAllBuff();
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
    // Clears once more, for buffs that were added while the death animation played, before the
    // layer is told.
    removeAllUIBuff();
    if (mLayerFighter != nullptr) mLayerFighter->onFighterDead(mSide, mIndex);
}

void UIFighter::playActionWait() { mSkeleton->setAnimation(0, "wait", true); }

void UIFighter::playActionWin() { mSkeleton->setAnimation(0, "victory", true); }

void UIFighter::updateBuff(BuffUpdateParam* update) {
    if (mBuffDelegate != nullptr) mBuffDelegate->updateBuff(update);
}

void UIFighter::removeAllUIBuff() {
    if (mBuffDelegate != nullptr) mBuffDelegate->removeAllBuff();
}
