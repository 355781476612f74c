/*
 * Keeps a list of ageing points along the path the node travels. initWithFade sets the limits and
 * schedules the per-frame update, which fills and thins the list; opacityOf turns an age into an
 * alpha using the same fade limit.
 */
#include "engine/MotionStreak.h"

#include <algorithm>
#include <cmath>

#include "engine/CreateHelper.h"
#include "engine/TimelineMark.h"

namespace engine {

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                   const std::string& texturePath) {
    return createInitialisedWith(new MotionStreak(), [&](MotionStreak& streak) {
        return streak.initWithFade(fadeSeconds, minSegment, stroke, color, texturePath);
    });
}

bool MotionStreak::initWithFade(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                const std::string& texturePath) {
    if (!Node::init()) return false;
    // A negative, infinite or NaN time becomes 0; a point then lasts only until the next update.
    fadeTime_ = std::isfinite(fadeSeconds) ? std::max(fadeSeconds, 0.0f) : 0.0f;
    fadeMicros_ = timelineMicros(fadeTime_);
    minSegment_ = std::isfinite(minSegment) ? std::max(minSegment, 0.0f) : 0.0f;
    stroke_ = stroke;
    texturePath_ = texturePath;
    setColor(color);
    scheduleUpdate();
    return true;
}

uint8_t MotionStreak::opacityOf(const Point& point) const {
    // This also keeps a fade time of 0 away from the division below.
    if (point.ageMicros >= fadeMicros_) return 0;
    // At 250000 of 1000000 microseconds 63 is taken off, which leaves 192.
    return static_cast<uint8_t>(255 - point.ageMicros * 255 / fadeMicros_);
}

void MotionStreak::update(float dt) {
    const int64_t step = timelineMicros(dt);
    // Ageing comes before adding, so a new point is first seen with age 0.
    for (Point& point : points_) point.ageMicros += step;
    points_.erase(std::remove_if(points_.begin(), points_.end(),
                                 [this](const Point& point) { return point.ageMicros >= fadeMicros_; }),
                  points_.end());
    // Measured from the last point added, faded or not, so a trail that stopped fades out.
    const Vec2 here = getPosition();
    if (hasLastPoint_) {
        const Vec2 step = here - lastPoint_;
        if (std::hypot(step.x, step.y) < minSegment_) return;
    }
    points_.push_back(Point{here, 0});
    lastPoint_ = here;
    hasLastPoint_ = true;
}

}  // namespace engine
