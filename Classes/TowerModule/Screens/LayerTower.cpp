/*
 * Drives the tower screen: a ladder of floors that scrolls as the player climbs, a progress bar
 * with milestones, and the rewards of the current floor. The layer is built hidden, and its first
 * onEnter asks TowerController for the data; the notices in updateSelf then reveal it and move the
 * ladder. Two TowerFloor nodes, each covering two floors, are enough for any height, because a
 * node that has sunk below the screen is replaced by one above the other. m_nHighestFloor and
 * m_bTopReached record how far the ladder has been built and must change together with those
 * nodes.
 */
#include "TowerModule/Screens/LayerTower.h"

#include "FightModule/FightController.h"
#include "GuideModule/GuideManager.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/FloorLadder.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/Screens/LayerTrailRanking.h"
#include "TowerModule/Screens/LayerTrailRewardPreview.h"
#include "TowerModule/Screens/TowerFloor.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

float windowHeight() { return engine::Director::getInstance()->getWinSize().height; }
float visibleHeight() { return engine::Director::getInstance()->getVisibleSize().height; }

}  // namespace

void LayerTower::showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

LayerTower::LayerTower() : mObservation(this) {}

LayerTower::~LayerTower() = default;

LayerTower* LayerTower::create() { return engine::createInitialised(new LayerTower()); }

bool LayerTower::init() {
    if (!Layer::init()) return false;
    initUI();
    m_nShownFloor = TowerModel::getInstance()->getTowerCurFloor();
    // Floor 1 waits for the first floor event.
    if (m_nShownFloor > 1) initFloor(m_nShownFloor);
    return true;
}

// Gives each button its own widget id, so the shared handler switches on the id and never looks at
// the sender.
std::function<void(engine::Ref*, TouchType)> LayerTower::tagged(int widget) {
    return [this, widget](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, widget); };
}

void LayerTower::initUI() {
    // The ladder's panel, not the root, takes the screen's size.
    m_ui.pRoot = ScreenFrame("tower screen", kLayoutFile)
                     .unfitted()
                     .rootOrder(2)
                     .headBar(kHeadInfoType, tagged(UI_TOWER_WIDGET_BACK))
                     .headOrder(3)
                     .addTo(this);
    if (m_ui.pRoot != nullptr) {
        m_ui.pPnlTower = dynamic_cast<engine::ui::Layout*>(m_ui.pRoot->getChildByName("Pnl_Tower"));
        if (m_ui.pPnlTower != nullptr) {
            // The panel is stretched here because the frame itself is loaded unfitted.
            m_ui.pPnlTower->setContentSize(engine::Director::getInstance()->getVisibleSize());
        }
        auto hidden = [](engine::ui::Widget* widget) { widget->setVisible(false); };
        auto hiddenText = [](engine::ui::Text* text) {
            useUiFont(text);
            text->setVisible(false);
        };
        bindWidgets(m_ui.pRoot, {
                                    {"Btn_Tower_Ranking", &m_ui.pBtnRanking, nullptr, tagged(UI_TOWER_WIDGET_RANKING)},
                                    {"Lab_Max_Floor", &m_ui.pLabMaxFloor,
                                     [](engine::ui::Text* best) {
                                         useUiFont(best);
                                         setTextOutlined(best, "", engine::Color3B(147, 0, 0), 2);
                                     }},
                                    {"Img_Bar", &m_ui.pImgBar},
                                    {"Img_Cursor", &m_ui.pImgCursor},
                                    {"Btn_Tower_Reward", &m_ui.pBtnReward, nullptr, tagged(UI_TOWER_WIDGET_REWARD)},
                                    {"Btn_Box", &m_ui.pBtnBox, nullptr, tagged(UI_TOWER_WIDGET_BOX)},
                                    {"Pnl_Reward", &m_ui.pPnlReward},
                                    {"Img_Rewarddi", &m_ui.pImgRewarddi},
                                    {"Lab_Exp", &m_ui.pLabExp, useUiFont},
                                    {"Lab_Coin", &m_ui.pLabCoin, useUiFont},
                                    {"Img_Reward", &m_ui.pImgReward},
                                    {"Btn_Tower_Reset", &m_ui.pBtnReset, hidden, tagged(UI_TOWER_WIDGET_RESET)},
                                    {"Btn_Tower_Sweep", &m_ui.pBtnSweep, hidden, tagged(UI_TOWER_WIDGET_SWEEP)},
                                    {"Lab_time_1", &m_ui.pLabTime1, hiddenText},
                                    {"Lab_time_2", &m_ui.pLabTime2, hiddenText},
                                });
        if (m_ui.pPnlReward != nullptr) {
            m_ui.pPnlReward->setTouchEnabled(true);
            // The box button opens this panel, and a touch on the panel itself puts it away.
            m_ui.pPnlReward->addTouchEventListener([this](engine::Ref*, TouchType type) {
                if (type == TouchType::ENDED) m_ui.pPnlReward->setVisible(false);
            });
        }
        if (m_ui.pImgRewarddi != nullptr) {
            // The item container sits inside the image bound just above, so it can only be looked
            // up after bindWidgets.
            m_ui.pPanelItems = dynamic_cast<engine::ui::Layout*>(m_ui.pImgRewarddi->getChildByName("Panel_12"));
        }
        floor_ladder::bindMilestoneLabels(m_ui.pRoot, m_ui.pLabNode, kMilestones);
    }
    initVipUI_1();
    initVipUI_2();
    initSweepUI();
    // Stays hidden until the main info notice has filled it, so no empty labels are seen.
    setVisible(false);
}

void LayerTower::onEnter() {
    Layer::onEnter();
    // onEnter runs again when the layer comes back to the stage, for example after a scene pushed
    // over it is left; the flag keeps the data request to the first time.
    if (!m_bFirstEnter) return;
    m_bFirstEnter = false;
    // A delay of zero moves the request to the scheduler, after the enter sequence has finished.
    scheduleOnce(
        [this](float) {
            unschedule(kEnterKey);
            TowerController::getInstance()->handleTowerMainInfo();
        },
        0.0f, kEnterKey);
}

void LayerTower::update(float) {
    // Only the back button schedules the per-frame hook.
    unscheduleUpdate();
    removeFromParent();
}

void LayerTower::onBtnClicked(engine::Ref*, TouchType type, int widget) {
    if (type == TouchType::BEGAN) {
        // The box and the VIP dialogs' buttons are silent.
        if (widget != UI_TOWER_WIDGET_BOX && (widget < UI_TOWER_WIDGET_VIP_OK || widget > UI_TOWER_WIDGET_BUY_CLOSE)) {
            SoundUtils::playSoundEffect("dianji");
        }
        return;
    }
    if (type != TouchType::ENDED) return;
    switch (widget) {
        // Leaving is put off to update(), so the layer is not removed inside the touch callback of
        // its own button.
        case UI_TOWER_WIDGET_BACK: scheduleUpdate(); break;
        case UI_TOWER_WIDGET_RANKING:
            if (LayerTrailRanking* ranking =
                    LayerTrailRanking::create(TOWER_TYPE_TOWER, LayerTrailRanking::R_WND_TYPE_RANKING)) {
                addChild(ranking, kPopupZOrder);
            }
            break;
        case UI_TOWER_WIDGET_REWARD:
            if (LayerTrailRewardPreview* preview = LayerTrailRewardPreview::create()) addChild(preview, kPopupZOrder);
            break;
        case UI_TOWER_WIDGET_BOX:
            if (m_ui.pPnlReward != nullptr) m_ui.pPnlReward->setVisible(true);
            break;
        // Reset, sweep and the VIP dialogs' buttons are handled together elsewhere in the class.
        default: onSweepClicked(widget); break;
    }
}

void LayerTower::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    // As in LayerOp, the id determines the type behind data: a floor or countdown notice carries
    // an int, the others read here a record of their own.
    switch (notice->id) {
        case OBS_PARAM_TYPE_TOWER_MAIN_INFO:
            // Values are set before the layer becomes visible, and the guide starts last, when the
            // buttons are shown.
            updateMainInfo(*static_cast<tagTowerMainInfo*>(notice->data));
            setVisible(true);
            playEnterAnimation();
            GuideManager::getInstance()->startGuide(kGuideTower);
            break;
        case OBS_PARAM_TYPE_TOWER_FLOOR:
            // The ladder is brought up to date first; updateReward then reads the current floor
            // from the model, not from the notice.
            onFloorEvent(*static_cast<int*>(notice->data));
            updateReward();
            break;
        case OBS_PARAM_TYPE_TOWER_RESET:
            resetFloor();
            updateReward();
            updateProgress();
            break;
        case OBS_PARAM_TYPE_TOWER_COUNT_DOWN: onCountDown(*static_cast<int*>(notice->data)); break;
        case OBS_PARAM_TYPE_TOWER_SWEEP_SETTLEMENT:
            showSettlement(*static_cast<tagTowerSweepSettlement*>(notice->data));
            break;
        default: break;
    }
}

// Chooses between three reactions. Without any nodes the ladder is built, which is how floor 1
// gets its first pair. With floor 5 shown and the model at 6, it scrolls. Otherwise a set top flag
// brings a tip, unless the shown floor is 1.
void LayerTower::onFloorEvent(int floor) {
    TowerModel* model = TowerModel::getInstance();
    if (m_pLowerFloor == nullptr && m_pUpperFloor == nullptr) {
        initFloor(floor);
    } else if (model->getTowerCurFloor() == m_nShownFloor + 1) {
        scrollFloor();
    } else if (m_nShownFloor != 1 && model->getTowerMainInfo().bTopFlag) {
        showTip(kTextTopReached);
    }
}

void LayerTower::onFloorTargetClicked(TOWER_FIGHT_TYPE type) {
    // No fight while the sweep holds the tower.
    if (m_ui.pBtnSweep != nullptr && !m_ui.pBtnSweep->isEnabled()) {
        showTip(kTextSweeping);
        return;
    }
    // A finished tower offers no further fight, and target types other than a fight are ignored.
    if (TowerModel::getInstance()->getTowerMainInfo().bTopFlag || type != TOWER_FIGHT_TYPE_FIGHT) return;
    routes::formationScene.push(kFormationModeTower);
}

// The id is read once so that the loading screen and the fight request name the same barrier. The
// loading screen is asked for before the request is sent.
void LayerTower::enterChallenge() {
    const int barrierId = TowerModel::getInstance()->getTowerCurBarrierId();
    routes::fightLoading.replace(kFightTypeTower, barrierId);
    FightController::sendTowerFightMsg(barrierId);
}

bool LayerTower::scrollsThroughWindow(const engine::Node* child) const {
    // The null test matters because a floor slot may be empty at the top of the tower, and a null
    // child would otherwise match it.
    return child != nullptr && (child == m_pLowerFloor || child == m_pUpperFloor);
}

TowerFloor* LayerTower::createFloor(int firstFloor) {
    TowerFloor* node = TowerFloor::create(TOWER_TYPE_TOWER, firstFloor);
    if (node != nullptr) node->setParent(this);
    return node;
}

// Expects a non-null node. Its state is refreshed only once it is in place under this layer.
void LayerTower::placeFloor(TowerFloor* node, const engine::Vec2& at) {
    node->setPosition(at);
    addChild(node, kFloorZOrder);
    node->updateFloorState();
}

// Builds the ladder around a floor and overwrites the node pointers, so earlier nodes must already
// be removed, as resetFloor does. For floor 6 the lower node holds 5 and 6 and stands half a
// window down, and the upper one holds 7 and 8 directly above. For floor 5 the same nodes stand
// half a window higher.
void LayerTower::initFloor(int floor) {
    const float h = windowHeight();
    TowerModel* model = TowerModel::getInstance();
    const bool even = floor % 2 == 0;
    // The current floor stands in the lower half: an even one is the pair's second.
    const int first = even ? floor - 1 : floor;
    // Floors rebuilt after a sweep stand for its floor, not the one the layer opened on.
    m_nShownFloor = floor;
    m_bTopReached = false;
    m_nHighestFloor = first + 3;
    m_pLowerFloor = createFloor(first);
    if (m_pLowerFloor == nullptr) return;
    placeFloor(m_pLowerFloor, engine::Vec2(0, even ? -h / 2 : 0));
    // No upper node is made unless its second floor exists. In a tower of 50 floors, floor 49 or
    // 50 gives 49 as the first and 52 as the highest, so only the pair 49 and 50 is built.
    if (!model->checkTowerFloorIsValid(m_nHighestFloor)) {
        // The last pair shows whole.
        m_bTopReached = true;
        m_pLowerFloor->setPosition(engine::Vec2(0, 0));
        return;
    }
    m_pUpperFloor = createFloor(first + 2);
    // One window height is the height of a node, so the two pairs join without a gap.
    if (m_pUpperFloor != nullptr) placeFloor(m_pUpperFloor, m_pLowerFloor->getPosition() + engine::Vec2(0, h));
}

void LayerTower::scrollFloor() {
    if (m_bTopReached) {
        showTip(kTextNoMoreFloors);
    } else {
        // A node spans two floors, so half the visible height moves the ladder down by one floor.
        const engine::Vec2 step(0, -visibleHeight() / 2);
        // Recycling is handed over as a callback, because it judges the nodes by the positions the
        // scroll leaves them in.
        floor_ladder::scrollPair(m_pLowerFloor, m_pUpperFloor, step, [this] { reCreateFloor(); });
    }
    // Runs in both cases, as the floors' states can change even when the ladder does not move.
    for (TowerFloor* node : {m_pLowerFloor, m_pUpperFloor}) {
        if (node != nullptr) node->updateFloorState();
    }
}

// Replaces a node that has sunk below the screen. True means that the node was removed, even if
// nothing took its place; the reference lets the caller's own member be cleared and refilled.
bool LayerTower::recycle(TowerFloor*& node) {
    const float v = visibleHeight();
    // The limit itself does not count: with a visible height of 1000, a node at -1000 stays and
    // goes at the next step, at -1500.
    if (node == nullptr || node->getPositionY() >= -v) return false;
    // Read before the removal, after which the node may no longer exist.
    const engine::Vec2 left = node->getPosition();
    node->removeFromParent();
    node = nullptr;
    // With 8 as the highest floor built, floor 9 is tested. If it does not exist the slot stays
    // null and further scrolling only shows the tip.
    if (!TowerModel::getInstance()->checkTowerFloorIsValid(m_nHighestFloor + 1)) {
        m_bTopReached = true;
        return true;
    }
    // The pair that continues the ladder above the highest floor built.
    node = createFloor(m_nHighestFloor + 1);
    // A failed creation leaves the slot empty and the highest floor unchanged, since nothing was
    // added to the ladder.
    if (node == nullptr) return true;
    // Two screen heights up from the old place is right above the other node: from -1500 with a
    // height of 1000 it lands at 500, while the other stands at -500.
    placeFloor(node, left + engine::Vec2(0, 2 * v));
    m_nHighestFloor += 2;
    return true;
}

void LayerTower::reCreateFloor() {
    // At most one node is replaced per scroll. After the first replacement the lower slot holds
    // the node that stands higher, so the two names mean slots and not positions.
    if (!recycle(m_pLowerFloor)) recycle(m_pUpperFloor);
}

void LayerTower::resetFloor() {
    // Works on the addresses of the members so that both end up null; initFloor does not clear the
    // upper one when it builds only a single pair.
    for (TowerFloor** node : {&m_pLowerFloor, &m_pUpperFloor}) {
        if (*node != nullptr) (*node)->removeFromParent();
        *node = nullptr;
    }
    initFloor(1);
    // After a reset the sweep button takes the place of the reset button.
    if (m_ui.pBtnReset != nullptr) m_ui.pBtnReset->setVisible(false);
    if (m_ui.pBtnSweep != nullptr) m_ui.pBtnSweep->setVisible(true);
}

void LayerTower::updateMainInfo(const tagTowerMainInfo& info) {
    setTextOutlined(m_ui.pLabMaxFloor, std::to_string(info.nTopFloor), engine::Color3B(147, 0, 0), 2);
    updateProgress();
    updateSweepInfo(info);
}

void LayerTower::playEnterAnimation() {
    SoundUtils::playSoundEffect("quanping");
    for (engine::ui::Button* button : {m_ui.pBtnRanking, m_ui.pBtnReward, m_ui.pBtnReset, m_ui.pBtnSweep}) {
        if (button != nullptr) ActionCreator::runCommBtnAction(button, nullptr);
    }
}

void LayerTower::updateProgress() {
    const tagTowerMainInfo& info = TowerModel::getInstance()->getTowerMainInfo();
    int nodes[kMilestones];
    calcProgressNode(info.nFloorCount, nodes, kMilestones);
    // Labels and cursor use the same computed milestones, so the cursor lines up with the marks
    // beside it.
    floor_ladder::showMilestones(m_ui.pLabNode, nodes, kMilestones);
    if (m_ui.pImgCursor != nullptr) {
        m_ui.pImgCursor->setPosition(calcCursorPosition(info.nFloorCount, info.nCurFloor, nodes, kMilestones));
    }
}

// Uses the trial screen's calculation, so both ladders divide their floors in the same way.
void LayerTower::calcProgressNode(int total, int* out, int size) { LayerTrail::calcProgressNode(total, out, size); }

engine::Vec2 LayerTower::calcCursorPosition(int total, int current, const int* nodes, int size) const {
    // A missing bar counts as height 0, so the calculation still runs.
    const float barHeight = m_ui.pImgBar != nullptr ? m_ui.pImgBar->getContentSize().height : 0.0f;
    return floor_ladder::cursorPosition(total, current, nodes, size, m_ui.pLabNode, barHeight, true,
                                        floor_ladder::RepeatedMilestone::first);
}

void LayerTower::updateReward() {
    TowerModel* model = TowerModel::getInstance();
    const auto& floors = model->getTowerFloorInfo();
    // The reward table is keyed by barrier id, so the floor number is converted before the lookup.
    const auto found = floors.find(TowerModel::towerFloor2Id(model->getTowerCurFloor()));
    // Emptied before the result is examined, so an unknown floor does not keep the icons of the
    // last one.
    if (m_ui.pPanelItems != nullptr) m_ui.pPanelItems->removeAllChildren();
    const bool known = found != floors.end();
    for (engine::ui::Text* label : {m_ui.pLabExp, m_ui.pLabCoin}) {
        if (label != nullptr) label->setVisible(known);
    }
    if (!known) {
        // A floor the table lacks has no rewards to show.
        logMissingRow("tower screen", DATA_BARRIER, TowerModel::towerFloor2Id(model->getTowerCurFloor()),
                      "no rewards shown for floor " + std::to_string(model->getTowerCurFloor()));
        // With nothing to list, the button that opens the reward panel is hidden as well.
        if (m_ui.pBtnBox != nullptr) m_ui.pBtnBox->setVisible(false);
        return;
    }
    const tagBarrierInfo& barrier = found->second;
    if (m_ui.pLabExp != nullptr) m_ui.pLabExp->setString(std::to_string(barrier.exp));
    if (m_ui.pLabCoin != nullptr) m_ui.pLabCoin->setString(std::to_string(barrier.coin));
    if (m_ui.pBtnBox != nullptr) m_ui.pBtnBox->setVisible(!barrier.mapRewardShow.empty());
    // Experience and coins are already set by now, so a floor without items still shows both.
    if (barrier.mapRewardShow.empty() || m_ui.pPanelItems == nullptr) return;
    const engine::Size panel = m_ui.pPanelItems->getContentSize();
    // Sixths of the width centre three columns: a panel 600 wide gives a step of 100 and icons at
    // 100, 300 and 500.
    const float w = panel.width / 6;
    int i = 0;
    for (const auto& [itemId, count] : barrier.mapRewardShow) {
        // The index advances before any continue, so an icon that cannot be created leaves a gap
        // and the rest keep their columns.
        const engine::Vec2 at(w + 2 * w * static_cast<float>(i++), panel.height / 2);
        UIToolHeader* icon = UIToolHeader::create(itemId);
        if (icon == nullptr) continue;
        icon->setNumEx(count, engine::Color3B(255, 255, 255));
        icon->setPosition(at);
        m_ui.pPanelItems->addChild(icon);
        RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(itemId), "tower screen", DATA_TOOL, itemId);
        // Without a table row the icon and its count remain, just without a name.
        if (row == nullptr) continue;
        engine::ui::Text* name =
            engine::ui::Text::create(row->getStringData("itemName"), SystemUtils::getFontFileName(), 16);
        name->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        setTextAddStroke(name, engine::Color3B(121, 3, 3), 2);
        // The name is a sibling of the icon, not its child, so it is placed from the same panel
        // point, 65 lower.
        name->setPosition(at - engine::Vec2(0, 65));
        m_ui.pPanelItems->addChild(name);
    }
}
