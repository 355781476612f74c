/*
 * Lists the tower's floor rewards in a scrolling pop-up that is filled while it is being created.
 * init() builds the widgets and then asks TowerController for the rewards; the answer returns
 * through updateSelf(), which hands the rows to updateRewardShow(). onEnter() only adds the
 * opening animation and sound, and the scroll helpers keep the bar in step with the list.
 */
#include "TowerModule/Screens/LayerTrailRewardPreview.h"

#include "TowerModule/Screens/RewardPreviewNode.h"
#include "TowerModule/Screens/ScrollList.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

}  // namespace

// Observation starts with construction, so the layer is already listening when init() sends its
// request.
LayerTrailRewardPreview::LayerTrailRewardPreview() : mObservation(this) {}

LayerTrailRewardPreview::~LayerTrailRewardPreview() = default;

LayerTrailRewardPreview* LayerTrailRewardPreview::create() {
    return engine::createInitialised(new LayerTrailRewardPreview());
}

bool LayerTrailRewardPreview::init() {
    if (!Layer::init()) return false;
    // Must come before the request: updateRewardShow() returns without adding rows when there is
    // no scroll view yet.
    initUI();
    // The model answers at once, so the rows stand before the pop-up shows.
    TowerController::getInstance()->handleTowerReward();
    return true;
}

void LayerTrailRewardPreview::initUI() {
    m_ui.pRoot = ScreenFrame("tower reward preview", kLayoutFile).unfitted().addTo(this);
    if (m_ui.pRoot == nullptr) return;
    bindWidgets(
        m_ui.pRoot,
        {
            {"Img_Preview_Bg", &m_ui.pImgPreviewBg},
            {"Btn_Close", &m_ui.pBtnClose, nullptr,
             [this](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, UI_PREVIEW_WIDGET_CLOSE); }},
            {"Img_Bg", &m_ui.pImgBg},
            {"ScrollView_Content", &m_ui.pScrollView},
        });
    // Without a scroll view the pop-up still opens and can be closed, but it has neither rows nor
    // a bar.
    if (m_ui.pScrollView == nullptr) return;
    m_ui.pScrollView->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
        onScrollViewEvent(sender, static_cast<int>(type));
    });
    m_ui.pScrollBar = scroll_list::addBar(m_ui.pScrollView, m_ui.pImgBg, engine::Vec2(33, 35));
}

void LayerTrailRewardPreview::onEnter() {
    Layer::onEnter();
    if (m_ui.pImgPreviewBg != nullptr) ActionCreator::runCommDlgAction(m_ui.pImgPreviewBg, nullptr);
    SoundUtils::playSoundEffect("tanchuang");
}

void LayerTrailRewardPreview::onBtnClicked(engine::Ref*, TouchType type, int widget) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (type == TouchType::ENDED && widget == UI_PREVIEW_WIDGET_CLOSE) {
        // Only schedules the removal, so the button is not destroyed while its own touch event is
        // being handled. The callback cancels its own key before removing the layer.
        schedule(
            [this](float) {
                unschedule(kCloseKey);
                removeFromParent();
            },
            kCloseKey);
    }
}

void LayerTrailRewardPreview::onScrollViewEvent(engine::Ref* sender, int event) {
    // Only real scrolling of this list moves the bar; other scroll view events are ignored.
    if (sender != m_ui.pScrollView || event != static_cast<int>(engine::ui::ScrollView::EventType::SCROLLING)) return;
    scroll_list::followScroll(m_ui.pScrollBar, m_ui.pScrollView);
}

void LayerTrailRewardPreview::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    // The id is tested before the cast, because data is an untyped pointer whose meaning depends
    // on it.
    if (notice == nullptr || notice->id != OBS_PARAM_TYPE_TOWER_REWARD_PREVIEW || notice->data == nullptr) return;
    updateRewardShow(*static_cast<std::vector<tagRewardPreviewParam>*>(notice->data));
}

void LayerTrailRewardPreview::updateRewardShow(const std::vector<tagRewardPreviewParam>& rows) {
    if (rows.empty() || m_ui.pScrollView == nullptr) return;
    // The bar appears from the fifth row on; 4 rows hide it.
    if (m_ui.pScrollBar != nullptr) m_ui.pScrollBar->setVisible(static_cast<int>(rows.size()) >= kRowsForBar);
    const float height = scroll_list::fitRows(m_ui.pScrollView, static_cast<int>(rows.size()), kRowHeight);
    for (size_t i = 0; i < rows.size(); ++i) {
        RewardPreviewNode* row = RewardPreviewNode::create(rows[i]);
        // A row that cannot be created is skipped, yet its place stays empty because the position
        // depends on i.
        if (row == nullptr) continue;
        // Places rows from the top down. With 6 rows and a height of 672, row 0 lies at y = 590,
        // row 1 at 478 and row 5 at 30.
        row->setPosition(engine::Vec2(40, height - 82 - kRowHeight * static_cast<float>(i)));
        m_ui.pScrollView->addChild(row);
        m_vcRows.push_back(row);
    }
    // Comes after fitRows() has set the content size, which the bar has to match.
    scroll_list::resetBar(m_ui.pScrollBar, m_ui.pScrollView);
}
