/*
 * Runs the maze board: the walk, the typed talk text, the treasure-map chips and the move-power
 * countdown. The layer registers itself as the controller's view and sends requests through the
 * controller; the result handlers then read the new values from MazeModel. The phases in
 * mBoardState are compared by order: the first tap on the board leads from IDLE to READY, and a
 * later one walks if move power is left. The end of the walk asks for the next event. mFinished
 * tells whether the current event is over, and mWalking holds back input during the walk.
 */
#include "TowerModule/Screens/LayerMaze.h"

#include <algorithm>

#include "CommonBuy/CommonBuyTypes.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "GuideModule/GuideManager.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/UIToolHeader.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kMazeHead = 17;
constexpr int kChipGuide = 10016;
constexpr int kTextReenter = 20266;
constexpr int kTextWelcome = 20267;
constexpr float kNextRight = 77.0f;
constexpr float kNextBounce = 30.0f;
constexpr float kTipTop = 400.0f;
constexpr float kTipStep = 120.0f;
const engine::Color3B kNoticeColour(255, 252, 236);
const engine::Color3B kSpeakerColour(255, 192, 70);
const engine::Color3B kChipCountColour(254, 229, 229);

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Bytes of the UTF-8 sequence that starts with `lead`; a stray byte counts alone.
int sequenceLength(unsigned char lead) {
    // The lead byte alone decides: 0xE4 gives 3, 0xC3 gives 2, and an ASCII letter gives 1.
    // Continuation bytes (0x80 to 0xBF) and values from 0xF8 up count as 1, so the typewriter
    // still moves forward on malformed text.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

void setWidth(engine::ui::Widget* widget, float width) {
    widget->setContentSize(engine::Size(width, widget->getContentSize().height));
}

}  // namespace

LayerMaze* LayerMaze::create(bool pushed) { return engine::createInitialised(new LayerMaze(), pushed); }

LayerMaze::LayerMaze() : mController(MazeController::getInstance()), mObservation(this) {
    mController->onSetView(this);
}

LayerMaze::~LayerMaze() {
    // The controller may have gone first (logout tears the stores down before the scene).
    MazeController* controller = MazeController::existingInstance();
    // Another board may have registered itself since, and its registration must survive the end of
    // this one.
    if (controller != nullptr && controller->onGetView() == this) controller->onRemoveView();
    mController = nullptr;
    unscheduleAllCallbacks();
    // The timer holds a pointer to this layer as listener, so it must be dropped before the layer
    // is gone.
    if (LocalTimer* timer = LocalTimer::existingInstance()) timer->removeTimeStampListener(this);
    engine::log("LayerMaze destroy");
}

bool LayerMaze::init(bool pushed) {
    mPushed = pushed;
    if (!ModalLayer::init()) return false;
    // Without its layout the board is an empty screen the player can still leave.
    const bool built = initUI();
    // The head bar comes even without the layout, so the board can be left.
    if (LayerCommHeadInfo* head = LayerCommHeadInfo::create(
            [this](engine::Ref* sender, TouchType type) { onBtnBack(sender, type); },
            static_cast<HEAD_INFO_TYPE>(kMazeHead))) {
        addChild(head, 2);
    }
    if (!built) return true;
    MazeModel* model = MazeModel::getInstance();
    // Without a stored maze or event the board has to ask the server, and onGetAllMazesResult
    // fills it later. With both stored, it is rebuilt at once from the model and the event
    // resumes.
    if (model->getMazeInfos().id <= 0 || model->getEventId() <= 0) {
        mRequestPending = true;
        mController->onGetAllMazes();
        nextBtnAnimition(true);
    } else {
        updateMazeInfo();
        updateRandomInfo(model->getEventId());
    }
    showLimitBuyItem();
    return true;
}

bool LayerMaze::initUI() {
    mUi.root = ScreenFrame("LayerMaze", kLayoutFile).addTo(this);
    if (mUi.root == nullptr) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (engine::ui::ImageView* backdrop = engine::ui::ImageView::create(kBackground)) {
        backdrop->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
        // The same picture as Img_bg, placed behind the layout's content. The walk fades Img_bg
        // out, while this copy is not faded.
        mUi.root->addChild(backdrop, -1);
    }
    const bool found = bindWidgets(
        mUi.root,
        {
            {"Pnl_main", &mUi.pnlMain, [visible](engine::ui::Layout* main) { main->setContentSize(visible); }},
            {"Pnl_go", &mUi.pnlGo, nullptr,
             [this](engine::Ref* sender, TouchType type) { onMainClicked(sender, type); }},
            {"Img_bg", &mUi.imgBg, [](engine::ui::ImageView* bg) { bg->loadTexture(kBackground); }},
            {"Pnl_hero", &mUi.pnlHero},
            {"Pnl_talk", &mUi.pnlTalk, [visible](engine::ui::Layout* talk) { setWidth(talk, visible.width); }},
            {"Pnl_fight", &mUi.pnlFight, [visible](engine::ui::Layout* fight) { setWidth(fight, visible.width); }},
            {"Btn_fight1", &mUi.btnFight1},
            {"Btn_fight2", &mUi.btnFight2},
            {"Pnl_hengfu", &mUi.pnlHengfu, [visible](engine::ui::Layout* banner) {
                 setWidth(banner, visible.width);
                 banner->setVisible(false);
             }},
            {"Img_boss", &mUi.imgBoss},
            {"Img_qiangdi", &mUi.imgQiangdi},
            {"Img_baozang", &mUi.imgBaozang},
            {"Pnl_mapchip", &mUi.pnlMapchip},
            {"Img_Tips", &mUi.imgTips},
            {"ListView_22", &mUi.chipList},
            {"Pnl_box", &mUi.pnlBox, [visible](engine::ui::Layout* box) { setWidth(box, visible.width); }},
            {"Btn_box", &mUi.btnBox},
            {"limitBuy", &mUi.limitBuy, [](engine::ui::Layout* offer) { offer->setVisible(true); }},
        });
    if (!found || mUi.pnlHero == nullptr || mUi.pnlGo == nullptr || mUi.imgBg == nullptr ||
        mUi.pnlMapchip == nullptr || mUi.chipList == nullptr || mUi.imgTips == nullptr || mUi.pnlTalk == nullptr) {
        // Clearing the struct sets mUi.root to null, which updateSelf, onRequestFailed and the
        // result handlers test before they touch a widget. The layout node itself was already
        // added to the layer and stays there.
        mUi = UI_Maze();
        return false;
    }
    mUi.speaker = engine::ui::ImageView::create();
    const engine::Size hero = mUi.pnlHero->getContentSize();
    mUi.speaker->setPosition(engine::Vec2(hero.width * 0.5f, hero.height * 0.32f));
    mUi.pnlHero->addChild(mUi.speaker);
    bindTalkBox();
    slideInChips();
    return mUi.labTalk != nullptr && mUi.btnNext != nullptr;
}

void LayerMaze::bindTalkBox() {
    const WidgetTouch next([this](engine::Ref* sender, TouchType type) { onBtnTalkNext(sender, type); });
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    bindWidgets(mUi.pnlTalk, {
                                 {"Img_talkBg", &mUi.imgTalkBg, nullptr, next},
                                 {"Img_nameBg", &mUi.imgNameBg},
                                 {"Lab_name", &mUi.labName, useUiFont},
                                 {"Lab_talk", &mUi.labTalk, useUiFont},
                                 {"Btn_next", &mUi.btnNext,
                                  [this, visibleWidth](engine::ui::Button* button) {
                                      button->setPositionX(visibleWidth - kNextRight);
                                      // The resting place is recorded after the button has been
                                      // moved to the right edge, because nextBtnAnimition returns
                                      // to it and bounces from it.
                                      mUi.nextPosition = button->getPosition();
                                  },
                                  next},
                             });
    if (mUi.imgTalkBg == nullptr) return;
    for (int i = 1; i <= 10; ++i) {
        auto* image = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(mUi.imgTalkBg,
                                                                                  "Image_" + std::to_string(i));
        // Gaps in the numbering are skipped, so an index in talkImages need not match the number
        // in the widget's name.
        if (image == nullptr) continue;
        image->setVisible(false);
        mUi.talkImages.push_back(image);
    }
}

// The home position is read before the panel is shifted, since it is the target of the slide. The
// guide starts only when the panel has arrived, half a second later. Without Panel_45 the panel
// does not shift, but the guide still waits for the same action.
void LayerMaze::slideInChips() {
    engine::ui::Layout* start = engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(mUi.root, "Panel_45");
    const engine::Vec2 home = mUi.pnlMapchip->getPosition();
    if (start != nullptr) mUi.pnlMapchip->setPositionX(start->getContentSize().width);
    mUi.pnlMapchip->runAction(engine::Sequence::create(
        engine::EaseSineOut::create(engine::MoveTo::create(0.5f, home)),
        engine::CallFunc::create([] { GuideManager::getInstance()->startGuide(kChipGuide); })));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The tap area for walking leaves out the width of the chip panel: a screen 1136 wide and a
    // panel 150 wide leave 986.
    mUi.pnlGo->setContentSize(
        engine::Size(visible.width - mUi.pnlMapchip->getContentSize().width, visible.height));
}

void LayerMaze::onExit() {
    engine::log("LayerMaze onExit");
    engine::ui::LayoutReader::destroyInstance();
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIMaze");
    unschedule(kTypewriterKey);
    unschedule(kReturnFirstKey);
    ModalLayer::onExit();
}

// The board observes the player record alone.
void LayerMaze::updateSelf(void*) {
    if (mUi.root != nullptr) updateMazeInfo();
}

// Rebuilds the chip list from the model, so it can run again after any change. It also sets
// mMazeId, which showMoveSay needs to find its text, and hides an open tip, because the chip it
// belonged to is removed.
void LayerMaze::updateMazeInfo() {
    const MazeInfoParam& maze = MazeModel::getInstance()->getMazeInfos();
    mMazeId = maze.id;
    startCountDown(maze.needTime);
    mUi.pnlMapchip->setVisible(true);
    mUi.imgTips->setVisible(false);
    mUi.chipList->removeAllItems();
    for (size_t i = 0; i < maze.maplist.size(); ++i) {
        const MazeMapItem piece = maze.maplist[i];
        const RowData* row = DataManager::getInstance()->searchMazeBaotuById(piece.id);
        if (row == nullptr) {
            logMissingRow("LayerMaze", DATA_MAZ_BAOTU, piece.id);
            continue;
        }
        UIToolHeader* chip =
            UIToolHeader::create("Image/Icon/maze/" + std::to_string(row->getIntData("resId")) + ".png", -1);
        if (chip == nullptr) continue;
        chip->setScale(0.88f);
        chip->setMaskFlag(piece.count < 1, false);
        const int index = static_cast<int>(i);
        // The id and the index are captured by value; piece lives only for one pass of the loop,
        // while the listener lasts as long as the chip.
        chip->addTouchEventListener([this, id = piece.id, index](engine::Ref* sender, TouchType type) {
            onMapListClicked(sender, type, id, index);
        });
        chip->setTouchEnabled(true);
        chip->setCurNumAndNeedNum(piece.count, row->getIntData("num"));
        chip->setCurNumAndNeedNumColor(kChipCountColour);
        mUi.chipList->pushBackCustomItem(chip);
    }
}

void LayerMaze::startCountDown(int seconds) {
    LocalTimer* timer = LocalTimer::getInstance();
    // Removed first in every case, so a restart does not register the layer twice and a zero time
    // leaves no listener behind.
    timer->removeTimeStampListener(this);
    if (seconds <= 0) {
        setTimeStamp(0);
        return;
    }
    // The seconds are relative and the time stamp is absolute: at server time 1000 with 300
    // seconds to go, the stamp is 1300.
    setTimeStamp(mController->getLoginServerTime() + seconds);
    timer->addTimeStampListener(this);
}

void LayerMaze::timeOut() {
    MainParam* player = MainModel::getInstance()->getMainParam();
    const RowData* base = rowOrLog(DataManager::getInstance()->searchMazeBaseById(player->mazeId), "LayerMaze",
                                   DATA_MAZE_MAZE, player->mazeId);
    // A new request is worth sending only while power is below the maze's limit. With a limit of
    // 10, power 9 asks again and power 10 does not. The reply restarts the countdown through
    // onGetAllMazesResult.
    if (base != nullptr && player->movePower < base->getIntData("move")) {
        mRequestPending = true;
        mController->onGetAllMazes();
    }
}

void LayerMaze::nextBtnAnimition(bool on) {
    if (mUi.btnNext == nullptr) return;
    // Stopping an action leaves the button wherever the bounce had taken it, so it is put back
    // before anything else. This also makes a call with false a full reset. The bounce itself
    // starts only once the event is finished.
    mUi.btnNext->stopAllActions();
    mUi.btnNext->setPosition(mUi.nextPosition);
    if (!on || !mFinished) return;
    const engine::Vec2 low = mUi.nextPosition - engine::Vec2(0, kNextBounce);
    mUi.btnNext->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(0.5f, low), engine::MoveTo::create(0.5f, mUi.nextPosition))));
}

void LayerMaze::setNotice(const std::string& text) {
    mUi.pnlTalk->setVisible(true);
    if (mUi.imgNameBg != nullptr) mUi.imgNameBg->setVisible(false);
    mUi.labTalk->setString("");
    mUi.labTalk->setColor(kNoticeColour);
    animationTalkOut(text);
}

// An empty name hides the name plate, so the text then differs from a notice only by its colour.
void LayerMaze::setTalkInfo(const std::string& name, const std::string& text) {
    mUi.pnlTalk->setVisible(true);
    if (mUi.imgNameBg != nullptr) mUi.imgNameBg->setVisible(!name.empty());
    if (!name.empty() && mUi.labName != nullptr) mUi.labName->setString(name);
    mUi.labTalk->setString("");
    mUi.labTalk->setColor(kSpeakerColour);
    animationTalkOut(text);
}

void LayerMaze::animationTalkOut(const std::string& text) {
    mTalkText = text;
    mTalkShown = 0;
    // An earlier text may still be typing under the same key. Its schedule is dropped so that the
    // new text starts from its first character with a single callback running.
    unschedule(kTypewriterKey);
    schedule([this](float dt) { callBackTalkOut(dt); }, kTypewriterStep, kTypewriterKey);
}

// The counter is in bytes and runs one past the end to mark completion. For "ab" the calls show
// "a", then "ab", then set the whole text and move the counter to 3, and the fourth call stops the
// schedule. An empty text needs two calls.
void LayerMaze::callBackTalkOut(float) {
    const int length = static_cast<int>(mTalkText.size());
    if (mTalkShown > length) {
        unschedule(kTypewriterKey);
        mTalkShown = 0;
        return;
    }
    if (mTalkShown == length) {
        ++mTalkShown;
        mUi.labTalk->setString(mTalkText);
        return;
    }
    // A whole character each step: a cut sequence would show as garbage.
    const int step = sequenceLength(static_cast<unsigned char>(mTalkText[static_cast<size_t>(mTalkShown)]));
    // Limited to the length because a text cut off inside its last character would otherwise push
    // the counter beyond the end.
    mTalkShown = std::min(mTalkShown + step, length);
    mUi.labTalk->setString(mTalkText.substr(0, static_cast<size_t>(mTalkShown)));
}

void LayerMaze::showMoveSay() {
    if (const RowData* base =
            rowOrLog(DataManager::getInstance()->searchMazeBaseById(mMazeId), "LayerMaze", DATA_MAZE_MAZE, mMazeId)) {
        setNotice(base->getStringData("moveSay"));
    }
}

// Undoes the waiting state of the request that failed, chosen by its command number. Without a
// layout only the pending flag is cleared.
void LayerMaze::onRequestFailed(int command) {
    mRequestPending = false;
    if (mUi.root == nullptr) return;
    // Nothing changed on the server: the board must not wait for what will not come.
    switch (command) {
        case MazeController::kRandomRoad:
            // Raises the board to READY but never moves it back from a later phase. The walk had
            // hidden pnlGo, so it is shown again to allow another try.
            mBoardState = std::max(mBoardState, static_cast<int>(READY));
            mUi.pnlGo->setVisible(true);
            break;
        case MazeController::kEventThingInfo:
            // Marks the event as over, since onBtnTalkNext ignores touches until mFinished is set.
            mFinished = true;
            gotoFirst();
            break;
        case MazeController::kOpenMapBox: mCardPending = false; break;
        default: break;  // the box or its panel stays and may be tapped again
    }
}

void LayerMaze::readyToWalk() {
    mBoardState = READY;
    showMoveSay();
    mUi.pnlGo->setVisible(true);
}

void LayerMaze::onBtnTalkNext(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED || !mFinished || mWalking) return;
    nextBtnAnimition(false);
    // Beyond READY an event has been shown, and the button leads back to the start. In IDLE it
    // prepares the next walk, and in READY it does nothing, because walking is started from the
    // board itself.
    if (mBoardState > READY) {
        gotoFirst();
    } else if (mBoardState == IDLE) {
        readyToWalk();
    }
}

void LayerMaze::onMainClicked(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // The first tap only shows the maze's moving text; it costs no power and starts no walk. The
    // next tap finds READY and goes on to the power check.
    if (mBoardState == IDLE) {
        nextBtnAnimition(false);
        mBoardState = READY;
        showMoveSay();
        return;
    }
    if (MainModel::getInstance()->getMainParam()->movePower > 0) {
        goAnimition();
    } else {
        showPowerLimit();
    }
}

void LayerMaze::onMapListClicked(engine::Ref*, TouchType type, int pieceId, int index) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        // The row the chip was built from, not its picture's id.
        const RowData* row =
            rowOrLog(DataManager::getInstance()->searchMazeBaotuById(pieceId), "LayerMaze", DATA_MAZ_BAOTU, pieceId);
        if (row == nullptr) return;
        // Lines the tip up with its chip: index 0 gives 400, index 2 gives 160.
        mUi.imgTips->setPositionY(kTipTop - kTipStep * static_cast<float>(index));
        mUi.imgTips->setVisible(true);
        showTipText("Lab_title", row->getStringData("tips1"));
        showTipText("Lab_intro", row->getStringData("tips2"));
        return;
    }
    if (type == TouchType::ENDED || type == TouchType::CANCELED) mUi.imgTips->setVisible(false);
}

void LayerMaze::showTipText(const char* name, const std::string& text) {
    if (auto* label = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(mUi.imgTips, name)) {
        useUiFont(label);
        label->setString(text);
    }
}

void LayerMaze::goAnimition() {
    // Hidden for the whole walk so that a second tap cannot reach the board; the mWalking test
    // also covers calls that arrive by another way.
    mUi.pnlGo->setVisible(false);
    if (mWalking) return;
    SoundUtils::playSoundEffect("xingzou");
    mWalking = true;
    mUi.imgBg->stopAllActions();
    // The previous walk ended with the picture faded out and scaled to 1.6, so both are reset
    // before it moves again.
    mUi.imgBg->setOpacity(255);
    mUi.imgBg->setScale(1.0f);
    const engine::Vec2 at = mUi.imgBg->getPosition();
    const engine::Vec2 up = at + engine::Vec2(0, 30);
    // One hop takes 0.45 seconds, and three take 1.35, the same time as the zoom they run beside.
    // A change to one needs the other changed too.
    const auto hop = [&] {
        return engine::Sequence::create(engine::MoveTo::create(0.3f, up), engine::MoveTo::create(0.15f, at));
    };
    mUi.imgBg->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(1.35f, 1.6f), engine::Sequence::create(hop(), hop(), hop())),
        engine::FadeOut::create(0.1f), engine::CallFunc::create([this] {
            // The request goes out only after the animation, so its reply cannot change the board
            // in the middle of the walk. mWalking is cleared first, which lets the talk button
            // react again once the event is finished.
            mWalking = false;
            mRequestPending = true;
            mController->onRandomRoad();
        })));
}

void LayerMaze::showPowerLimit() {
    if (LayerCommonBuy* buy = LayerCommonBuy::create(COMMON_BUY_MOVE_POWER)) addChild(buy, 10);
}

void LayerMaze::onBtnBack(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // Only a finished event is cleared from the model. An unfinished one stays stored, so that
    // init can resume it when the board is opened again.
    if (mFinished) {
        MazeModel::getInstance()->clearMazeInfo();
        MazeModel::getInstance()->clearMazEvent();
    }
    if (mPushed) {
        engine::Director::getInstance()->popScene();
    } else {
        routes::mainCity.replace();
    }
}

// Answers both the first request from init and the later ones from timeOut, so it must not assume
// a fresh board. The model has to hold the reply before this is called.
void LayerMaze::onGetAllMazesResult(const int& result) {
    mRequestPending = false;
    if (result != 1 || mUi.root == nullptr) return;
    const MazeInfoParam& maze = MazeModel::getInstance()->getMazeInfos();
    // Cards left in the list mean a box was not finished. It takes precedence over the other cases
    // and is reopened with its stored id.
    if (!maze.boxItemList.empty()) {
        updateMazeInfo();
        onOpenUnCompleteBoxResult(maze.openBoxId);
        setNotice(commonText(kTextReenter));
    } else if (mBoardState >= TALK) {
        // An event is on screen, so only the maze id and the countdown are refreshed; a welcome
        // text here would overwrite the talk.
        mMazeId = maze.id;
        startCountDown(maze.needTime);
    } else {
        setNotice(commonText(kTextWelcome));
        updateMazeInfo();
    }
    showLimitBuyItem();
}

void LayerMaze::onRandomRoadResult(const int& result) {
    mRequestPending = false;
    if (mUi.root == nullptr) return;
    mUi.pnlGo->setVisible(false);
    if (result != 1) return;
    // The countdown and the event id are both read from the model, which must already hold the
    // reply. The countdown is restarted before the event is shown.
    startCountDown(MazeModel::getInstance()->getMazeInfos().needTime);
    updateRandomInfo(MazeModel::getInstance()->getEventId());
}

