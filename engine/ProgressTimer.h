#pragma once

#include "engine/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite: a pie slice (radial) or a bar, by percentage. Nothing is drawn;
// the settings are kept.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // The sprite is retained (it is not a child); a null sprite gives an empty timer.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Kept within 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Where the bar grows from or the pie turns about, in the sprite's unit square.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // How much a bar grows along each axis (1, 0 grows it sideways only).
    void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // A radial timer turns counter-clockwise when set.
    void setReverseDirection(bool reverse) { reverseDirection_ = reverse; }
    bool isReverseDirection() const { return reverseDirection_; }

private:
    ProgressTimer() = default;

    Sprite* sprite_ = nullptr;
    Type type_ = Type::RADIAL;
    float percentage_ = 0.0f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    bool reverseDirection_ = false;
};

}  // namespace engine
