#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

namespace ui {

// A picture from a local file or a sprite frame. Its size is the picture's (see
// PictureSize) unless nine-slice stretching is on, which keeps the size the caller gives.
// The inner sprite that draws the picture shows its frame (readable with readPixels) and
// carries the drawing mode (grey or normal).
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& imageFileName, TextureResType type = TextureResType::LOCAL);
    ~ImageView() override;
    bool init() override;

    void loadTexture(const std::string& fileName, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureName() const { return texture_; }
    TextureResType getTextureResType() const { return textureType_; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    // The sprite that draws the picture; it is not one of the children.
    Sprite* getVirtualRenderer() const { return renderer_; }
    bool isGrey() const;

    Size getVirtualRendererSize() const override { return textureSize_; }
    std::string getDescription() const override { return "ImageView"; }
    void describe(Json::Value& out) const override;

protected:
    ImageView() = default;

    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    bool stillShows(const std::string& fileName, TextureResType type) const;

    std::string texture_;
    TextureResType textureType_ = TextureResType::LOCAL;
    Size textureSize_;
    bool scale9_ = false;
    Rect capInsets_;
    Sprite* renderer_ = nullptr;
    // The file lookup and the picture cache the shown local file came from.
    uint64_t shownLookup_ = 0;
    unsigned shownCache_ = 0;
};

}  // namespace ui
}  // namespace engine
