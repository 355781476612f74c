#include "Utils/Text/LogMask.h"

#include <strings.h>

#include <algorithm>

namespace {

// The end of the string token that starts at `start` (on its opening quote): the index
// just past the closing quote, or the text's end when it is not closed. A quote closes it
// unless an odd run of backslashes stands before it; the run stops at the opening quote.
size_t endOfString(std::string_view text, size_t start) {
    for (size_t quote = text.find('"', start + 1); quote != std::string_view::npos; quote = text.find('"', quote + 1)) {
        size_t backslashes = 0;
        while (text[quote - 1 - backslashes] == '\\') ++backslashes;
        if (backslashes % 2 == 0) return quote + 1;
    }
    return text.size();
}

size_t skipSpace(std::string_view text, size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    return i;
}

// The end of the value that starts at `start`: a string, a nested object or array
// (strings inside it skipped whole), or a bare number or word.
size_t endOfValue(std::string_view text, size_t start) {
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

bool isSecret(std::string_view text, size_t nameStart, size_t nameLength, const std::vector<std::string>& keys) {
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

std::string LogMask::masked(std::string_view json, const std::vector<std::string>& keys) {
    std::string out;
    out.reserve(json.size());
    appendMasked(out, json, keys);
    return out;
}

void LogMask::appendMasked(std::string& out, std::string_view json, const std::vector<std::string>& keys) {
    size_t i = 0;
    while (i < json.size()) {
        // Only a string can be a key: what lies between strings goes out as it is.
        const size_t quote = std::min(json.find('"', i), json.size());
        out.append(json.substr(i, quote - i));
        i = quote;
        if (i == json.size()) break;
        const size_t end = endOfString(json, i);
        out.append(json.substr(i, end - i));
        const size_t colon = skipSpace(json, end);
        const bool closed = end - i >= 2 && json[end - 1] == '"';
        if (!closed || colon >= json.size() || json[colon] != ':' || !isSecret(json, i + 1, end - i - 2, keys)) {
            i = end;
            continue;
        }
        const size_t valueStart = skipSpace(json, colon + 1);
        out.append(json.substr(end, valueStart - end));
        if (valueStart < json.size()) out += kMask;
        i = endOfValue(json, valueStart);
    }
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
