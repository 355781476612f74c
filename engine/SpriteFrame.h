#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/PictureHeader.h"
#include "engine/Ref.h"

namespace engine {

// A rectangle of a picture file: the whole file, or one frame of a sprite sheet. Sizes
// are in pixels as the file has them; a trimmed frame sits inside its original size,
// moved from the centre by its offset (y up). A frame holds its picture in the texture
// cache while it lives, so removeUnusedTextures keeps what frames still show.
class SpriteFrame : public Ref {
public:
    // The whole picture of a local file found through the search paths; null (quiet) for a
    // missing file or one that is not a PNG or JPEG.
    static SpriteFrame* create(const std::string& filename);
    // A frame of a sheet. The picture may be missing: the frame still has its sizes, and
    // reads back empty.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rectInPixels, bool rotated,
                               const Vec2& offsetInPixels, const Size& originalSizeInPixels);
    ~SpriteFrame() override;

    // The picture's name as given; "" full path when it was not found.
    const std::string& getTextureFile() const { return textureFile_; }
    const std::string& getTextureFullPath() const { return textureFullPath_; }
    const Rect& getRectInPixels() const { return rect_; }
    // Stored a quarter turn clockwise: the rectangle's size is upright, the sheet holds it
    // as height x width pixels from the rectangle's origin.
    bool isRotated() const { return rotated_; }
    const Vec2& getOffsetInPixels() const { return offset_; }
    const Size& getOriginalSizeInPixels() const { return originalSize_; }
    // The original size in points (pixels divided by the content scale factor).
    Size getOriginalSize() const;

private:
    SpriteFrame() = default;
    std::optional<PictureInfo> holdPicture(const std::string& textureFile);

    std::string textureFile_;
    std::string textureFullPath_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    unsigned cacheGeneration_ = 0;
};

}  // namespace engine
