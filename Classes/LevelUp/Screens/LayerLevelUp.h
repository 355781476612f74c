#pragma once

#include "LevelUp/tagUI_LEVEL_UP_PARAM.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Armature;
namespace ui {
class Button;
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

// What the feature button of the pop-up does.
enum LVUP_JUMP_TYPE {
    LVUP_JUMP_MAIN_CITY = 10001,
    LVUP_JUMP_CLOSE = 10002,
};

struct tagUI_Level_Up {
    engine::ui::Widget* root = nullptr;
    engine::ui::ImageView* imgNew = nullptr;
    engine::ui::ImageView* imgNewTitle = nullptr;
    engine::ui::ImageView* imgCurTitle = nullptr;
    engine::ui::Button* btnFunc = nullptr;
    engine::ui::ImageView* imgNext = nullptr;
    engine::ui::Text* labNextLv = nullptr;
    engine::ui::ImageView* imgNextFunc = nullptr;
    engine::ui::ImageView* imgEnergy = nullptr;
    engine::ui::ImageView* imgEnergyArrow = nullptr;
    engine::ui::ImageView* imgPower = nullptr;
    engine::ui::ImageView* imgPowerArrow = nullptr;
    engine::ui::Text* labEnergyBefore = nullptr;
    engine::ui::Text* labEnergyAfter = nullptr;
    engine::ui::Text* labPowerBefore = nullptr;
    engine::ui::Text* labPowerAfter = nullptr;
};

// The celebration of a new player level: the level in large digits over a magic circle
// and the main hero's victory pose, energy and stamina before and after, the feature the
// level opens with a button that leads there, and the next level that opens one.
class LayerLevelUp : public engine::Layer {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kLayoutFile = "Image/UILevelup/UILevelup.ExportJson";
    static constexpr const char* kWideLayoutFile = "Image/UILevelup/UILevelup_ipx.ExportJson";
    static constexpr const char* kDigitFolder = "Image/UIChapter/Num/";
    static constexpr const char* kFuncIconPrefix = "Image/Icon/Func/btn_";
    static constexpr const char* kTouchHint = "Image/Icon/global/img_dianjipingmu.png";
    static constexpr int kGuideInterface = 10034;

    // Reads the record while it is built. Null when the layout cannot be read. The
    // creator adds it to a scene.
    static LayerLevelUp* create(const tagUI_LEVEL_UP_PARAM* param, Callback onClosed);
    // The layout for the device's frame: the wide one from a ratio of 2.0, but not for a
    // frame 2436 wide.
    static const char* layoutFile();

    void onEnter() override;
    void update(float dt) override;

    const tagUI_Level_Up& getUi() const { return mUi; }
    engine::Armature* getDigits() const { return mDigits; }

protected:
    LayerLevelUp() = default;

private:
    bool initUI(const tagUI_LEVEL_UP_PARAM& param);
    void openFunc(int level);
    void openNextFunc(int level, int icon);
    void showCircleAndHero();
    void showLevel(int level);
    void setDigit(const std::string& bone, int digit);
    void movementEventCallFunc(const std::string& movement);
    void showTouchContinue();
    void onLayerTouched(engine::ui::Widget::TouchEventType type);
    void onBtnClicked(engine::ui::Widget::TouchEventType type, int jumpType);
    void jumpScene();

    tagUI_Level_Up mUi;
    Callback mOnClosed;
    engine::Armature* mDigits = nullptr;
    bool mClosing = false;
};
