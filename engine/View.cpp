/*
 * Turns the frame size and an optional design resolution into scale factors, the design size in
 * effect and the visible rectangle. Both setters check their input, store it and then call fit(),
 * which works out every derived field afresh from the stored values, so the setters can be called
 * in either order.
 */
#include "engine/View.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {

// Infinity would pass the comparison alone, so finiteness is tested too; fit() divides by these
// sizes.
bool isPositive(float value) { return std::isfinite(value) && value > 0.0f; }

}  // namespace

View* View::create(const std::string& title) {
    View* view = new View(title);
    view->autorelease();
    return view;
}

View::View(const std::string& title) : title_(title) { fit(); }

void View::setFrameSize(float width, float height) {
    if (!isPositive(width) || !isPositive(height)) {
        logTag("View", "refused frame size %f x %f", width, height);
        return;
    }
    frameSize_ = Size(width, height);
    fit();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!isPositive(width) || !isPositive(height)) {
        logTag("View", "refused design resolution %f x %f", width, height);
        return;
    }
    requestedDesignSize_ = Size(width, height);
    policy_ = policy;
    designSet_ = true;
    fit();
}

void View::fit() {
    const Size requested = designSet_ ? requestedDesignSize_ : frameSize_;
    const float byWidth = frameSize_.width / requested.width;
    const float byHeight = frameSize_.height / requested.height;
    designSize_ = requested;
    switch (designSet_ ? policy_ : ResolutionPolicy::SHOW_ALL) {
        case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(byWidth, byHeight); break;
        case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(byWidth, byHeight); break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_ = byHeight;
            // Only designSize_ changes, so a later frame starts from the request again. A 1920 x
            // 1080 frame with a 960 x 640 request gives a width of 1920 * 640 / 1080, about
            // 1137.8.
            designSize_.width = static_cast<float>(double(frameSize_.width) * requested.height / frameSize_.height);
            break;
        case ResolutionPolicy::EXACT_FIT:
            scaleX_ = byWidth;
            scaleY_ = byHeight;
            break;
    }
    if (designSet_ && policy_ == ResolutionPolicy::NO_BORDER) {
        visibleSize_ = Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    } else {
        visibleSize_ = designSize_;
    }
    // Zero unless NO_BORDER crops: a 1280 x 720 frame with a 960 x 640 design scales by 1.333,
    // shows 960 x 540 and starts at (0, 50).
    visibleOrigin_ = Vec2((designSize_.width - visibleSize_.width) / 2, (designSize_.height - visibleSize_.height) / 2);
}

}  // namespace engine
