#pragma once

#include "engine/Value.h"

#include <string>

// The texts the app ships in "String/CHN_Strings.xml", a dictionary keyed by decimal ids,
// read whole at each use.
class StringsFile {
public:
    static constexpr const char* kPath = "String/CHN_Strings.xml";

    // The entry under the key; empty (and logged) when the file or the entry is missing.
    static std::string text(const std::string& key);
    static std::string text(int key);
    // The whole file, for a screen that looks up several entries at once.
    static engine::ValueMap entries();
    // The entry under the key in entries read before; empty (and logged) when missing.
    static std::string textIn(const engine::ValueMap& entries, const std::string& key);
};
