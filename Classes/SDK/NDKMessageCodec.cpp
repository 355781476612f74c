/*
 * Translates between engine values and the JSON text of one call by means of jansson. encode
 * builds an object, adds the parameters through the recursive toJson and dumps it; decode parses,
 * checks the name and converts the parameters back through fromJson. JsonPtr owns the root in both
 * directions, and the children belong to their containers, so releasing the root releases the
 * whole tree.
 */
#include "SDK/NDKMessageCodec.h"

#include "engine/Log.h"

#include <jansson.h>

#include <cstdlib>
#include <memory>

namespace {

struct JsonDeleter {
    void operator()(json_t* json) const { json_decref(json); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

// Never null: what jansson cannot carry (text that is not UTF-8, a non-finite number)
// goes out as null, with a log line.
json_t* toJson(const engine::Value& value) {
    switch (value.getType()) {
        case engine::Value::Type::BOOLEAN: return json_boolean(value.asBool());
        case engine::Value::Type::INTEGER: return json_integer(static_cast<json_int_t>(value.asInt64()));
        case engine::Value::Type::DOUBLE: {
            json_t* real = json_real(value.asDouble());
            if (real) return real;
            engine::log("NDKHelper: a number that is not finite is sent as null");
            // jansson's null is a shared constant outside reference counting, so it can be
            // returned like a newly made value.
            return json_null();
        }
        case engine::Value::Type::STRING: {
            const std::string text = value.asString();
            // The length is passed along, so a zero byte inside the text does not cut it short.
            json_t* string = json_stringn(text.data(), text.size());
            if (string) return string;
            engine::log("NDKHelper: a text that is not UTF-8 is sent as null");
            return json_null();
        }
        case engine::Value::Type::VECTOR: {
            json_t* array = json_array();
            // The append takes over the new reference. As toJson never gives a null pointer,
            // positions hold: [1, NaN, 3] becomes [1, null, 3].
            for (const engine::Value& item : value.asValueVector()) json_array_append_new(array, toJson(item));
            return array;
        }
        case engine::Value::Type::MAP: {
            json_t* object = json_object();
            for (const auto& entry : value.asValueMap()) {
                // The call takes over the value even when it refuses the key, so nothing has to be
                // released on failure.
                if (json_object_setn_new(object, entry.first.data(), entry.first.size(), toJson(entry.second)) != 0) {
                    engine::log("NDKHelper: a key that is not UTF-8 is left out");
                }
            }
            return object;
        }
        case engine::Value::Type::NONE: break;
    }
    return json_null();
}

engine::Value fromJson(const json_t* json) {
    switch (json_typeof(json)) {
        case JSON_OBJECT: {
            engine::ValueMap map;
            const char* key = nullptr;
            size_t keyLength = 0;
            json_t* item = nullptr;
            // The cast is there because jansson's iteration takes a non-const object; the loop
            // only reads it.
            json_object_keylen_foreach(const_cast<json_t*>(json), key, keyLength, item) {
                map[std::string(key, keyLength)] = fromJson(item);
            }
            return engine::Value(std::move(map));
        }
        case JSON_ARRAY: {
            engine::ValueVector vector;
            vector.reserve(json_array_size(json));
            for (size_t i = 0; i < json_array_size(json); ++i) vector.push_back(fromJson(json_array_get(json, i)));
            return engine::Value(std::move(vector));
        }
        case JSON_STRING: return engine::Value(std::string(json_string_value(json), json_string_length(json)));
        case JSON_INTEGER: return engine::Value(static_cast<int64_t>(json_integer_value(json)));
        case JSON_REAL: return engine::Value(json_real_value(json));
        case JSON_TRUE: return engine::Value(true);
        case JSON_FALSE: return engine::Value(false);
        case JSON_NULL: break;
    }
    return engine::Value();
}

}  // namespace

std::string NDKMessageCodec::encode(const std::string& name, const engine::Value& params) {
    JsonPtr root(json_object());
    json_t* nameJson = json_stringn(name.data(), name.size());
    // A name that is not UTF-8 is written as null, so the key is present all the same; decode
    // would refuse such a message.
    json_object_set_new(root.get(), kNameKey, nameJson ? nameJson : json_null());
    if (params.getType() == engine::Value::Type::MAP && !params.asValueMap().empty()) {
        json_object_set_new(root.get(), kParamsKey, toJson(params));
    }
    char* dumped = json_dumps(root.get(), JSON_COMPACT | JSON_ENSURE_ASCII);
    // json_dumps gives a null pointer on failure, which std::string must not be built from; the
    // result is then an empty text.
    std::string text = dumped ? dumped : "";
    std::free(dumped);
    return text;
}

bool NDKMessageCodec::decode(const std::string& text, std::string& name, engine::Value& params, std::string& error) {
    json_error_t parseError;
    // Without flags jansson accepts only an object or array at the top level and refuses trailing
    // text. So `5` fails here, while `[1]` parses and is turned away by the object check below.
    // `name` and `params` stay untouched on each failure.
    JsonPtr root(json_loadb(text.data(), text.size(), 0, &parseError));
    if (!root) {
        // jansson's own text quotes the input near the fault, and the input may hold a token.
        error = "not JSON at line " + std::to_string(parseError.line) + ", column " + std::to_string(parseError.column);
        return false;
    }
    if (!json_is_object(root.get())) {
        error = "not an object";
        return false;
    }
    const json_t* nameJson = json_object_get(root.get(), kNameKey);
    // A missing key gives a null pointer, which json_is_string also answers with false.
    if (!json_is_string(nameJson)) {
        error = "no text \"calling_method_name\"";
        return false;
    }
    name.assign(json_string_value(nameJson), json_string_length(nameJson));
    const json_t* paramsJson = json_object_get(root.get(), kParamsKey);
    // The type is not checked: a list arrives as a VECTOR and a number as a number, so a selector
    // has to look at the type before it reads a map.
    params = paramsJson ? fromJson(paramsJson) : engine::Value();
    return true;
}
