/*
 * Turns separator-joined table text into numbers, strings, pairs and colours, and turns numbers
 * back into text for the player. The list and map parsers walk their text through forEachPiece and
 * differ in the separator and in whether a lone "-1" means nothing; split keeps empty pieces, so
 * it has a loop of its own. Unit, digit and day words are fetched by id from DataManager at the
 * moment of formatting. No state is kept between calls.
 */
#include "Utils/Text/StringFormat.h"

#include <cstdio>
#include <cstring>

#include "Utils/Tables/DataManager.h"
#include "Utils/Text/LeadingNumber.h"

namespace {

constexpr int kTextTenThousand = 20013;
// These ids head runs that intNumChangeToCh indexes: 20015 plus a digit gives the words for 0 to
// 9, up to 20024, and 20025 plus the place gives the unit words from ten upward. Renumbering one
// entry breaks that arithmetic.
constexpr int kTextDigitZero = 20015;
constexpr int kTextTen = 20025;
constexpr int kTextDay = 10150;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// The pieces between separators, up to the first empty one.
template <typename Visit>
void forEachPiece(const std::string& text, char separator, Visit visit) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        // A separator right at start means an empty piece, which ends the walk: "1||3" yields just
        // "1". A trailing separator does no harm, because start then equals the size and the loop
        // is over.
        if (start >= end) return;
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

// Only a whole text of "-1" counts as nothing; "-1|2" is still split into two pieces.
bool isNothing(const std::string& text) { return text.empty() || text == "-1"; }

int toInt(const std::string& text) { return leading::toInt(text.c_str()); }

// The length of the UTF-8 sequence a lead byte announces; 1 for a byte that leads none.
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    return 1;
}

}  // namespace

void StringFormat::parseCsvStringVec(std::string text, std::vector<int>& out) {
    if (isNothing(text)) return;
    forEachPiece(text, '|', [&](const std::string& piece) { out.push_back(toInt(piece)); });
}

void StringFormat::parseCsvStringVecByDu(std::string text, std::vector<int>& out) {
    forEachPiece(text, ',', [&](const std::string& piece) { out.push_back(toInt(piece)); });
}

void StringFormat::parseCsvStringVecBySemi(std::string text, std::vector<int>& out) {
    forEachPiece(text, ';', [&](const std::string& piece) { out.push_back(toInt(piece)); });
}

void StringFormat::parseCsvFloatVec(std::string text, std::vector<float>& out) {
    forEachPiece(text, '|', [&](const std::string& piece) { out.push_back(leading::toFloat(piece.c_str())); });
}

void StringFormat::parseCsvStringVec(std::string text, std::vector<std::string>& out, char separator) {
    if (isNothing(text)) return;
    forEachPiece(text, separator, [&](const std::string& piece) { out.push_back(piece); });
}

std::pair<int, int> StringFormat::parseNumberPair(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    const int first = toInt(text.substr(0, at));
    // Without a separator, find returns npos and substr(0, npos) is the whole text, so "5" gives
    // {5, 5} while "5,7" gives {5, 7}.
    return {first, at == std::string::npos ? first : toInt(text.substr(at + 1))};
}

void StringFormat::parseCsvStringMap(std::string text, std::map<int, int>& out) {
    if (isNothing(text)) return;
    forEachPiece(text, '|', [&](const std::string& group) { out.insert(parseNumberPair(group, ',')); });
}

void StringFormat::parseCsvStringVec(std::string text, std::vector<std::vector<int>>& out) {
    if (isNothing(text)) return;
    forEachPiece(text, '|', [&](const std::string& group) {
        std::vector<int> values;
        size_t start = 0;
        // The loop ends after the piece with no comma behind it, so a trailing comma still adds a
        // value: "1,,3|4," gives {1, 0, 3} and {4, 0}.
        for (;;) {
            const size_t comma = group.find(',', start);
            const std::string piece =
                group.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            values.push_back(piece.empty() ? 0 : toInt(piece));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        out.push_back(std::move(values));
    });
}

void StringFormat::split(std::vector<std::string>& out, std::string text, std::string separator) {
    if (separator.empty()) {
        out.push_back(text);
        return;
    }
    // With the separator added at the end, the last piece is found like the others: "a,b" becomes
    // "a,b," and gives "a" and "b". An empty text gives one empty piece.
    text += separator;
    size_t start = 0;
    while (start < text.size()) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) break;
        out.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

int StringFormat::c2i(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Each digit is placed by its distance from the end: in "1F" the 1 is shifted by 4 and the F by 0,
// giving 31. Null and empty text give 0. Past eight digits the leading ones are left out by the
// shift test, as shifting a 32-bit value by 32 or more is undefined.
int StringFormat::hex2dec(const char* text) {
    if (text == nullptr) return 0;
    const size_t length = std::strlen(text);
    uint32_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        const size_t shift = 4 * (length - 1 - i);
        // A bad digit (-1) sets every bit from its own nibble upward.
        if (shift < 32) value |= static_cast<uint32_t>(c2i(text[i])) << shift;
    }
    return static_cast<int>(value);
}

engine::Color3B StringFormat::parseCsvStringToColor(const std::string& text) {
    const auto value = static_cast<uint32_t>(hex2dec(text.c_str()));
    // Each cast keeps the low eight bits of the shifted value, so "FF8000" gives 255, 128, 0.
    return engine::Color3B{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                           static_cast<uint8_t>(value)};
}

std::string StringFormat::intToStr(int value) { return std::to_string(value); }

std::string StringFormat::floatToStr(float value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%0.2lf", static_cast<double>(value));
    return text;
}

std::string StringFormat::formatNumber(int value, bool large) {
    const int threshold = large ? 1000000 : 100000;
    if (value < threshold) return intToStr(value);
    // Integer division drops the remainder: 123456 shows as 12 and the word. Negative values lie
    // below either threshold and stay plain digits.
    return intToStr(value / 10000) + commonText(kTextTenThousand);
}

std::string StringFormat::intNumChangeToCh(int value) {
    // The words stop at thousands; anything else is shown as digits.
    if (value < 0 || value > 9999) return intToStr(value);
    if (value == 10) return commonText(kTextTen);
    const int digits = getDigit(value);
    std::string text;
    int rest = value;
    // Digits are taken from the right and put in front, each followed by the unit word of the next
    // place: 25 grows from "5" to "ten 5" to "2 ten 5", all in words.
    for (int i = 0; i < digits; ++i) {
        text = commonText(kTextDigitZero + rest % 10) + text;
        rest /= 10;
        if (i < digits - 1) text = commonText(kTextTen + i) + text;
    }
    return text;
}

int StringFormat::getDigit(int value) {
    int digits = 0;
    for (; value != 0; value /= 10) ++digits;
    return digits;
}

// 90061 seconds are one day and 3661 seconds, shown as 1, the day word and "01:01:01". A negative
// countdown shows as zero.
std::string StringFormat::convertSecToFormatTime(int seconds) {
    if (seconds < 0) seconds = 0;
    const int days = seconds / 86400;
    const int rest = seconds % 86400;
    char clock[16];
    std::snprintf(clock, sizeof(clock), "%02d:%02d:%02d", rest / 3600, rest % 3600 / 60, rest % 60);
    if (days == 0) return clock;
    return intToStr(days) + commonText(kTextDay) + clock;
}

int StringFormat::getStringLenth(std::string text) {
    int columns = 0;
    size_t i = 0;
    const size_t size = text.size();
    while (i < size && text[i] != '\0') {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 127) {
            columns += 1;
            ++i;
            continue;
        }
        columns += 2;
        // Step over the whole character, but only over bytes that continue it: a broken
        // or cut sequence never takes the next character or runs past the end.
        const size_t length = sequenceLength(byte);
        ++i;
        for (size_t k = 1; k < length && i < size && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++k) ++i;
    }
    return columns;
}

bool StringFormat::machGroupId(const char* text) {
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return false;
    }
    return true;
}

bool StringFormat::machString_E_N_UNDERLINE(const char* text) {
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
        const char c = *p;
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}
