/*
 * Reads UTF-8 as code points and lays them out with fixed widths, never asking a font. decode,
 * lineWidth and length all read through forEachCodePoint, so measuring, counting, cutting and
 * wrapping agree on what one character is. wrap splits at line feeds, decodes each line and lets
 * breakLine choose one cut at a time; the pieces are then encoded again. Nothing is kept between
 * calls.
 */
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace ui {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII. Leaving them out here is why the
    // overlong test in forEachCodePoint needs no case for two bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool isHalfWidth(char32_t cp) { return cp <= 0x024F || (cp >= 0x1E00 && cp <= 0x1EFF); }

// Gives at least one line, and a text ending in a line feed gives an empty last one: "a\n" becomes
// "a" and "". Searching bytes is enough, as a line feed never occurs inside a longer UTF-8
// sequence.
std::vector<std::string> splitLines(const std::string& utf8) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = utf8.find('\n', start);
        lines.push_back(utf8.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Ends because breakLine, given 0 used, takes at least one code point, so cut.next is always past
// start.
void wrapLine(const std::vector<char32_t>& line, float fontSize, float maxWidth, std::vector<std::string>& out) {
    size_t start = 0;
    while (start < line.size()) {
        const TextMetrics::LineBreak cut = TextMetrics::breakLine(line, start, fontSize, 0.0f, maxWidth);
        std::string text;
        for (size_t i = start; i < cut.end; ++i) text += TextMetrics::encode(line[i]);
        out.push_back(text);
        start = cut.next;
    }
}

// Calls visit with each code point of utf8 in turn, without building a list: measuring runs
// for every label a screen sets.
template <class Visit>
void forEachCodePoint(const std::string& utf8, Visit&& visit) {
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = sequenceLength(lead);
        bool valid = length > 0 && i + length <= utf8.size();
        char32_t cp = 0;
        if (valid) {
            // Strips the length marker from the lead byte. For E2 82 AC the mask is 0x0F and
            // leaves 2; the two continuation bytes make it 0x82, then 0x20AC.
            cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
            for (size_t k = 1; k < length && valid; ++k) {
                const unsigned char byte = static_cast<unsigned char>(utf8[i + k]);
                valid = isContinuation(byte);
                cp = (cp << 6) | (byte & 0x3F);
            }
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        if (valid && ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                      (cp >= 0xD800 && cp <= 0xDFFF))) {
            valid = false;
        }
        if (valid) {
            visit(cp);
            i += length;
        } else {
            visit(kReplacement);
            // Skips one byte, not the whole claimed length, so good text after a broken lead
            // survives: E2 82 41 gives two replacements, then "A".
            ++i;
        }
    }
}

}  // namespace

std::vector<char32_t> TextMetrics::decode(const std::string& utf8) {
    std::vector<char32_t> out;
    out.reserve(utf8.size());
    forEachCodePoint(utf8, [&out](char32_t cp) { out.push_back(cp); });
    return out;
}

// U+00E9 takes the two-byte branch: its upper bits give 0xC3, its lower six 0xA9.
std::string TextMetrics::encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

float TextMetrics::advance(char32_t codePoint, float fontSize) {
    return isHalfWidth(codePoint) ? fontSize * 0.5f : fontSize;
}

float TextMetrics::lineWidth(const std::string& utf8, float fontSize) {
    float width = 0;
    forEachCodePoint(utf8, [&](char32_t cp) { width += advance(cp, fontSize); });
    return width;
}

Size TextMetrics::measure(const std::string& utf8, float fontSize) {
    if (utf8.empty()) return Size::ZERO;
    const std::vector<std::string> lines = splitLines(utf8);
    float width = 0;
    for (const std::string& line : lines) {
        const float w = lineWidth(line, fontSize);
        if (w > width) width = w;
    }
    return Size(width, static_cast<float>(lines.size()) * fontSize);
}

std::vector<std::string> TextMetrics::wrap(const std::string& utf8, float fontSize, float maxWidth) {
    std::vector<std::string> out;
    if (utf8.empty()) return out;
    for (const std::string& line : splitLines(utf8)) {
        // An empty line must be kept here, since wrapLine adds nothing for one. Lines taken this
        // way are not decoded, so malformed bytes stay as they are.
        if (maxWidth <= 0 || line.empty()) {
            out.push_back(line);
        } else {
            wrapLine(decode(line), fontSize, maxWidth, out);
        }
    }
    return out;
}

TextMetrics::LineBreak TextMetrics::breakLine(const std::vector<char32_t>& codePoints, size_t start, float fontSize,
                                              float used, float maxWidth) {
    float width = 0;
    size_t end = start;
    size_t lastSpace = std::string::npos;
    while (end < codePoints.size()) {
        const float step = advance(codePoints[end], fontSize);
        // Without the last condition, a code point wider than maxWidth would never be consumed on
        // an empty line. On a line already partly used, the result may hold no text at all.
        if (maxWidth > 0 && used + width + step > maxWidth && (end > start || used > 0)) break;
        if (codePoints[end] == U' ') lastSpace = end;
        width += step;
        ++end;
    }
    size_t next = end;
    if (end < codePoints.size()) {
        if (codePoints[end] == U' ') {
            next = end + 1;
        } else if (lastSpace != std::string::npos && lastSpace > start) {
            // Goes back to the last space that fitted: "ab cd" at size 20 and maxWidth 40
            // overflows at "d", so the text ends at 2 and the next line starts at 3. A space at
            // start does not count, as cutting there would leave an empty line.
            end = lastSpace;
            next = lastSpace + 1;
        }
    }
    return LineBreak{end, next};
}

size_t TextMetrics::length(const std::string& utf8) {
    size_t count = 0;
    forEachCodePoint(utf8, [&count](char32_t) { ++count; });
    return count;
}

// Counts code points, so a sequence is never cut in half; a count past the end gives the whole
// text.
std::string TextMetrics::prefix(const std::string& utf8, size_t count) {
    std::string out;
    const std::vector<char32_t> cps = decode(utf8);
    for (size_t i = 0; i < cps.size() && i < count; ++i) out += encode(cps[i]);
    return out;
}

}  // namespace ui
}  // namespace engine
