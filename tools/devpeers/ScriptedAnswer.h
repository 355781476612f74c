#pragma once

#include <json/json.h>

#include <string>

// An HTTP answer of a peer's script: {"status": 200, "body": ...}. The status is a whole
// number from 100 to 599 (200 without one); a body that is a text is sent as that text,
// an object or array as compact JSON, none as "null". False with `why` (to follow the
// answer's name) for a value of another type, which would otherwise be read as a default
// without a word.
bool readScriptedAnswer(const Json::Value& answer, int& status, std::string& body, std::string& why);
