#pragma once

#include "FightModule/Screens/UIAbstractSkillEffect.h"

namespace engine::spine {
struct EventData;
}

// What comes before the impact: a projectile flying to the target or an effect played in
// place. Its attack moments launch the act effects; the last one tells the attacker that
// the pre-effects are over.
class UIPreSkillEffect : public UIAbstractSkillEffect {
public:
    static constexpr int kProjectile = 1;
    static constexpr int kInPlace = 3;
    static constexpr float kFlightSeconds = 0.5f;

    static UIPreSkillEffect* create(const tagSKILL_PARAM& param, tagSKILL_EFFECT& effect, UIFighter* target,
                                    bool isLast);
    ~UIPreSkillEffect() override = default;

    using Node::init;
    virtual bool init(const tagSKILL_PARAM& param, tagSKILL_EFFECT& effect, UIFighter* target, bool isLast);
    void onEnter() override;

    void onEffectEvent(int trackIndex, const engine::spine::EventData& event);
    void onEffectEnd();
    void startActEffect();

protected:
    UIPreSkillEffect() = default;

private:
    bool mStarted = false;
    // An act effect that closes the attack was launched; until then this effect's end
    // stands for the act effects' too.
    bool mActClosed = false;
    bool mEnded = false;
};
