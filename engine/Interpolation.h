#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Linear blend that lands exactly on `to` at progress 1, whatever the rounding of
// from + (to - from) would give. Progress outside [0, 1] extrapolates (back easings).
inline float lerp(float from, float to, float progress) {
    if (progress == 1.0f) return to;
    return from + (to - from) * progress;
}

inline uint8_t lerpByte(uint8_t from, uint8_t to, float progress) {
    const float value = std::round(lerp(from, to, progress));
    return static_cast<uint8_t>(std::fmin(255.0f, std::fmax(0.0f, value)));
}

}  // namespace engine
