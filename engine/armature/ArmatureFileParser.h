#pragma once

#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

// Reads an armature export (".ExportJson"); the keys are listed in engine/README.md.
// Anything malformed is logged under the source name and left out: a file that is not a
// JSON object gives nothing, a bad armature, bone, movement or frame event is skipped
// and the rest is kept.
class ArmatureFileParser {
public:
    static std::vector<ArmatureData> parse(const std::string& text, const std::string& source);
};

}  // namespace engine
