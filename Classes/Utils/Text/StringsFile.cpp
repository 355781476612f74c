/*
 * Looks texts up by key: both text overloads end in textIn, with a map that entries has just read
 * for that one lookup.
 */
#include "Utils/Text/StringsFile.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

engine::ValueMap StringsFile::entries() { return engine::FileUtils::getInstance()->getValueMapFromFile(kPath); }

std::string StringsFile::text(const std::string& key) { return textIn(entries(), key); }

std::string StringsFile::textIn(const engine::ValueMap& entries, const std::string& key) {
    const auto found = entries.find(key);
    // An entry of another type counts as missing and is logged, not converted.
    if (found == entries.end() || found->second.getType() != engine::Value::Type::STRING) {
        engine::log("StringsFile: no text under %s", key.c_str());
        return "";
    }
    return found->second.asString();
}

std::string StringsFile::text(int key) { return text(std::to_string(key)); }
