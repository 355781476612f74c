/*
 * Declares the reward preview pop-up and the struct that holds its bound widgets. create() is the
 * way in from outside, as the constructor is protected, and the rows arrive through the Observer
 * interface instead of as an argument.
 */
#pragma once

#include "TowerModule/TowerRecords.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <vector>

class CustomScrollBar;
class RewardPreviewNode;
class TowerModel;
namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
}  // namespace engine::ui

// initUI() fills these; a widget that was not bound stays null, so the code tests the pointers it
// uses.
struct tagUI_Reward_Preview {
    engine::ui::Widget* pRoot = nullptr;
    engine::ui::ImageView* pImgPreviewBg = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::ImageView* pImgBg = nullptr;
    engine::ui::ScrollView* pScrollView = nullptr;
    CustomScrollBar* pScrollBar = nullptr;
};

// The tower's reward preview: a row for every floor that gives items, filled from the
// floor table before the pop-up shows.
class LayerTrailRewardPreview : public engine::Layer, public Observer {
public:
    enum UI_PREVIEW_WIDGET { UI_PREVIEW_WIDGET_CLOSE = 0 };
    static constexpr const char* kLayoutFile = "Image/UINewtower/UINewtower_Box.ExportJson";
    static constexpr const char* kCloseKey = "LayerTrailRewardPreview::update";
    static constexpr float kRowHeight = 112.0f;
    // The smallest number of rows that shows the scroll bar, so 5 itself counts.
    static constexpr int kRowsForBar = 5;

    static LayerTrailRewardPreview* create();
    bool init() override;
    void onEnter() override;
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widget);
    void onScrollViewEvent(engine::Ref* sender, int event);
    void updateSelf(void* param) override;

    const tagUI_Reward_Preview& getUi() const { return m_ui; }
    const std::vector<RewardPreviewNode*>& getRows() const { return m_vcRows; }

protected:
    LayerTrailRewardPreview();
    ~LayerTrailRewardPreview() override;

private:
    void initUI();
    void updateRewardShow(const std::vector<tagRewardPreviewParam>& rows);

    tagUI_Reward_Preview m_ui;
    // Plain pointers to rows that are also children of the scroll view; the vector does not delete
    // them.
    std::vector<RewardPreviewNode*> m_vcRows;

    // As the last member it is destroyed first, while the widgets and rows still exist.
    ScopedObservation<TowerModel> mObservation;
};
