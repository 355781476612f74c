#pragma once

#include <string>

#include "Utils/Text/JsonReader.h"

// Whether a handler takes the reply: read as the link delivers it (the text ends at its
// first NUL), a JSON object whose "result" is 1.
inline bool fuzzAccepted(const std::string& text, Json::Value& root) {
    return reply::parse(text.c_str(), root) && root.isObject() && reply::toInt(root, "result") == 1;
}

inline bool fuzzAccepted(const std::string& text) {
    Json::Value root;
    return fuzzAccepted(text, root);
}

// Each thread's reader holds its last failure's messages until it parses again: an input
// that ended on a malformed reply would seem to keep memory and pay for a leak scan.
inline void fuzzForgetParseErrors() {
    Json::Value none;
    reply::parse(std::string("{}"), none);
}
