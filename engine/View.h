#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

enum class ResolutionPolicy {
    // The whole design area is shown, scaled by the same factor both ways; bars fill the rest.
    SHOW_ALL,
    // The screen is filled, scaled by the same factor both ways; what sticks out is cut off.
    NO_BORDER,
    // The design height is kept; the design width follows the frame's aspect ratio.
    FIXED_HEIGHT,
    // The design area is stretched to the frame, each axis on its own.
    EXACT_FIT,
};

// The window: its frame in pixels and the design resolution the game lays itself out in.
// Until a design resolution is set it equals the frame (shown whole).
class View : public Ref {
public:
    static constexpr float kDefaultFrameWidth = 1280.0f;
    static constexpr float kDefaultFrameHeight = 720.0f;

    static View* create(const std::string& title);
    const std::string& getTitle() const { return title_; }

    // Sizes that are not positive are refused (logged); the design is fitted again.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The size in effect: for FIXED_HEIGHT the width is frame width * design height /
    // frame height.
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Pixels per design point on each axis.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // The part of the design area on screen, in design points: the whole design area
    // except for NO_BORDER, where it is the frame divided by the scale, centred.
    const Size& getVisibleSize() const { return visibleSize_; }
    const Vec2& getVisibleOrigin() const { return visibleOrigin_; }

private:
    explicit View(const std::string& title);
    void fit();

    std::string title_;
    Size frameSize_{kDefaultFrameWidth, kDefaultFrameHeight};
    Size requestedDesignSize_;
    bool designSet_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    Size designSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    Size visibleSize_;
    Vec2 visibleOrigin_;
};

}  // namespace engine
