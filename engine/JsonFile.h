#pragma once

#include <string>

#include <json/value.h>

// Type-checked reading of the JSON files the engine loads (settings, animation exports).
// A file is outside input: a value of the wrong type counts as absent.
namespace engine::jsonfile {

// Strict JSON, the whole text. False for anything else, nesting too deep included.
bool parse(const std::string& text, Json::Value& root);
// Null when the key is absent or `object` is not an object.
const Json::Value& member(const Json::Value& object, const char* key);
// Empty when the member is not a text.
std::string text(const Json::Value& object, const char* key);
// An empty list when the member is not a list.
const Json::Value& array(const Json::Value& object, const char* key);

}  // namespace engine::jsonfile
