#pragma once

#include <cstddef>
#include <string>

// Checks on the texts from outside that an update turns into file names and transfers.
class UpdateNames {
public:
    // Entry names are read into a buffer of this size, terminator included.
    static constexpr size_t kEntryNameBuffer = 512;
    static constexpr size_t kMaxVersionLength = 64;

    // 1 to 64 of [A-Za-z0-9._-]: a version goes into file names.
    static bool isSafeVersion(const std::string& version);
    // A relative name that stays below the folder it is unpacked into: no "." or ".."
    // part, no leading "/", no drive prefix, no backslash, zero byte or other control
    // character, no empty part, and short enough for the name buffer.
    static bool isSafeEntryName(const std::string& name);
    // http:// or https://, letter case ignored.
    static bool isFetchableUrl(const std::string& url);
    // The text with control bytes as "\xNN", for log lines.
    static std::string printable(const std::string& text);
};
