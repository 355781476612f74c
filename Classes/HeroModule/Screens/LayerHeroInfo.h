#pragma once

#include "HeroModule/Screens/LayerHero.h"
#include "Utils/Screen/ModalLayer.h"

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// The widgets of the hero information pop-up; all borrowed from its layout.
struct tagUI_HeroInfo {
    engine::ui::Layout* cardPanel = nullptr;
    engine::ui::Layout* chipPanel = nullptr;
    engine::ui::Text* chipName = nullptr;
    engine::ui::Text* chipCount = nullptr;
    engine::ui::Text* description = nullptr;
    engine::ui::ImageView* aptitude = nullptr;
    engine::ui::ImageView* type = nullptr;
    engine::ui::Text* typeText = nullptr;
    engine::ui::ImageView* job = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Button* source = nullptr;
};

// The pop-up that describes a hero by its template id, owned or not: its card, description,
// aptitude, type and job, its chip with the number held, and where to find the chip. It
// closes through its close button only.
class LayerHeroInfo : public ModalLayer {
public:
    static constexpr const char* kLayout = "Image/UINewhero/UINewhero_info.ExportJson";
    static constexpr float kCardScale = 0.9f;

    // Null when the modal base cannot be made.
    static LayerHeroInfo* create(int templateId);
    using ModalLayer::init;
    bool init(int templateId);
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, HERO_BTN_ID id);

    int getTemplateId() const { return mTemplateId; }
    int getDebrisId() const { return mDebrisId; }
    const tagUI_HeroInfo& getUi() const { return mUi; }

protected:
    LayerHeroInfo() = default;

private:
    void initUI();
    void showChip();
    void showCharacter();

    int mTemplateId = -1;
    int mDebrisId = -1;
    tagUI_HeroInfo mUi;
};
