#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

class SpriteFrame;

namespace ui {

// The size a widget takes from a picture. A local file: its PNG or JPEG header (found
// through the search paths, divided by the content scale factor as sprites are),
// otherwise the size registered in the manifest. A sprite-frame name: the frame's
// original size in the sprite-frame cache, otherwise the registered size, otherwise the
// header of a file of that name. Otherwise zero. Tests and tools register the art they
// do not ship. Game thread only.
class PictureSize {
public:
    static Size ofFile(const std::string& path);
    static Size ofFrame(const std::string& frameName);
    static Size of(const std::string& name, bool spriteFrame) { return spriteFrame ? ofFrame(name) : ofFile(name); }
    static void registerSize(const std::string& name, const Size& size);
    static void clearRegisteredSizes();

    // The frame a widget's inner sprite shows for a picture: for a sprite-frame name the
    // cached frame, else (both kinds) the whole local file; null (quiet) when neither.
    static SpriteFrame* frameOf(const std::string& name, bool spriteFrame);
};

}  // namespace ui
}  // namespace engine
