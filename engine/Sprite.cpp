/*
 * Shows one retained sprite frame at a time, whether it came from a picture file, a frame name or
 * a frame passed in. The ways of setting a picture meet in showFrame(), which updates the frame,
 * its name and the content size together. Loading failures return before that point, so the sprite
 * keeps what it showed.
 */
#include "engine/Sprite.h"

#include "engine/CreateHelper.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PictureHeader.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create() { return createInitialised(new Sprite()); }

Sprite* Sprite::create(const std::string& filename) {
    return createInitialisedWith(new Sprite(), [&](Sprite& sprite) { return sprite.initWithFile(filename); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        logTag("Sprite", "no sprite frame named %s", frameName.c_str());
        return nullptr;
    }
    Sprite* sprite = createWithSpriteFrame(frame);
    // initWithSpriteFrame() has stored the sheet's file name here; the frame name that was asked
    // for replaces it.
    sprite->texturePath_ = frameName;
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createInitialisedWith(new Sprite(), [&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite::~Sprite() {
    if (frame_ != nullptr) frame_->release();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// The qualified call runs this class's init() even when a subclass overrides it.
bool Sprite::initWithFile(const std::string& filename) { return Sprite::init() && setTexture(filename); }

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr || !Sprite::init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::setTexture(const std::string& filename) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = filename.empty() ? std::string() : files->fullPathForFilename(filename);
    if (fullPath.empty()) {
        logTag("Sprite", "picture not found: %s", filename.c_str());
        return false;
    }
    // Built from the name as given, so the frame reports that name and not the resolved path.
    SpriteFrame* frame = SpriteFrame::create(filename);
    if (frame == nullptr) {
        logTag("Sprite", "not a PNG or JPEG picture: %s", fullPath.c_str());
        return false;
    }
    showFrame(frame, filename);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) { showFrame(frame, frame != nullptr ? frame->getTextureFile() : ""); }

void Sprite::showFrame(SpriteFrame* frame, const std::string& name) {
    // Retain comes before release: when the same frame is set again and the sprite holds its last
    // reference, the other order would destroy it.
    if (frame != nullptr) frame->retain();
    if (frame_ != nullptr) frame_->release();
    frame_ = frame;
    texturePath_ = name;
    setContentSize(frame != nullptr ? frame->getOriginalSize() : Size::ZERO);
}

const std::string& Sprite::getTextureFullPath() const {
    // Gives the returned reference something that outlives the call when there is no frame.
    static const std::string none;
    return frame_ != nullptr ? frame_->getTextureFullPath() : none;
}

}  // namespace engine
