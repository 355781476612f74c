#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A progress bar: a picture filled from the left or the right up to a percent (0..100,
// clamped). Its size is the picture's unless it is given a custom size.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& textureName, TextureResType type = TextureResType::LOCAL,
                              float percent = 0.0f);
    bool init() override;

    void loadTexture(const std::string& textureName, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureName() const { return texture_; }
    TextureResType getTextureResType() const { return textureType_; }
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    Size getVirtualRendererSize() const override { return textureSize_; }
    std::string getDescription() const override { return "LoadingBar"; }
    void describe(Json::Value& out) const override;

protected:
    LoadingBar() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string texture_;
    TextureResType textureType_ = TextureResType::LOCAL;
    Size textureSize_;
    float percent_ = 100.0f;
    Direction direction_ = Direction::LEFT;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace ui
}  // namespace engine
