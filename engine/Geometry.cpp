/*
 * Defines the shared constants and the few operations kept out of the header. The constants need
 * no code at start-up, so other static objects may read them while they are being set up.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO{0.0f, 0.0f};
const Size Size::ZERO{0.0f, 0.0f};
const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{blend::ONE, blend::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{blend::SRC_ALPHA, blend::ONE};
const BlendFunc BlendFunc::DISABLE{blend::ONE, blend::ZERO};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(const Vec2& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

// Looks for a gap on either axis and negates the answer. Spans 0 to 10 and 10 to 20 give 10 < 10,
// which is false, so no gap is found and they intersect.
bool Rect::intersectsRect(const Rect& other) const {
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
             other.getMaxY() < getMinY());
}

Rect Rect::around(const Vec2 (&corners)[4]) {
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    // Corners (0,0), (3,4), (-4,3) and (-1,7) give origin (-4,0) and size 7 by 7.
    return Rect(left, bottom, right - left, top - bottom);
}

// Maps 0 to 0.0 and 255 to exactly 1.0; 51 becomes 0.2.
Color4F::Color4F(const Color4B& color)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}

}  // namespace engine
