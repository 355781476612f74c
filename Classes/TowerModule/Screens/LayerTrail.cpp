/*
 * Runs the trial ladder with two nodes of two floors each that move up through the window and are
 * replaced below as they leave it. Creation builds the widgets hidden; the first onEnter requests
 * the main record, and the notices arriving in updateSelf then fill the labels, show the screen,
 * and build, scroll or reset the floors. Clicks on a floor open popups, whose close callbacks
 * scroll the ladder on. The scroll ends in reCreateFloor, which relies on m_nLastFloor, the
 * highest floor built so far, and sets m_bNoMoreFloors when the ladder ends.
 */
#include "TowerModule/Screens/LayerTrail.h"

#include "GuideModule/GuideManager.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "TowerModule/Screens/FloorLadder.h"
#include "TowerModule/Screens/LayerTrailReward.h"
#include "TowerModule/Screens/LayerTreasure.h"
#include "TowerModule/Screens/TowerFloor.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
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

#include <algorithm>
#include <sstream>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr const char* kBackKey = "LayerTrail::update";
// Used both for the distance between buff lines and for the growth of their panel, so the two stay
// in step.
constexpr float kBuffLineStep = 30.0f;

float visibleHeight() { return engine::Director::getInstance()->getVisibleSize().height; }

void tip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

// "+15%" for 0.15; no plus below zero.
std::string buffValue(float value) {
    std::ostringstream text;
    // The limit lies just below zero so that 0 gets a plus as well. A value such as -0.05 brings
    // its own minus sign and reads -5%.
    if (value > -0.000001f) text << "+";
    text << value * 100 << "%";
    return text.str();
}

engine::ui::Text* buffLine(const std::string& content, const engine::Color3B& colour) {
    engine::ui::Text* line = engine::ui::Text::create(content, SystemUtils::getFontFileName(), 20);
    line->setAnchorPoint(engine::Vec2(0, 0));
    // Automatic sizing must be off before the size is set, or the label would keep fitting itself
    // to its text instead of the fixed box.
    line->ignoreContentAdaptWithSize(false);
    line->setContentSize(engine::Size(65, 25));
    line->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    return line;
}

}  // namespace

// The observation is the last member declared, so it is constructed after the others and destroyed
// before them. While it exists, the fields that updateSelf uses exist too.
LayerTrail::LayerTrail() : mObservation(this) {}

LayerTrail::~LayerTrail() = default;

LayerTrail* LayerTrail::create() { return engine::createInitialised(new LayerTrail()); }

// The floor stored here is also the reference for later floor notices in updateSelf, and nothing
// below changes it again.
bool LayerTrail::init() {
    if (!Layer::init()) return false;
    initUI();
    m_nEntryFloor = TowerModel::getInstance()->getTrailCurFloor();
    // Floor 1 waits for the first floor event.
    if (m_nEntryFloor > 1) initFloor(m_nEntryFloor);
    return true;
}

// Binds a widget id into the touch handler, so all buttons share onBtnClicked.
std::function<void(engine::Ref*, TouchType)> LayerTrail::tagged(int widget) {
    return [this, widget](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, widget); };
}

// Widgets that are not found leave their fields null, hence the null checks in the methods that
// use them.
void LayerTrail::initUI() {
    // The ladder's panel, not the root, takes the screen's size.
    m_ui.pRoot = ScreenFrame("trial screen", kLayoutFile)
                     .unfitted()
                     .rootOrder(2)
                     .headBar(kHeadInfoType, tagged(UI_TRAIL_WIDGET_BACK))
                     .headOrder(3)
                     .addTo(this);
    if (m_ui.pRoot != nullptr) {
        m_ui.pPnlTrail = engine::ui::Helper::seekChildByName<engine::ui::Layout>(m_ui.pRoot, "Pnl_Trail");
        if (m_ui.pPnlTrail != nullptr)
            m_ui.pPnlTrail->setContentSize(engine::Director::getInstance()->getVisibleSize());
        auto hidden = [](engine::ui::Widget* widget) { widget->setVisible(false); };
        bindWidgets(m_ui.pRoot, {
                                    {"Btn_Trail_Reset", &m_ui.pBtnTrailReset,
                                     [](engine::ui::Button* reset) {
                                         reset->setVisible(false);
                                         reset->setEnabled(false);
                                     },
                                     tagged(UI_TRAIL_WIDGET_RESET)},
                                    {"Btn_Store", &m_ui.pBtnStore, nullptr, tagged(UI_TRAIL_WIDGET_STORE)},
                                    {"Img_Bar", &m_ui.pImgBar},
                                    {"Img_Cursor", &m_ui.pImgCursor},
                                    {"Lab_Trail_Score", &m_ui.pLabTrailScore, useUiFont},
                                    {"Lab_Trail_Star", &m_ui.pLabTrailStar, useUiFont},
                                    {"Btn_Buff", &m_ui.pBtnBuff, nullptr, tagged(UI_TRAIL_WIDGET_BUFF)},
                                    {"Img_Arrow", &m_ui.pImgArrow, hidden},
                                    {"Img_Buff_Tips", &m_ui.pImgBuffTips},
                                    {"Lab_Buff_None", &m_ui.pLabBuffNone,
                                     [hidden](engine::ui::Text* none) {
                                         useUiFont(none);
                                         hidden(none);
                                     }},
                                });
        floor_ladder::bindMilestoneLabels(m_ui.pRoot, m_ui.pLabNode, kMilestones);
    }
    // The layer stays hidden until the main record has arrived, so the player does not see the
    // layout's placeholder values.
    setVisible(false);
}

void LayerTrail::onEnter() {
    Layer::onEnter();
    SoundUtils::playSoundEffect("quanping");
    // The layer enters again whenever its scene returns, for instance from the shop. The sound
    // plays each time, but the main record is requested only on the first entry.
    if (!m_bFirstEnter) return;
    m_bFirstEnter = false;
    // A zero delay moves the request to the scheduler, so it goes out after onEnter has finished.
    scheduleOnce(
        [this](float) {
            unschedule(kEnterKey);
            TowerController::getInstance()->handleTailMainInfo();
        },
        0.0f, kEnterKey);
}

// The actions wait for ENDED, so sliding off a button before letting go cancels them. The buff
// button is the exception: its arrow shows from press to release and is hidden on a cancel too.
void LayerTrail::onBtnClicked(engine::Ref*, TouchType type, int widget) {
    if (type == TouchType::BEGAN) {
        if (widget == UI_TRAIL_WIDGET_BUFF && m_ui.pImgArrow != nullptr) m_ui.pImgArrow->setVisible(true);
        if (widget == UI_TRAIL_WIDGET_BACK || widget == UI_TRAIL_WIDGET_STORE || widget == UI_TRAIL_WIDGET_RESET) {
            SoundUtils::playSoundEffect("dianji");
        }
        return;
    }
    if (type == TouchType::CANCELED || type == TouchType::ENDED) {
        if (widget == UI_TRAIL_WIDGET_BUFF && m_ui.pImgArrow != nullptr) m_ui.pImgArrow->setVisible(false);
    }
    if (type != TouchType::ENDED) return;
    if (widget == UI_TRAIL_WIDGET_BACK) {
        // Removal may delete the layer together with the button whose touch is still being
        // handled, so it is left to the scheduler. The callback would repeat every frame, and it
        // unschedules itself first because the layer may be gone after removeFromParent.
        schedule(
            [this](float) {
                unschedule(kBackKey);
                removeFromParent();
            },
            kBackKey);
    } else if (widget == UI_TRAIL_WIDGET_STORE) {
        routes::shopScene.push(kTrialShop, true);
    }
}

// Receives the model's notices. The type behind data depends on the id: the main record for
// MAIN_INFO, an int for FLOOR and SCORE. A sender has to keep to this, as the casts are unchecked.
void LayerTrail::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    TowerModel* model = TowerModel::getInstance();
    switch (notice->id) {
        case OBS_PARAM_TYPE_TRAIL_MAIN_INFO:
            updateMainInfo(*static_cast<tagTrailMainInfo*>(notice->data));
            // Shown only after the labels, progress and buffs are filled, and before the guide
            // starts on the visible screen.
            setVisible(true);
            GuideManager::getInstance()->startGuide(kGuideTrail);
            break;
        case OBS_PARAM_TYPE_TRAIL_FLOOR:
            // With no nodes yet, as on entry at floor 1, the notice carries the floor to build
            // from, and there is nothing to scroll.
            if (m_pFirstFloor == nullptr && m_pSecondFloor == nullptr) {
                initFloor(*static_cast<int*>(notice->data));
                break;
            }
            // Scrolls for the floor right after the entry floor: entered at 7, a notice with the
            // model at 8 scrolls and one at 9 does not. The popup close callbacks scroll
            // separately.
            if (model->getTrailCurFloor() == m_nEntryFloor + 1) scrollFloor();
            if (m_nEntryFloor != 1 && model->getTrailMainInfo().bTopFlag) tip(kTextTopReached);
            break;
        case OBS_PARAM_TYPE_TRAIL_RESET: resetFloor(); break;
        case OBS_PARAM_TYPE_TRAIL_SCORE: showScore(*static_cast<int*>(notice->data)); break;
        default: break;
    }
}

// At the top of the ladder clicks do nothing. For a chest the reward is requested before its layer
// is created, so the request goes out even if the layer cannot be made.
void LayerTrail::onFloorTargetClicked(TOWER_FIGHT_TYPE type) {
    if (TowerModel::getInstance()->getTrailMainInfo().bTopFlag) return;
    if (type == TOWER_FIGHT_TYPE_FIGHT) {
        LayerOp* choice = LayerOp::create(LayerOp::POP_WND_TYPE_OP);
        if (choice == nullptr) return;
        choice->setParent(this);
        addChild(choice, kOpZOrder);
    } else if (type == TOWER_FIGHT_TYPE_CHEST) {
        TowerController::getInstance()->handleTrailReward();
        LayerTrailReward* reward = LayerTrailReward::create();
        if (reward == nullptr) return;
        reward->setParent(this);
        addChild(reward, kRewardZOrder);
    }
}

// Closing the fight choice leaves the ladder where it is; only the buff popup moves it on.
void LayerTrail::onLayerOpClose(LayerOp::POP_WND_TYPE type) {
    if (type == LayerOp::POP_WND_TYPE_BUFF) scrollFloor();
}

// The controller decides whether a treasure layer follows. The ladder scrolls in both cases.
void LayerTrail::onLayerTrailRewardClose() {
    if (TowerController::getInstance()->handleRewardClose()) {
        if (LayerTreasure* treasure = LayerTreasure::create()) {
            treasure->setParent(this);
            addChild(treasure, kTreasureZOrder);
        }
    }
    scrollFloor();
}

void LayerTrail::onLayerTreasureClose() { scrollFloor(); }

bool LayerTrail::scrollsThroughWindow(const engine::Node* child) const {
    // Null is refused first: the members are null before the ladder is built and after its end,
    // and a null child would otherwise match them.
    return child != nullptr && (child == m_pFirstFloor || child == m_pSecondFloor);
}

// Returns a node that is not yet placed or added; the caller does both, then refreshes its state.
// May return null.
TowerFloor* LayerTrail::createFloor(int firstFloor) {
    TowerFloor* node = TowerFloor::create(TOWER_TYPE_TRAIL, firstFloor);
    if (node != nullptr) node->setParent(this);
    return node;
}

// Builds the ladder around the given floor. With window height h, floor 7 puts 7 and 8 at y 0, and
// 9 and 10 at -h. Floor 8 builds the same pairs half a window higher, at h/2 and -h/2, which
// brings 8 into the upper half.
void LayerTrail::initFloor(int floor) {
    const float h = visibleHeight();
    TowerModel* model = TowerModel::getInstance();
    const bool even = floor % 2 == 0;
    // The current floor stands in the upper half: an even one is the pair's second.
    const int first = even ? floor - 1 : floor;
    // Two nodes hold four floors, so the last one is three above the first. recycle continues from
    // this number.
    m_nLastFloor = first + 3;
    m_pFirstFloor = createFloor(first);
    if (m_pFirstFloor == nullptr) return;
    m_pFirstFloor->setPosition(engine::Vec2(0, even ? h / 2 : 0));
    addChild(m_pFirstFloor, kFloorZOrder);
    m_pFirstFloor->updateFloorState();
    // When the second pair would pass the end, only one node is kept. On a ladder of 20, floor 20
    // gives the pair 19 and 20, and 22 is not valid. The node goes back to y 0, because half a
    // window higher there would be nothing beneath it.
    if (!TowerModel::checkTrailFloorIsValid(m_nLastFloor)) {
        m_bNoMoreFloors = true;
        m_pFirstFloor->setPosition(engine::Vec2(0, 0));
        return;
    }
    m_pSecondFloor = createFloor(first + 2);
    if (m_pSecondFloor != nullptr) {
        m_pSecondFloor->setPosition(m_pFirstFloor->getPosition() - engine::Vec2(0, h));
        addChild(m_pSecondFloor, kFloorZOrder);
        m_pSecondFloor->updateFloorState();
    }
    // A buff choice still pending is offered as soon as the floors stand; closing it scrolls the
    // ladder.
    if (!model->isBuffTriggered()) return;
    m_pBuffPopup = LayerOp::create(LayerOp::POP_WND_TYPE_BUFF);
    if (m_pBuffPopup == nullptr) return;
    m_pBuffPopup->setParent(this);
    addChild(m_pBuffPopup, kBuffZOrder);
}

// Moves both nodes up by one floor, which is half a window, and hands reCreateFloor over as the
// callback. At the end of the ladder a tip replaces the movement. The floor states are refreshed
// either way.
void LayerTrail::scrollFloor() {
    if (m_bNoMoreFloors) {
        tip(kTextNoMoreFloors);
    } else {
        const engine::Vec2 step(0, visibleHeight() / 2);
        floor_ladder::scrollPair(m_pFirstFloor, m_pSecondFloor, step, [this] { reCreateFloor(); });
    }
    for (TowerFloor* node : {m_pFirstFloor, m_pSecondFloor}) {
        if (node != nullptr) node->updateFloorState();
    }
}

// Takes the member by reference so that it can be replaced in place. Returns false only if the
// node is null or still in the window; true means it was removed, even when no new node took its
// place.
bool LayerTrail::recycle(TowerFloor*& node) {
    const float h = visibleHeight();
    // Nodes climb in half windows, so one that started at 0 is at h after two steps. The margin of
    // 10 accepts a position slightly short of that.
    if (node == nullptr || node->getPositionY() <= h - 10) return false;
    const engine::Vec2 left = node->getPosition();
    node->removeFromParent();
    node = nullptr;
    // The ladder ends when the next floor does not exist. The removed node stays null, and
    // scrollFloor shows the tip from then on.
    if (!TowerModel::checkTrailFloorIsValid(m_nLastFloor + 1)) {
        m_bNoMoreFloors = true;
        return true;
    }
    node = createFloor(m_nLastFloor + 1);
    if (node == nullptr) return true;
    // Two windows down from the old place is directly below the other node. With h = 640 the old
    // node left at 640 and the other stands at 0, so the new one starts at -640.
    node->setPosition(left - engine::Vec2(0, 2 * h));
    addChild(node);
    node->updateFloorState();
    // Raised only once the new pair exists: after 10, the node with 11 and 12 makes it 12.
    m_nLastFloor += 2;
    return true;
}

void LayerTrail::reCreateFloor() {
    // The nodes stand a full window apart, so at most one has left per step. The second is checked
    // only if the first stayed.
    if (!recycle(m_pFirstFloor)) recycle(m_pSecondFloor);
}

// Removes both nodes and clears their pointers before building again from floor 1, since initFloor
// overwrites the pointers without removing what they held.
void LayerTrail::resetFloor() {
    for (TowerFloor** node : {&m_pFirstFloor, &m_pSecondFloor}) {
        if (*node != nullptr) (*node)->removeFromParent();
        *node = nullptr;
    }
    initFloor(1);
}

void LayerTrail::showScore(int score) {
    if (m_ui.pLabTrailScore == nullptr) return;
    setTextOutlined(m_ui.pLabTrailScore, std::to_string(score), engine::Color3B(69, 5, 5), 2);
}

void LayerTrail::updateMainInfo(const tagTrailMainInfo& info) {
    showScore(info.nScore);
    if (m_ui.pLabTrailStar != nullptr) m_ui.pLabTrailStar->setString(std::to_string(info.nStarNum));
    // Reads the floor counts from the model's own record rather than from info, so the model must
    // already hold the new values.
    updateProgress();
    updateBuffs(info);
}

void LayerTrail::updateBuffs(const tagTrailMainInfo& info) {
    m_nBuffCount = static_cast<int>(info.mapBuff.size());
    if (m_ui.pLabBuffNone != nullptr) m_ui.pLabBuffNone->setVisible(m_nBuffCount == 0);
    if (m_nBuffCount == 0 || m_ui.pImgBuffTips == nullptr) return;
    engine::ui::ImageView* panel = m_ui.pImgBuffTips;
    // Up to two buffs fit the present size. Beyond that each adds one line step: 3 buffs give a
    // height of 130, 5 give 190. This has to happen before the height is read below.
    if (m_nBuffCount > 2) {
        panel->ignoreContentAdaptWithSize(false);
        panel->setContentSize(engine::Size(190, static_cast<float>(m_nBuffCount - 2) * kBuffLineStep + 100));
    }
    panel->removeAllChildren();
    const float height = panel->getContentSize().height;
    int i = 0;
    for (const auto& [name, value] : info.mapBuff) {
        engine::ui::Text* caption = buffLine(name, engine::Color3B(248, 236, 171));
        // Lines run down from the top. At a height of 130 three captions stand at 85, 55 and 25;
        // in a panel grown above, the last line is at 25 whatever the count.
        caption->setPosition(engine::Vec2(25, height - 45 - kBuffLineStep * static_cast<float>(i)));
        panel->addChild(caption);
        engine::ui::Text* amount = buffLine(buffValue(value), engine::Color3B(87, 225, 88));
        // The caption box is 65 wide, so an offset of 85 leaves 20 between name and value.
        amount->setPosition(caption->getPosition() + engine::Vec2(85, 0));
        panel->addChild(amount);
        ++i;
    }
}

void LayerTrail::updateProgress() {
    const tagTrailMainInfo& info = TowerModel::getInstance()->getTrailMainInfo();
    int nodes[kMilestones];
    calcProgressNode(info.nFloorCount, nodes, kMilestones);
    floor_ladder::showMilestones(m_ui.pLabNode, nodes, kMilestones);
    if (m_ui.pImgCursor != nullptr) {
        m_ui.pImgCursor->setPosition(calcCursorPosition(info.nFloorCount, info.nCurFloor, nodes, kMilestones));
    }
}

// Spreads five milestones over the ladder: floor 1, the total, and three shares between them
// rounded up to a multiple of 5. For 47 floors the shares 9, 23 and 37 become 10, 25 and 40,
// giving 1, 10, 25, 40, 47. The size must match the share table, which is indexed by the same
// counter.
void LayerTrail::calcProgressNode(int total, int* out, int size) {
    static const float kShares[kMilestones] = {0.0f, 0.2f, 0.5f, 0.8f, 1.0f};
    ENGINE_FAIL_IF(size != kMilestones, "five milestones");
    out[0] = 1;
    out[size - 1] = total;
    for (int i = 1; i < size - 1; ++i) {
        int value = static_cast<int>(static_cast<float>(total) * kShares[i]);
        if (value % 5 != 0) value += 5 - value % 5;
        // On a short ladder the rounding falls below the bottom floor or passes the top one.
        out[i] = std::clamp(value, 1, std::max(total, 1));
    }
}

// Without a bar image the height counts as 0. Short ladders repeat milestones, such as 1, 1, 3, 3,
// 3, so the call states that the last of equal ones counts.
engine::Vec2 LayerTrail::calcCursorPosition(int total, int current, const int* nodes, int size) const {
    const float barHeight = m_ui.pImgBar != nullptr ? m_ui.pImgBar->getContentSize().height : 0.0f;
    return floor_ladder::cursorPosition(total, current, nodes, size, m_ui.pLabNode, barHeight, false,
                                        floor_ladder::RepeatedMilestone::last);
}
