#pragma once

#include "platform/JavaValue.h"

#include <string>
#include <string_view>

namespace platform {

// Host queries answer numbers as text. The number is the leading decimal integer:
// blanks and one sign may come first, reading stops at the first other character, a
// text that does not start with a number gives 0, and values beyond int are clamped.
int leadingDecimalInteger(const std::string& text);
int leadingDecimalInteger(std::string_view text);

// The same reading of a string answer; int, long, bool and double answers give their
// value (clamped, truncated), none and objects give 0.
int leadingDecimalInteger(const JavaValue& value);

}  // namespace platform
