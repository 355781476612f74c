#include "devkit/JsonFaults.h"

#include <json/json.h>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

// The reader's first error, as "line 3, column 7: Missing ',' ..."; empty when it parses.
// `strictly`, when given, is the reader's setting that makes one more fault an error.
std::string firstError(const std::string& text, const char* strictly = nullptr) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    if (strictly != nullptr) builder[strictly] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value ignored;
    std::string errors;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &ignored, &errors)) return std::string();
    } catch (const std::exception&) {
        return "nested too deep";
    }
    // "* Line 3, Column 7\n  Missing ',' or '}' ...\n".
    int line = 0;
    int column = 0;
    if (std::sscanf(errors.c_str(), "* Line %d, Column %d", &line, &column) != 2) return "no JSON";
    const size_t start = errors.find_first_not_of(' ', errors.find('\n') + 1);
    const size_t end = errors.find('\n', start);
    const std::string why = start == std::string::npos ? std::string() : errors.substr(start, end - start);
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + (why.empty() ? "" : ": " + why);
}

}  // namespace

std::string whereParseStops(const std::string& text) { return firstError(text); }

std::string whereKeyRepeats(const std::string& text) {
    return whereParseStops(text).empty() ? firstError(text, "rejectDupKeys") : std::string();
}

std::string whereTextFollows(const std::string& text) {
    if (!whereParseStops(text).empty()) return std::string();
    const std::string fault = firstError(text, "failIfExtra");
    return fault.substr(0, fault.find(':'));
}
