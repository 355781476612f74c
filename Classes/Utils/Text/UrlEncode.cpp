/*
 * Encodes byte by byte, so a multi-byte UTF-8 character becomes one escape per byte.
 */
#include "Utils/Text/UrlEncode.h"

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

unsigned char UrlEncode::ToHex(unsigned char value) {
    return static_cast<unsigned char>(value < 10 ? '0' + value : 'a' + (value - 10));
}

std::string UrlEncode::Encode(const std::string& text) {
    std::string out;
    // Three characters are the most one byte can need, so the string never regrows.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out.push_back(ch);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            // The high half goes first: "/" is 0x2f and becomes "%2f".
            out.push_back(static_cast<char>(ToHex(c >> 4)));
            out.push_back(static_cast<char>(ToHex(c & 0x0f)));
        }
    }
    return out;
}
