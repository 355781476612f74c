#pragma once

#include <string>

// Escapes text for a URL query: letters, digits and "-_.~" stay, a space becomes "+",
// every other byte becomes "%" and two lower-case hexadecimal digits.
class UrlEncode {
public:
    static std::string Encode(const std::string& text);
    static unsigned char ToHex(unsigned char value);
};
