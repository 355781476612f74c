#include "UpgradeModule/Package/UpdateNames.h"

#include "Utils/Text/WebAddress.h"

#include <cctype>
#include <cstdio>

bool UpdateNames::isSafeVersion(const std::string& version) {
    if (version.empty() || version.size() > kMaxVersionLength) return false;
    for (const char c : version) {
        const bool allowed = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

bool UpdateNames::isSafeEntryName(const std::string& name) {
    if (name.empty() || name.size() >= kEntryNameBuffer) return false;
    if (name[0] == '/') return false;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return false;
    for (const char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\') return false;
    }
    // A folder entry ends in "/"; that last empty part is the only one allowed.
    const size_t end = name.back() == '/' ? name.size() - 1 : name.size();
    size_t start = 0;
    while (start <= end) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos || slash > end) slash = end;
        const std::string part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

bool UpdateNames::isFetchableUrl(const std::string& url) { return WebAddress::isWebPage(url); }

std::string UpdateNames::printable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}
