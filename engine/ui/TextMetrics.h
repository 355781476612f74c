#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
namespace ui {

// Deterministic text measuring for a display-less engine: every code point of ASCII and
// the Latin blocks (U+0000..U+024F, U+1E00..U+1EFF) is half the font size wide, every
// other code point (CJK, symbols, a malformed byte) is one font size wide; a line is one
// font size high. "\n" breaks a line.
class TextMetrics {
public:
    // Malformed UTF-8 gives U+FFFD for each byte that starts no valid sequence.
    static std::vector<char32_t> decode(const std::string& utf8);
    static std::string encode(char32_t codePoint);
    static float advance(char32_t codePoint, float fontSize);
    static float lineWidth(const std::string& utf8, float fontSize);
    // Width of the widest line, height = lines x font size; an empty text is 0 x 0.
    static Size measure(const std::string& utf8, float fontSize);
    // Lines after breaking at "\n" and, when maxWidth > 0, wrapping greedily at maxWidth:
    // at the last space that fits, else before the first code point that does not fit
    // (a line always keeps at least one code point).
    static std::vector<std::string> wrap(const std::string& utf8, float fontSize, float maxWidth);
    // One greedy break of codePoints from start, on a line of which `used` is taken already
    // (maxWidth 0 or less: no limit): the line's text ends at `end`, the next line starts at
    // `next` (a space broken at belongs to neither). A line still empty keeps one code point.
    struct LineBreak {
        size_t end;
        size_t next;
    };
    static LineBreak breakLine(const std::vector<char32_t>& codePoints, size_t start, float fontSize, float used,
                               float maxWidth);
    static size_t length(const std::string& utf8);
    // The first count code points.
    static std::string prefix(const std::string& utf8, size_t count);
};

}  // namespace ui
}  // namespace engine
