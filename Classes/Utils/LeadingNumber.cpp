/*
 * Parses the number at the start of a non-null text and clamps it to the target type: "12ab" gives
 * 12, "3000000000" gives INT_MAX, and text without a number gives 0.
 */
#include "Utils/LeadingNumber.h"

#include <climits>
#include <cstdlib>
#include <limits>

namespace leading {

int toInt(const char* text) {
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float toFloat(const char* text) {
    const double value = std::strtod(text, nullptr);
    if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace leading
