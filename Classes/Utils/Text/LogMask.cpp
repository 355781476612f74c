#include "Utils/Text/LogMask.h"

#include <strings.h>

namespace {

// The end of the string token that starts at `start` (on its opening quote): the index
// just past the closing quote, or the text's end when it is not closed.
size_t endOfString(const std::string& text, size_t start) {
    for (size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

size_t skipSpace(const std::string& text, size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    return i;
}

// The end of the value that starts at `start`: a string, a nested object or array
// (strings inside it skipped whole), or a bare number or word.
size_t endOfValue(const std::string& text, size_t start) {
    if (start >= text.size()) return start;
    if (text[start] == '"') return endOfString(text, start);
    if (text[start] == '{' || text[start] == '[') {
        int depth = 0;
        for (size_t i = start; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                i = endOfString(text, i) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }
    size_t i = start;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && text[i] != ' ' && text[i] != '\t' &&
           text[i] != '\n' && text[i] != '\r') {
        ++i;
    }
    return i;
}

bool isSecret(const std::string& text, size_t nameStart, size_t nameLength, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        if (key.size() == nameLength && strncasecmp(text.data() + nameStart, key.data(), nameLength) == 0) return true;
    }
    return false;
}

}  // namespace

const std::vector<std::string>& LogMask::defaultKeys() {
    static const std::vector<std::string> keys = {"token", "password", "pwd", "sign"};
    return keys;
}

std::string LogMask::masked(const std::string& json, const std::vector<std::string>& keys) {
    std::string out;
    out.reserve(json.size());
    size_t i = 0;
    while (i < json.size()) {
        if (json[i] != '"') {
            out += json[i++];
            continue;
        }
        const size_t end = endOfString(json, i);
        out.append(json, i, end - i);
        const size_t colon = skipSpace(json, end);
        const bool closed = end - i >= 2 && json[end - 1] == '"';
        if (!closed || colon >= json.size() || json[colon] != ':' || !isSecret(json, i + 1, end - i - 2, keys)) {
            i = end;
            continue;
        }
        const size_t valueStart = skipSpace(json, colon + 1);
        out.append(json, end, valueStart - end);
        if (valueStart < json.size()) out += kMask;
        i = endOfValue(json, valueStart);
    }
    return out;
}

std::string LogMask::maskedQuery(const std::string& url, const std::vector<std::string>& keys) {
    const size_t query = url.find('?');
    if (query == std::string::npos) return url;
    std::string out = url.substr(0, query + 1);
    size_t start = query + 1;
    while (start <= url.size()) {
        size_t end = url.find_first_of("&#", start);
        if (end == std::string::npos) end = url.size();
        const size_t equals = url.find('=', start);
        if (equals < end && isSecret(url, start, equals - start, keys)) {
            out.append(url, start, equals + 1 - start);
            out += kQueryMask;
        } else {
            out.append(url, start, end - start);
        }
        if (end >= url.size() || url[end] == '#') {
            out.append(url, end, std::string::npos);
            break;
        }
        out += '&';
        start = end + 1;
    }
    return out;
}
