#include "engine/ui/PictureSize.h"

#include <map>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PictureHeader.h"

namespace engine {
namespace ui {

namespace {

std::map<std::string, Size>& manifest() {
    static std::map<std::string, Size> sizes;
    return sizes;
}

Size registered(const std::string& name) {
    const auto found = manifest().find(name);
    return found != manifest().end() ? found->second : Size::ZERO;
}

}  // namespace

Size PictureSize::ofFile(const std::string& path) {
    if (path.empty()) return Size::ZERO;
    const std::optional<PictureInfo> info = readPictureHeader(FileUtils::getInstance()->getDataFromFile(path));
    if (!info) return registered(path);
    const float scale = Director::getInstance()->getContentScaleFactor();
    const float divisor = scale > 0.0f ? scale : 1.0f;
    return Size(static_cast<float>(info->width) / divisor, static_cast<float>(info->height) / divisor);
}

Size PictureSize::ofFrame(const std::string& frameName) { return frameName.empty() ? Size::ZERO : registered(frameName); }

void PictureSize::registerSize(const std::string& name, const Size& size) { manifest()[name] = size; }

void PictureSize::clearRegisteredSizes() { manifest().clear(); }

}  // namespace ui
}  // namespace engine
