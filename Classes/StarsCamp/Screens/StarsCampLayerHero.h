#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// One attribute row of the star-camp screens: icon, name, value and the bonus beside it.
struct UI_Right_attribute {
    engine::ui::ImageView* icon = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* value = nullptr;
    engine::ui::Text* additional = nullptr;
};

// The widgets of the camp hero panel, all under its dialog body.
struct UI_JumpLayer {
    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* body = nullptr;
    engine::ui::Button* btnBuy = nullptr;
    engine::ui::Button* btnChange = nullptr;
    engine::ui::Button* btnClose = nullptr;
    std::vector<UI_Right_attribute> rows;
    engine::ui::Text* labJewel = nullptr;
    engine::ui::ImageView* imgPlus = nullptr;
    engine::ui::ImageView* imgClassification = nullptr;
    engine::ui::Text* labName = nullptr;
    engine::ui::Layout* pnlHero = nullptr;
    engine::ui::Text* labCollect = nullptr;
    engine::ui::ImageView* imgStar = nullptr;
    engine::ui::ImageView* imgQuality = nullptr;
    engine::ui::Text* labJewelCollect = nullptr;
};

// What a touch on the panel's buttons stands for.
enum SC_HERO_CALLBACK { SC_HERO_CLOSE = 0, SC_HERO_STONE = 1 };

// The pop-up of one camp hero: its icon and name, its inlaid stone with the stone's four
// attributes and the hero's bonus, its four collection entries, and the button to the
// star stone screen. It redraws each time it enters the stage (also when the stone
// screen pushed over its scene is popped).
class StarsCampLayerHero : public ModalLayer {
public:
    using TouchType = engine::ui::Widget::TouchEventType;
    static constexpr const char* kLayoutFile = "Image/UIAstrolabe2/UIAstrolabe2_4.ExportJson";

    static StarsCampLayerHero* create();
    bool init() override;
    void onEnter() override;

    void onBtnClick(engine::Ref* sender, TouchType type, SC_HERO_CALLBACK kind);
    engine::ui::ImageView* getSonChirld() const { return mUi.body; }
    const UI_JumpLayer& ui() const { return mUi; }

private:
    StarsCampLayerHero() = default;
    void initUi();
    void updateUI();
    void updateFourAttrubite(bool ownsStone);
    void updateCollect();

    UI_JumpLayer mUi;
};
