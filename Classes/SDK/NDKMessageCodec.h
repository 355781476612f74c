#pragma once

#include "engine/Value.h"

#include <string>

// The JSON text that carries one call between native code and Java:
// {"calling_method_name": name, "calling_method_params": {...}}.
class NDKMessageCodec {
public:
    // Compact, every non-ASCII character escaped; parameters left out when `params` is
    // not a map or an empty one.
    static std::string encode(const std::string& name, const engine::Value& params);

    // False (with the reason in `error`) when the text is not an object with a text
    // "calling_method_name". The reason gives a place, never the text itself. Parameters that are missing or null give
    // a NONE value.
    static bool decode(const std::string& text, std::string& name, engine::Value& params, std::string& error);

    static constexpr const char* kNameKey = "calling_method_name";
    static constexpr const char* kParamsKey = "calling_method_params";
};
