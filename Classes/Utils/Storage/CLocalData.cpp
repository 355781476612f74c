/*
 * Stores small values as text in the engine's settings, one entry per numeric key. Integers and
 * booleans are first written as decimal text, so one pair of functions does the masking and
 * unmasking for all types. Reading goes back the same way, and a value that is missing, malformed
 * or empty gives the caller's default.
 */
#include "Utils/Storage/CLocalData.h"

#include <cstdio>
#include <cstring>

#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

std::string settingsKey(int key) {
    // Ample room: the prefix and the longest 32-bit integer take 16 characters with the sign, plus
    // the terminator.
    char name[32];
    std::snprintf(name, sizeof(name), "%s%d", "data_", key);
    return name;
}

// Two hex digits, or -1.
int hexPair(const char* p) {
    const int high = StringFormat::c2i(p[0]);
    const int low = StringFormat::c2i(p[1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace

std::string CLocalData::EncryptData(const char* text) const {
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    // The length must fit the two hex digits written for it below; 256 would need three and shift
    // the pairs.
    if (length > kMaxValueLength) return std::string();
    std::string out;
    out.reserve(4 * length);
    const auto mark = static_cast<unsigned int>(length);
    char pair[5];
    for (size_t i = 0; i < length; ++i) {
        // Going through unsigned char keeps bytes from 0x80 up from being sign-extended, which
        // would print more than two digits.
        const unsigned int byte = static_cast<unsigned char>(text[i]);
        // Each byte becomes four digits, the length and then the byte XORed with it: "ab" has
        // length 2, so 61 and 62 become 63 and 60, stored as 02630260.
        std::snprintf(pair, sizeof(pair), "%02x%02x", mark, byte ^ mark);
        out += pair;
    }
    return out;
}

std::string CLocalData::CrevasseData(const char* stored) const {
    if (stored == nullptr) return std::string();
    const size_t size = std::strlen(stored);
    if (size < 4) return std::string();
    const int length = hexPair(stored);
    // The first pair gives the text length, and the whole must be four digits per byte: 02630260
    // has 8 digits for length 2. A cut or extended value fails here, before the loop reads from
    // it.
    if (length < 0 || size != 4 * static_cast<size_t>(length)) return std::string();
    std::string out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        const int key = hexPair(stored + 4 * i);
        const int value = hexPair(stored + 4 * i + 2);
        // One bad digit rejects the whole value instead of returning the part decoded so far.
        if (key < 0 || value < 0) return std::string();
        out.push_back(static_cast<char>(key ^ value));
    }
    return out;
}

bool CLocalData::setStringForKeyValue(int key, const std::string& value) const {
    if (value.size() > kMaxValueLength) {
        engine::log("CLocalData: value for key %d is %zu bytes, longer than %zu, not stored", key, value.size(),
                    kMaxValueLength);
        return false;
    }
    engine::UserDefault::getInstance()->setStringForKey(settingsKey(key).c_str(), EncryptData(value.c_str()));
    return true;
}

// The result can be ignored, as the decimal text of an int is far below the length limit.
void CLocalData::setIntegerForKeyValue(int key, int value) const { setStringForKeyValue(key, std::to_string(value)); }

void CLocalData::setBoolForKeyValue(int key, bool value) const { setStringForKeyValue(key, value ? "1" : "0"); }

std::string CLocalData::getStringForKeyValue(int key, const std::string& defaultValue) const {
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey(settingsKey(key).c_str(), "");
    const std::string text = CrevasseData(stored.c_str());
    // A value stored as empty text cannot be told from a missing one, so it also reads as the
    // default.
    return text.empty() ? defaultValue : text;
}

std::string CLocalData::getStringForKeyValue(int key) const { return getStringForKeyValue(key, std::string()); }

int CLocalData::getIntegerForKeyValue(int key, int defaultValue) const {
    const std::string text = getStringForKeyValue(key);
    return text.empty() ? defaultValue : leading::toInt(text.c_str());
}

int CLocalData::getIntegerForKeyValue(int key) const { return getIntegerForKeyValue(key, 0); }

bool CLocalData::getBoolForKeyValue(int key, bool defaultValue) const {
    const std::string text = getStringForKeyValue(key);
    return text.empty() ? defaultValue : leading::toInt(text.c_str()) != 0;
}

bool CLocalData::getBoolForKeyValue(int key) const { return getBoolForKeyValue(key, false); }
