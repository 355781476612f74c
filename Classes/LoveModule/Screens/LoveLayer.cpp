/*
 * Runs one screen as a state machine: mState names the view, switchState shows and hides the
 * widgets for it, and enter and exit methods move them. Touches reach onBack and onBtnNotify,
 * which set mState before switchState and then start an exit whose closing callback enters the
 * next view. Answers to requests arrive as notices in updateSelf, which refills the view concerned
 * from the shared LoveModel. Two flags, mBackEnabled and mHeroListEnabled, hold back touches while
 * views change. Talk text is typed by a timer that, when done, asks for the next line.
 */
#include "LoveModule/Screens/LoveLayer.h"

#include "GuideModule/GuideManager.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveProAdd.h"
#include "LoveModule/Screens/LoveTreasureScene.h"
#include "LoveModule/Screens/TalkTypewriter.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerGameRules.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kHeadInfoType = 2;
constexpr int kRulesId = 1003;
// showNpcTalk adds an index that starts at 1, so the first line is row 10001.
constexpr int kNpcTalkBase = 10000;
constexpr int kTextLocked = 20296, kTextReset = 20295;

}  // namespace

LoveLayer* LoveLayer::create(bool pushed) { return engine::createInitialised(new LoveLayer(), pushed); }

// pushed is kept for leaveScreen, which pops a pushed scene and otherwise replaces it with the
// main city. The hero id stays at -1 until a grid cell is touched.
bool LoveLayer::init(bool pushed) {
    mPushed = pushed;
    if (!Layer::init()) return false;
    mCurHeroId = -1;
    initUi();
    initVipUI_1();
    initVipUI_2();
    return true;
}

void LoveLayer::initUi() {
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    mUi.root = ScreenFrame("affection screen", kLayoutFile)
                   .background("Image/Bg/img_love_bg.jpg")
                   .headBar(kHeadInfoType, [this](engine::Ref*, TouchType type) { onBack(type); })
                   .headOnRoot()
                   // The bar stands at the visible height above its holder, and this root already at
                   // the visible origin: only its x is taken back, so a phone that cuts the top cuts no bar.
                   .headAt(engine::Vec2(-origin.x, 0.0f))
                   .addTo(this);
    if (mUi.root == nullptr) return;
    // One listener serves many buttons, and onBtnNotify tells them apart by comparing the sender
    // with the bound pointers.
    const WidgetTouch notify([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    bindWidgets(mUi.root, {
                              {"Btn_help", &mUi.helpBtn, nullptr, notify},
                              {"duibai", &mUi.talkPanel},
                              {"Img_duibai", &mUi.talkBubble},
                              {"Lab_duibai", &mUi.talkLabel, useUiFont},
                              {"Btn_next", &mUi.nextBtn},
                              {"Img_name", &mUi.npcNamePlate},
                              {"npc_name", &mUi.npcName, useUiFont},
                              {"Img_name_hero", &mUi.heroNamePlate},
                              {"hero_name", &mUi.heroName, useUiFont},
                          });
    if (mUi.talkBubble != nullptr) {
        // The place given by the layout is the bubble's home. It is saved before any move, because
        // dropTalkBubble and raiseTalkBubble both reckon from it.
        mUi.talkBubblePos = mUi.talkBubble->getPosition();
        mUi.talkBubble->setVisible(true);
    }
    if (mUi.nextBtn != nullptr) mUi.nextBtn->setVisible(false);
    // The visibility lists below use panels such as mainPanel and heroPanel that are bound in
    // these calls, so the calls must come first.
    initMainView();
    initHeroView();
    initGiftView();
    initPlayView();
    initDrinkView();

    for (engine::Node* shown : std::initializer_list<engine::Node*>{mUi.talkPanel, mUi.mainPanel}) {
        if (shown != nullptr) shown->setVisible(true);
    }
    // The list type is spelled out because the pointers may be of different widget classes, and a
    // bare braced list cannot be deduced as one common base.
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{
             mUi.heroPanel, mUi.playPanel, mUi.giftPanel, mUi.drinkPanel, mUi.npcNamePlate, mUi.heroNamePlate}) {
        if (hidden != nullptr) hidden->setVisible(false);
    }
    mState = LOVE_VIEW_MAIN;
    // Besides setting the visibility, entering the main state starts the first line of talk, for
    // which the label must already be bound.
    switchState();
}

void LoveLayer::initMainView() {
    bindWidgets(mUi.root, {{"Pnl_main", &mUi.mainPanel}});
    if (mUi.mainPanel == nullptr) return;
    engine::ui::ImageView* gridBack = nullptr;
    bindWidgets(mUi.mainPanel, {
                                   {"Pnl_heroItem", &mUi.heroItemPanel},
                                   {"Img_laobanniang", &mUi.hostess},
                                   {"List_hero", &mUi.heroList},
                                   {"Img_di2", &gridBack},
                                   {"Lab_unlock", &mUi.unlockLabel, useUiFont},
                                   {"Lab_count1", &mUi.guessCountLabel, useUiFont},
                                   {"Lab_count2", &mUi.playCountLabel, useUiFont},
                               });
    if (mUi.heroItemPanel != nullptr) {
        // The home has to be read before the next line moves the panel out to the main panel's
        // right edge, from where it slides in for 0.4 s. exitMain and enterMain use the same two
        // positions.
        mUi.heroItemPanelPos = mUi.heroItemPanel->getPosition();
        mUi.heroItemPanel->setPosition(engine::Vec2(mUi.mainPanel->getContentSize().width, mUi.heroItemPanelPos.y));
        mUi.heroItemPanel->runAction(engine::EaseSineOut::create(engine::MoveTo::create(0.4f, mUi.heroItemPanelPos)));
    }
    if (mUi.hostess != nullptr) mUi.hostessPos = mUi.hostess->getPosition();
    // The bar stands 12 left of the list but hangs on the picture behind it, so it needs both
    // widgets.
    if (mUi.heroList != nullptr && gridBack != nullptr) {
        mHeroScrollBar = CustomScrollBar::create();
        mHeroScrollBar->initScrollBar(mUi.heroList->getContentSize().height);
        mHeroScrollBar->setPosition(mUi.heroList->getPosition() + engine::Vec2(-12, 0));
        gridBack->addChild(mHeroScrollBar);
        mHeroScrollBar->setScrollBarLengthPercent(1.0f);
        mHeroScrollBar->setScrollBarPercentY(0);
    }
    if (mUi.heroList != nullptr) {
        mUi.heroList->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    }
    // Hidden until addHeroList has counts from the store to put in them.
    if (mUi.guessCountLabel != nullptr) mUi.guessCountLabel->setVisible(false);
    if (mUi.playCountLabel != nullptr) mUi.playCountLabel->setVisible(false);
}

void LoveLayer::initHeroView() {
    bindWidgets(mUi.root, {{"Pnl_hero", &mUi.heroPanel}});
    if (mUi.heroPanel == nullptr) return;
    const WidgetTouch notify([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    bindWidgets(mUi.heroPanel, {
                                   {"Img_hero", &mUi.heroImg},
                                   {"Btn_gift", &mUi.giftBtn},
                                   {"Btn_play", &mUi.playBtn},
                                   {"Btn_drink", &mUi.drinkBtn},
                                   {"Pnl_favour", &mUi.favourPanel},
                                   {"Pnl_shuxing", &mUi.attributePanel},
                               });
    // Homes are recorded here, before initHero stacks the buttons on the picture and parks the
    // attribute panel at the screen's edge. enterHero brings everything back to these positions.
    if (mUi.heroImg != nullptr) mUi.heroImgPos = mUi.heroImg->getPosition();
    if (mUi.giftBtn != nullptr) mUi.giftBtnPos = mUi.giftBtn->getPosition();
    if (mUi.playBtn != nullptr) mUi.playBtnPos = mUi.playBtn->getPosition();
    if (mUi.drinkBtn != nullptr) mUi.drinkBtnPos = mUi.drinkBtn->getPosition();
    if (mUi.attributePanel == nullptr) return;
    mUi.attributePanelPos = mUi.attributePanel->getPosition();
    // These three captions are bound only to be given the font; nothing needs them afterwards, so
    // the pointers are dropped.
    engine::ui::Text* captions[3] = {};
    bindWidgets(mUi.attributePanel, {
                                        {"Lab_ATK", &mUi.atkCaption, useUiFont},
                                        {"Lab_HP", &captions[0], useUiFont},
                                        {"Lab_DEF1", &captions[1], useUiFont},
                                        {"Lab_DEF2", &captions[2], useUiFont},
                                        {"Lab_ATKAdd", &mUi.atkAdd, useUiFont},
                                        {"Lab_HPAdd", &mUi.hpAdd, useUiFont},
                                        {"Lab_DEF1Add", &mUi.def1Add, useUiFont},
                                        {"Lab_DEF2Add", &mUi.def2Add, useUiFont},
                                        {"Lab_friendship", &mUi.friendShipLabel, useUiFont},
                                        {"Btn_Add", &mUi.addBtn, nullptr, notify},
                                        {"Img_Tips", &mUi.lockTips},
                                    });
}

// Works at once and only on visibility, running actions and the main view's talk. mState must be
// set beforehand, and the movement belongs to the enter and exit methods.
void LoveLayer::switchState() {
    const auto show = [](std::initializer_list<engine::Node*> nodes, bool shown) {
        for (engine::Node* node : nodes) {
            if (node != nullptr) node->setVisible(shown);
        }
    };
    const auto stop = [](std::initializer_list<engine::Node*> nodes) {
        for (engine::Node* node : nodes) {
            if (node != nullptr) node->stopAllActions();
        }
    };
    switch (mState) {
        case LOVE_VIEW_MAIN:
            show({mUi.helpBtn, mUi.mainPanel, mUi.npcNamePlate}, true);
            show({mUi.heroNamePlate, mUi.heroPanel}, false);
            mNpcTalkIndex = 0;
            showNpcTalk();
            // An entrance still under way is cut off. The picture's sequence ends in a callback
            // that shows the buttons and lets the hero speak, which would otherwise happen over
            // the main view.
            stop({mUi.giftBtn, mUi.playBtn, mUi.drinkBtn, mUi.heroImg});
            break;
        case LOVE_VIEW_HERO:
            show({mUi.helpBtn, mUi.heroNamePlate, mUi.heroPanel}, true);
            show({mUi.npcNamePlate}, false);
            break;
        case LOVE_VIEW_PLAY:
            show({mUi.heroNamePlate, mUi.playPanel}, true);
            // Stopped before they are hidden, so that a pop-in still running cannot carry on, nor
            // its last step start the gift guide in the wrong view.
            stop({mUi.giftBtn, mUi.playBtn, mUi.drinkBtn, mUi.attributePanel});
            show({mUi.helpBtn, mUi.npcNamePlate, mUi.giftBtn, mUi.playBtn, mUi.drinkBtn, mUi.favourPanel,
                  mUi.attributePanel},
                 false);
            break;
        case LOVE_VIEW_GIFT:
            show({mUi.heroNamePlate, mUi.giftPanel}, true);
            stop({mUi.giftBtn, mUi.playBtn, mUi.drinkBtn, mUi.attributePanel});
            // Unlike the play view, this one keeps the favour panel, which setHerofavour refreshes
            // after each gift.
            show({mUi.helpBtn, mUi.npcNamePlate, mUi.giftBtn, mUi.playBtn, mUi.drinkBtn, mUi.attributePanel}, false);
            break;
        case LOVE_VIEW_DRINK:
            show({mUi.heroNamePlate, mUi.drinkPanel, mUi.drinkGame}, true);
            // The whole hero panel goes, whereas play and gift keep it and hide only some of its
            // parts.
            show({mUi.helpBtn, mUi.npcNamePlate, mUi.heroPanel}, false);
            break;
        default: break;
    }
}

// Each way back follows one order: lock the button, set the state, switch the visibility, start
// the exit. The lock keeps a second touch from starting another exit on top of the first; leaving
// from the main view needs none.
void LoveLayer::onBack(engine::ui::Widget::TouchEventType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED || !mBackEnabled) return;
    switch (mState) {
        case LOVE_VIEW_MAIN: leaveScreen(); break;
        case LOVE_VIEW_HERO:
            mBackEnabled = false;
            // Before both calls below, as switchState and exitHero choose what to do by the new
            // state.
            mState = LOVE_VIEW_MAIN;
            switchState();
            exitHero();
            break;
        case LOVE_VIEW_PLAY:
            mBackEnabled = false;
            mState = LOVE_VIEW_HERO;
            switchState();
            exitPlay();
            // The refresh picks up counts and goodwill that changed in the play view; the gift
            // view does the same.
            setHeroUpdtaInfo();
            break;
        case LOVE_VIEW_GIFT:
            mBackEnabled = false;
            mState = LOVE_VIEW_HERO;
            switchState();
            exitGift();
            setHeroUpdtaInfo();
            break;
        case LOVE_VIEW_DRINK:
            mBackEnabled = false;
            mState = LOVE_VIEW_HERO;
            switchState();
            // The way back from the drink view needs the full starting pose, not just the refresh.
            // initHero ends with setHeroUpdtaInfo, so that is not called again here.
            initHero();
            exitDrink();
            break;
        default: break;
    }
}

void LoveLayer::leaveScreen() {
    if (mPushed) {
        engine::Director::getInstance()->popScene();
    } else {
        routes::mainCity.replace();
    }
}

// Looked up anew on each call, since a pointer kept from an earlier list could be stale. It is
// null when the chosen hero is not in the store, so callers check it.
LOVE_HERO_INFO* LoveLayer::curHero() const { return LoveModel::getInstance()->getHeroByHeroId(mCurHeroId); }

// True means refused: the tip is shown, the hero says a line for locked ones, and the caller must
// do nothing more.
bool LoveLayer::refuseLocked(const LOVE_HERO_INFO& hero) {
    if (hero.loveType > 0) return false;
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kTextLocked),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
    setHeroRandSay("unlockAnswer");
    return true;
}

void LoveLayer::onBtnNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // The drink view handles its own buttons. The next line drops touches in the play and gift
    // views, which leaves help for the main and hero views and the rest for the hero view alone.
    if (mState == LOVE_VIEW_DRINK) return onDrinkButton(sender);
    if (mState != LOVE_VIEW_MAIN && mState != LOVE_VIEW_HERO) return;
    if (sender == mUi.helpBtn) {
        if (LayerGameRules* rules = LayerGameRules::create(kRulesId)) {
            addChild(rules, 1);
            ActionCreator::runCommDlgAction(rules, nullptr);
        }
        return;
    }
    if (mState != LOVE_VIEW_HERO) return;
    LOVE_HERO_INFO* hero = curHero();
    if (hero == nullptr) return;
    if (sender == mUi.giftBtn) {
        if (refuseLocked(*hero)) return;
        // Gifts open at once, so the state changes here. Play and drink are passed on to
        // askForMaps and openDrink with the state untouched.
        mState = LOVE_VIEW_GIFT;
        switchState();
        exitHero();
        initGiftList();
    } else if (sender == mUi.playBtn) {
        if (!refuseLocked(*hero)) askForMaps(*hero);
    } else if (sender == mUi.drinkBtn) {
        if (!refuseLocked(*hero)) openDrink(*hero);
    } else if (sender == mUi.addBtn && !refuseLocked(*hero)) {
        if (LoveProAdd* panel = LoveProAdd::create(mCurHeroId)) addChild(panel, 2);
    }
}

void LoveLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING) return;
    auto* list = dynamic_cast<engine::ui::ScrollView*>(sender);
    CustomScrollBar* bar = nullptr;
    // Without the null test a failed cast would equal a list that was never bound, as both are
    // null.
    if (list != nullptr && list == mUi.heroList) bar = mHeroScrollBar;
    if (list != nullptr && list == mUi.giftList) bar = mGiftScrollBar;
    if (bar == nullptr) return;
    const float range = list->getInnerContainerSize().height - list->getContentSize().height;
    // The content is no taller than the list, so there is nothing to scroll, and a range of 0
    // would divide by zero below.
    if (range <= 0) return;
    // The content's y runs from -range at the top to 0 at the bottom. For 454 of content in a list
    // of 300 the range is 154: y = -154 gives 0 percent, -77 gives 50 and 0 gives 100.
    const float t = -list->getInnerContainerPosition().y / range;
    bar->setScrollBarPercentY((1 - t) * 100);
}

void LoveLayer::onEnter() {
    Layer::onEnter();
    // The observer is set up before the list is requested, so that the answer finds someone
    // listening.
    mObservation.emplace(this);
    // An interval of 0 fires on each frame, and updateNextFram unschedules itself on its first
    // call. The hero list is thus requested once per entry, a frame after the screen came up.
    schedule([this](float dt) { updateNextFram(dt); }, 0.0f, kFirstFrameKey);
}

void LoveLayer::onExit() {
    // The observer goes first, so that no notice can start work on a screen being taken down. The
    // typing and first-frame timers are stopped by the keys they were scheduled with.
    mObservation.reset();
    engine::ui::LayoutReader::destroyInstance();
    unschedule(kTypingKey);
    unschedule(kFirstFrameKey);
    stopGiftTimers();
    Layer::onExit();
}

void LoveLayer::updateNextFram(float) {
    unschedule(kFirstFrameKey);
    LoveController::getHeroListInfo();
}

// param is an ObserverParam whose id selects the case. Notices can come in whatever view is open,
// so cases that suit only one view test mState themselves.
void LoveLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case LOVE_EVENT_HERO_LIST:
            // Has to precede addHeroList, which clears the flag.
            if (mFirstHeroList) GuideManager::getInstance()->startGuide(10022);
            sortGifts();
            addHeroList();
            // The chosen hero left the store's list: its view has nothing left to show.
            if (mState == LOVE_VIEW_HERO && curHero() == nullptr && mBackEnabled) {
                // The same steps as going back from the hero view by touch. The mBackEnabled test
                // above skips them when a change of view is already running.
                mBackEnabled = false;
                mState = LOVE_VIEW_MAIN;
                switchState();
                exitHero();
            }
            break;
        case LOVE_EVENT_SEND_GIFT:
            // The gift list and the favour panel are brought up to date first, so they already
            // show the new state when showPopReward runs.
            updataGiftListItemById();
            setHerofavour();
            setAddlove();
            showPopReward();
            break;
        case LOVE_EVENT_BUY_GIFT: onGiftBought(); break;
        case LOVE_EVENT_FINGER_GUESS: setFingerGuseeInfo(LoveModel::getInstance()->getFingerOutCome()); break;
        case LOVE_EVENT_GUESS_COUNT_INFO: onGuessCountInfo(); break;
        case LOVE_EVENT_BUY_GUESS_COUNT: setFingerGuseePanelInfo(); break;
        case LOVE_EVENT_CHANGE_GUESS: onChangeGuess(); break;
        case LOVE_EVENT_GUESS_PRIZE: onGuessPrize(); break;
        case LoveController::kCommandRefused: {
            // A refused guess or change would leave the hands and the change button dead.
            const int command = notice->data != nullptr ? *static_cast<const int*>(notice->data) : 0;
            if (mState == LOVE_VIEW_DRINK &&
                (command == LoveController::kFingerGuess || command == LoveController::kChangeGuess))
                backToHands();
            break;
        }
        case LOVE_EVENT_PLAY_MAP: onPlayMaps(); break;
        case LOVE_EVENT_CHOOSE_MAP:
            // Pushed rather than replaced, so this screen stays underneath to return to. When no
            // board could be made, nothing changes.
            if (LoveTreasureScene* board = LoveTreasureScene::create(mChosenMapIndex, mCurHeroId))
                engine::Director::getInstance()->pushScene(board);
            break;
        case LOVE_EVENT_ADD_ATTRIBUTE: initHeroAttribute(); break;
        case LOVE_EVENT_RESET_ATTRIBUTE:
            initHeroAttribute();
            CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kTextReset),
                                 "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
            break;
        default: break;
    }
}

// Types the next line of the main view's talk, rows 10001 up to 10000 + kNpcTalks, and does
// nothing after the last. The chain goes on only through callBackTalkOut, so a missing row ends
// it: no typing starts, and nothing asks for the next line.
void LoveLayer::showNpcTalk() {
    if (++mNpcTalkIndex > kNpcTalks) return;
    const RowData* talk = DataManager::getInstance()->searchLoveTalkById(kNpcTalkBase + mNpcTalkIndex);
    if (talk == nullptr) {
        logMissingRow("affection screen", DATA_LOVE_TALK, kNpcTalkBase + mNpcTalkIndex);
        return;
    }
    animationTalkOut(talk->getStringData("answer"), true);
}

void LoveLayer::animationTalkOut(std::string text, bool) {
    mTalkText = std::move(text);
    mTalkPos = 0;
    // A line still being typed is dropped in favour of the new one. The timer is removed first, so
    // the new text starts with a fresh 0.03 s step.
    unschedule(kTypingKey);
    schedule([this](float dt) { callBackTalkOut(dt); }, 0.03f, kTypingKey);
}

void LoveLayer::callBackTalkOut(float) {
    const int n = static_cast<int>(mTalkText.size());
    // The end is a position beyond n, not n itself, so the tick that shows the whole text is
    // followed by one more that stops the timer. The min below clips a position that has gone past
    // the end.
    if (mTalkPos > n) {
        unschedule(kTypingKey);
        mTalkPos = 0;
        if (mUi.npcName != nullptr) {
            // The pause sits on the name label as an action, and clearing earlier ones leaves just
            // one pending call. Lines spoken by a hero end here too; showNpcTalk then returns at
            // once, because setHeroUpdtaInfo moved the index to its limit.
            mUi.npcName->stopAllActions();
            mUi.npcName->runAction(engine::Sequence::create(engine::DelayTime::create(5.0f),
                                                            engine::CallFunc::create([this] { showNpcTalk(); })));
        }
        return;
    }
    mTalkPos = nextTypedLength(mTalkText, mTalkPos);
    if (mUi.talkLabel != nullptr) mUi.talkLabel->setString(mTalkText.substr(0, std::min(mTalkPos, n)));
}

// The slides take 0.2 s, as long as the bubble's drop, so done hides the main panel when its
// pieces have arrived outside.
void LoveLayer::exitMain() {
    const auto slide = [](engine::Node* node, const engine::Vec2& to) {
        if (node != nullptr) node->runAction(engine::MoveTo::create(0.2f, to));
    };
    if (mUi.heroItemPanel != nullptr && mUi.mainPanel != nullptr)
        slide(mUi.heroItemPanel, engine::Vec2(mUi.mainPanel->getContentSize().width, mUi.heroItemPanelPos.y));
    // Half its own width to the left of zero, which takes a picture anchored at its centre just
    // out of sight.
    if (mUi.hostess != nullptr)
        slide(mUi.hostess, engine::Vec2(-mUi.hostess->getContentSize().width / 2, mUi.hostessPos.y));
    const auto done = [this] {
        if (mUi.mainPanel != nullptr) mUi.mainPanel->setVisible(false);
        enterHero(true);
        // Ends the lock set by onBtnVisitFriend; from here on the grid accepts a choice again.
        mHeroListEnabled = true;
    };
    dropTalkBubble(done);
}

// The x at which a node anchored at its centre is just out of view: origin 0, width 1000 and a
// node 200 wide give 1100. The node must not be null.
float LoveLayer::offRightEdge(const engine::Node* node) {
    engine::Director* director = engine::Director::getInstance();
    return director->getVisibleOrigin().x + director->getVisibleSize().width + node->getContentSize().width / 2;
}

// Callers hang their next step on done, so a layout without a bubble runs it at once instead of
// leaving the change of view stuck. The target lies half the bubble's height below zero.
void LoveLayer::dropTalkBubble(const std::function<void()>& done) {
    if (mUi.talkBubble == nullptr) return done();
    mUi.talkBubble->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2f, engine::Vec2(mUi.talkBubblePos.x, -mUi.talkBubble->getContentSize().height / 2)),
        engine::CallFunc::create(done)));
}

void LoveLayer::raiseTalkBubble() {
    if (mUi.talkBubble != nullptr) mUi.talkBubble->runAction(engine::MoveTo::create(0.4f, mUi.talkBubblePos));
}

// Reverses exitMain's slides, taking twice as long. It does not show the main panel, which
// switchState has already done for the main state.
void LoveLayer::enterMain() {
    if (mUi.heroItemPanel != nullptr) mUi.heroItemPanel->runAction(engine::MoveTo::create(0.4f, mUi.heroItemPanelPos));
    if (mUi.hostess != nullptr) mUi.hostess->runAction(engine::MoveTo::create(0.4f, mUi.hostessPos));
    raiseTalkBubble();
}
