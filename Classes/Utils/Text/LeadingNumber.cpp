#include "Utils/Text/LeadingNumber.h"

#include "platform/LeadingInteger.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace leading {

int toInt(const char* text) { return toInt(std::string_view(text)); }

int toInt(std::string_view text) { return platform::leadingDecimalInteger(text); }

namespace {

bool isDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// strtod's value of a plain decimal number (digits, point, exponent, a minus sign), read
// without its locale and wide-range machinery; false for anything else, strtod's to read.
bool plainDecimal(const char* text, double& value) {
    const char* digits = text[0] == '-' ? text + 1 : text;
    if (!isDigitOrPoint(digits[0])) return false;
    // A hexadecimal number would stop at its 'x' here.
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
    const std::from_chars_result read = std::from_chars(text, text + std::strlen(text), value);
    return read.ec == std::errc();
}

}  // namespace

float toFloat(const char* text) {
    double value = 0.0;
    if (!plainDecimal(text, value)) value = std::strtod(text, nullptr);
    if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace leading
