/*
 * Connects the widgets of the city's display with the player models and with the features reached
 * from it. The layer observes the models for as long as it lives and refreshes through updateSelf
 * and setUserInfo, while touches end in jumpToScene. The widget pointers and resting positions sit
 * together in one struct that init fills and the other methods read. Two flags describe the
 * sliding panel, and getters expose this state read-only.
 */
#pragma once

#include "Utils/Model/Observer.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class ProgressTimer;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
class TextAtlas;
}  // namespace ui
}  // namespace engine

// Destinations of the head-up display's buttons (and of the task screen's go-to buttons).
enum MAIN_BTN_TAG : int {
    // The numbers are written out, so a tag added in between does not renumber the others.
    MAIN_BTN_FORMATION = 0,
    MAIN_BTN_BAG = 1,
    MAIN_BTN_HERO = 2,
    MAIN_BTN_STARS_SU = 3,
    MAIN_BTN_TASK = 4,
    MAIN_BTN_TEAM_PANEL = 5,
    MAIN_BTN_TACTICS = 6,
    MAIN_BTN_ARTIFACT = 7,
    MAIN_BTN_STAR_CAMP = 8,
    MAIN_BTN_WORLD_BOSS = 9,
    MAIN_BTN_SIGN = 10,
    MAIN_BTN_VIP = 11,
    MAIN_BTN_OPERATE_ACT = 12,
    MAIN_BTN_FIRST_RECHARGE = 13,
    MAIN_BTN_SHOP = 14,
    MAIN_BTN_LIMIT_TIME_HERO = 15,
    MAIN_BTN_GOLD_ACTIVITY = 16,
    MAIN_BTN_MYSTERY_SHOP = 17,
    MAIN_BTN_GIFT_MALL = 18,
    MAIN_BTN_MAIL = 19,
    MAIN_BTN_FRIEND = 20,
    MAIN_BTN_SETTINGS = 21,
    MAIN_BTN_CHAT = 22,
    MAIN_BTN_ROB = 23,
    MAIN_BTN_MAZE = 24,
    MAIN_BTN_PLAYER_INFO = 25,
    MAIN_BTN_NEW_AREA_ACT = 26,
    MAIN_BTN_RANK = 27,
    MAIN_BTN_RECHARGE = 28,
    MAIN_BTN_BUY_COIN = 29,
    MAIN_BTN_BUY_POWER = 30,
    MAIN_BTN_BUY_ENERGY = 31,
};

// The pointers are borrowed: the widgets belong to the node tree under the layer. One stays null
// if the layout has no such widget, so check before use.
struct tagUI_MAIN_INFO {
    engine::ui::Widget* root = nullptr;
    engine::ui::Layout* bgJuese = nullptr;
    // Resting place read from the layout, the end point of the entry animation.
    engine::Vec2 bgJuesePosition;
    engine::ui::TextAtlas* atlDengji = nullptr;
    engine::ui::Button* btnVip = nullptr;
    engine::ui::Text* labNicheng = nullptr;
    engine::ui::Button* btnPlayerInfo = nullptr;
    engine::ui::Text* labZhandouli = nullptr;
    // Created in init, not found in the layout; null when bgJuese is missing.
    engine::ProgressTimer* expBar = nullptr;
    engine::ui::Text* labTili = nullptr;
    engine::ui::Text* labJinli = nullptr;
    engine::ui::Text* labYinbi = nullptr;
    engine::ui::Text* labJinbi = nullptr;
    engine::ui::ImageView* imgYouce = nullptr;
    engine::Vec2 imgYoucePosition;
    engine::ui::Layout* panelMove = nullptr;
    // Only y is used for movement; x is either 0 or the panel's width.
    engine::Vec2 panelMovePosition;
    engine::ui::Widget* tipPanel = nullptr;
};

// The head-up display over the main city's panorama: the player panel, the feature
// buttons and the slide-out panel. A button's release leads, one frame later, to
// jumpToScene with its tag.
class MainInfoLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UImainui2/UImainui2_1.ExportJson";
    static constexpr const char* kTipLayoutFile = "Image/UImainui2/UImainui2_2.ExportJson";
    static constexpr const char* kFemalePortrait = "Image/UImainui2/NEW_UI2/UI_zhujiemian/img_nvzhujue.png";
    static constexpr const char* kExpBarFile = "Image/UImainui2/img_tiao_exp_1.png";
    // One key for all buttons, so at most one click is pending per layer, whichever button it came
    // from.
    static constexpr const char* kClickKey = "MainInfoLayer::onBtnClick";
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kPanelEnterSeconds = 0.25f;
    static constexpr float kPanelEnterHeight = 150.0f;
    static constexpr int kWindowZOrder = 10;
    static constexpr int kWelfareSeenFlag = 16;
    static constexpr const char* kNewStarCampKey = "isopencamp";
    static constexpr float kBubbleOffset = 60.0f;
    // Negative because y grows upwards: the text moves down.
    static constexpr float kBubbleTextDrop = -8.0f;
    static constexpr float kBubbleFontSize = 23.0f;

    static MainInfoLayer* create();
    bool init() override;
    void onEnter() override;

    // Virtual, so a subclass can react to touches differently while keeping the bound buttons.
    virtual void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, MAIN_BTN_TAG tag);
    void jumpToScene(MAIN_BTN_TAG tag);
    void setUserInfo();
    void updateSelf(void* param) override;

    // 13 % with no experience to 66 % at the next level; the top of the range where the
    // level needs none (the cap).
    static float experiencePercent(int exp, int required);

    const tagUI_MAIN_INFO& getUi() const { return mUi; }
    bool isPanelOpen() const { return mPanelOpen; }
    bool isPanelIdle() const { return mPanelIdle; }

private:
    MainInfoLayer();
    ~MainInfoLayer() override;

    void bindButtons();
    void placeMessageBubble();
    void showNewStarCampDots();
    void slidePanel();

    tagUI_MAIN_INFO mUi;
    // Changes when a slide ends, not when it starts.
    bool mPanelOpen = false;
    // False only while a slide is running; slidePanel refuses to start another until then.
    bool mPanelIdle = true;
};
