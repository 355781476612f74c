#pragma once

#include "FightModule/Screens/UIAbstractSkillEffect.h"

class LayerFighter;

namespace engine::spine {
struct EventData;
}

// The impact on one target: its "cb_atk" moments deliver the hits, the attack's final
// moment the last hit, and the effect that closes the attack tells the attacker. A dodge
// shows no impact.
class UIActSkillEffect : public UIAbstractSkillEffect {
public:
    static UIActSkillEffect* create(const tagSKILL_PARAM& param, tagSKILL_EFFECT& effect, UIFighter* target,
                                    bool isLast);
    // Creates the effect and adds it to the layer; when there is nothing to add it to and
    // it closes the attack, the attacker hears the end at once.
    static void launch(LayerFighter* layer, const tagSKILL_PARAM& param, tagSKILL_EFFECT& effect, UIFighter* target,
                       bool isLast);
    ~UIActSkillEffect() override = default;

    using Node::init;
    virtual bool init(const tagSKILL_PARAM& param, tagSKILL_EFFECT& effect, UIFighter* target, bool isLast);
    void onEnter() override;

    void onEffectEvent(int trackIndex, const engine::spine::EventData& event);
    void onEffectEnd();
    void doFinal();

protected:
    UIActSkillEffect() = default;

private:
    void hitTarget();

    bool mStarted = false;
};
