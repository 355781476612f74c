#pragma once

#include <string>

#include "engine/spine/SkeletonData.h"

namespace engine::spine {

// Reads our skeleton file (".skel", JSON; the keys are listed in engine/README.md).
// Anything malformed is logged under the source name and left out: a file that is not a
// JSON object gives only the "default" skin; a bad skin, animation or event is skipped
// and the rest is kept.
class SkeletonFileParser {
public:
    static constexpr float kLongestDuration = 3600.0f;

    static SkeletonData parse(const std::string& text, const std::string& source);
};

}  // namespace engine::spine
