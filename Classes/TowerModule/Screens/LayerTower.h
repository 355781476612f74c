#pragma once

#include "TowerModule/TowerRecords.h"
#include "TowerModule/TowerTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/WindowScroller.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

class CustomScrollBar;
class TowerFloor;
class TowerModel;
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class ScrollView;
class Text;
}  // namespace engine::ui

struct tagUI_Tower {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Layout* pPnlTower = nullptr;
    engine::ui::Button* pBtnRanking = nullptr;
    engine::ui::Text* pLabMaxFloor = nullptr;
    engine::ui::ImageView* pImgBar = nullptr;
    engine::ui::Text* pLabNode[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::ui::ImageView* pImgCursor = nullptr;
    engine::ui::Button* pBtnReward = nullptr;
    engine::ui::Button* pBtnBox = nullptr;
    engine::ui::Layout* pPnlReward = nullptr;
    engine::ui::ImageView* pImgRewarddi = nullptr;
    engine::ui::Layout* pPanelItems = nullptr;
    engine::ui::Text* pLabExp = nullptr;
    engine::ui::Text* pLabCoin = nullptr;
    engine::ui::ImageView* pImgReward = nullptr;
    engine::ui::Button* pBtnReset = nullptr;
    engine::ui::Button* pBtnSweep = nullptr;
    engine::ui::Text* pLabTime1 = nullptr;
    engine::ui::Text* pLabTime2 = nullptr;
    // The sweep confirmation and its settlement.
    engine::ui::Layout* pPnlSweep = nullptr;
    engine::ui::ImageView* pImgSweepBg = nullptr;
    engine::ui::Button* pBtnSweepOk = nullptr;
    engine::ui::Button* pBtnSweepCancel = nullptr;
    engine::ui::Text* pLab1 = nullptr;
    engine::ui::Text* pLab2 = nullptr;
    engine::ui::Text* pLabFloor = nullptr;
    engine::ui::Text* pLabTime = nullptr;
    engine::ui::Layout* pPnlSettlement = nullptr;
    engine::ui::ImageView* pImgSettlementBg = nullptr;
    engine::ui::Button* pBtnSettlementClose = nullptr;
    engine::ui::ImageView* pImgContentBg = nullptr;
    engine::ui::ScrollView* pScrollView = nullptr;
    CustomScrollBar* pScrollBar = nullptr;
    engine::ui::Text* pLabSettlementCoin = nullptr;
    engine::ui::Text* pLabSettlementExp = nullptr;
};

// The paid reset's panel.
struct tagUI_Tower_Vip_Buy {
    engine::ui::Widget* pRoot = nullptr;
    engine::ui::Button* pBtnOk = nullptr;
    engine::ui::Button* pBtnCancel = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::ImageView* pImgVip = nullptr;
    engine::ui::Text* pLabCost = nullptr;
    engine::ui::Text* pLabLeftTimes = nullptr;
};

// The prompt to a VIP level that allows more resets.
struct tagUI_Tower_Vip_Up {
    engine::ui::Widget* pRoot = nullptr;
    engine::ui::Button* pBtnOk = nullptr;
    engine::ui::Button* pBtnCancel = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::ImageView* pImgDi = nullptr;
    engine::ui::ImageView* pImgVip = nullptr;
    engine::ui::Text* pLabCount = nullptr;
};

// The tower climb: floor pairs stacked upwards with the current floor in the lower half,
// scrolled down by half a window for each floor won; beside them the progress bar, the
// best floor, the current floor's rewards and the ranking and reward preview pop-ups; the
// sweep of the floors already won, with its countdown and settlement, and the reset, free
// first, then bought with gold as often as the VIP level allows.
class LayerTower : public engine::Layer, public Observer, public WindowScroller {
public:
    enum UI_TOWER_WIDGET {
        UI_TOWER_WIDGET_BACK = 1,
        UI_TOWER_WIDGET_RANKING = 2,
        UI_TOWER_WIDGET_REWARD = 3,
        UI_TOWER_WIDGET_BOX = 4,
        UI_TOWER_WIDGET_RESET = 5,
        UI_TOWER_WIDGET_SWEEP = 6,
        UI_TOWER_WIDGET_SWEEP_OK = 8,
        UI_TOWER_WIDGET_SWEEP_CANCEL = 9,
        UI_TOWER_WIDGET_VIP_OK = 10,
        UI_TOWER_WIDGET_VIP_CANCEL = 11,
        UI_TOWER_WIDGET_VIP_CLOSE = 12,
        UI_TOWER_WIDGET_BUY_OK = 13,
        UI_TOWER_WIDGET_BUY_CANCEL = 14,
        UI_TOWER_WIDGET_BUY_CLOSE = 15,
        UI_TOWER_WIDGET_SETTLEMENT_CLOSE = 16,
    };
    static constexpr const char* kVipBuyLayoutFile = "Image/UiNewbuy/UIVip_State.ExportJson";
    static constexpr const char* kVipUpLayoutFile = "Image/UiNewbuy/UiVipUp.ExportJson";
    static constexpr const char* kLayoutFile = "Image/UINewtower/UINewtower_tower.ExportJson";
    static constexpr const char* kEnterKey = "LayerTower::onEnter";
    static constexpr int kHeadInfoType = 12;
    static constexpr int kFloorZOrder = 1;
    static constexpr int kPopupZOrder = 5;
    static constexpr int kMilestones = 5;
    static constexpr int kFormationModeTower = 1;
    static constexpr int kFightTypeTower = 6;
    static constexpr int kGuideTower = 10020;
    static constexpr int kTextTopReached = 20056;
    static constexpr int kTextNoMoreFloors = 20058;
    static constexpr int kTextSweeping = 20059;
    static constexpr int kDialogZOrder = 3;
    static constexpr int kSweepMinFloor = 10;
    static constexpr int kSettlementColumns = 4;
    static constexpr float kSettlementRowHeight = 112.0f;
    static constexpr int kTextResetAsk = 20054;
    static constexpr int kTextSweepTooLow = 20055;
    static constexpr int kTextFloorSuffix = 20057;
    static constexpr int kTextVipResets = 20060;
    static constexpr int kTextVipResetsEnd = 10049;
    static constexpr int kTextNoMoreResets = 20062;

    static LayerTower* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void updateSelf(void* param) override;
    // The floor nodes, which climbing a floor moves through the window.
    bool scrollsThroughWindow(const engine::Node* child) const override;
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widget);

    // A tap on the current floor's target: the line-up for its fight, unless a sweep runs
    // or the climb is complete.
    void onFloorTargetClicked(TOWER_FIGHT_TYPE type);
    void enterChallenge();

    void initFloor(int floor);
    void scrollFloor();
    void reCreateFloor();
    void resetFloor();
    void updateMainInfo(const tagTowerMainInfo& info);
    void updateProgress();
    void updateReward();
    void onScrollViewEvent(engine::Ref* sender, int event);
    void checkBuyCondition();
    static std::string getVipIcon(int vipLevel);
    static void calcProgressNode(int total, int* out, int size);
    engine::Vec2 calcCursorPosition(int total, int current, const int* nodes, int size) const;

    const tagUI_Tower& getUi() const { return m_ui; }
    TowerFloor* getLowerFloor() const { return m_pLowerFloor; }
    TowerFloor* getUpperFloor() const { return m_pUpperFloor; }
    int getHighestFloor() const { return m_nHighestFloor; }
    bool isTopReached() const { return m_bTopReached; }
    const tagUI_Tower_Vip_Buy& getVipBuyUi() const { return m_uiVipBuy; }
    const tagUI_Tower_Vip_Up& getVipUpUi() const { return m_uiVipUp; }

protected:
    LayerTower();
    ~LayerTower() override;

private:
    // The floating tip of every refusal on this screen.
    static void showTip(int textId);
    void initUI();
    void initSweepUI();
    void initVipUI_1();
    void initVipUI_2();
    void onSweepClicked(int widget);
    void updateSweepInfo(const tagTowerMainInfo& info);
    void onCountDown(int seconds);
    void showSettlement(const tagTowerSweepSettlement& settlement);
    void showVipBuy();
    TowerFloor* createFloor(int firstFloor);
    void placeFloor(TowerFloor* node, const engine::Vec2& at);
    std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)> tagged(int widget);
    void onFloorEvent(int floor);
    void playEnterAnimation();
    // The node that left the window at the bottom takes the next pair above the other.
    bool recycle(TowerFloor*& node);

    tagUI_Tower m_ui;
    tagUI_Tower_Vip_Buy m_uiVipBuy;
    tagUI_Tower_Vip_Up m_uiVipUp;
    TowerFloor* m_pLowerFloor = nullptr;
    TowerFloor* m_pUpperFloor = nullptr;
    int m_nHighestFloor = 0;
    bool m_bTopReached = false;
    int m_nShownFloor = 1;
    bool m_bFirstEnter = true;

    ScopedObservation<TowerModel> mObservation;
};
