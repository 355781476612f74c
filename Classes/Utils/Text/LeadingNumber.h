#pragma once

#include <string_view>

// The number at the start of a text, by the C library's rules (leading white space,
// optional sign, then digits), but defined for any input: out-of-range values saturate
// where atoi and a plain narrowing of strtod would be undefined.
namespace leading {

// atoi rules; no number gives 0.
int toInt(const char* text);
int toInt(std::string_view text);
// strtod rules narrowed to float; no number gives 0.
float toFloat(const char* text);

}  // namespace leading
