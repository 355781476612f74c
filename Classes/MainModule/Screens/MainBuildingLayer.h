/*
 * Declares the panorama layer and the records it keeps of its layout widgets. The layer observes
 * four models through mObservation and answers them in updateSelf, while its owner moves it with
 * the jump and scroll methods. Widget pointers in the records are borrowed from the node tree, so
 * they are good only while the layer's layout exists.
 */
#pragma once

#include "MainModule/CityScroll.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"

#include <functional>
#include <string>
#include <vector>

class MainModel;
class ShopModel;
class TakeCardModel;
class ToolModel;

namespace engine {
class Event;
class Sprite;
class Touch;
namespace ui {
class ImageView;
}  // namespace ui
}  // namespace engine

// One building of the panorama: its picture and name plate belong to the layout.
struct tagUIBuilding {
    // Null when the layout has no such widget; so is title.
    engine::ui::ImageView* image = nullptr;
    engine::ui::ImageView* title = nullptr;
    int id = 0;
    std::string name;
};

// Filled once by init. floors runs from front to back, and front is its first element.
struct tagUIPerspect {
    engine::ui::Widget* root = nullptr;
    engine::ui::ScrollView* front = nullptr;
    std::vector<engine::ui::ScrollView*> floors;
    std::vector<tagUIBuilding> buildings;
};

// The main city's panorama: seven layers that scroll together at their own depths under
// the front one the player drags, with twenty-five building pictures to tap. Its scroll
// position is the city's (CityScroll).
class MainBuildingLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UInewmain/UInewmain.ExportJson";
    static constexpr const char* kSubmissionLayoutFile = "Image/UInewmain/tishen/UInewmain.ExportJson";
    static constexpr const char* kGlareFile = "Image/UInewmain/JingTouGuang.png";
    static constexpr const char* kScrollKey = "MainBuildingLayer::scrollToPercent";
    static constexpr int kBuildingCount = 25;
    static constexpr float kDragFactor = 0.4f;
    // Share of the whole scroll range covered per second: end to end takes 0.4 seconds.
    static constexpr float kScrollSpeed = 2.5f;

    static MainBuildingLayer* create();
    bool init() override;
    void onEnter() override;

    // Takes 0 to 1; values outside move the floors but are clamped before being stored.
    void jumpToPercent(float percent);
    void jumpToCurrent() { jumpToPercent(CityScroll::percent()); }
    // done may run before this returns, when the target is already reached.
    void scrollToPercent(float target, const std::function<void()>& done);
    void onBuildingClick(int id);
    void jumpToScene(int id) { onBuildingClick(id); }
    engine::Node* getBuildingRetFlag(int id) const;
    void setTileVisible();
    // Static, as it needs nothing but the picture and the touch.
    static bool alphaTouchCheck(engine::ui::ImageView* image, engine::Touch* touch);
    void showSelectedEffect(tagUIBuilding* building);
    void removeSelectedEffect(tagUIBuilding* building);

    void updateSelf(void* param) override;

    const tagUIPerspect& getPerspect() const { return mUi; }
    engine::Sprite* getGlare() const { return mGlare; }
    const tagUIBuilding* getSelected() const { return mSelected; }

private:
    MainBuildingLayer();
    ~MainBuildingLayer() override;

    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void initTouchEvent();
    void playBuildingAnimation(const tagUIBuilding& building);
    void setCardDot();
    void setShopDot();
    void setBossDot();
    void showDot(int id, bool shown);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    tagUIPerspect mUi;
    // Borrowed from mUi.buildings; null while no building is pressed.
    tagUIBuilding* mSelected = nullptr;
    engine::Sprite* mGlare = nullptr;
    // Read on every frame of a sweep together with mScrollDone, which is emptied on arrival.
    float mScrollTarget = 0.0f;
    std::function<void()> mScrollDone;

    static bool mIsInitScrollPercent;

    // Built with this layer as its observer, so its life is tied to the layer's.
    ScopedObservation<TakeCardModel, ToolModel, MainModel, ShopModel> mObservation;
};
