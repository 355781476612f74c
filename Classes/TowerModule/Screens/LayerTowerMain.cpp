/*
 * Builds the hub's widgets during init, then decides on scene entry whether a mode layer goes
 * straight on top or the hub presents itself and asks for the tower's state. Taps reach one
 * handler through numbered callbacks; it leaves the scene or stacks a mode or the rules above the
 * hub. Notices delivered to updateSelf drive the sweep badge, whose pointer doubles as the record
 * of whether one is shown. Widgets missing from the layout leave null pointers, which later steps
 * check before use.
 */
#include "TowerModule/Screens/LayerTowerMain.h"

#include "GuideModule/GuideManager.h"
#include "Navigation/Routes.h"
#include "TowerModule/Screens/LayerTower.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerGameRules.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/RelativeLayoutParameter.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The match is exact: a frame 2436 wide gets the wide background, while 2435 or 2437 gets the
// ordinary one. With no view the answer is false.
bool isWideFrame() {
    const engine::View* view = engine::Director::getInstance()->getView();
    return view != nullptr && view->getFrameSize().width == LayerTowerMain::kWideFrameWidth;
}

}  // namespace

LayerTowerMain::LayerTowerMain() : mObservation(this) {}

LayerTowerMain::~LayerTowerMain() = default;

LayerTowerMain* LayerTowerMain::create(TOWER_TYPE type, bool pushed) {
    return engine::createInitialised(new LayerTowerMain(), type, pushed);
}

// The type is only stored here; onEnter acts on it, so the hub's widgets exist before a mode layer
// is laid over them.
bool LayerTowerMain::init(TOWER_TYPE type, bool pushed) {
    if (!Layer::init()) return false;
    m_openType = type;
    m_bPushed = pushed;
    initUI();
    return true;
}

void LayerTowerMain::initUI() {
    // Each callback carries its own widget number, so a single onBtnClicked can serve the buttons
    // and the head bar alike.
    auto tagged = [this](int widget) {
        return [this, widget](engine::Ref* sender, TouchType event) { onBtnClicked(sender, event, widget); };
    };
    // The hub's panel, not the root, takes the screen's size; the head bar comes even without the layout.
    m_ui.pRoot = ScreenFrame("tower hub", kLayoutFile).unfitted().addTo(this);
    if (m_ui.pRoot != nullptr) {
        m_ui.pPnlMain = dynamic_cast<engine::ui::Layout*>(m_ui.pRoot->getChildByName("Pnl_Main"));
        if (m_ui.pPnlMain != nullptr) {
            m_ui.pPnlMain->setContentSize(engine::Director::getInstance()->getVisibleSize());
            bindWidgets(m_ui.pPnlMain,
                        {
                            {"Img_Tower_Title", &m_ui.pImgTowerTitle},
                            {"Btn_Enter_Tower", &m_ui.pBtnEnterTower, nullptr, tagged(UI_TOWER_MAIN_WIDGET_TOWER)},
                            {"Img_Trail_Title", &m_ui.pImgTrailTitle},
                            {"Btn_Enter_Trail", &m_ui.pBtnEnterTrail, nullptr, tagged(UI_TOWER_MAIN_WIDGET_TRAIL)},
                            {"Img_Level", &m_ui.pImgLevel,
                             [](engine::ui::ImageView* lock) {
                                 // The lock picture is visible exactly while the trial is closed
                                 // to the player. This is evaluated when the widgets are bound,
                                 // not on each entry.
                                 lock->setVisible(!GuideManager::getInstance()->isFunctionOpen(FUNC_TRIAL, false));
                             }},
                            {"Btn_Help", &m_ui.pBtnHelp, nullptr, tagged(UI_TOWER_MAIN_WIDGET_HELP)},
                        });
        }
        m_ui.pImgBg = engine::ui::ImageView::create(isWideFrame() ? kWideBackground : kBackground);
        m_ui.pImgBg->setAnchorPoint(engine::Vec2(0, 0));
        // Shifts the picture left by the visible origin: with an origin x of 40 its left edge lies
        // at -40.
        m_ui.pImgBg->setPosition(engine::Vec2(-engine::Director::getInstance()->getVisibleOrigin().x, 0));
        m_ui.pRoot->addChild(m_ui.pImgBg, 1);
    }
    if (LayerCommHeadInfo* head =
            LayerCommHeadInfo::create(tagged(UI_TOWER_MAIN_WIDGET_BACK), static_cast<HEAD_INFO_TYPE>(kHeadInfoType))) {
        // Order 3 is below kModeZOrder (4) and kRulesZOrder (5), so an opened mode or the rules
        // are drawn over the hub's head bar.
        addChild(head, 3);
    }
}

// Three ways in: a requested mode opens at once, a first plain entry plays the titles and sound
// and requests the main info, and a later plain entry does nothing beyond the base call.
void LayerTowerMain::onEnter() {
    Layer::onEnter();
    if (m_openType == TOWER_TYPE_TOWER) {
        m_bFirstEnter = false;
        if (LayerTower* tower = LayerTower::create()) addChild(tower, kModeZOrder);
    } else if (m_openType == TOWER_TYPE_TRAIL) {
        m_bFirstEnter = false;
        if (LayerTrail* trail = LayerTrail::create()) addChild(trail, kModeZOrder);
    } else if (m_bFirstEnter) {
        m_bFirstEnter = false;
        playEnterAnimation();
        SoundUtils::playSoundEffect("quanping");
        // The badge wants to know whether a sweep runs.
        scheduleOnce(
            [this](float) {
                unschedule(kEnterKey);
                TowerController::getInstance()->handleTowerMainInfo();
            },
            0.0f, kEnterKey);
    }
    // The request is used up by one entry. Without this, entering again, for instance after a
    // scene pushed above is popped, would stack another mode layer.
    m_openType = TOWER_TYPE_HUB;
}

void LayerTowerMain::onExit() {
    engine::ui::LayoutReader::destroyInstance();
    // The controller may not exist by now, so it is looked up and told only if present.
    if (TowerController* tower = TowerController::existingInstance()) tower->onTowerViewExit();
    Layer::onExit();
}

void LayerTowerMain::playEnterAnimation() {
    // Titles go fully transparent before the fade starts, so they don't flash at full opacity.
    // Either may be null when the layout lacks it.
    for (engine::ui::ImageView* title : {m_ui.pImgTowerTitle, m_ui.pImgTrailTitle}) {
        if (title == nullptr) continue;
        title->setOpacity(0);
        title->runAction(engine::EaseSineIn::create(engine::FadeIn::create(kTitleFadeSeconds)));
    }
}

// Touching down only plays the click; the action waits for the release, so a touch that ends any
// other way changes nothing.
void LayerTowerMain::onBtnClicked(engine::Ref*, TouchType event, int widget) {
    if (event == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (event != TouchType::ENDED) return;
    GuideManager* guide = GuideManager::getInstance();
    switch (widget) {
        case UI_TOWER_MAIN_WIDGET_BACK:
            if (m_bPushed) {
                engine::Director::getInstance()->popScene();
            } else {
                routes::mainCity.replace();
            }
            break;
        case UI_TOWER_MAIN_WIDGET_TOWER:
            if (!guide->isFunctionOpen(FUNC_TOWER, true)) break;
            if (LayerTower* tower = LayerTower::create()) addChild(tower, kModeZOrder);
            break;
        case UI_TOWER_MAIN_WIDGET_TRAIL:
            if (!guide->isFunctionOpen(FUNC_TRIAL, true)) break;
            if (LayerTrail* trail = LayerTrail::create()) addChild(trail, kModeZOrder);
            break;
        case UI_TOWER_MAIN_WIDGET_HELP:
            if (LayerGameRules* rules = LayerGameRules::create(kRules)) {
                addChild(rules, kRulesZOrder);
                ActionCreator::runCommDlgAction(rules, nullptr);
            }
            break;
        default: break;
    }
}

// The notice's id decides what its data points to, so each case casts for itself and ignores null
// data.
void LayerTowerMain::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case OBS_PARAM_TYPE_TOWER_MAIN_INFO: {
            const auto* info = static_cast<tagTowerMainInfo*>(notice->data);
            if (info == nullptr) break;
            // A running sweep takes precedence over a finished one; with neither flag set the
            // badge goes away.
            if (info->bSweeping) {
                showBadge(kSweepingBadge, true);
            } else if (info->bCleanUp) {
                showBadge(kSweptBadge, false);
            } else {
                removeBadge();
            }
            break;
        }
        case OBS_PARAM_TYPE_TOWER_COUNT_DOWN: {
            const auto* seconds = static_cast<int*>(notice->data);
            if (seconds == nullptr) break;
            // Ticks above zero don't reload a badge already shown. For example, 2 and 1 leave the
            // sweeping picture alone, and 0 swaps in the swept one.
            if (*seconds > 0) {
                showBadge(kSweepingBadge, false);
            } else {
                showBadge(kSweptBadge, true);
            }
            break;
        }
        case OBS_PARAM_TYPE_TOWER_SWEEP_SHOWN: removeBadge(); break;
        default: break;
    }
}

// The badge is made on first need. Without the panel nothing is created and the pointer stays
// null, so a later call tries again.
void LayerTowerMain::showBadge(const char* picture, bool replace) {
    if (m_pSweepBadge != nullptr) {
        if (replace) m_pSweepBadge->loadTexture(picture);
        return;
    }
    if (m_ui.pPnlMain == nullptr) return;
    m_pSweepBadge = engine::ui::ImageView::create(picture);
    engine::ui::RelativeLayoutParameter* place = engine::ui::RelativeLayoutParameter::create();
    place->setAlign(engine::ui::RelativeLayoutParameter::RelativeAlign::PARENT_TOP_CENTER_HORIZONTAL);
    place->setMargin(engine::ui::Margin(0, 200, 0, 0));
    m_pSweepBadge->setLayoutParameter(place);
    m_ui.pPnlMain->addChild(m_pSweepBadge, 3);
    // The badge is placed by its layout parameter, centred at the top with a margin of 200, so the
    // panel must lay out again after gaining it.
    m_ui.pPnlMain->requestDoLayout();
}

void LayerTowerMain::removeBadge() {
    if (m_pSweepBadge == nullptr) return;
    m_pSweepBadge->removeFromParent();
    // Clearing the pointer lets the next showBadge create a fresh badge instead of touching the
    // removed one, and makes a repeated removal harmless.
    m_pSweepBadge = nullptr;
}
