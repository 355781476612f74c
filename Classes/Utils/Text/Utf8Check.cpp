/*
 * Walks the text one sequence at a time, taking the length from the lead byte and rebuilding the
 * code point to check its range. The offset returned is that of the sequence's lead byte, even
 * when a later byte is the bad one.
 */
#include "Utils/Text/Utf8Check.h"

#include <cstdio>

namespace utf8 {

size_t firstMalformed(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        unsigned int point = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else if (lead >= 0xE0) {
            // Leads from 0xF5 up also land here and get length 0, which marks them as malformed.
            length = lead <= 0xEF ? 3 : 0;
            point = lead & 0x0F;
        } else if (lead >= 0xC2) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0x80) {
            length = 0;
        }
        if (length == 0 || i + length > text.size()) return i;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            point = (point << 6) | (next & 0x3F);
        }
        // The bytes E0 80 80 have the right shape but rebuild to 0, below 0x800, so they are
        // refused as overlong.
        if ((length == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
            (length == 4 && (point < 0x10000 || point > 0x10FFFF))) {
            return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

std::string escapedByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

}  // namespace utf8
