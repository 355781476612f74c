/*
 * Shows a ranking that arrives as a model notice and opens a player's line-up when a row is
 * touched. init() stores the two modes and builds a hidden window, onEnter() sends the request
 * that fits the window mode, and updateSelf() fills the rows through updateRanking() and reveals
 * the window. The rows and the touch handler share m_ranking, the layer's own copy of the data, so
 * a row index is only meaningful against the ranking held at that moment.
 */
#include "TowerModule/Screens/LayerTrailRanking.h"

#include "ArenaModule/PvpPlayerData.h"
#include "TowerModule/Screens/RankNode.h"
#include "TowerModule/Screens/ScrollList.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerCommFormation.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

}  // namespace

// Defined here because the header only forward-declares TowerModel, while this file includes its
// full definition for the observation member.
LayerTrailRanking::LayerTrailRanking() : mObservation(this) {}

LayerTrailRanking::~LayerTrailRanking() = default;

LayerTrailRanking* LayerTrailRanking::create(TOWER_TYPE type, R_WND_TYPE wndType) {
    return engine::createInitialised(new LayerTrailRanking(), type, wndType);
}

bool LayerTrailRanking::init(TOWER_TYPE type, R_WND_TYPE wndType) {
    if (!Layer::init()) return false;
    // Both modes must be stored before initUI(), which reads m_wndType to decide which widgets to
    // show.
    m_type = type;
    m_wndType = wndType;
    initUI();
    return true;
}

void LayerTrailRanking::initUI() {
    m_ui.pRoot = ScreenFrame("tower ranking", kLayoutFile).unfitted().addTo(this);
    if (m_ui.pRoot == nullptr) return;
    // Hides the empty window until updateSelf() has been given a ranking.
    m_ui.pRoot->setVisible(false);
    const bool ranking = m_wndType == R_WND_TYPE_RANKING;
    // Runs on each widget it is bound to: the title, the description and the place label appear in
    // ranking mode and are hidden in reward mode.
    auto rankingOnly = [ranking](engine::ui::Widget* widget) { widget->setVisible(ranking); };
    bindWidgets(m_ui.pRoot,
                {
                    {"Img_Ranking_Bg", &m_ui.pImgRankingBg},
                    {"Btn_Close", &m_ui.pBtnClose, nullptr,
                     [this](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, UI_RANK_WIDGET_CLOSE); }},
                    {"Img_Title_Ranking", &m_ui.pImgTitleRanking, rankingOnly},
                    {"Img_Ranking_Desc", &m_ui.pImgRankingDesc, rankingOnly},
                    {"Lab_Ranking", &m_ui.pLabRanking,
                     [rankingOnly](engine::ui::Text* own) {
                         useUiFont(own);
                         // Clears the layout's own text, so nothing stands in the label before the
                         // real place is known.
                         own->setString("");
                         rankingOnly(own);
                     }},
                    {"Img_Content_Bg", &m_ui.pImgContentBg},
                    {"ScrollView_Content", &m_ui.pScrollView},
                });
    if (m_ui.pScrollView == nullptr) return;
    m_ui.pScrollView->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
        onScrollViewEvent(sender, static_cast<int>(type));
    });
    m_ui.pScrollBar = scroll_list::addBar(m_ui.pScrollView, m_ui.pImgContentBg, engine::Vec2(10, 10));
}

void LayerTrailRanking::onEnter() {
    Layer::onEnter();
    if (m_wndType == R_WND_TYPE_RANKING) {
        TowerController::getInstance()->handleRanking(m_type);
    } else {
        TowerController::getInstance()->handleTowerReward();
    }
    if (m_ui.pImgRankingBg != nullptr) ActionCreator::runCommDlgAction(m_ui.pImgRankingBg, nullptr);
    SoundUtils::playSoundEffect("tanchuang");
}

void LayerTrailRanking::onBtnClicked(engine::Ref*, TouchType type, int widget) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (type == TouchType::ENDED && widget == UI_RANK_WIDGET_CLOSE) {
        // The close is deferred to a scheduled callback, because removing the layer here would
        // take away the button whose touch is still being handled.
        schedule(
            [this](float) {
                unschedule(kCloseKey);
                removeFromParent();
            },
            kCloseKey);
    }
}

void LayerTrailRanking::onScrollViewEvent(engine::Ref* sender, int event) {
    if (sender != m_ui.pScrollView || event != static_cast<int>(engine::ui::ScrollView::EventType::SCROLLING)) return;
    scroll_list::followScroll(m_ui.pScrollBar, m_ui.pScrollView);
}

void LayerTrailRanking::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr || notice->data == nullptr) return;
    // The id decides what data points to, so it has to be checked before the cast. Both accepted
    // ids carry the same ranking record.
    if (notice->id != OBS_PARAM_TYPE_TRAIL_RANKING && notice->id != OBS_PARAM_TYPE_TOWER_RANKING) return;
    updateRanking(*static_cast<tagUI_TRAIL_RANKING_PARAM*>(notice->data));
    if (m_ui.pRoot != nullptr) m_ui.pRoot->setVisible(true);
}

void LayerTrailRanking::updateRanking(const tagUI_TRAIL_RANKING_PARAM& ranking) {
    // An empty ranking leaves the earlier rows, place and bar as they were; updateSelf() still
    // makes the window visible.
    if (ranking.vcRanking.empty()) return;
    // The copy comes before the rows are built, because each new row is given the address of an
    // element inside m_ranking, not inside the notice's data.
    m_ranking = ranking;
    if (m_ui.pLabRanking != nullptr) m_ui.pLabRanking->setString(std::to_string(m_ranking.nOrderNum));
    if (m_ui.pScrollView == nullptr) return;
    if (m_ui.pScrollBar != nullptr) {
        // Five rows still go without a bar; the sixth brings it in.
        m_ui.pScrollBar->setVisible(static_cast<int>(m_ranking.vcRanking.size()) > kRowsWithoutBar);
    }
    // Old rows leave the scroll view before their pointers are dropped, otherwise they would stay
    // on screen under the new ones.
    for (RankNode* row : m_vcRows) row->removeFromParent();
    m_vcRows.clear();
    const float height =
        scroll_list::fitRows(m_ui.pScrollView, static_cast<int>(m_ranking.vcRanking.size()), kRowHeight);
    for (size_t i = 0; i < m_ranking.vcRanking.size(); ++i) {
        RankNode* row = RankNode::create(this, &m_ranking.vcRanking[i]);
        if (row == nullptr) continue;
        // Rows run downwards from the top. With a height of 900, row 0 is at y = 820, row 1 at 730
        // and row 9 at 10.
        row->setPosition(engine::Vec2(50, height - 80 - kRowHeight * static_cast<float>(i)));
        m_ui.pScrollView->addChild(row);
        m_vcRows.push_back(row);
    }
    scroll_list::resetBar(m_ui.pScrollBar, m_ui.pScrollView);
}

void LayerTrailRanking::onRankingNodeClicked(int index) {
    // The row may outlive a newer, shorter ranking.
    if (index < 0 || static_cast<size_t>(index) >= m_ranking.vcRanking.size()) {
        engine::log("LayerTrailRanking: no ranking row %d", index);
        return;
    }
    const tagRankingData& row = m_ranking.vcRanking[static_cast<size_t>(index)];
    // Recasts the ranking record as the arena's player record, which is what the line-up card
    // takes; the row's nIndex becomes the player's pvporder.
    PVP_PLAYER_DATA player;
    player.resID = row.nPetResId;
    player.name = row.strNickname;
    player.group = row.strGroup;
    player.level = row.nLevel;
    player.atk = row.nTotalAtk;
    player.pvporder = row.nIndex;
    player.vipLevel = row.nVipLevel;
    player.matrixIds = row.vcFormation;
    player.id = row.nPlayerId;
    if (LayerCommFormation* card = LayerCommFormation::create(player)) addChild(card);
}
