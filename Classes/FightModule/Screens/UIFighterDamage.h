#pragma once

#include "engine/Node.h"

// The number and label that pop up over a fighter for a hit, heal, dodge or immunity,
// then rise, fade and remove themselves.
class UIFighterDamage : public engine::Node {
public:
    static constexpr float kPopSeconds = 0.1f;
    static constexpr float kSettleSeconds = 0.05f;
    static constexpr float kHoldSeconds = 0.35f;
    static constexpr float kRiseSeconds = 0.4f;
    static constexpr float kRise = 120.0f;
    static constexpr float kPositionY = 155.0f;

    // Placed at (0, kPositionY) for its parent, the fighter view.
    static UIFighterDamage* create(int amount, int harmType);

    using Node::init;
    bool init(int amount, int harmType);
    void onEnterTransitionDidFinish() override;
    virtual void onActionFinish();

    float getPeakScale() const { return mPeakScale; }

protected:
    UIFighterDamage() = default;

private:
    void createDamageText(int harmType, int amount);

    float mPeakScale = 0.0f;
};
