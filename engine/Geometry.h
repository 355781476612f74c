/*
 * Small value types for points, sizes, rectangles, colours and blend settings, copied freely and
 * owning nothing. Rect is built from Vec2 and Size and derives its edges on demand, so there is no
 * cached state to keep in step. The colour types differ in their defaults and in whether they hold
 * bytes or floats. Comparisons throughout are exact, member by member.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    Vec2 operator+(const Vec2& other) const { return Vec2(x + other.x, y + other.y); }
    Vec2 operator-(const Vec2& other) const { return Vec2(x - other.x, y - other.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float factor) const { return Vec2(x * factor, y * factor); }
    // A zero divisor follows float rules: the result holds infinities, or NaN where the component
    // is zero too.
    Vec2 operator/(float divisor) const { return Vec2(x / divisor, y / divisor); }
    Vec2& operator+=(const Vec2& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    // No tolerance: values reached by different arithmetic may differ in the last bit and compare
    // unequal, and a vector holding NaN does not even equal itself.
    bool operator==(const Vec2& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Vec2& other) const { return !(*this == other); }

    float length() const;
    float distance(const Vec2& other) const { return (*this - other).length(); }

    static const Vec2 ZERO;
};

// Lets the factor stand on the left as well, as in 2.0f * v.
inline Vec2 operator*(float factor, const Vec2& v) { return v * factor; }

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float factor) const { return Size(width * factor, height * factor); }
    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }

    static const Size ZERO;
};

// Stored as one corner plus a size. The origin is the lower corner only while the size is not
// negative: with origin x 10 and width -4, getMaxX() is 6, below getMinX(), and containsPoint()
// finds nothing inside.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2; }

    // Edges count as inside.
    bool containsPoint(const Vec2& point) const;
    // Rectangles that only touch along an edge intersect.
    bool intersectsRect(const Rect& other) const;
    // The smallest upright rectangle holding the four corners of a turned or flipped box.
    static Rect around(const Vec2 (&corners)[4]);
    bool operator==(const Rect& other) const { return origin == other.origin && size == other.size; }
    bool operator!=(const Rect& other) const { return !(*this == other); }

    static const Rect ZERO;
};

// Defaults to white, whereas Color4B and Color4F default to fully transparent black.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    bool operator==(const Color3B& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator!=(const Color3B& other) const { return !(*this == other); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
};

struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Alpha has to be named here, so an opaque colour never turns into a four-channel one
    // unnoticed.
    constexpr Color4B(const Color3B& rgb, uint8_t alpha) : r(rgb.r), g(rgb.g), b(rgb.b), a(alpha) {}
    bool operator==(const Color4B& other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
    bool operator!=(const Color4B& other) const { return !(*this == other); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

// Channels normally run from 0 to 1, but nothing clamps them, so values outside that range are
// kept as given.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Explicit, so a byte colour is not turned into floats by accident in a call or comparison.
    explicit Color4F(const Color4B& color);
    bool operator==(const Color4F& other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
    bool operator!=(const Color4F& other) const { return !(*this == other); }
};

// Blend factors keep the numeric values of the graphics library, so a value written as a
// number and one written by name compare equal.
namespace blend {
constexpr unsigned ZERO = 0;
constexpr unsigned ONE = 1;
constexpr unsigned SRC_COLOR = 0x0300;
constexpr unsigned ONE_MINUS_SRC_COLOR = 0x0301;
constexpr unsigned SRC_ALPHA = 0x0302;
constexpr unsigned ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr unsigned DST_ALPHA = 0x0304;
constexpr unsigned ONE_MINUS_DST_ALPHA = 0x0305;
constexpr unsigned DST_COLOR = 0x0306;
constexpr unsigned ONE_MINUS_DST_COLOR = 0x0307;
}  // namespace blend

// An aggregate filled in the order source factor, destination factor. A drawn pixel becomes source
// * src + destination * dst, and the member defaults equal ALPHA_PREMULTIPLIED.
struct BlendFunc {
    unsigned src = blend::ONE;
    unsigned dst = blend::ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& other) const { return src == other.src && dst == other.dst; }
    bool operator!=(const BlendFunc& other) const { return !(*this == other); }

    // The default of every picture: premultiplied alpha.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // For pictures whose colour is not yet multiplied by alpha: at alpha 0.25 a source channel of
    // 0.8 over 0.4 gives 0.8 * 0.25 + 0.4 * 0.75 = 0.5.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    // Adds the source, scaled by its alpha, to what is there, so drawing can brighten but not
    // darken.
    static const BlendFunc ADDITIVE;
    // The source replaces the destination, whatever its alpha.
    static const BlendFunc DISABLE;
};

}  // namespace engine
