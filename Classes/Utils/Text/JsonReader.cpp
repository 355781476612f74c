/*
 * Turns JSON text into values, reads them leniently and writes them back as text. The readers that
 * take a key find the member first and pass it to the matching `as` function, so a missing key and
 * an unusable value both end in the fallback. A thread-local chain of `ParsedReply` objects lets
 * `parse` of a C string take over a value that was already parsed. The reader and the writer are
 * also kept per thread.
 */
#include "Utils/Text/JsonReader.h"

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <sstream>

namespace reply {

namespace {

// The result points into `value` or at the shared null, so it must not outlive `value`. The object
// test comes first because jsoncpp's `find` does not accept other types such as arrays or strings.
const Json::Value& member(const Json::Value& value, const char* key) {
    static const Json::Value null;
    if (!value.isObject()) return null;
    const Json::Value* found = value.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : null;
}

// Numbers arrive as ints, doubles or numeric strings depending on the server's mood.
bool numberOf(const Json::Value& value, double& out) {
    if (value.isNumeric()) {
        out = value.asDouble();
        return true;
    }
    if (value.isBool()) {
        out = value.asBool() ? 1.0 : 0.0;
        return true;
    }
    if (value.isString()) {
        const std::string text = value.asString();
        if (text.empty()) return false;
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        // The whole text must be one finite number: "12" passes, while "12px", "nan" and "1e999"
        // do not.
        if (end == text.c_str() || *end != '\0' || !std::isfinite(parsed)) return false;
        out = parsed;
        return true;
    }
    return false;
}

template <typename Integer>
Integer clampTo(double number) {
    // Casting a double that does not fit is undefined, so the limits are handled first. The upper
    // test needs >= because the largest `long long` rounds up to 2^63 as a double, which no longer
    // fits. For `int`, 3.9 gives 3 and 3000000000 gives 2147483647.
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(std::numeric_limits<Integer>::min())) return std::numeric_limits<Integer>::min();
    if (number >= static_cast<double>(std::numeric_limits<Integer>::max())) return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(number);
}

// The innermost live offer of this thread; the outer ones hang from it through `mOuter`.
thread_local ParsedReply* offered = nullptr;

bool parseRange(const char* begin, const char* end, Json::Value& out) {
    out = Json::Value();
    // Building a reader costs more than parsing a short reply; each thread keeps its own.
    thread_local const std::unique_ptr<Json::CharReader> reader = [] {
        Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        return std::unique_ptr<Json::CharReader>(builder.newCharReader());
    }();
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(begin, end, &out, &errors);
    } catch (const std::exception&) {
        // jsoncpp throws instead of failing on nesting beyond its stack limit.
        parsed = false;
    }
    // A failed parse can leave part of the document in `out`, so it is cleared.
    if (!parsed) out = Json::Value();
    return parsed;
}

}  // namespace

bool parse(const std::string& text, Json::Value& out) {
    return parseRange(text.data(), text.data() + text.size(), out);
}

bool parse(const char* text, Json::Value& out) {
    if (text == nullptr) {
        out = Json::Value();
        return false;
    }
    // Offers are matched by address, not by content, so an equal text held elsewhere is parsed as
    // usual.
    if (ParsedReply::take(text, out)) return true;
    return parseRange(text, text + std::char_traits<char>::length(text), out);
}

ParseError parseBounded(const std::string& text, Json::Value& out, unsigned maxDepth) {
    out = Json::Value();
    // The reader is built for each call because the depth limit differs between callers.
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = maxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    ParseError error = ParseError::None;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &out, &errors)) error = ParseError::Syntax;
    } catch (const std::exception&) {
        // jsoncpp reports bad syntax by returning false and exceeded nesting by throwing, which is
        // how the two errors are told apart.
        error = ParseError::TooDeep;
    }
    if (error != ParseError::None) out = Json::Value();
    return error;
}

// Nothing is copied: the text and `value` must both outlive the offer. `mOuter` saves the previous
// offer before this one replaces it.
ParsedReply::ParsedReply(const char* text, Json::Value& value) : mText(text), mValue(value), mOuter(offered) {
    offered = this;
}

// Offers must end in the reverse order of their creation and on the same thread, as local
// variables do; otherwise `offered` would point at a dead object.
ParsedReply::~ParsedReply() { offered = mOuter; }

bool ParsedReply::take(const char* text, Json::Value& out) {
    ParsedReply* offer = offered;
    // Only the innermost offer is looked at. While a nested one lives, the outer text is parsed
    // normally. `mTaken` keeps a second caller from getting the emptied value.
    if (offer == nullptr || offer->mText != text || offer->mTaken) return false;
    offer->mTaken = true;
    // Clearing `out` before the swap leaves null in the offered value instead of the caller's old
    // content.
    out = Json::Value();
    out.swap(offer->mValue);
    return true;
}

int asInt(const Json::Value& value, int fallback) {
    if (value.isInt()) return value.asInt();
    // These integers lie outside the range of `int`, so rounding in the double cannot change which
    // limit they clamp to.
    if (value.isInt64() || value.isUInt64()) return clampTo<int>(value.asDouble());
    double number = 0;
    return numberOf(value, number) ? clampTo<int>(number) : fallback;
}

long long asInt64(const Json::Value& value, long long fallback) {
    // Read directly to stay exact, as a double would round integers beyond 2^53. Unsigned values
    // above the signed range go on to `clampTo` and give the maximum.
    if (value.isInt64()) return value.asInt64();
    double number = 0;
    return numberOf(value, number) ? clampTo<long long>(number) : fallback;
}

double asDouble(const Json::Value& value, double fallback) {
    double number = 0;
    return numberOf(value, number) ? number : fallback;
}

bool asBool(const Json::Value& value, bool fallback) {
    if (value.isBool()) return value.asBool();
    if (value.isNumeric()) return value.asDouble() != 0.0;
    if (value.isString()) {
        const std::string text = value.asString();
        // Only these lower-case words count; other strings must be numbers, so "1" is true, "0" is
        // false and "yes" gives the fallback.
        if (text == "true") return true;
        if (text == "false") return false;
        double number = 0;
        if (numberOf(value, number)) return number != 0.0;
    }
    return fallback;
}

std::string asString(const Json::Value& value, const std::string& fallback) {
    if (value.isString()) return value.asString();
    if (value.isBool()) return value.asBool() ? "true" : "false";
    // The integer tests come before `isDouble`, which also accepts integers, so that whole numbers
    // are written without a decimal point. Null, arrays and objects give the fallback.
    if (value.isInt64()) return std::to_string(value.asInt64());
    if (value.isUInt64()) return std::to_string(value.asUInt64());
    if (value.isDouble()) return value.asString();
    return fallback;
}

int toInt(const Json::Value& value, const char* key, int fallback) { return asInt(member(value, key), fallback); }

long long toInt64(const Json::Value& value, const char* key, long long fallback) {
    return asInt64(member(value, key), fallback);
}

double toDouble(const Json::Value& value, const char* key, double fallback) {
    return asDouble(member(value, key), fallback);
}

bool toBool(const Json::Value& value, const char* key, bool fallback) { return asBool(member(value, key), fallback); }

std::string toString(const Json::Value& value, const char* key, const std::string& fallback) {
    return asString(member(value, key), fallback);
}

const Json::Value& object(const Json::Value& value, const char* key) {
    // Static, so the returned reference stays valid and calls can be chained without checking each
    // level.
    static const Json::Value emptyObject(Json::objectValue);
    const Json::Value& found = member(value, key);
    return found.isObject() ? found : emptyObject;
}

const Json::Value& array(const Json::Value& value, const char* key) {
    static const Json::Value emptyArray(Json::arrayValue);
    // The found array belongs to `value`, which must live as long as the result is used.
    const Json::Value& found = member(value, key);
    return found.isArray() ? found : emptyArray;
}

// A key that is present but holds JSON null counts as absent.
bool has(const Json::Value& value, const char* key) { return !member(value, key).isNull(); }

std::string compact(const Json::Value& value) {
    // As with the reader: building a writer costs more than writing a short request.
    thread_local const std::unique_ptr<Json::StreamWriter> writer = [] {
        Json::StreamWriterBuilder builder;
        // An empty indentation makes jsoncpp leave out line breaks as well.
        builder["indentation"] = "";
        return std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter());
    }();
    std::ostringstream out;
    writer->write(value, &out);
    return out.str();
}

}  // namespace reply
