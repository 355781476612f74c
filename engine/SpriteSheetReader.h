#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Value.h"

namespace engine {

// One frame as a sprite sheet's property list describes it, in pixels.
struct SheetFrameKeys {
    std::string name;
    Rect rect;  // the upright size
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

struct SpriteSheetKeys {
    std::string textureFileName;  // "" when the list names none
    std::vector<SheetFrameKeys> frames;
    std::vector<std::string> refused;  // frames whose keys did not read
};

// Reads the "frames" and "metadata" of a packing tool's list, formats 0 to 3 (see
// SpriteFrameCache). A frame is refused when a key is missing, of the wrong kind, not a
// finite number, negative where a size is meant, or beyond kMaxPictureSide. False (with
// `error`) for a list without "frames" or of another format. The list is outside input.
bool readSpriteSheet(const ValueMap& list, SpriteSheetKeys& out, std::string& error);

}  // namespace engine
