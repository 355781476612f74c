#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// The offset of the first byte that is no part of a well-formed UTF-8 sequence (overlong
// forms, surrogates and points past the last plane included); npos when there is none.
size_t firstMalformed(std::string_view text);

// The byte as a log line shows one that is no text: "\x00".
std::string escapedByte(unsigned char byte);

}  // namespace utf8
