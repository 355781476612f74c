#include "platform/LeadingInteger.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

int clamped(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

int leadingDecimalInteger(const std::string& text) { return leadingDecimalInteger(std::string_view(text)); }

int leadingDecimalInteger(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    // Past the int range the value only needs to stay past it, so stop growing there.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int>::max()) + 1;
    int64_t magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        if (magnitude <= limit) magnitude = magnitude * 10 + (text[pos] - '0');
    }
    return clamped(negative ? -magnitude : magnitude);
}

int leadingDecimalInteger(const JavaValue& value) {
    switch (value.kind()) {
        case JavaValue::Kind::String: return leadingDecimalInteger(value.asString());
        case JavaValue::Kind::Int: return value.asInt();
        case JavaValue::Kind::Long: return clamped(value.asLong());
        case JavaValue::Kind::Bool: return value.asBool() ? 1 : 0;
        case JavaValue::Kind::Double: {
            const double real = value.asDouble();
            if (std::isnan(real)) return 0;
            if (real >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
            if (real <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
            return static_cast<int>(real);
        }
        default: return 0;
    }
}

}  // namespace platform
