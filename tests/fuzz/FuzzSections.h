#pragma once

#include <string>
#include <vector>

// A fuzz input of several parts: text in sections split by lines "%%". With a count, as
// many sections, the missing ones empty and any beyond dropped.
inline std::vector<std::string> fuzzSections(const std::string& text, size_t count = 0) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t mark = text.find("\n%%\n", start);
        if (mark == std::string::npos) break;
        parts.push_back(text.substr(start, mark - start));
        start = mark + 4;
    }
    parts.push_back(text.substr(start));
    if (count > 0) parts.resize(count);
    return parts;
}
