#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Sprite;
class SpriteFrame;

namespace ui {

// A button: normal, pressed and disabled pictures (local files or sprite frames; an empty
// pressed or disabled name shows the normal one) and a title. Its size is the normal
// picture's unless it is given a custom size. Touch is on from creation. The inner sprite
// shows the picture of the current press state.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    ~Button() override;
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalTextureName() const { return normal_; }
    const std::string& getPressedTextureName() const { return pressed_; }
    const std::string& getDisabledTextureName() const { return disabled_; }
    TextureResType getNormalTextureResType() const { return normalType_; }
    // The picture the button shows now, following its press state.
    const std::string& getShownTextureName() const { return *shown_; }
    // The sprite that draws the shown picture; it is not one of the children.
    Sprite* getVirtualRenderer() const { return renderer_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }
    // A pressed button zooms by the zoom scale (recorded; nothing is drawn).
    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    void setTitleText(const std::string& text) { titleText_ = text; }
    const std::string& getTitleText() const { return titleText_; }
    void setTitleColor(const Color3B& color) { titleColor_ = color; }
    const Color3B& getTitleColor() const { return titleColor_; }
    void setTitleFontSize(float size) { titleFontSize_ = size; }
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(const std::string& name) { titleFontName_ = name; }
    const std::string& getTitleFontName() const { return titleFontName_; }

    Size getVirtualRendererSize() const override { return normalSize_; }
    std::string getDescription() const override { return "Button"; }
    void describe(Json::Value& out) const override;

protected:
    Button() = default;

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    // The picture of the press state: pressed and disabled fall back to normal.
    void showState(const std::string* shown);
    static void keepFrame(SpriteFrame*& slot, SpriteFrame* frame);

    std::string normal_;
    std::string pressed_;
    std::string disabled_;
    TextureResType normalType_ = TextureResType::LOCAL;
    TextureResType pressedType_ = TextureResType::LOCAL;
    TextureResType disabledType_ = TextureResType::LOCAL;
    Size normalSize_;
    const std::string* shown_ = &normal_;
    SpriteFrame* normalFrame_ = nullptr;  // retained, like the two below
    SpriteFrame* pressedFrame_ = nullptr;
    SpriteFrame* disabledFrame_ = nullptr;
    Sprite* renderer_ = nullptr;
    bool scale9_ = false;
    Rect capInsets_;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = 0.1f;
    std::string titleText_;
    Color3B titleColor_;
    float titleFontSize_ = 14.0f;
    std::string titleFontName_;
};

}  // namespace ui
}  // namespace engine
