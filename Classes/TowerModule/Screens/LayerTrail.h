#pragma once

#include "TowerModule/Screens/LayerOp.h"
#include "TowerModule/TowerRecords.h"
#include "TowerModule/TowerTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/WindowScroller.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>

class TowerFloor;
class TowerModel;
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

struct tagUI_Trail {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Layout* pPnlTrail = nullptr;
    engine::ui::Button* pBtnTrailReset = nullptr;
    engine::ui::Button* pBtnStore = nullptr;
    engine::ui::ImageView* pImgBar = nullptr;
    engine::ui::ImageView* pImgCursor = nullptr;
    engine::ui::Text* pLabNode[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::ui::Text* pLabTrailScore = nullptr;
    engine::ui::Text* pLabTrailStar = nullptr;
    engine::ui::Button* pBtnBuff = nullptr;
    engine::ui::ImageView* pImgArrow = nullptr;
    engine::ui::ImageView* pImgBuffTips = nullptr;
    engine::ui::Text* pLabBuffNone = nullptr;
};

// The trial ladder: floor pairs stacked downwards with the current floor in the upper
// half, scrolled up by half a window for each floor passed; beside them the progress bar,
// the trial points and stars, the active buffs and the way to the trial shop.
class LayerTrail : public engine::Layer, public Observer, public WindowScroller {
public:
    enum UI_TRAIL_WIDGET {
        UI_TRAIL_WIDGET_BACK = 1,
        UI_TRAIL_WIDGET_STORE = 2,
        UI_TRAIL_WIDGET_RESET = 3,
        UI_TRAIL_WIDGET_BUFF = 7,
    };
    static constexpr const char* kLayoutFile = "Image/UINewtower/UINewtower_trail.ExportJson";
    static constexpr const char* kEnterKey = "LayerTrail::onEnter";
    static constexpr int kHeadInfoType = 13;
    static constexpr int kFloorZOrder = 1;
    static constexpr int kOpZOrder = 3;
    static constexpr int kBuffZOrder = 4;
    static constexpr int kTreasureZOrder = 5;
    static constexpr int kRewardZOrder = 9;
    static constexpr int kMilestones = 5;
    static constexpr int kTrialShop = 5;
    static constexpr int kTextTopReached = 20063;
    static constexpr int kTextNoMoreFloors = 20064;
    static constexpr int kGuideTrail = 10021;

    static LayerTrail* create();
    bool init() override;
    void onEnter() override;
    void updateSelf(void* param) override;
    // The floor nodes, which climbing a floor moves through the window.
    bool scrollsThroughWindow(const engine::Node* child) const override;
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widget);

    // A fight floor opens the opponent choice; a chest floor asks for its reward.
    void onFloorTargetClicked(TOWER_FIGHT_TYPE type);
    void onLayerOpClose(LayerOp::POP_WND_TYPE type);
    void onLayerTrailRewardClose();
    void onLayerTreasureClose();

    void initFloor(int floor);
    void scrollFloor();
    void reCreateFloor();
    void resetFloor();
    void updateMainInfo(const tagTrailMainInfo& info);
    void updateProgress();
    static void calcProgressNode(int total, int* out, int size);
    engine::Vec2 calcCursorPosition(int total, int current, const int* nodes, int size) const;

    const tagUI_Trail& getUi() const { return m_ui; }
    TowerFloor* getFirstFloor() const { return m_pFirstFloor; }
    TowerFloor* getSecondFloor() const { return m_pSecondFloor; }
    bool isNoMoreFloors() const { return m_bNoMoreFloors; }
    LayerOp* getBuffPopup() const { return m_pBuffPopup; }

protected:
    LayerTrail();
    ~LayerTrail() override;

private:
    void initUI();
    TowerFloor* createFloor(int firstFloor);
    std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)> tagged(int widget);
    void showScore(int score);
    void updateBuffs(const tagTrailMainInfo& info);
    // The node that left the window at the top takes the next two floors below the other.
    bool recycle(TowerFloor*& node);

    tagUI_Trail m_ui;
    TowerFloor* m_pFirstFloor = nullptr;
    TowerFloor* m_pSecondFloor = nullptr;
    int m_nLastFloor = 4;
    bool m_bNoMoreFloors = false;
    LayerOp* m_pBuffPopup = nullptr;
    int m_nEntryFloor = 1;
    int m_nBuffCount = 0;
    bool m_bFirstEnter = true;

    ScopedObservation<TowerModel> mObservation;
};
