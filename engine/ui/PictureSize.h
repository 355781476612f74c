#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
namespace ui {

// The size a widget takes from a picture: a local file's PNG or JPEG header (found
// through the search paths, divided by the content scale factor as sprites are);
// otherwise, and for sprite-frame names, the size registered in the manifest (tests and
// tools register the art they do not ship); otherwise zero. Game thread only.
class PictureSize {
public:
    static Size ofFile(const std::string& path);
    static Size ofFrame(const std::string& frameName);
    static Size of(const std::string& name, bool spriteFrame) { return spriteFrame ? ofFrame(name) : ofFile(name); }
    static void registerSize(const std::string& name, const Size& size);
    static void clearRegisteredSizes();
};

}  // namespace ui
}  // namespace engine
