/*
 * Keeps named string settings in one map, filled from JSON text handed in and from a settings file
 * that is read on first need. Lookups load the file first, then search the map; the cipher keys
 * are also decoded from hex into four words.
 */
#include "Utils/Storage/GameSettings.h"

#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

const char* const kSettingsFile = "config/settings.json";

}  // namespace

bool GameSettings::loadFromText(const std::string& json) {
    Json::Value root;
    if (!reply::parse(json, root) || !root.isObject()) {
        engine::log("settings: not a JSON object, ignored");
        return false;
    }
    // Members that are not strings are skipped one by one, and a name already in the map takes the
    // new value.
    for (const std::string& name : root.getMemberNames()) {
        const Json::Value& value = root[name];
        if (value.isString()) values_[name] = value.asString();
    }
    return true;
}

void GameSettings::loadFileOnce() {
    if (fileLoaded_) return;
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(kSettingsFile);
    // Not found yet: the search paths may be set later, so the next ask looks again.
    if (text.empty()) return;
    // Set before parsing, so a file that has text but is not a JSON object is not read again on
    // each lookup.
    fileLoaded_ = true;
    // Values given by the host or a test win over the file.
    const std::map<std::string, std::string> given = values_;
    // The file overwrites entries of the same name, so those present beforehand are put back
    // afterwards.
    if (loadFromText(text)) {
        for (const auto& entry : given) values_[entry.first] = entry.second;
    }
}

bool GameSettings::parseKey(const std::string& hex, Key& out) {
    if (hex.size() != 32) return false;
    Key key{};
    for (size_t i = 0; i < 32; ++i) {
        const int digit = StringFormat::c2i(hex[i]);
        if (digit < 0) return false;
        // Eight digits fill one word, highest first: "1234abcd" at the start makes word 0 equal
        // 0x1234abcd, and digit 8 begins word 1.
        key[i / 8] = (key[i / 8] << 4) | static_cast<uint32_t>(digit);
    }
    // Written only once all digits are good, so a failed parse leaves the caller's key as it was.
    out = key;
    return true;
}

std::optional<GameSettings::Key> GameSettings::keyNamed(const std::string& name) {
    loadFileOnce();
    Key key{};
    const auto found = values_.find(name);
    if (found != values_.end() && parseKey(found->second, key)) return key;
    engine::log(
        "settings: \"%s\" is %s: 32 hexadecimal digits are looked for in %s on the search paths and in "
        "the host's settings",
        name.c_str(), found == values_.end() ? "not set" : "not 32 hexadecimal digits", kSettingsFile);
    return std::nullopt;
}

std::optional<GameSettings::Key> GameSettings::tableKey() { return keyNamed("tableKey"); }

std::optional<GameSettings::Key> GameSettings::socketKey() { return keyNamed("socketKey"); }

std::string GameSettings::secret(const std::string& name) {
    loadFileOnce();
    const auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
}
