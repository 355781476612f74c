/*
 * Places, layers, mirrors and removes a skill effect node inside the fighter layer. A subclass
 * first stores the attack with copyAttack and then creates its skeleton, because initDirection
 * reads both. Entering the scene resolves the layer from the parent, and only after that can the
 * order and position lookups give real results. Removal is scheduled rather than done on the spot.
 */
#include "FightModule/Screens/UIAbstractSkillEffect.h"

#include "FightModule/AbstractSkill.h"
#include "FightModule/Screens/LayerFighter.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/Screens/UIFighter.h"
#include "Widget/SpineAnimation.h"
#include "engine/Log.h"

// Params and effect are kept as members of this node, but the target stays a plain pointer that
// nothing here retains, so the fighter view must outlive the effect.
void UIAbstractSkillEffect::copyAttack(const tagSKILL_PARAM& param, const tagSKILL_EFFECT& effect, UIFighter* target,
                                       bool isLast) {
    mSkillParam = param;
    mSkillEffect = effect;
    mTarget = target;
    mIsLast = isLast;
}

void UIAbstractSkillEffect::onEnter() {
    Node::onEnter();
    // Stays null under any other kind of parent; ordering is then skipped, positions come out as
    // the origin and sceneFight returns null.
    mLayerFighter = dynamic_cast<LayerFighter*>(getParent());
}

void UIAbstractSkillEffect::initDirection() {
    if (mSkeleton == nullptr) return;
    // Effects face the way their attacker faces.
    if (mSkillParam.mAttacker != nullptr && mSkillParam.mAttacker->getSide() == kEnemySide) {
        mSkeleton->setScaleX(-1.0f);
        mSkeleton->setScaleY(1.0f);
    } else {
        mSkeleton->setScale(1.0f);
    }
}

void UIAbstractSkillEffect::setEffectZorder(int type) {
    if (mLayerFighter == nullptr) return;
    // A missing target counts as order 0. With a target at 20, type 1 gives 19, just behind it,
    // and type 2 gives 30.
    const int targetOrder =
        mTarget != nullptr ? mLayerFighter->getZorderByIndex(mTarget->getSide(), mTarget->getIndex()) : 0;
    switch (type) {
        case 1: setLocalZOrder(targetOrder - 1); break;
        case 2: setLocalZOrder(targetOrder + 10); break;
        case 3: setLocalZOrder(50); break;
        case 4: setLocalZOrder(1); break;
        case 5:
            if (mSkillParam.mAttacker != nullptr) setLocalZOrder(mSkillParam.mAttacker->getLocalZOrder() + 10);
            break;
        default: engine::log("!!error nActType in setActZorder: %d", mSkillEffect.actTyp); break;
    }
}

engine::Vec2 UIAbstractSkillEffect::getEffectPosition(int type) const {
    if (mLayerFighter == nullptr) return engine::Vec2();
    // Active skills look slots up in the 3D grid, other skills in the flat one; type 5 bypasses
    // both and uses the attacker's current position.
    const bool closeUp = mSkillParam.mSkillType == AbstractSkill::ACTIVE;
    auto grid = [this, closeUp](FightSide side, int index) {
        return closeUp ? mLayerFighter->get3dPositionByIndex(side, index)
                       : mLayerFighter->getPositionByIndex(side, index);
    };
    switch (type) {
        case 1:
        case 2: return mTarget != nullptr ? grid(mTarget->getSide(), mTarget->getIndex()) : engine::Vec2();
        case 3:
        case 4:
            // Both types ignore the single target and aim at slot 4 of the target side, raised by
            // half a fighter's height.
            return grid(mSkillParam.mTargetSide, 4) +
                   engine::Vec2(0.0f, static_cast<float>(LayerFighter::nFIHGTER_HEIGHT / 2));
        case 5: return mSkillParam.mAttacker != nullptr ? mSkillParam.mAttacker->getPosition() : engine::Vec2();
        default: engine::log("!!error nActType in setActPosition: %d", mSkillEffect.actTyp); return engine::Vec2();
    }
}

void UIAbstractSkillEffect::setEffectPosition(int type) { setPosition(getEffectPosition(type)); }

void UIAbstractSkillEffect::removeEffect() {
    scheduleOnce([this](float dt) { callBackRemove(dt); }, 0.0f, kRemoveKey);
}

void UIAbstractSkillEffect::callBackRemove(float) {
    // Has to come before the removal, which may release this node.
    unscheduleAllCallbacks();
    removeFromParent();
}

SceneFight* UIAbstractSkillEffect::sceneFight() const {
    return mLayerFighter != nullptr ? mLayerFighter->getSceneFight() : nullptr;
}

void UIAbstractSkillEffect::shakeScreen() {
    SceneFight* scene = sceneFight();
    if (scene != nullptr) scene->onShakeScreen();
}
