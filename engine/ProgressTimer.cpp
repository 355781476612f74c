/*
 * Keeps the settings of a progress display and holds one reference to its sprite, taken in
 * setSprite() and given up on replacement or destruction. Percentage and midpoint are brought into
 * range when set, so their getters need no further checks.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/CreateHelper.h"
#include "engine/Sprite.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = createInitialised(new ProgressTimer());
    if (timer == nullptr) return nullptr;
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_ != nullptr) sprite_->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // Retained before the old sprite is released, in case that release drops the last other
    // reference to the new one.
    if (sprite != nullptr) sprite->retain();
    if (sprite_ != nullptr) sprite_->release();
    sprite_ = sprite;
    // The size is copied at this moment; later changes to the sprite's size are not followed.
    setContentSize(sprite_ != nullptr ? sprite_->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN compares false with everything and would pass through the clamp unchanged, so it becomes
    // 0 first.
    percentage_ = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

}  // namespace engine
