#pragma once

#include "MarvellousActive/MarvellousActiveController.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"

class MarvellousActiveModel;

namespace engine::ui {
class ImageView;
class Layout;
class ListView;
}  // namespace engine::ui

// The best activities: a horizontal list of the timed modes with their countdowns; an open
// entry leads to its mode's scene.
class MarvellousActiveLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UI_BestAct/UI_BestAct.ExportJson";
    static constexpr const char* kItemFile = "Image/UI_BestAct/UI_Activity.ExportJson";
    static constexpr int kHeadInfoKind = 22;
    // The least time between two list requests asked by a run-out countdown.
    static constexpr int kRefreshSeconds = 5;

    static MarvellousActiveLayer* create();
    bool init() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void updateCountDown(float dt);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    engine::ui::ListView* getListView() const { return m_listView; }
    engine::ui::ImageView* getLeftArrow() const { return m_left; }
    engine::ui::ImageView* getRightArrow() const { return m_right; }
    bool isScrollListenerAttached() const { return m_scrollAttached; }

protected:
    MarvellousActiveLayer();
    ~MarvellousActiveLayer() override;

private:
    void initUi();
    void setListView();
    void setListTime(int index);
    static void setIcon(int id, engine::ui::ImageView* title, engine::ui::ImageView* icon, engine::ui::ImageView* open);
    // True when the function is open at the main hero's level; else `needLevel` is its level.
    static bool openLevel(int functionId, int& needLevel);
    void attachScrollListener();
    void onEntryTouch(engine::ui::Widget::TouchEventType type, int id);
    void onClosedTouch(engine::ui::Widget::TouchEventType type, int needLevel);

    engine::ui::Layout* m_root = nullptr;
    engine::ui::ListView* m_listView = nullptr;
    engine::ui::ImageView* m_left = nullptr;
    engine::ui::ImageView* m_right = nullptr;
    bool m_listBuilt = false;
    bool m_scrollAttached = false;
    MarvellousActiveController m_controller;
    int m_secondsSinceAsk = 0;

    ScopedObservation<MarvellousActiveModel> mObservation;
};
