/*
 * Finds a picture's size or frame by trying several sources in turn and taking the first that
 * answers. File names go through the header read by TextureCache, frame names through
 * SpriteFrameCache, and both kinds can fall back on sizes held in one process-wide manifest. For
 * sizes, an empty name or one that no source knows gives zero rather than an error.
 */
#include "engine/ui/PictureSize.h"

#include <map>
#include <optional>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PictureHeader.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {
namespace ui {

namespace {

std::map<std::string, Size>& manifest() {
    static std::map<std::string, Size> sizes;
    return sizes;
}

// The pointer leads into the map and dies when clearRegisteredSizes() empties it, so callers copy
// the size at once.
const Size* registered(const std::string& name) {
    const auto found = manifest().find(name);
    return found != manifest().end() ? &found->second : nullptr;
}

std::optional<Size> fileHeaderSize(const std::string& path) {
    const std::optional<PictureInfo> info =
        TextureCache::getInstance()->addImage(FileUtils::getInstance()->fullPathForFilename(path));
    if (!info) return std::nullopt;
    const float scale = Director::getInstance()->getContentScaleFactor();
    // A scale that is not positive counts as 1, which avoids a division by zero. A picture 200
    // pixels wide at scale 2 comes out 100 wide.
    const float divisor = scale > 0.0f ? scale : 1.0f;
    return Size(static_cast<float>(info->width) / divisor, static_cast<float>(info->height) / divisor);
}

}  // namespace

Size PictureSize::ofFile(const std::string& path) {
    if (path.empty()) return Size::ZERO;
    if (const std::optional<Size> header = fileHeaderSize(path)) return *header;
    const Size* known = registered(path);
    return known != nullptr ? *known : Size::ZERO;
}

Size PictureSize::ofFrame(const std::string& frameName) {
    if (frameName.empty()) return Size::ZERO;
    if (const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
        return frame->getOriginalSize();
    }
    // The manifest is asked before the file here, the reverse of ofFile().
    if (const Size* known = registered(frameName)) return *known;
    return fileHeaderSize(frameName).value_or(Size::ZERO);
}

SpriteFrame* PictureSize::frameOf(const std::string& name, bool spriteFrame) {
    if (name.empty()) return nullptr;
    SpriteFrame* cached = spriteFrame ? SpriteFrameCache::getInstance()->getSpriteFrameByName(name) : nullptr;
    return cached != nullptr ? cached : SpriteFrame::create(name);
}

void PictureSize::registerSize(const std::string& name, const Size& size) { manifest()[name] = size; }

void PictureSize::clearRegisteredSizes() { manifest().clear(); }

}  // namespace ui
}  // namespace engine
