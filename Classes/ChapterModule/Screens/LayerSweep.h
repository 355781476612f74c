#pragma once

#include "ChapterModule/ChapterModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <vector>

class CustomScrollBar;
class LayerBarrier;

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// The widgets of the sweep screen.
struct tagUI_Sweep {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::ImageView* pImgScrollBg = nullptr;
    engine::ui::ScrollView* pScrollView = nullptr;
    CustomScrollBar* pScrollBar = nullptr;
    engine::ui::Text* pLabPower = nullptr;
    engine::ui::Text* pLabEnergy = nullptr;
    engine::ui::Button* pBtnContinue = nullptr;
};

// The sweep pop-up of a barrier, opened by the barrier panel with the clears it granted.
// It starts the sweep when it first enters the stage, lists one entry per result the
// chapter controller reveals and, once the sweep ends, offers to close or to sweep again.
class LayerSweep : public engine::Layer, public Observer {
public:
    enum UI_SWEEP_WIDGET {
        UI_SWEEP_WIDGET_CLOSE = 2,
        UI_SWEEP_WIDGET_CONTINUE = 8,
    };

    static constexpr const char* kLayoutFile = "Image/UIBarrier/UISweep.ExportJson";
    static constexpr float kListWidth = 550.0f;
    static constexpr float kListLeastHeight = 440.0f;
    static constexpr float kScrollTime = 0.2f;

    // payFlag 1: the missing sweep tickets are paid with gold.
    static LayerSweep* create(int powerCost, int sweepCount, int times, int payFlag);
    ~LayerSweep() override;
    void onEnter() override;
    void onExit() override;
    // Only the close button asks for it: removes the screen once.
    void update(float dt) override;
    using Layer::init;
    virtual bool init(int powerCost, int sweepCount, int times, int payFlag);
    void updateSelf(void* param) override;

    void setLogicParent(LayerBarrier* parent) { m_pLogicParent = parent; }
    void updateSweepSettlement(std::vector<tagSweepSettlement> results);
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, UI_SWEEP_WIDGET widget);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    // An entry's height for a result of that many items.
    static float entryHeight(size_t items);

    const tagUI_Sweep& getUI() const { return m_ui; }
    int getSweepCount() const { return m_nSweepCount; }
    int getTimes() const { return m_nTimes; }
    int getPayFlag() const { return m_nPayFlag; }
    int getPowerCost() const { return m_nPowerCost; }
    float getTotalHeight() const { return m_fTotalHeight; }
    LayerBarrier* getLogicParent() const { return m_pLogicParent; }

protected:
    LayerSweep();

private:
    void initUI();
    void onContinue();
    // Sends the sweep; on success the list starts again, empty, with the buttons hidden.
    void startSweep(int times, int payFlag);
    void askGoldForTickets(int times);
    void addEntry(engine::ui::ScrollView* list, const tagSweepSettlement& result, int tag);
    void onSweepEnd();
    void showButtons(bool shown);
    void showPlayerCounts();

    tagUI_Sweep m_ui;
    int m_nSweepCount = 1;
    int m_nTimes = 0;
    int m_nPayFlag = 0;
    int m_nPowerCost = 0;
    float m_fTotalHeight = 0.0f;
    LayerBarrier* m_pLogicParent = nullptr;
    // Entering the stage again (back from a pushed screen) must not sweep again.
    bool m_bStartPending = false;
    // An end with nothing revealed (a refused sweep) only offers the buttons.
    bool m_bRevealed = false;

    ScopedObservation<ChapterModel> mObservation;
};
