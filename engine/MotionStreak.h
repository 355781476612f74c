#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

// A ribbon trail that follows its own position: the game moves the node each frame and
// the trail grows along that path. Every update of the node (while it is in the running
// scene) ages its points by dt, drops those as old as the fade time, then adds the
// position it stands at when that is at least the minimum segment length from the last
// point added (the first update always adds one), so a trail that stops fades out. Nothing is drawn: the points, in the
// parent's space, read back with their age.
class MotionStreak : public Node {
public:
    // Ages count in whole microseconds, as the scheduler counts time, so a point added in
    // frame k is gone in frame k + fade / dt exactly.
    struct Point {
        Vec2 position;
        int64_t ageMicros;
        float age() const { return static_cast<float>(static_cast<double>(ageMicros) / 1e6); }
    };

    // The texture is kept by path as given (nothing is drawn).
    static MotionStreak* create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                const std::string& texturePath);

    float getFadeTime() const { return fadeTime_; }
    float getMinSegment() const { return minSegment_; }
    float getStroke() const { return stroke_; }
    const std::string& getTexturePath() const { return texturePath_; }
    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    const std::vector<Point>& getPoints() const { return points_; }
    // 255 for a new point down to 0 at the fade time.
    uint8_t opacityOf(const Point& point) const;
    // Drops every point; the next update starts the trail afresh.
    void reset() {
        points_.clear();
        hasLastPoint_ = false;
    }

    void update(float dt) override;

protected:
    MotionStreak() = default;
    bool initWithFade(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                      const std::string& texturePath);

private:
    float fadeTime_ = 0.0f;
    int64_t fadeMicros_ = 0;
    float minSegment_ = 0.0f;
    float stroke_ = 0.0f;
    std::string texturePath_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<Point> points_;
    Vec2 lastPoint_;
    bool hasLastPoint_ = false;
};

}  // namespace engine
