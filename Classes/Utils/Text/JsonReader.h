#pragma once

#include <json/json.h>

#include <string>

// Type-checked reading of JSON that came from outside (server replies, HTTP bodies,
// settings files): a missing key or a value of the wrong type gives the default and
// never throws. Also the one writer of the compact JSON that goes out.
namespace reply {

// Parses `text`; false (and `out` null) when it is not JSON.
bool parse(const std::string& text, Json::Value& out);
// The same for a zero-ended text; when it is the very text (the same pointer) that a live
// ParsedReply on this thread offers and nobody has taken yet, its value is handed over
// instead of parsed again.
bool parse(const char* text, Json::Value& out);
// Why a bounded parse failed.
enum class ParseError { None = 0, Syntax = 1, TooDeep = 2 };
// The same for a file of the device, whose arrays and objects nest at most `maxDepth` deep.
ParseError parseBounded(const std::string& text, Json::Value& out, unsigned maxDepth);

// Offers the value parsed from a text to the first parse() of that same text on this
// thread, while it lives: the link parses every reply once to check it, and the listener
// that reads the reply needs no second parse. Offers nest (a delivery inside a delivery).
class ParsedReply {
public:
    ParsedReply(const char* text, Json::Value& value);
    ~ParsedReply();
    ParsedReply(const ParsedReply&) = delete;
    ParsedReply& operator=(const ParsedReply&) = delete;

    // The value, when `text` is the offered text and it is still there to take.
    static bool take(const char* text, Json::Value& out);

private:
    const char* const mText;
    Json::Value& mValue;
    bool mTaken = false;
    ParsedReply* const mOuter;
};

int toInt(const Json::Value& value, const char* key, int fallback = 0);
long long toInt64(const Json::Value& value, const char* key, long long fallback = 0);
double toDouble(const Json::Value& value, const char* key, double fallback = 0.0);
bool toBool(const Json::Value& value, const char* key, bool fallback = false);
std::string toString(const Json::Value& value, const char* key, const std::string& fallback = "");

// The same readings of a value itself (array items).
int asInt(const Json::Value& value, int fallback = 0);
long long asInt64(const Json::Value& value, long long fallback = 0);
double asDouble(const Json::Value& value, double fallback = 0.0);
bool asBool(const Json::Value& value, bool fallback = false);
std::string asString(const Json::Value& value, const std::string& fallback = "");

// The member when it is an object (or array); otherwise a shared empty one.
const Json::Value& object(const Json::Value& value, const char* key);
const Json::Value& array(const Json::Value& value, const char* key);

bool has(const Json::Value& value, const char* key);

// The value as one line of JSON, as request bodies are sent.
std::string compact(const Json::Value& value);

}  // namespace reply
