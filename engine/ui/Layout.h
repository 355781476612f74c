#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A panel: a widget that holds children, with an optional background picture or colour
// and a clipping flag (children outside a clipping panel take no touch there). A
// vertical, horizontal or relative panel places its children by their layout parameters
// whenever a child is added or removed, its size or kind changes, or requestDoLayout()
// is called (a child's own size or parameter change needs that call).
class Layout : public Widget {
public:
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout* create();
    bool init() override;

    using Widget::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;

    virtual void setLayoutType(Type type);
    Type getLayoutType() const { return layoutType_; }
    void requestDoLayout() { doLayout(); }
    void forceDoLayout() { doLayout(); }

    void setBackGroundImage(const std::string& fileName, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage();
    const std::string& getBackGroundImageFileName() const { return backGroundImage_; }
    TextureResType getBackGroundImageResType() const { return backGroundImageType_; }
    Size getBackGroundImageTextureSize() const { return backGroundImageSize_; }
    void setBackGroundImageScale9Enabled(bool enabled) { backGroundScale9_ = enabled; }
    bool isBackGroundImageScale9Enabled() const { return backGroundScale9_; }
    void setBackGroundImageCapInsets(const Rect& insets) { backGroundCapInsets_ = insets; }
    const Rect& getBackGroundImageCapInsets() const { return backGroundCapInsets_; }

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color) { backGroundColor_ = color; }
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundColor() const { return backGroundColor_; }
    const Color3B& getBackGroundStartColor() const { return gradientStart_; }
    const Color3B& getBackGroundEndColor() const { return gradientEnd_; }
    void setBackGroundColorOpacity(uint8_t opacity) { backGroundOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return backGroundOpacity_; }

    virtual void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }

    std::string getDescription() const override { return "Layout"; }
    void describe(Json::Value& out) const override;

protected:
    Layout() = default;

    void onSizeChanged() override;
    virtual void doLayout();
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void doLinearVerticalLayout();
    void doLinearHorizontalLayout();
    void doRelativeLayout();

    Type layoutType_ = Type::ABSOLUTE;
    std::string backGroundImage_;
    TextureResType backGroundImageType_ = TextureResType::LOCAL;
    Size backGroundImageSize_;
    bool backGroundScale9_ = false;
    Rect backGroundCapInsets_;
    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B backGroundColor_;
    Color3B gradientStart_;
    Color3B gradientEnd_;
    uint8_t backGroundOpacity_ = 255;
    bool clippingEnabled_ = false;
    bool layingOut_ = false;
};

}  // namespace ui
}  // namespace engine
