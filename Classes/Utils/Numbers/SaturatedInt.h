#pragma once

#include <algorithm>
#include <limits>

// Counts and times from the server may be any int: sums of them saturate instead of
// overflowing.
inline int saturatedInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
