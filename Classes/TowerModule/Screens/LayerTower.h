#pragma once

#include "TowerModule/TowerRecords.h"
#include "TowerModule/TowerTypes.h"
#include "Utils/Model/Observer.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>

class TowerFloor;
namespace engine::ui {
class Button;
class ImageView;
class Layout;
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
};

// The tower climb: floor pairs stacked upwards with the current floor in the lower half,
// scrolled down by half a window for each floor won; beside them the progress bar, the
// best floor, the current floor's rewards and the ranking and reward preview pop-ups.
class LayerTower : public engine::Layer, public Observer {
public:
    enum UI_TOWER_WIDGET {
        UI_TOWER_WIDGET_BACK = 1,
        UI_TOWER_WIDGET_RANKING = 2,
        UI_TOWER_WIDGET_REWARD = 3,
        UI_TOWER_WIDGET_BOX = 4,
        UI_TOWER_WIDGET_RESET = 5,
        UI_TOWER_WIDGET_SWEEP = 6,
    };
    static constexpr const char* kLayoutFile = "Image/UINewtower/UINewtower_tower.ExportJson";
    static constexpr const char* kEnterKey = "LayerTower::onEnter";
    static constexpr int kHeadInfoType = 12;
    static constexpr int kPopupZOrder = 5;
    static constexpr int kMilestones = 5;
    static constexpr int kFormationModeTower = 1;
    static constexpr int kFightTypeTower = 6;
    static constexpr int kGuideTower = 10020;
    static constexpr int kTextTopReached = 20056;
    static constexpr int kTextNoMoreFloors = 20058;
    static constexpr int kTextSweeping = 20059;

    static LayerTower* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void updateSelf(void* param) override;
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
    static void calcProgressNode(int total, int* out, int size);
    engine::Vec2 calcCursorPosition(int total, int current, const int* nodes, int size) const;

    const tagUI_Tower& getUi() const { return m_ui; }
    TowerFloor* getLowerFloor() const { return m_pLowerFloor; }
    TowerFloor* getUpperFloor() const { return m_pUpperFloor; }
    int getHighestFloor() const { return m_nHighestFloor; }
    bool isTopReached() const { return m_bTopReached; }

protected:
    LayerTower();
    ~LayerTower() override;

private:
    void initUI();
    TowerFloor* createFloor(int firstFloor);
    void placeFloor(TowerFloor* node, const engine::Vec2& at);
    std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)> tagged(int widget);
    void onFloorEvent(int floor);
    void playEnterAnimation();
    // The node that left the window at the bottom takes the next pair above the other.
    bool recycle(TowerFloor*& node);

    tagUI_Tower m_ui;
    TowerFloor* m_pLowerFloor = nullptr;
    TowerFloor* m_pUpperFloor = nullptr;
    int m_nHighestFloor = 0;
    bool m_bTopReached = false;
    int m_nShownFloor = 1;
    bool m_bFirstEnter = true;
};
