#include "Utils/Text/LeadingNumber.h"

#include "platform/LeadingInteger.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace leading {

int toInt(const char* text) { return platform::leadingDecimalInteger(std::string(text)); }

float toFloat(const char* text) {
    const double value = std::strtod(text, nullptr);
    if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace leading
