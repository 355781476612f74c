#pragma once

#include "LimitTimeHero/LimitTimeHeroController.h"
#include "MainModule/MainTypes.h"
#include "Utils/Model/Observer.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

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

struct tagUI_MAIN_INFO {
    engine::ui::Widget* root = nullptr;
    engine::ui::Layout* bgJuese = nullptr;
    engine::Vec2 bgJuesePosition;
    engine::ui::TextAtlas* atlDengji = nullptr;
    engine::ui::Button* btnVip = nullptr;
    engine::ui::Text* labNicheng = nullptr;
    engine::ui::Button* btnPlayerInfo = nullptr;
    engine::ui::Text* labZhandouli = nullptr;
    engine::ProgressTimer* expBar = nullptr;
    engine::ui::Text* labTili = nullptr;
    engine::ui::Text* labJinli = nullptr;
    engine::ui::Text* labYinbi = nullptr;
    engine::ui::Text* labJinbi = nullptr;
    engine::ui::ImageView* imgYouce = nullptr;
    engine::Vec2 imgYoucePosition;
    engine::ui::Layout* panelMove = nullptr;
    engine::Vec2 panelMovePosition;
    engine::ui::Button* btnFulidating = nullptr;
    engine::ui::Button* btnKuanghuan = nullptr;
    engine::ui::Button* btnShouchong = nullptr;
    engine::ui::Button* btnChongzhianniu = nullptr;
    engine::ui::Button* btnXianshishenjiang = nullptr;
    engine::ui::Button* btnTianjiangjinbi = nullptr;
    engine::ui::Button* btnSteryShop = nullptr;
    engine::ui::Button* btnLibaoshangcheng = nullptr;
    engine::ui::Button* btnCuilianbaoxia = nullptr;
    engine::ui::Text* labelTime = nullptr;
    engine::ui::ImageView* imgNewFunc = nullptr;
    engine::ui::Button* btnNewFunc = nullptr;
    engine::ui::Text* labOpen = nullptr;
    engine::ui::Widget* tipPanel = nullptr;
    engine::ui::ImageView* imgDi = nullptr;
    engine::ui::Text* labXiaoxi = nullptr;
};

// One row of the OpenFunction table: a feature and the main hero level at which it opens.
struct openFuncData {
    int id = 0;
    int level = 0;
    std::string name;
    std::string icon;
    std::string dec;
};

// What the next-function slot may show in place of the next function.
enum ACTIVE_TYPE : int {
    ACTIVE_TYPE_NONE = 0,
    ACTIVE_TYPE_WORLD_BOSS = 1,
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
    static constexpr const char* kClickKey = "MainInfoLayer::onBtnClick";
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kPanelEnterSeconds = 0.25f;
    static constexpr float kPanelEnterHeight = 150.0f;
    static constexpr int kWindowZOrder = 10;
    static constexpr int kWelfareSeenFlag = 16;
    static constexpr int kSignShownFlag = 17;
    static constexpr int kFirstRechargeShownFlag = 18;
    static constexpr int kNoticesShownFlag = 19;
    static constexpr int kCityInterface = 10001;
    static constexpr const char* kLoginGiftKey = "Login_Gift";
    static constexpr const char* kComeBackCountKey = "ComeBackMainSeceneCount";
    static constexpr const char* kComeBackPoppedKey = "ComeBackMainSecene_GiftPop";
    static constexpr const char* kOnlineSinceKey = "UserLoginTime";
    static constexpr const char* kOnlinePoppedKey = "UserLoginTime_giftPop";
    static constexpr const char* kNewStarCampKey = "isopencamp";
    static constexpr float kBubbleOffset = 60.0f;
    static constexpr float kBubbleTextDrop = -8.0f;
    static constexpr float kBubbleFontSize = 23.0f;
    static constexpr float kBubbleSeconds = 3.0f;
    static constexpr float kBubblePadWidth = 20.0f;
    static constexpr float kBubblePadHeight = 10.0f;
    static constexpr const char* kBubbleKey = "MainInfoLayer::setPrivateMessageFlag";
    static constexpr int kChatTickerZOrder = 9;

    static constexpr const char* kDotImage = "Image/Icon/global/img_dian.png";
    static constexpr int kDotZOrder = 9;
    static constexpr const char* kFuncIconFolder = "Image/Icon/Func/";
    static constexpr const char* kFuncAniFile = "Image/AniGongnengtishi/AniGongnengtishi.ExportJson";
    static constexpr const char* kActiveAniFile = "Image/AniXingjijiangli/AniXingjijiangli.ExportJson";
    static constexpr float kSlotAniScale = 0.2f;
    static constexpr int kOpensAtText = 10001;
    static constexpr int kWorldBossText = 20275;

    // One entry of the activity strip.
    struct SHOWE_ACT_NODE {
        engine::ui::Button* button = nullptr;
        bool visible = false;
    };

    static MainInfoLayer* create();
    bool init() override;
    void onEnter() override;

    virtual void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, MAIN_BTN_TAG tag);
    void jumpToScene(MAIN_BTN_TAG tag);
    void setUserInfo();
    void updateSelf(void* param) override;

    // 13 % with no experience to 66 % at the next level; the top of the range where the
    // level needs none (the cap).
    static float experiencePercent(int exp, int required);

    // The activity strip: its slots and entries are rebuilt from the buttons of "icon",
    // which fill the slots from the left in ascending tag order.
    void allActivityButton();
    void setActivityButtonVisible(engine::ui::Button* button, bool visible);
    void ShowActivityButton();

    void setFriendFlag(bool applyCheck);
    void setMailFlag();
    void setSignFlag();
    void setHeroAdvFlag();
    void setTaskFlag();
    void setOperateFlag();
    void setVipFlag();
    void setActivityFlag();
    void setLimitTimeHeroFlag();
    void setGoldActiviryFlag();
    void setNewStartCampFlage();
    // The chat dot, and the bubble with the next private message not yet announced.
    void setChatFlag();
    // Hides the bubble three seconds after it was first shown.
    void setPrivateMessageFlag();

    // The next-function slot: the next feature to open, or the world-boss entry.
    void setFuncState();
    void setNextFuncOpen();
    void setActiveState(ACTIVE_TYPE type);
    void showActiveAni(bool active);
    void showFuncOpenTips();

    // The first-recharge offer, once per login while it is not finished.
    void showFirstRechargeWindow();
    // The sign-in window, once per login while the board features a hero.
    void setSignWindow();
    // The update service's notice pictures, once per login, the first address's window on top.
    void showActivityWindow();
    // Only http and https addresses open in a web view.
    static bool isNoticeAddress(const std::string& address);
    // The gift packages that pop up: at login, after returns to the city, after time online.
    void setGiftPopWindow();
    void setGiftMainPopWindow();
    void setGiftOnlinePopWindow();
    // The notice banner, added once at the visible origin.
    void addChatMsgItem();

    const tagUI_MAIN_INFO& getUi() const { return mUi; }
    const std::vector<engine::Vec2>& getActivitySlots() const { return mActivitySlots; }
    const std::vector<SHOWE_ACT_NODE>& getActivityNodes() const { return mActivityNodes; }
    const openFuncData& getNextFunc() const { return mNextFunc; }
    bool isPanelOpen() const { return mPanelOpen; }
    bool isPanelIdle() const { return mPanelIdle; }

private:
    MainInfoLayer();
    ~MainInfoLayer() override;

    void bindButtons();
    void placeMessageBubble();
    void showNewStarCampDots();
    void slidePanel();
    void openChat();
    void openFriends();
    void showFirstRechargeButton();
    void showMysteryShop();
    void showMysteryTime();
    void showGoldActivity();
    void showLimitTimeHero(bool shown);
    // The next frame's call of `operation` under "MainInfoLayer::" + `name`.
    void callNextFrame(const char* name, void (MainInfoLayer::*operation)());
    // The dot a button's layout lacks, made once under `name`.
    engine::Node* dotOf(engine::ui::Widget* button, const char* name, float inset);

    tagUI_MAIN_INFO mUi;
    // The first friend-model notification checks the requests received.
    bool mApplyCheckPending = true;
    bool mPanelOpen = false;
    bool mPanelIdle = true;
    openFuncData mNextFunc;
    // The limited-time hero replies the display asks for are heard while it lives.
    LimitTimeHeroController mLimitTimeHero;
    std::vector<engine::Vec2> mActivitySlots;
    std::vector<SHOWE_ACT_NODE> mActivityNodes;
};
