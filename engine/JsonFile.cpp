/*
 * Reads JSON text strictly and looks up members without throwing on a missing key or wrong type.
 * text() and array() build on member() and fall back to empty values, so callers can chain lookups
 * unchecked.
 */
#include "engine/JsonFile.h"

#include <exception>
#include <memory>

#include <json/reader.h>

namespace engine::jsonfile {

bool parse(const std::string& text, Json::Value& root) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception&) {
        // jsoncpp throws instead of failing when the nesting is too deep.
        return false;
    }
}

// Unlike the non-const operator[], this adds no member. The reference points into the object or to
// a shared null, so it must not outlive the object.
const Json::Value& member(const Json::Value& object, const char* key) {
    static const Json::Value none;
    if (!object.isObject()) return none;
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found != nullptr ? *found : none;
}

std::string text(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    return value.isString() ? value.asString() : std::string();
}

const Json::Value& array(const Json::Value& object, const char* key) {
    // Shared and static, so returning a reference to it stays valid after the call.
    static const Json::Value empty(Json::arrayValue);
    const Json::Value& value = member(object, key);
    return value.isArray() ? value : empty;
}

}  // namespace engine::jsonfile
