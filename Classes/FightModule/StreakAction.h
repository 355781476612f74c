#pragma once

#include <string>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {
class MotionStreak;
class Node;
}  // namespace engine

// A ribbon trail that follows the target: the trail node stands in the target's parent
// just under the target, at the target's position plus an offset. When the action ends
// the trail stays until its pieces have faded, then goes.
class StreakAction : public engine::ActionInterval {
public:
    static constexpr float kMinSegment = 3.0f;

    static StreakAction* create(float duration, float fade, float stroke, engine::Vec2 offset,
                                const engine::Color3B& color, const std::string& imagePath);
    ~StreakAction() override;

    StreakAction* clone() const override;
    // The same trail again: it has no undoing.
    StreakAction* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    void stop() override;

    // The trail; in the target's parent only while the target had one at the start.
    engine::MotionStreak* getStreak() const { return mStreak; }

protected:
    StreakAction() = default;
    bool initWithDuration(float duration, float fade, float stroke, engine::Vec2 offset, const engine::Color3B& color,
                          const std::string& imagePath);

private:
    engine::MotionStreak* mStreak = nullptr;  // retained
    float mFade = 0.0f;
    float mStroke = 0.0f;
    engine::Color3B mColor;
    std::string mImagePath;
    engine::Vec2 mOffset;
};
