/*
 * Runs a board of cells on which the player moves a marker one step at a time. The cells live in
 * LoveModel; this layer draws them and checks each tap, and onLatticeTouched sends a valid one to
 * LoveController without moving anything itself. The outcome comes back as a notice to updateSelf,
 * which shows the reward, fight or result and then lets moveStep write the new marker position,
 * reveal its neighbours and redraw. The board can be played only while it has its full number of
 * cells and exactly one marker; otherwise it is drawn empty.
 */
#include "LoveModule/Screens/LoveTreasureLayer.h"

#include "FightModule/FightController.h"
#include "FightModule/FightType.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerGameRules.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <memory>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kHeadInfoType = 2;
constexpr int kRulesId = 1003;
constexpr int kTextLeave = 20313, kTextFinished = 20314, kTextNoSteps = 20315, kTextRock = 20316;
constexpr int kTextTooFar = 20317;
// These are the values of a cell's event field. The same number picks the button's look and is
// sent along with the tap, so the constants have to agree with the board data.
constexpr int kKindMarker = 0, kKindFight = 1, kKindBox = 2, kKindBonus = 3, kKindTrap = 4, kKindRock = 5;
constexpr int kKindEmpty = 6, kKindTreasure = 7;
constexpr const char* kHiddenCell = "Image/Icon/global/img_gezi1.png";
constexpr const char* kShownCell = "Image/Icon/global/img_gezi2.png";

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void tip(int textId) {
    CustomTips::showUtf8(commonText(textId), "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

// This is the model's own vector, not a copy: what CalculationAdjacent and moveStep write through
// it stays in the model and is seen by later reads.
std::vector<PLAY_MAP_NODE_INFO>& cells() { return *LoveModel::getInstance()->getPlayMapNode(); }

// Sideways steps must stay in one row, vertical ones in one column. On a board 7 wide, cells 6 and
// 7 differ by 1 but lie in rows 0 and 1, so they are not neighbours, while 6 and 13 are.
bool nextTo(int t, int c) {
    const int cols = LoveTreasureLayer::kColumns;
    return (t / cols == c / cols && std::abs(t - c) == 1) || (t % cols == c % cols && std::abs(t - c) == 7);
}

// The look of a revealed cell's button by kind; false for a kind the board does not know.
bool dressButton(engine::ui::Button* button, int kind, const std::string& treasureIcon) {
    switch (kind) {
        case kKindMarker:
            button->loadTextureNormal(MainModel::getInstance()->getMainParam()->sex == 0
                                          ? "Image/Icon/global/img_gezi_nanzhujue.png"
                                          : "Image/Icon/global/img_gezi_nvnzhujue.png");
            button->setScale(0.9f);
            // The player's own cell takes no taps. The same button is reused at each redraw, which
            // is why the other known kinds switch touch on again at the end.
            button->setTouchEnabled(false);
            return true;
        case kKindFight: button->loadTextureNormal("Image/Icon/global/img_gezi_zhandou.png"); break;
        case kKindBox:
            button->loadTextureNormal("Image/Icon/global/btn_baoxiang_1.png");
            button->setScale(0.2f);
            break;
        case kKindBonus: button->loadTextureNormal("Image/Icon/global/img_bushujia2.png"); break;
        case kKindTrap: button->loadTextureNormal("Image/Icon/global/img_gezi_xianjing.png"); break;
        case kKindRock: button->loadTextureNormal("Image/Icon/global/img_gezi_shidui.png"); break;
        case kKindEmpty:
            button->loadTextureNormal(kShownCell);
            // moveStep turns the cell the marker has left into this kind, and its button still
            // carries the marker's 0.9 scale, so the scale has to be put back here.
            button->setScale(1.0f);
            break;
        case kKindTreasure:
            button->loadTextureNormal(treasureIcon);
            button->setScale(0.75f);
            break;
        // Returning here leaves the button's picture, scale and touch state as they were.
        default: return false;
    }
    button->setTouchEnabled(true);
    return true;
}

}  // namespace

LoveTreasureLayer* LoveTreasureLayer::create(int mapIndex, int heroId) {
    return engine::createInitialised(new LoveTreasureLayer(), mapIndex, heroId);
}

bool LoveTreasureLayer::init(int mapIndex, int heroId) {
    if (!Layer::init()) return false;
    initUi(mapIndex, heroId);
    return true;
}

// mMapIndex is a position in the model's map list, not an id. A position outside the list gives 0,
// and callers then go on with defaults if no row is found for it.
int LoveTreasureLayer::mapId() const {
    const std::vector<PLAY_MAP>& maps = *LoveModel::getInstance()->getPlayMap();
    return mMapIndex >= 0 && mMapIndex < static_cast<int>(maps.size()) ? maps[mMapIndex].id : 0;
}

void LoveTreasureLayer::initUi(int mapIndex, int heroId) {
    mMapIndex = mapIndex;
    mHeroId = heroId;
    const RowData* map = rowOrLog(DataManager::getInstance()->searchLoveTreasureByid(mapId()), "LoveTreasureLayer",
                                  DATA_LOVE_TREASURE, mapId());
    // The background is added at order 0 and the board at order 1, so the board lies on top. A
    // missing map row asks for background 0, and a null result just leaves the screen without one.
    if (engine::Node* background = routes::fightBack.make(map != nullptr ? map->getIntData("resID") : 0))
        addChild(background, 0);

    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    mUi.rootLayout = ScreenFrame("treasure board", kLayoutFile)
                         .rootOrder(1)
                         .headBar(kHeadInfoType, [this](engine::Ref*, TouchType type) { onBack(type); })
                         .headOnRoot()
                         // The bar stands at the visible height above its holder, and this root already at
                         // the visible origin: only its x is taken back, so a phone that cuts the top cuts no bar.
                         .headAt(engine::Vec2(-origin.x, 0.0f))
                         .addTo(this);
    if (mUi.rootLayout == nullptr) return;
    engine::ui::Button* help = nullptr;
    bindWidgets(mUi.rootLayout, {
                                    {"Step_Count", &mUi.stepCountLabel, useUiFont},
                                    {"Box_Count", &mUi.boxCountLabel, useUiFont},
                                    {"Btn_Help", &help, nullptr,
                                     [this](engine::Ref*, TouchType type) {
                                         if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
                                         if (type != TouchType::ENDED) return;
                                         if (LayerGameRules* rules = LayerGameRules::create(kRulesId)) {
                                             addChild(rules, 1);
                                             ActionCreator::runCommDlgAction(rules, nullptr);
                                         }
                                     }},
                                });
    // The order matters: the cells need their buttons before they can be dressed, and the marker's
    // neighbours must be flagged before the drawing decides which cells are revealed.
    bindBoard();
    CalculationAdjacent();
    setLatticeInfo(false);
    setStepCount();

    bindWidgets(mUi.rootLayout, {
                                    {"Img_di", &mUi.boardImg},
                                    {"Pnl_Task", &mUi.taskPanel},
                                    {"Panel_result", &mUi.resultPanel, nullptr,
                                     [this](engine::Ref*, TouchType type) { onResultTouched(type); }},
                                    {"duibai", &mUi.talkPanel},
                                });
    if (mUi.talkPanel != nullptr) {
        bindWidgets(mUi.talkPanel, {
                                       {"hero_img", &mUi.heroImg},
                                       {"Img_duibai", &mUi.talkBubble},
                                       {"Lab_duibai", &mUi.talkLabel, useUiFont},
                                   });
        mUi.talkPanel->setVisible(false);
    }
    if (mUi.resultPanel != nullptr) {
        bindWidgets(mUi.resultPanel, {{"TaskResult", &mUi.taskResult}});
        mUi.resultPanel->setVisible(false);
    }
    // The layout positions are saved before slideIn, which moves the board and the task panel off
    // the screen and needs these values as the places to return to.
    if (mUi.boardImg != nullptr) mUi.boardImgPos = mUi.boardImg->getPosition();
    if (mUi.taskPanel != nullptr) mUi.taskPanelPos = mUi.taskPanel->getPosition();
    if (mUi.heroImg != nullptr) mUi.heroImgPos = mUi.heroImg->getPosition();
    if (mUi.talkBubble != nullptr) mUi.talkBubblePos = mUi.talkBubble->getPosition();
    slideIn();
    if (mUi.taskPanel != nullptr) addInfoPanel(mUi.taskPanel, PLAY_MAP_RESULT_INFO);
}

// Layout names count from 1 and the array from 0, so "Img_gezi1" becomes latticeImgs[0]. Each cell
// found gets a centred button under a fixed name, by which the drawing code finds it again. It
// gets its touch handler only when the cell is drawn revealed.
void LoveTreasureLayer::bindBoard() {
    for (int i = 0; i < Ui_Love_Treasure::kCells; ++i) {
        const std::string name = "Img_gezi" + std::to_string(i + 1);
        bindWidgets(mUi.rootLayout, {{name.c_str(), &mUi.latticeImgs[i]}});
        engine::ui::ImageView* cell = mUi.latticeImgs[i];
        if (cell == nullptr) continue;
        engine::ui::Button* button = engine::ui::Button::create(kShownCell, "", "");
        const engine::Size size = cell->getContentSize();
        button->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        button->setName(kCellButton);
        cell->addChild(button, 1);
    }
}

void LoveTreasureLayer::slideIn() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    // The board starts beyond the right edge: with a visible width of 960, an origin of 0 and a
    // board 600 wide, x is 960 + 300 = 1260. The talk starts from the end of the move, so it
    // cannot open over an empty screen.
    if (mUi.boardImg != nullptr) {
        mUi.boardImg->setPosition(engine::Vec2(
            director->getVisibleSize().width + origin.x + mUi.boardImg->getContentSize().width / 2, mUi.boardImgPos.y));
        mUi.boardImg->runAction(engine::Sequence::create(engine::MoveTo::create(0.4f, mUi.boardImgPos),
                                                         engine::CallFunc::create([this] { setDuiBai("mapAnswer"); })));
    }
    if (mUi.taskPanel != nullptr) {
        // The task panel comes in from the other side. It starts its full width to the left, at x
        // = -300 for a width of 300 and an origin of 0, and takes the same 0.4 seconds as the
        // board.
        mUi.taskPanel->setPosition(engine::Vec2(-origin.x - mUi.taskPanel->getContentSize().width, mUi.taskPanelPos.y));
        mUi.taskPanel->runAction(engine::MoveTo::create(0.4f, mUi.taskPanelPos));
    }
}

// The layer observes only between onEnter and onExit. Outside that time no notice comes through
// this observation, so changes to the model are not drawn as they happen.
void LoveTreasureLayer::onEnter() {
    Layer::onEnter();
    mObservation.emplace(this);
}

void LoveTreasureLayer::onExit() {
    mObservation.reset();
    Layer::onExit();
}

// Both conditions are needed by the code that follows: the full size makes each index from 0 to
// kCells - 1 valid in cells(), and the single marker gives one clear starting point for a step.
bool LoveTreasureLayer::isPlayable() const {
    if (cells().size() != static_cast<size_t>(Ui_Love_Treasure::kCells)) return false;
    int markers = 0;
    for (const PLAY_MAP_NODE_INFO& cell : cells()) markers += cell.event == kKindMarker ? 1 : 0;
    return markers == 1;
}

// Reveals the cells beside the marker by setting flg in the model. Flags are only set here, never
// cleared, so cells revealed on earlier steps stay visible as the marker moves on.
void LoveTreasureLayer::CalculationAdjacent() {
    std::vector<PLAY_MAP_NODE_INFO>& board = cells();
    const int count = static_cast<int>(std::min<size_t>(board.size(), Ui_Love_Treasure::kCells));
    int p = 0;
    for (int i = 0; i < count; ++i) {
        if (board[i].event == kKindMarker) {
            p = i;
            break;
        }
    }
    for (int n : {p - kColumns, p + kColumns, p - 1, p + 1}) {
        if (n < 0 || n >= count) continue;
        // Index neighbours p - 1 and p + 1 may lie at the end of the row above or the start of the
        // row below, and those must not be revealed. Steps of a whole row need only the range
        // check.
        if (std::abs(n - p) == 1 && n / kColumns != p / kColumns) continue;
        board[n].flg = 1;
    }
}

void LoveTreasureLayer::setLatticeInfo(bool force) {
    const bool playable = isPlayable();
    if (!playable) engine::log("treasure board: %zu cells without exactly one marker, drawn empty", cells().size());
    // The drawn marker position is found anew on each redraw. It stays -1 on a board that cannot
    // be played, and onLatticeTouched tests isPlayable before it uses the value.
    mCurLatticeIndex = -1;
    for (int i = 0; i < Ui_Love_Treasure::kCells; ++i) {
        if (playable && cells()[i].event == kKindMarker) mCurLatticeIndex = i;
        if (playable) {
            setLatticeItemByData(i, force);
        } else if (engine::ui::ImageView* cell = mUi.latticeImgs[i]) {
            cell->loadTexture(kHiddenCell);
            if (engine::Node* button = cell->getChildByName(kCellButton)) button->setVisible(false);
        }
    }
}

// Draws one cell from its record. A cell with flg 0 shows only the cover and its button is hidden,
// unless force is set, which draws the cell open without changing its flg.
void LoveTreasureLayer::setLatticeItemByData(int index, bool force) {
    if (index < 0 || index >= Ui_Love_Treasure::kCells || index >= static_cast<int>(cells().size())) return;
    engine::ui::ImageView* cell = mUi.latticeImgs[index];
    if (cell == nullptr) return;
    auto* button = dynamic_cast<engine::ui::Button*>(cell->getChildByName(kCellButton));
    const PLAY_MAP_NODE_INFO& node = cells()[index];
    if (node.flg == 0 && !force) {
        cell->loadTexture(kHiddenCell);
        if (button != nullptr) button->setVisible(false);
        return;
    }
    cell->loadTexture(kShownCell);
    if (button == nullptr) return;
    button->setVisible(true);
    const RowData* map = rowOrLog(DataManager::getInstance()->searchLoveTreasureByid(mapId()), "LoveTreasureLayer",
                                  DATA_LOVE_TREASURE, mapId());
    // The icon is reached in two steps: the map row names the treasure, and the tool row of that
    // treasure names the picture. If either is missing, picture id 0 is used.
    const RowData* treasure = map != nullptr
                                  ? rowOrLog(DataManager::getInstance()->searchToolById(map->getIntData("treasureId")),
                                             "LoveTreasureLayer", DATA_TOOL, map->getIntData("treasureId"))
                                  : nullptr;
    dressButton(button, node.event,
                ResourceUtils::getSmallIconPath(treasure != nullptr ? treasure->getIntData("resId") : 0));
    // The handler keeps the kind as it was at this draw. When a cell's event changes, the cell has
    // to be drawn again, or a tap would send the old kind.
    const int kind = node.event;
    button->addTouchEventListener(
        [this, index, kind](engine::Ref*, TouchType type) { onLatticeTouched(type, index, kind); });
}

// The first reason that applies is the one the player sees: finished, no steps left, too far, then
// rock. A rock at a distance is therefore reported as too far. A valid tap only sends the request;
// the marker moves when the answer arrives.
void LoveTreasureLayer::onLatticeTouched(engine::ui::Widget::TouchEventType type, int index, int kind) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (mIsFinished) return tip(kTextFinished);
    if (*LoveModel::getInstance()->getplayMapStepCount() < 1) return tip(kTextNoSteps);
    if (!isPlayable() || !nextTo(index, mCurLatticeIndex)) return tip(kTextTooFar);
    if (kind == kKindRock) return tip(kTextRock);
    LoveController::mapEvent(mHeroId, mapId(), mCurLatticeIndex, index, kind);
}

// Only the first matching outcome is shown for a notice, in this order: changed steps, box items,
// a fight, then rewards or running out of steps. An ordinary step matches none of them and goes
// straight to the move.
void LoveTreasureLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr || notice->id != LOVE_EVENT_MAP_EVENT) return;
    LoveModel* model = LoveModel::getInstance();
    const bool stepsOut = *model->getplayMapStepCount() < 1;
    if (!model->getPlayStepChange()->empty()) {
        setAddStepChange();
    } else if (!model->getBoxItem()->empty()) {
        showItemReward();
    } else if (const int fight = model->getPlayFightId(); fight >= 1) {
        routes::fightLoading.push(FIGHT_TYPE_TREASURE_MAP, fight);
        FightController::getInstance()->sendCommonFightMsg(fight);
        // The branch for running out of steps is not reached once a fight has matched, so a fight
        // on the last step has to show the result itself.
        if (stepsOut) playResult();
    } else if (!model->getPlayRewardItem()->empty() || stepsOut) {
        playResult();
    }
    // The move follows whichever branch ran, because the branches above do not redraw the board
    // for the new position here.
    moveStep(model->getCurCHooseXy());
}

void LoveTreasureLayer::moveStep(int index) {
    if (index < 0 || index >= Ui_Love_Treasure::kCells) {
        engine::log("treasure board: no move to cell %d", index);
        return;
    }
    // A board without its one marker cannot take a move, so it is redrawn empty and the counters
    // are refreshed, and no cell is changed.
    if (!isPlayable()) {
        setLatticeInfo(false);
        setStepCount();
        return;
    }
    // The marker where the cells hold it, not where the board last drew it: a new board may
    // have come since, or the last draw found none.
    for (PLAY_MAP_NODE_INFO& cell : cells()) {
        if (cell.event == kKindMarker) cell.event = kKindEmpty;
    }
    // Old markers are cleared first and the new one is set last, so exactly one remains even if
    // the target is the cell the marker already stood on. The target's former event is
    // overwritten: after a step onto a box, setStepCount finds one box fewer.
    cells()[index].event = kKindMarker;
    CalculationAdjacent();
    setLatticeInfo(false);
    setStepCount();
}

void LoveTreasureLayer::setStepCount() {
    const int steps = *LoveModel::getInstance()->getplayMapStepCount();
    int boxes = 0;
    for (const PLAY_MAP_NODE_INFO& cell : cells()) boxes += cell.event == kKindBox ? 1 : 0;
    const engine::Color3B stroke(142, 0, 3);
    // The step count is held at zero for display, so a value of -1 reads "x0". The box count
    // covers the whole board, including boxes in cells not yet revealed.
    setTextOutlined(mUi.stepCountLabel, "x" + std::to_string(std::max(steps, 0)), stroke, 2.0f);
    setTextOutlined(mUi.boxCountLabel, "x" + std::to_string(boxes), stroke, 2.0f);
}

void LoveTreasureLayer::onBack(engine::ui::Widget::TouchEventType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED || !mCanLeave) return;
    // A finished board is left at once. Otherwise the player is asked first, and the callback
    // holds a counted pointer, so the layer still exists when the answer comes even if it has been
    // taken off the stage.
    if (mIsFinished) return leave();
    std::shared_ptr<LoveTreasureLayer> board = keptAlive();
    CustomPop::showUtf8(
        commonText(kTextLeave),
        [board](engine::Ref*, CustomRetType answer) {
            if (answer == CustomRetType::Ok) board->leave();
        },
        CustomPopType::OkCancel);
}

// Ties one retain to a shared pointer whose deleter calls release in place of delete. Copies of
// the pointer share that single retain, so it is given back once, when the last copy goes,
// whichever answer was chosen.
std::shared_ptr<LoveTreasureLayer> LoveTreasureLayer::keptAlive() {
    retain();
    return std::shared_ptr<LoveTreasureLayer>(this, [](LoveTreasureLayer* kept) { kept->release(); });
}

// Clearing mCanLeave before the pop makes a second call return at once, for example when two
// questions were opened and both are answered with Ok. Otherwise another scene would be popped as
// well.
void LoveTreasureLayer::leave() {
    if (!mCanLeave) return;
    mCanLeave = false;
    engine::Director::getInstance()->popScene();
    LoveController::playMap(mHeroId);
    *LoveModel::getInstance()->getPlayMapBack() = true;
}
