#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A check box: a box picture (normal, selected, disabled) with a cross (normal, disabled)
// shown while selected. A touch released inside it first reports ENDED to the touch
// callback, then toggles the state, then reports SELECTED or UNSELECTED to the event
// callback. setSelected from code reports nothing.
class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                      const std::string& backgroundDisabled, const std::string& crossDisabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundTextureName() const { return background_; }
    const std::string& getBackGroundSelectedTextureName() const { return backgroundSelected_; }
    const std::string& getFrontCrossTextureName() const { return cross_; }
    const std::string& getBackGroundDisabledTextureName() const { return backgroundDisabled_; }
    const std::string& getFrontCrossDisabledTextureName() const { return crossDisabled_; }
    // The kind of the pictures loaded last.
    TextureResType getTextureResType() const { return textureType_; }

    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    Size getVirtualRendererSize() const override { return backgroundSize_; }
    std::string getDescription() const override { return "CheckBox"; }
    void describe(Json::Value& out) const override;

protected:
    CheckBox() = default;

    void releaseUpEvent() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string background_;
    std::string backgroundSelected_;
    std::string cross_;
    std::string backgroundDisabled_;
    std::string crossDisabled_;
    TextureResType textureType_ = TextureResType::LOCAL;
    Size backgroundSize_;
    bool selected_ = false;
    EventCallback eventCallback_;
};

}  // namespace ui
}  // namespace engine
