/*
 * Describes a rectangle of a picture and keeps a hold on that picture in the texture cache. Both
 * create() functions take the hold through holdPicture(), and the destructor gives it back. The
 * cache generation stored with the hold ties it to the cache instance that counted it.
 */
#include "engine/SpriteFrame.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PictureHeader.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename) {
    SpriteFrame* frame = new SpriteFrame();
    const std::optional<PictureInfo> info = frame->holdPicture(filename);
    if (!info) {
        // A plain delete is right here: the frame is not autoreleased yet, and its empty full path
        // makes the destructor skip the cache.
        delete frame;
        return nullptr;
    }
    frame->rect_ = Rect(0, 0, static_cast<float>(info->width), static_cast<float>(info->height));
    frame->originalSize_ = frame->rect_.size;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rectInPixels, bool rotated,
                                 const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    SpriteFrame* frame = new SpriteFrame();
    frame->holdPicture(textureFile);
    // Set again because holdPicture() returns before storing the name when the picture is missing
    // or unreadable.
    frame->textureFile_ = textureFile;
    frame->rect_ = rectInPixels;
    frame->rotated_ = rotated;
    frame->offset_ = offsetInPixels;
    frame->originalSize_ = originalSizeInPixels;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    // A hold counted by a destroyed cache went with it; dropping it from a newer cache could take
    // away another frame's hold on the same path.
    if (!textureFullPath_.empty() && cacheGeneration_ == TextureCache::generation()) {
        TextureCache::getInstance()->dropTextureHold(textureFullPath_);
    }
}

std::optional<PictureInfo> SpriteFrame::holdPicture(const std::string& textureFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = textureFile.empty() ? std::string() : files->fullPathForFilename(textureFile);
    if (fullPath.empty()) return std::nullopt;
    const std::optional<PictureInfo> info = TextureCache::getInstance()->addImage(fullPath);
    if (!info) return std::nullopt;
    textureFile_ = textureFile;
    textureFullPath_ = fullPath;
    TextureCache::getInstance()->holdTexture(fullPath, *info);
    cacheGeneration_ = TextureCache::generation();
    return info;
}

Size SpriteFrame::getOriginalSize() const {
    const float scale = Director::getInstance()->getContentScaleFactor();
    // A scale of zero or less counts as 1; at scale 2, 200 x 100 pixels give 100 x 50.
    const float divisor = scale > 0.0f ? scale : 1.0f;
    return Size(originalSize_.width / divisor, originalSize_.height / divisor);
}

}  // namespace engine
