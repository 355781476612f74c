#include "engine/Sprite.h"

#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PictureHeader.h"

namespace engine {

Sprite* Sprite::create() { return createInitialised(new Sprite()); }

Sprite* Sprite::create(const std::string& filename) {
    return createInitialisedWith(new Sprite(), [&](Sprite& sprite) { return sprite.initWithFile(filename); });
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& filename) { return Sprite::init() && setTexture(filename); }

bool Sprite::setTexture(const std::string& filename) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = filename.empty() ? std::string() : files->fullPathForFilename(filename);
    if (fullPath.empty()) {
        logTag("Sprite", "picture not found: %s", filename.c_str());
        return false;
    }
    const std::optional<PictureInfo> info = readPictureHeader(files->getDataFromFile(fullPath));
    if (!info) {
        logTag("Sprite", "not a PNG or JPEG picture: %s", fullPath.c_str());
        return false;
    }
    texturePath_ = filename;
    textureFullPath_ = fullPath;
    const float scale = Director::getInstance()->getContentScaleFactor();
    const float divisor = scale > 0.0f ? scale : 1.0f;
    setContentSize(Size(info->width / divisor, info->height / divisor));
    return true;
}

}  // namespace engine
