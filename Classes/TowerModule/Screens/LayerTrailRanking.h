/*
 * Declares the ranking window, the struct of widget pointers its layout is bound to, and the modes
 * and sizes it works with. Requests go out through onEnter(), answers come back through
 * updateSelf(), and row touches enter through onRankingNodeClicked(). The constructor is
 * protected, so outside code obtains a window through create(), which also runs init().
 */
#pragma once

#include "TowerModule/TowerRecords.h"
#include "TowerModule/TowerTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <vector>

class CustomScrollBar;
class RankNode;
class TowerModel;
namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
class Text;
}  // namespace engine::ui

// Filled by name from the layout, apart from pRoot and pScrollBar, which initUI() creates. A
// pointer may stay null, so users test it first.
struct tagUI_TrailRanking {
    engine::ui::Widget* pRoot = nullptr;
    engine::ui::ImageView* pImgRankingBg = nullptr;
    engine::ui::ImageView* pImgTitleRanking = nullptr;
    engine::ui::ImageView* pImgRankingDesc = nullptr;
    engine::ui::Text* pLabRanking = nullptr;
    engine::ui::ImageView* pImgContentBg = nullptr;
    engine::ui::ScrollView* pScrollView = nullptr;
    CustomScrollBar* pScrollBar = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
};

// The tower and trial ranking pop-up: hidden until its mode's ranking arrives, then the
// player's own place over the scrolling rows; it keeps a copy of the last ranking, and a
// touched row opens that player's line-up on it.
class LayerTrailRanking : public engine::Layer, public Observer {
public:
    enum R_WND_TYPE { R_WND_TYPE_RANKING = 0, R_WND_TYPE_REWARD = 1 };
    enum UI_RANK_WIDGET { UI_RANK_WIDGET_CLOSE = 0 };
    static constexpr const char* kLayoutFile = "Image/UINewtower/UINewtower_RankingList.ExportJson";
    static constexpr const char* kCloseKey = "LayerTrailRanking::update";
    static constexpr float kRowHeight = 90.0f;
    // The largest number of rows shown without a scroll bar.
    static constexpr int kRowsWithoutBar = 5;

    static LayerTrailRanking* create(TOWER_TYPE type, R_WND_TYPE wndType);
    using engine::Layer::init;
    // An overload beside the base init(), not an override; the using line keeps the base version
    // from being hidden by it.
    virtual bool init(TOWER_TYPE type, R_WND_TYPE wndType);
    void onEnter() override;
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widget);
    void onScrollViewEvent(engine::Ref* sender, int event);
    void updateSelf(void* param) override;
    void onRankingNodeClicked(int index);

    const tagUI_TRAIL_RANKING_PARAM& getRanking() const { return m_ranking; }
    const tagUI_TrailRanking& getUi() const { return m_ui; }
    const std::vector<RankNode*>& getRows() const { return m_vcRows; }

protected:
    LayerTrailRanking();
    ~LayerTrailRanking() override;

private:
    void initUI();
    void updateRanking(const tagUI_TRAIL_RANKING_PARAM& ranking);

    tagUI_TrailRanking m_ui;
    TOWER_TYPE m_type = TOWER_TYPE_TOWER;
    R_WND_TYPE m_wndType = R_WND_TYPE_RANKING;
    // Rows are created with pointers into this record, so replacing it has to go together with
    // rebuilding m_vcRows.
    tagUI_TRAIL_RANKING_PARAM m_ranking;
    std::vector<RankNode*> m_vcRows;

    // Declared last, so it is constructed after the fields that updateSelf() touches and destroyed
    // before them.
    ScopedObservation<TowerModel> mObservation;
};
