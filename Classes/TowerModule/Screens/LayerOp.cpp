/*
 * Presents the trial's opponents or its buffs in one window, with the kind fixed at creation. init
 * builds the widgets and then asks TowerController for the matching content, which arrives as
 * notices in updateSelf: one kind of notice fills a card map once, another refreshes the state of
 * the cards in it. The cards report touches back here, and the choice goes on to TowerModel or
 * TowerController. Closing is put off to the scheduler and reported to the owning LayerTrail
 * before the layer is removed.
 */
#include "TowerModule/Screens/LayerOp.h"

#include "GuideModule/GuideManager.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomPop.h"
#include "TowerModule/Screens/BuffNode.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/Screens/LayerTrailHero.h"
#include "TowerModule/Screens/OpNode.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

}  // namespace

// mObservation is declared last in the class, so it is built after the card maps and destroyed
// before them.
LayerOp::LayerOp() : mObservation(this) {}

LayerOp::~LayerOp() = default;

LayerOp* LayerOp::create(POP_WND_TYPE type) { return engine::createInitialised(new LayerOp(), type); }

bool LayerOp::init(POP_WND_TYPE type) {
    if (!Layer::init()) return false;
    // Set before initUI, which reads it to decide which widgets are visible.
    m_type = type;
    initUI();
    // Content is requested only after the widgets are bound, because updateBuff and updateOp drop
    // their data when the frame is missing.
    if (m_type == POP_WND_TYPE_BUFF) {
        TowerController::getInstance()->handleBuffContent();
    } else {
        TowerController::getInstance()->handleGetTrailOp();
    }
    return true;
}

void LayerOp::initUI() {
    m_ui.pRoot = ScreenFrame("trial pop-up", kLayoutFile).unfitted().addTo(this);
    if (m_ui.pRoot == nullptr) return;
    const bool buffs = m_type == POP_WND_TYPE_BUFF;
    auto onlyForBuffs = [buffs](engine::ui::Widget* widget) { widget->setVisible(buffs); };
    bindWidgets(m_ui.pRoot, {
                                {"img_kuang", &m_ui.pImgFrame},
                                {"img_xuanzeduishou", &m_ui.pImgOpTitle,
                                 [buffs](engine::ui::ImageView* title) { title->setVisible(!buffs); }},
                                {"img_youhu", &m_ui.pImgBuffTitle, onlyForBuffs},
                                {"Btn_Close", &m_ui.pBtnClose, nullptr,
                                 [this](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type); }},
                                {"Img_Star_Bg", &m_ui.pImgStarBg, onlyForBuffs},
                                {"Lab_Star", &m_ui.pLabStar,
                                 [](engine::ui::Text* stars) {
                                     useUiFont(stars);
                                     // Clears the layout's own text. For opponents it stays empty,
                                     // since updateStar is only called for the buff kind.
                                     stars->setString("");
                                 }},
                                {"Lab_Tips", &m_ui.pLabTips,
                                 [onlyForBuffs](engine::ui::Text* tips) {
                                     useUiFont(tips);
                                     onlyForBuffs(tips);
                                 }},
                            });
    // Shows the model's current count at once; later changes come in through the main info notice.
    if (buffs) updateStar(TowerModel::getInstance()->getTrailMainInfo().nStarNum);
}

void LayerOp::onEnter() {
    Layer::onEnter();
    SoundUtils::playSoundEffect("tanchuang");
}

void LayerOp::onBtnClicked(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != TouchType::ENDED) return;
    // The opponent choice closes without a question, and the short circuit keeps handleCloseBuff
    // from being called for it. The buff choice closes directly only when that call returns true;
    // otherwise the player has to confirm.
    if (m_type == POP_WND_TYPE_OP || TowerController::getInstance()->handleCloseBuff()) {
        close();
        return;
    }
    CustomPop::showUtf8(
        DataManager::getInstance()->searchCommonTexdtById(kTextLeaveBuffs),
        [this](engine::Ref* sender, CustomRetType answer) { onCustomPopRet(sender, answer); }, CustomPopType::OkCancel);
}

// Any answer but Ok keeps the window open. The model is changed before close(), so the owner's
// onLayerOpClose already finds the new state.
void LayerOp::onCustomPopRet(engine::Ref*, CustomRetType answer) {
    if (answer != CustomRetType::Ok) return;
    TowerModel* model = TowerModel::getInstance();
    model->setBuffTriggered(false);
    model->updateTrailCurFloorNum(1);
    close();
}

// Removal waits for the scheduler, so the layer is not taken down inside its own button's touch
// callback. The callback cancels itself so it runs once, and tells the owner before
// removeFromParent, after which this object may be gone.
void LayerOp::close() {
    schedule(
        [this](float) {
            unschedule(kCloseKey);
            if (m_pParent != nullptr) m_pParent->onLayerOpClose(m_type);
            removeFromParent();
        },
        kCloseKey);
}

void LayerOp::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    // The id alone determines what data points to, and the casts are unchecked. A sender must
    // therefore pair them exactly, for example an int with the opponent state and a map of int to
    // bool with the buff state.
    switch (notice->id) {
        case OBS_PARAM_TYPE_TRAIL_MAIN_INFO:
            if (m_type == POP_WND_TYPE_BUFF) updateStar(static_cast<tagTrailMainInfo*>(notice->data)->nStarNum);
            break;
        case OBS_PARAM_TYPE_TRAIL_BUFF: updateBuff(*static_cast<std::vector<tagUI_BUFF_PARAM>*>(notice->data)); break;
        case OBS_PARAM_TYPE_TRAIL_BUFF_STATE: updateBuffState(*static_cast<std::map<int, bool>*>(notice->data)); break;
        case OBS_PARAM_TYPE_TRAIL_OP: updateOp(*static_cast<std::vector<tagUI_TOWER_OP_PARAM>*>(notice->data)); break;
        case OBS_PARAM_TYPE_TRAIL_OP_STATE: updateOpState(*static_cast<int*>(notice->data)); break;
        default: break;
    }
}

void LayerOp::updateStar(int stars) {
    if (m_ui.pLabStar != nullptr) m_ui.pLabStar->setString(std::to_string(stars));
}

void LayerOp::updateBuff(const std::vector<tagUI_BUFF_PARAM>& buffs) {
    // Cards are built once; a later list is ignored while the map has entries, and changes reach
    // the cards through updateBuffState.
    if (m_ui.pImgFrame == nullptr || !m_mapBuff.empty()) return;
    for (size_t i = 0; i < buffs.size(); ++i) {
        BuffNode* card = BuffNode::create(buffs[i], this);
        if (card == nullptr) continue;
        // Cards stand at x 200, 545, 890 and so on. The index also advances past a card that could
        // not be created, leaving its place empty.
        card->setPosition(engine::Vec2(200 + 345 * static_cast<float>(i), 310));
        m_ui.pImgFrame->addChild(card);
        m_mapBuff[buffs[i].buffId] = card;
    }
}

void LayerOp::updateBuffState(const std::map<int, bool>& states) {
    for (const auto& [buffId, bought] : states) {
        const auto card = m_mapBuff.find(buffId);
        if (card == m_mapBuff.end()) {
            engine::log("LayerOp: no card for buff %d", buffId);
            continue;
        }
        // The notice says whether a buff was bought, while the card is given the opposite.
        card->second->updateState(!bought);
    }
}

void LayerOp::updateOp(const std::vector<tagUI_TOWER_OP_PARAM>& opponents) {
    if (m_ui.pImgFrame == nullptr || !m_mapOp.empty()) return;
    for (size_t i = 0; i < opponents.size(); ++i) {
        OpNode* card = OpNode::create(opponents[i], this);
        if (card == nullptr) continue;
        card->setPosition(engine::Vec2(385 + 325 * static_cast<float>(i), 580));
        m_ui.pImgFrame->addChild(card);
        // Keys are list positions counted from 1, and updateOpState compares them with the hard
        // level, so the order of the list decides which card answers to which level.
        m_mapOp[static_cast<int>(i) + 1] = card;
    }
    // Started after the cards are on the frame, and only on the call that builds them.
    GuideManager::getInstance()->startGuide(kGuideOpponents);
}

void LayerOp::updateOpState(int hardLevel) {
    // Exactly the matching card gets true. A level without a card, such as 0, gives false to all
    // of them.
    for (const auto& [level, card] : m_mapOp) card->updateState(level == hardLevel);
}

void LayerOp::onOpChallange(unsigned hardLevel) {
    // The level is stored before the line-up is pushed, so it is already in the model when that
    // scene opens.
    TowerModel::getInstance()->selectOpLv(static_cast<int>(hardLevel));
    routes::formationScene.push(kFormationModeTrail);
}

// The buff is remembered because the hero picker reports only a hero id; onSelectHeroConfirm joins
// the two. Range 1 needs a hero first, while other ranges are bought at once with -1 in place of a
// hero.
void LayerOp::onBuffClicked(int buffId) {
    mChosenBuff = buffId;
    if (TowerModel::getBuffRange(buffId) == 1) {
        if (LayerTrailHero* picker = LayerTrailHero::create()) addChild(picker);
        return;
    }
    TowerController::getInstance()->handleBuyBuff(buffId, -1);
}

void LayerOp::onSelectHeroConfirm(const int& heroId) {
    TowerController::getInstance()->handleBuyBuff(mChosenBuff, heroId);
}
