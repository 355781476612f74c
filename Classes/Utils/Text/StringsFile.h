#pragma once

#include <string>

// The texts the app ships in "String/CHN_Strings.xml", a dictionary keyed by decimal ids,
// read whole at each use.
class StringsFile {
public:
    static constexpr const char* kPath = "String/CHN_Strings.xml";

    // The entry under the key; empty (and logged) when the file or the entry is missing.
    static std::string text(const std::string& key);
    static std::string text(int key);
};
