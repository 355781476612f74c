#pragma once

#include "engine/Value.h"

#include <string>

namespace engine {

// Reads the XML property lists the game ships (string tables and the like): dict,
// array, string, integer, real, true and false. Anything else, or XML that is not
// well formed, is refused as a whole: a half-read table would show wrong texts.
class PropertyListReader {
public:
    // The root dictionary of `text` (a <plist> holding a <dict>, or a bare <dict>).
    // False, `out` empty and `error` set when the text is not such a list.
    static bool readDictionary(const std::string& text, ValueMap& out, std::string& error);

    // Deeper nesting is refused so hostile files cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;
};

}  // namespace engine
