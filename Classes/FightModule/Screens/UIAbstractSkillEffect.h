#pragma once

#include "FightModule/tagSKILL_EFFECT.h"
#include "FightModule/tagSKILL_PARAM.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

class LayerFighter;
class SceneFight;
class SpineAnimation;
class UIFighter;

// What both kinds of skill effect share: the copied attack, the view aimed at, the place
// and drawing order in the fighter layer by effect type, and the removal one frame later.
class UIAbstractSkillEffect : public engine::Node {
public:
    static constexpr const char* kRemoveKey = "UIAbstractSkillEffect::callBackRemove";

    ~UIAbstractSkillEffect() override = default;
    void onEnter() override;

    void initDirection();
    void setEffectZorder(int type);
    engine::Vec2 getEffectPosition(int type) const;
    void setEffectPosition(int type);
    // Next frame, never from inside the effect's own animation callback.
    void removeEffect();
    void callBackRemove(float dt);

    SpineAnimation* getSkeleton() const { return mSkeleton; }
    UIFighter* getTarget() const { return mTarget; }
    const tagSKILL_PARAM& getSkillParam() const { return mSkillParam; }
    bool isLast() const { return mIsLast; }

protected:
    UIAbstractSkillEffect() = default;

    void copyAttack(const tagSKILL_PARAM& param, const tagSKILL_EFFECT& effect, UIFighter* target, bool isLast);
    // The battle scene of the layer, or null outside one.
    SceneFight* sceneFight() const;
    void shakeScreen();

    SpineAnimation* mSkeleton = nullptr;
    LayerFighter* mLayerFighter = nullptr;
    UIFighter* mTarget = nullptr;
    tagSKILL_PARAM mSkillParam;
    tagSKILL_EFFECT mSkillEffect;
    bool mIsLast = false;
};
