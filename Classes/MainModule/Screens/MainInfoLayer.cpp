/*
 * Shows the player's figures over the city, opens the features behind its buttons and pops the
 * windows that are due on arrival. init binds the widgets, asks for stores that are not loaded and
 * sets the first state of dots and buttons; the replies come back through updateSelf, which
 * redraws what depends on the sender. Taps go through onBtnClick to jumpToScene one frame later.
 * The activity strip is kept in mActivityNodes and mActivitySlots, and changes to it pass through
 * setActivityButtonVisible. Flags in CLocalData and UserDefault keep windows from popping again.
 */
#include "MainModule/Screens/MainInfoLayer.h"

#include "BossModule/BossActStateListener.h"
#include "ChatModule/ChatController.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "FormationModule/FormationParams.h"
#include "FriendModule/FriendController.h"
#include "FriendModule/FriendModel.h"
#include "GiftMall/GiftMallController.h"
#include "GiftMall/GiftMallModel.h"
#include "GoldActivity/GoldActivityController.h"
#include "GoldActivity/GoldActivityModel.h"
#include "GroupModule/MyGroupController.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "LevelUp/LevelUpModel.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "Mail/MailController.h"
#include "Mail/MailModel.h"
#include "MainModule/MainModel.h"
#include "MainTask/MainTaskModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "Navigation/Routes.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "Sign/LayerSignController.h"
#include "Sign/LayerSignModel.h"
#include "StarsCamp/StarsCampController.h"
#include "UpgradeModule/UpgradeController.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"
#include "VipModule/VipController.h"
#include "VipModule/VipModel.h"
#include "VipModule/VipTypes.h"
#include "Widget/ActionCreator.h"
#include "Widget/AniButton.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <string>

namespace {

// The percentages between which the experience bar's picture visibly moves: 13 looks empty and 66
// looks full.
constexpr float kExpEmpty = 13.0f;
constexpr float kExpFull = 66.0f;

// The features a button opens only once the main hero's level allows.
struct Gate {
    MAIN_BTN_TAG tag;
    FUNCTION_TYPE type;
};
// Tested at the top of jumpToScene. A tag without a row opens with no level test there, so a newly
// gated button needs one.
constexpr Gate kGates[] = {
    {MAIN_BTN_STARS_SU, FUNC_STARS_SU},
    {MAIN_BTN_TASK, FUNC_MAIN_TASK},
    {MAIN_BTN_TACTICS, FUNC_TACTICS},
    {MAIN_BTN_ARTIFACT, FUNC_ARTIFACT},
    {MAIN_BTN_STAR_CAMP, FUNC_STARS_CAMP},
    {MAIN_BTN_WORLD_BOSS, FUNC_WORLD_BOSS},
    {MAIN_BTN_ROB, FUNC_ROB},
    {MAIN_BTN_MAZE, FUNC_MAZE},
    {MAIN_BTN_RANK, FUNC_RANK_TOP},
};

// The buttons of the layout and their destinations; a name may appear under two tags' widgets.
struct Bound {
    const char* name;
    MAIN_BTN_TAG tag;
};
// The currency and stamina bars are pictures, yet they serve as buttons. Two widgets lead to the
// friends, and openFriends and setFriendFlag therefore treat both. A name the layout lacks is
// skipped by bindButtons.
constexpr Bound kButtons[] = {
    {"btn_vip", MAIN_BTN_VIP},
    {"btn_playerInfo", MAIN_BTN_PLAYER_INFO},
    {"btn_zhenxing", MAIN_BTN_FORMATION},
    {"btn_beibao", MAIN_BTN_BAG},
    {"btn_yingxiong", MAIN_BTN_HERO},
    {"btn_renwu", MAIN_BTN_TASK},
    {"btn_paihang", MAIN_BTN_RANK},
    {"btn_duiwu", MAIN_BTN_TEAM_PANEL},
    {"Button_zhenfa", MAIN_BTN_TACTICS},
    {"Button_shenqi", MAIN_BTN_ARTIFACT},
    {"Button_xingpan", MAIN_BTN_STAR_CAMP},
    {"Button_haoyou", MAIN_BTN_FRIEND},
    {"btn_qiandao", MAIN_BTN_SIGN},
    {"btn_youjian", MAIN_BTN_MAIL},
    {"btn_haoyou", MAIN_BTN_FRIEND},
    {"btn_shezhi", MAIN_BTN_SETTINGS},
    {"btn_liaotian", MAIN_BTN_CHAT},
    {"img_tili_tiao", MAIN_BTN_BUY_POWER},
    {"img_jinli_tiao", MAIN_BTN_BUY_ENERGY},
    {"img_jinbi_tiao", MAIN_BTN_RECHARGE},
    {"img_yinbi_tiao", MAIN_BTN_BUY_COIN},
};

// Hangs the window on the running scene instead of on this layer. A null window is ignored, so a
// route that makes none can be passed in directly.
void addOverScene(engine::Node* window) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (window && running) running->addChild(window);
}

// The first-recharge states that show the button with its dot off and on; 6 hides it.
constexpr int kFirstRechargeDone = 6;

const engine::Color3B kMysteryTimeColor(216, 255, 97);
const engine::Color3B kMysteryStrokeColor(12, 80, 26);
constexpr float kStrokeWidth = 2.0f;
// The mystery shop's notifications: its countdown ticked, its time ran out.
constexpr int kMysteryTick = 3;
// Comes with a list of flags as its data; updateSelf hides the shop button when the first one is
// true.
constexpr int kMysteryEnded = 10089;

// Accepts a null root and returns null for a missing widget, so lookups can be nested without a
// test at every step.
engine::ui::Widget* search(engine::ui::Widget* root, const char* name) {
    return root ? engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(root, name) : nullptr;
}

// Looks at direct children and does nothing for a null parent or an absent child. The dot setters
// below rely on that when a layout has no such button.
void setChildVisible(engine::Node* parent, const char* name, bool visible) {
    if (!parent) return;
    if (engine::Node* child = parent->getChildByName(name)) child->setVisible(visible);
}

// The slot holds either the boss animation or the next-feature one. Both names are cleared, so
// switching between them leaves no animation behind.
void removeSlotAnimations(engine::Node* slot) {
    for (const char* name : {"Active_Ani", "Func_Ani"}) {
        if (engine::Node* old = slot->getChildByName(name)) {
            old->stopAllActions();
            old->removeFromParent();
        }
    }
}

// Puts the level straight before a text from the common table, so for level 30 the string begins
// with "30".
std::string opensAtText(int level) {
    return std::to_string(level) + DataManager::getInstance()->searchCommonTexdtById(MainInfoLayer::kOpensAtText);
}

// Sound and action both come on release, and the action runs at once. onBtnClick differs: it
// sounds on press and waits a frame before it acts.
void onRelease(engine::ui::Widget* button, std::function<void()> action) {
    button->addTouchEventListener([action](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED) return;
        SoundUtils::playSoundEffect("dianji");
        action();
    });
}

}  // namespace

MainInfoLayer::MainInfoLayer() : mObservation(this) {
    // The world boss and guild pushes must reach the player record whichever screen is open.
    BossActStateListener::getInstance();
    MyGroupController::getInstance();
}

MainInfoLayer::~MainInfoLayer() {
    // Chat lines are saved when the display goes away. existingInstance avoids creating the model
    // during shutdown just to save nothing.
    if (FriendModel* friends = FriendModel::existingInstance()) friends->saveLocalChatMessage();
}

MainInfoLayer* MainInfoLayer::create() {
    MainInfoLayer* layer = new MainInfoLayer();
    // An object whose init failed is not in the autorelease pool yet, so it has to be deleted by
    // hand.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MainInfoLayer::init() {
    if (!Layer::init()) return false;
    mUi.root = ScreenFrame("MainInfoLayer", kLayoutFile).addTo(this);
    if (!mUi.root) return false;
    // The display lies over the panorama, and a touchable root of screen size could take the
    // touches meant for the buildings below.
    mUi.root->setTouchEnabled(false);

    const std::string font = SystemUtils::getFontFileName();
    // Holds its own copy of the font name and is applied to the text widgets listed with it below.
    auto useFont = [font](engine::ui::Text* text) { text->setFontName(font); };
    engine::ui::Layout* clip = nullptr;
    bindWidgets(mUi.root, {
                              {"bg_juese", &mUi.bgJuese},
                              {"atl_dengji", &mUi.atlDengji},
                              {"btn_vip", &mUi.btnVip},
                              {"lab_nicheng", &mUi.labNicheng, useFont},
                              {"btn_playerInfo", &mUi.btnPlayerInfo},
                              {"lab_zhandouli", &mUi.labZhandouli, useFont},
                              {"lab_tili2", &mUi.labTili, useFont},
                              {"lab_jinli2", &mUi.labJinli, useFont},
                              {"lab_yinbi2", &mUi.labYinbi, useFont},
                              {"lab_jinbi2", &mUi.labJinbi, useFont},
                              {"img_youce", &mUi.imgYouce},
                              {"Panel_clip", &clip},
                              {"Panel_Move", &mUi.panelMove},
                          });
    // The layout's positions are noted before onEnter moves the panels. They are the resting
    // places for this and later entries, so they must not be read again after an animation has
    // begun.
    if (mUi.bgJuese) mUi.bgJuesePosition = mUi.bgJuese->getPosition();
    if (mUi.imgYouce) mUi.imgYoucePosition = mUi.imgYouce->getPosition();
    if (mUi.panelMove) mUi.panelMovePosition = mUi.panelMove->getPosition();
    bindButtons();
    // The three stores below follow one pattern: a loaded one sets its dot now, an unloaded one is
    // asked for, and its reply sets the dot through updateSelf.
    if (FriendModel::getInstance()->getIsLoad()) {
        setFriendFlag(false);
    } else {
        FriendController::onRequestFriendList();
    }
    if (MailModel::getInstance()->isLoaded()) {
        setMailFlag();
    } else {
        MailController::onGetMails();
    }
    if (LayerSignModel::getInstance()->getIsLoad()) {
        setSignFlag();
    } else {
        LayerSignController::sendGetSignList();
    }

    // The layout carries the default portrait; a main hero with a non-zero sexTyp gets the female
    // one.
    HeroParam* hero = HeroModel::getInstance()->getMainHero();
    if (hero && hero->sexTyp != 0 && mUi.btnPlayerInfo)
        mUi.btnPlayerInfo->loadTextures(kFemalePortrait, kFemalePortrait, "");

    if (mUi.bgJuese) {
        // Must exist before setUserInfo further down, which sets its percentage. The midpoint and
        // the change rate make it grow sideways from the left edge.
        mUi.expBar = engine::ProgressTimer::create(engine::Sprite::create(kExpBarFile));
        mUi.expBar->setType(engine::ProgressTimer::Type::BAR);
        mUi.expBar->setMidpoint(engine::Vec2(0, 1));
        mUi.expBar->setBarChangeRate(engine::Vec2(1, 0));
        // The layout's own bar picture serves as a position mark for the timer; without it the
        // timer stays at its default position.
        if (engine::Node* placeholder =
                engine::ui::Helper::seekChildByName<engine::ui::Widget>(mUi.bgJuese, "img_jingyantiao"))
            mUi.expBar->setPosition(placeholder->getPosition());
        mUi.bgJuese->addChild(mUi.expBar);
    }
    if (clip) clip->setClippingEnabled(true);
    placeMessageBubble();

    // Stays hidden until showFuncOpenTips fills it. As a child of this layer, it lives as long as
    // the layer does.
    mUi.tipPanel = ScreenFrame::load("MainInfoLayer", kTipLayoutFile);
    if (mUi.tipPanel) {
        mUi.tipPanel->setVisible(false);
        addChild(mUi.tipPanel);
    }
    // Empties the layout's sample text, so nothing stands there until setFuncState chooses a text.
    if (engine::ui::Text* open = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(mUi.root, "Lab_open")) {
        open->setFontName(font);
        open->setString("");
    }
    // These three must be bound before setFuncState below, which fills the slot for the next
    // feature or the world boss.
    bindWidgets(mUi.root, {
                              {"Img_newFunc", &mUi.imgNewFunc},
                              {"Btn_newFunc", &mUi.btnNewFunc},
                              {"Lab_open", &mUi.labOpen},
                          });
    // The dots saved from an earlier notice come first. allActivityButton then finds the strip's
    // buttons, and the setters after it read the stores as they are now.
    showNewStarCampDots();
    allActivityButton();
    setUserInfo();
    setHeroAdvFlag();
    setTaskFlag();
    setFuncState();
    addChatMsgItem();
    GiftMallController::getGiftPopList();
    return true;
}

// The private-message bubble waits, hidden and untouchable, beside the chat button.
void MainInfoLayer::placeMessageBubble() {
    // init calls this once. The text is moved relative to its layout position, so a second call
    // would lower it again.
    bindWidgets(mUi.root, {
                              {"img_di", &mUi.imgDi},
                              {"lab_xiaoxi", &mUi.labXiaoxi},
                          });
    engine::ui::ImageView* bubble = mUi.imgDi;
    engine::ui::Text* text = mUi.labXiaoxi;
    auto* chat = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "btn_liaotian");
    if (text) {
        text->setFontName(SystemUtils::getFontFileName());
        text->setPosition(text->getPosition() + engine::Vec2(0, kBubbleTextDrop));
        text->setFontSize(kBubbleFontSize);
        text->setTouchEnabled(false);
    }
    // Without a bubble the text is still prepared, but setChatFlag needs both widgets before it
    // shows a message.
    if (!bubble) return;
    // Placed relative to the chat button, so the bubble follows if the layout moves that button.
    if (chat) bubble->setPosition(chat->getPosition() + engine::Vec2(kBubbleOffset, 0));
    bubble->setVisible(false);
    bubble->setTouchEnabled(false);
}

void MainInfoLayer::showNewStarCampDots() {
    // A stored 0, or no entry at all, means there is no new star camp to point out.
    if (engine::UserDefault::getInstance()->getIntegerForKey(kNewStarCampKey, 0) == 0) return;
    auto* team = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "btn_duiwu");
    auto* camp = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Button_xingpan");
    engine::Node* teamDot = team ? team->getChildByName("dian") : nullptr;
    engine::Node* campDot = camp ? camp->getChildByName("dian") : nullptr;
    // The team button's dot leads to the camp button inside the sliding panel, so the two are lit
    // together or not at all.
    if (!teamDot || !campDot) return;
    teamDot->setVisible(true);
    campDot->setVisible(true);
}

void MainInfoLayer::bindButtons() {
    for (const Bound& bound : kButtons) {
        auto* button = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, bound.name);
        if (!button) continue;
        const MAIN_BTN_TAG tag = bound.tag;
        // Needed for the pictures among the widgets, which do not take touches by default.
        button->setTouchEnabled(true);
        button->addTouchEventListener([this, tag](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClick(sender, type, tag);
        });
    }
}

void MainInfoLayer::onEnter() {
    Layer::onEnter();
    if (mUi.bgJuese) {
        // The role panel starts displaced by kPanelEnterHeight and eases back to its resting
        // place. It starts from the stored position, so repeated entries do not add up.
        mUi.bgJuese->setPosition(mUi.bgJuesePosition + engine::Vec2(0, kPanelEnterHeight));
        mUi.bgJuese->runAction(
            engine::EaseSineOut::create(engine::MoveTo::create(kPanelEnterSeconds, mUi.bgJuesePosition)));
    }
    // Only buttons now on show get the entrance animation. Their state was settled in
    // allActivityButton or by a later notification.
    for (const SHOWE_ACT_NODE& node : mActivityNodes) {
        if (node.visible) ActionCreator::runCommBtnAction(node.button, [] {});
    }
    // The team panel begins each entry closed and ready, one panel width along x, which is also
    // where slidePanel parks it. Resetting the flags matters if the layer left in the middle of a
    // slide.
    mPanelOpen = false;
    mPanelIdle = true;
    if (mUi.panelMove)
        mUi.panelMove->setPosition(engine::Vec2(mUi.panelMove->getContentSize().width, mUi.panelMovePosition.y));
    // Heroes or VIP boxes may have changed while another scene was open, so these two dots are
    // worked out again.
    setHeroAdvFlag();
    setVipFlag();
    callNextFrame("setFuncState", &MainInfoLayer::setFuncState);
    // Each window check has its own key, so they do not displace one another, and each decides for
    // itself whether its window is due.
    callNextFrame("showFirstRechargeWindow", &MainInfoLayer::showFirstRechargeWindow);
    callNextFrame("setSignWindow", &MainInfoLayer::setSignWindow);
    callNextFrame("setGiftMainPopWindow", &MainInfoLayer::setGiftMainPopWindow);
    callNextFrame("setGiftOnlinePopWindow", &MainInfoLayer::setGiftOnlinePopWindow);
}

// Runs the member function once on the next frame. The name forms the key, so several requests for
// one operation within a frame lead to one run; name and operation must therefore be used as a
// fixed pair.
void MainInfoLayer::callNextFrame(const char* name, void (MainInfoLayer::*operation)()) {
    const std::string key = std::string("MainInfoLayer::") + name;
    scheduleOnce(
        [this, key, operation](float) {
            unschedule(key);
            (this->*operation)();
        },
        0.0f, key);
}

void MainInfoLayer::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type, MAIN_BTN_TAG tag) {
    // The press gives the sound and the release the action. Moves and cancelled touches do nothing
    // here.
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (type == engine::ui::Widget::TouchEventType::ENDED) {
        // A second release in the same frame finds the key pending and leaves it.
        scheduleOnce(
            [this, tag](float) {
                unschedule(kClickKey);
                jumpToScene(tag);
            },
            0.0f, kClickKey);
    }
}

// Opens what a tag stands for. Most targets replace the scene, the VIP pages are pushed on top of
// it, and windows are added to the running scene or to this layer.
void MainInfoLayer::jumpToScene(MAIN_BTN_TAG tag) {
    for (const Gate& gate : kGates) {
        // The level test comes before the switch, so a closed feature leaves the city as it is.
        if (gate.tag == tag && !GuideManager::getInstance()->isFunctionOpen(gate.type, true)) return;
    }
    switch (tag) {
        case MAIN_BTN_FORMATION: routes::formationScene.replace(FORMATION_MODE_NORMAL); break;
        case MAIN_BTN_BAG: routes::bagScene.replace(); break;
        case MAIN_BTN_HERO: routes::heroList.replace(); break;
        case MAIN_BTN_STARS_SU: routes::starsSuScene.replace(false); break;
        case MAIN_BTN_STAR_CAMP: routes::starsCampScene.replace(); break;
        case MAIN_BTN_TASK: addOverScene(routes::mainTask.make()); break;
        case MAIN_BTN_TEAM_PANEL: slidePanel(); break;
        case MAIN_BTN_WORLD_BOSS: routes::bossScene.replace(); break;
        case MAIN_BTN_SIGN:
            // Without a hero to show there is no sign window; setSignWindow applies the same test
            // before it pops the window by itself.
            if (LayerSignModel::getInstance()->getShowHeroId() > 0) addOverScene(routes::signWindow.make());
            break;
        case MAIN_BTN_VIP: routes::vipScene.push(Panel_Type_Vip, -1); break;
        case MAIN_BTN_FIRST_RECHARGE: addOverScene(routes::firstRecharge.make()); break;
        case MAIN_BTN_OPERATE_ACT:
            routes::operateActScene.replace();
            // setOperateFlag tests this flag for the dot on the welfare button.
            CLocalData::getInstance()->setIntegerForKeyValue(kWelfareSeenFlag, 1);
            break;
        case MAIN_BTN_SHOP: routes::shopScene.replace(0, false); break;
        case MAIN_BTN_MYSTERY_SHOP: routes::mysteryShopScene.replace(10); break;
        case MAIN_BTN_SETTINGS:
            // Settings, chat and mailbox are children of this layer at kWindowZOrder, so they go
            // away with it.
            if (engine::Node* settings = routes::playerSettings.make()) addChild(settings, kWindowZOrder);
            break;
        case MAIN_BTN_CHAT: openChat(); break;
        case MAIN_BTN_MAIL:
            if (engine::Node* mailbox = routes::mailbox.make()) addChild(mailbox, kWindowZOrder);
            break;
        case MAIN_BTN_FRIEND: openFriends(); break;
        case MAIN_BTN_ROB: routes::robScene.replace(false); break;
        case MAIN_BTN_TACTICS: routes::tacticsScene.replace(false); break;
        case MAIN_BTN_MAZE: routes::mazeScene.replace(false); break;
        case MAIN_BTN_PLAYER_INFO: addOverScene(routes::playerInfo.make()); break;
        case MAIN_BTN_RANK: routes::rankTopScene.replace(false); break;
        case MAIN_BTN_RECHARGE: routes::vipScene.push(Panel_Type_Recharge, -1); break;
        case MAIN_BTN_BUY_COIN: addOverScene(LayerCommonBuy::create(COMMON_BUY_COIN)); break;
        case MAIN_BTN_BUY_POWER: addOverScene(LayerCommonBuy::create(COMMON_BUY_POWER)); break;
        case MAIN_BTN_BUY_ENERGY: addOverScene(LayerCommonBuy::create(COMMON_BUY_ENERGY)); break;
        case MAIN_BTN_ARTIFACT: routes::artifactScene.replace(); break;
        case MAIN_BTN_GIFT_MALL: routes::giftMallScene.replace(); break;
        case MAIN_BTN_GOLD_ACTIVITY: routes::goldActivityScene.replace(); break;
        case MAIN_BTN_NEW_AREA_ACT: routes::newAreaActivityScene.replace(); break;
        case MAIN_BTN_LIMIT_TIME_HERO: routes::limitTimeHeroScene.replace(); break;
        default: break;
    }
}

// On the private channel with the sender of an unread private line, else on the world channel.
void MainInfoLayer::openChat() {
    FriendModel* friends = FriendModel::getInstance();
    engine::Node* chat = nullptr;
    if (friends->getHavePrivateChatMessagesNotRead()) {
        // The sender is read while the message still counts as unread; marking the messages read
        // comes last.
        const CHAT_CONTENT& message = friends->getPopPrivateMessage();
        chat = routes::chatWindow.make(CHAT_TYPE_PRIVATE, message.userId, message.strName);
    } else {
        chat = routes::chatWindow.make(CHAT_TYPE_WORLD, 0, "");
    }
    // If no window could be made, the dot and the unread state stay, so the message is not lost
    // from the player's view.
    if (!chat) return;
    addChild(chat, kWindowZOrder);
    setChildVisible(search(mUi.root, "btn_liaotian"), "Img_redDot", false);
    friends->setPrivateMessageIsRead();
}

// The window shows the requests and the news, so both friend dots go.
void MainInfoLayer::openFriends() {
    addOverScene(routes::friendWindow.make());
    engine::ui::Widget* button = search(mUi.root, "btn_haoyou");
    // Without the main button's dot neither dot is touched. Button_haoyou is the second friend
    // button, listed apart in kButtons.
    if (!button || !button->getChildByName("Img_redDot")) return;
    setChildVisible(button, "Img_redDot", false);
    setChildVisible(search(mUi.root, "Button_haoyou"), "dian", false);
}

// Toggles the team panel between x = 0, open, and its own width, closed. Taps during the movement
// are ignored.
void MainInfoLayer::slidePanel() {
    if (!mPanelIdle || !mUi.panelMove) return;
    // Cleared before the action starts and set again by its last step, so two slides cannot run on
    // the panel at the same time.
    mPanelIdle = false;
    const bool opening = !mPanelOpen;
    const engine::Vec2 target(opening ? 0.0f : mUi.panelMove->getContentSize().width, mUi.panelMovePosition.y);
    mUi.panelMove->runAction(
        engine::Sequence::create({engine::EaseSineIn::create(engine::MoveTo::create(kSlideSeconds, target)),
                                  engine::CallFunc::create([this, opening] {
                                      // The open state changes at the end of the slide; opening
                                      // was worked out from the state before it.
                                      mPanelOpen = opening;
                                      mPanelIdle = true;
                                  })}));
}

// Maps experience onto the visible part of the bar. With 50 of 100 the result is 13 + 53 * 0.5 =
// 39.5; 0 gives 13 and a full level 66.
float MainInfoLayer::experiencePercent(int exp, int required) {
    // No requirement, or a negative one, shows a full bar and avoids dividing by zero.
    if (required <= 0) return kExpFull;
    return kExpEmpty + (kExpFull - kExpEmpty) * static_cast<float>(exp) / static_cast<float>(required);
}

// Redraws the figures from the hero and player stores. It asks for nothing and changes no store,
// so updateSelf can call it for almost any sender.
void MainInfoLayer::setUserInfo() {
    // Without a main hero, level, name, fighting strength and bar keep what they showed, while the
    // currencies below are still updated.
    if (HeroParam* hero = HeroModel::getInstance()->getMainHero()) {
        if (mUi.atlDengji) mUi.atlDengji->setString(std::to_string(hero->level));
        if (mUi.labNicheng) mUi.labNicheng->setString(hero->getRealName());
        if (mUi.labZhandouli) mUi.labZhandouli->setString(std::to_string(HeroModel::getInstance()->getTotalFighting()));
        if (mUi.expBar)
            mUi.expBar->setPercentage(experiencePercent(
                hero->exp, DataManager::getInstance()->searchHeroExpRequired(hero->level, "MainInfoLayer")));
    }
    const MainParam* player = MainModel::getInstance()->getMainParam();
    if (!player) return;
    if (mUi.labJinbi) mUi.labJinbi->setString(StringFormat::formatNumber(player->gold, true));
    if (mUi.labYinbi) mUi.labYinbi->setString(StringFormat::formatNumber(player->coin, true));
    // Shown as current over maximum, such as "45/100"; a current value above the maximum is shown
    // as it is.
    if (mUi.labTili) mUi.labTili->setString(std::to_string(player->power) + "/" + std::to_string(player->maxPower));
    if (mUi.labJinli) mUi.labJinli->setString(std::to_string(player->energy) + "/" + std::to_string(player->maxEnergy));
    // The VIP level picks the picture by name, so level 3 loads btn_VIP3.png; a new level needs
    // its picture.
    if (mUi.btnVip) mUi.btnVip->loadTextureNormal("Image/Icon/vip/btn_VIP" + std::to_string(player->vipLevel) + ".png");
}

// Chooses by sender first and by id second, because ids are numbered by each sender and the same
// number can mean different things.
void MainInfoLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    // A call without details leaves the source null and the id at -1, which ends in the last
    // branch and refreshes the figures and the slot.
    const Observable* source = change ? change->source : nullptr;
    const int id = change ? change->id : -1;
    if (source == LayerSignModel::getInstance()) {
        setUserInfo();
        setSignFlag();
        if (id == SIGN_EVENT_GET) setHeroAdvFlag();
        // The sign data may arrive after onEnter's check has already found no hero to show, so the
        // window gets another chance while it has not been shown.
        if (!CLocalData::getInstance()->getBoolForKeyValue(kSignShownFlag, false))
            callNextFrame("setSignWindow", &MainInfoLayer::setSignWindow);
        callNextFrame("showActivityWindow", &MainInfoLayer::showActivityWindow);
    } else if (source == ChatController::getInstance()) {
        setChatFlag();
    } else if (source == FriendModel::getInstance()) {
        setUserInfo();
        // The first friend notification with the mark set looks at the waiting requests. Clearing
        // the mark sends the later ones to the stored flags instead.
        setFriendFlag(mApplyCheckPending);
        mApplyCheckPending = false;
    } else if (source == MailModel::getInstance()) {
        setUserInfo();
        setFuncState();
        setMailFlag();
    } else if (source == HeroModel::getInstance()) {
        setUserInfo();
        setOperateFlag();
    } else if (source == NewAreaActivityModel::getInstance()) {
        setUserInfo();
        // The button follows the activity's state first, then its dot is set from the rewards that
        // can be taken.
        setActivityButtonVisible(mUi.btnKuanghuan, NewAreaActivityModel::getInstance()->getActStates());
        setActivityFlag();
    } else if (source == OperateActModel::getInstance()) {
        setUserInfo();
        if (id == OPRATEACT_EVENT_ACT_INFO) setOperateFlag();
        // The activity details are asked for once the supplement table is in, and their arrival
        // then sets the dot through the line above.
        if (id == OPRATEACT_EVENT_SUPPLEMENT_TABLE) OperateActController::getOprateActInfo();
    } else if (source == LimitTimeHeroModel::getInstance()) {
        // The none event hides the button and the running event shows it. The dot waits for the
        // main info, which showLimitTimeHero asks for.
        if (id == LIMIT_HERO_EVENT_NONE) showLimitTimeHero(false);
        if (id == LIMIT_HERO_EVENT_RUNNING) showLimitTimeHero(true);
        if (id == LIMIT_HERO_EVENT_MAIN_INFO) setLimitTimeHeroFlag();
    } else if (source == GoldActivityModel::getInstance()) {
        if (id == GOLD_ACTIVITY_OPENED) showGoldActivity();
    } else if (source == FirstRechargeModel::getInstance()) {
        setUserInfo();
        showFirstRechargeButton();
    } else if (source == MainTaskModel::getInstance()) {
        setUserInfo();
        // A change in the list touches the task dot alone; a finished task also rechecks the hero
        // dot.
        if (id == TASK_EVENT_LIST_INIT || id == TASK_EVENT_LIST_UPDATE) setTaskFlag();
        if (id == TASK_EVENT_TASK_DONE) {
            setTaskFlag();
            setHeroAdvFlag();
        }
    } else if (source == LevelUpModel::getInstance()) {
        // A higher level can open the announced feature, so the slot has to move on to the next
        // one.
        setUserInfo();
        setFuncState();
        if (id == LevelUpModel::kOpenNotice) setNewStartCampFlage();
    } else if (source == VipModel::getInstance()) {
        setUserInfo();
        if (id == VIP_EVENT_LIST) setVipFlag();
    } else if (source == GiftMallModel::getInstance()) {
        if (id == GIFTMALL_EVENT_STATUS) {
            // The list is known only now, so the button and the login gift are both decided here.
            setActivityButtonVisible(mUi.btnLibaoshangcheng, GiftMallModel::getInstance()->isShowGiftMall());
            setGiftPopWindow();
        }
    } else if (source == MysteryShopModel::getInstance()) {
        if (id == kMysteryEnded && change->data) {
            // This event's data is a list of flags. An empty list changes nothing.
            const auto* flags = static_cast<const std::vector<bool>*>(change->data);
            if (!flags->empty() && flags->front()) setActivityButtonVisible(mUi.btnSteryShop, false);
        } else if (id == kMysteryTick && mUi.labelTime) {
            // Repeated on every tick, but setActivityButtonVisible returns early while the button
            // is already shown, so the strip is not laid out again.
            setActivityButtonVisible(mUi.btnSteryShop, true);
            showMysteryTime();
        }
    } else {
        // Other senders, such as the player record, may have changed the currencies or the boss
        // state.
        setUserInfo();
        setFuncState();
    }
}

// Builds the activity strip. Positions and buttons are collected apart, so that the visible
// buttons can close up over the gaps of the hidden ones.
void MainInfoLayer::allActivityButton() {
    mActivitySlots.clear();
    mActivityNodes.clear();
    engine::ui::Widget* icon = search(mUi.root, "icon");
    // Without the "icon" panel the button pointers are not looked up. The methods that use them
    // cope with null.
    if (!icon) return;
    // The layout keeps its children by z-order and arrival; the strip's order is the tags'.
    std::vector<engine::Node*> children = icon->getChildren();
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Node* a, const engine::Node* b) { return a->getTag() < b->getTag(); });
    for (engine::Node* child : children) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        if (!button) continue;
        // One position per button, so the visible buttons can never outnumber the positions.
        mActivitySlots.push_back(button->getPosition());
        mActivityNodes.push_back({button, false});
    }
    // Positions run from left to right while the buttons keep their tag order. The lowest visible
    // tag therefore takes the leftmost place.
    std::sort(mActivitySlots.begin(), mActivitySlots.end(),
              [](const engine::Vec2& a, const engine::Vec2& b) { return a.x < b.x; });

    auto find = [icon](const char* name) {
        return engine::ui::Helper::seekWidgetByName<engine::ui::Button>(icon, name);
    };
    // For plain buttons, which carry the listener themselves. The animated ones below hand the
    // same reaction to AniButton instead.
    auto bind = [this](engine::ui::Button* button, MAIN_BTN_TAG tag) {
        if (!button) return;
        button->setTouchEnabled(true);
        button->addTouchEventListener([this, tag](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClick(sender, type, tag);
        });
    };
    auto animate = [this](engine::ui::Button* button, const char* animation, MAIN_BTN_TAG tag) {
        if (!button) return;
        AniButton::create(button, animation, [this, tag](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClick(sender, type, tag);
        });
    };

    mUi.btnShouchong = find("btn_shouchong");
    animate(mUi.btnShouchong, "Anishouchonglibao", MAIN_BTN_FIRST_RECHARGE);
    // Nodes start as hidden, and showFirstRechargeButton then shows this one if its state allows.
    // An unknown state leaves it hidden.
    setActivityButtonVisible(mUi.btnShouchong, false);
    showFirstRechargeButton();

    mUi.btnCuilianbaoxia = find("btn_cuilianbaoxia");
    bind(mUi.btnCuilianbaoxia, MAIN_BTN_SHOP);
    setActivityButtonVisible(mUi.btnCuilianbaoxia, true);

    mUi.btnChongzhianniu = find("btn_chongzhianniu");
    bind(mUi.btnChongzhianniu, MAIN_BTN_VIP);
    setActivityButtonVisible(mUi.btnChongzhianniu, true);
    // A loaded VIP list sets the dot now; otherwise the list event does it when the reply comes.
    if (VipModel::getInstance()->getIsInitted()) {
        setVipFlag();
    } else {
        VipController::sendGetVipListMsg();
    }

    mUi.btnFulidating = find("btn_fulidating");
    animate(mUi.btnFulidating, "Anifulidating", MAIN_BTN_OPERATE_ACT);
    setActivityButtonVisible(mUi.btnFulidating, true);
    // The reply to this starts the request for the activity details in updateSelf. The dot is set
    // at once, as it depends on a local flag.
    OperateActController::getOprateSuppleMentTable();
    setOperateFlag();

    mUi.btnKuanghuan = find("btn_kuanghuan");
    bind(mUi.btnKuanghuan, MAIN_BTN_NEW_AREA_ACT);
    setActivityButtonVisible(mUi.btnKuanghuan, false);
    NewAreaActivityModel* newArea = NewAreaActivityModel::getInstance();
    // The button stays hidden until the activity's state is known, from the store now or from the
    // reply later.
    if (newArea->getIsLoaded()) {
        setActivityButtonVisible(mUi.btnKuanghuan, newArea->getActStates());
        setActivityFlag();
    } else {
        // The mark is set before the request goes out, so it is in place when the reply is
        // handled.
        newArea->setIsFristLoad(true);
        NewAreaActivityController::sendGetMainInfoMsg();
    }

    mUi.btnXianshishenjiang = find("btn_xianshishenjiang");
    if (mUi.btnXianshishenjiang) {
        // Raised within the button, so children of a lower z-order cannot cover the dot.
        if (engine::Node* dot = mUi.btnXianshishenjiang->getChildByName("Img_redDot")) dot->setLocalZOrder(99);
    }
    animate(mUi.btnXianshishenjiang, "Anixianshishenjiang", MAIN_BTN_LIMIT_TIME_HERO);
    setLimitTimeHeroFlag();
    LimitTimeHeroModel* limitHero = LimitTimeHeroModel::getInstance();
    if (!limitHero->isGettedTableData()) LimitTimeHeroController::sendGetTableDataMsg();
    // Tested again after the request: without table data the button is hidden, and the model's
    // events show it later.
    if (!limitHero->isGettedTableData()) {
        setActivityButtonVisible(mUi.btnXianshishenjiang, false);
    } else {
        const ActData* act = limitHero->getActData();
        // Shown while the activity is in its drawing or its showing phase; no record counts as not
        // running.
        setActivityButtonVisible(mUi.btnXianshishenjiang,
                                 act && (act->state == LIMIT_HERO_DRAWING || act->state == LIMIT_HERO_SHOWING));
    }

    mUi.btnTianjiangjinbi = find("btn_tianjiangjinbi");
    bind(mUi.btnTianjiangjinbi, MAIN_BTN_GOLD_ACTIVITY);
    setActivityButtonVisible(mUi.btnTianjiangjinbi, false);
    // A loaded model decides the button at once; otherwise it stays hidden until the opened event.
    if (GoldActivityModel::getInstance()->isLoaded()) {
        showGoldActivity();
    } else {
        GoldActivityController::getTableInfo();
    }

    mUi.btnSteryShop = find("btn_steryShop");
    bind(mUi.btnSteryShop, MAIN_BTN_MYSTERY_SHOP);
    // Null if the button or its label is missing. The countdown ticks are then ignored in
    // updateSelf.
    mUi.labelTime =
        mUi.btnSteryShop ? dynamic_cast<engine::ui::Text*>(mUi.btnSteryShop->getChildByName("Label_Time")) : nullptr;
    showMysteryShop();

    mUi.btnLibaoshangcheng = find("btn_libaoshangcheng");
    // Its visibility is not decided here; the gift mall's status event in updateSelf does that.
    bind(mUi.btnLibaoshangcheng, MAIN_BTN_GIFT_MALL);
}

// Records the wanted state and lays the strip out again if it changed. Setting visibility on the
// button directly would leave mActivityNodes out of step, and the next layout would undo it.
void MainInfoLayer::setActivityButtonVisible(engine::ui::Button* button, bool visible) {
    for (SHOWE_ACT_NODE& node : mActivityNodes) {
        if (node.button != button) continue;
        if (node.visible == visible) return;
        node.visible = visible;
        break;
    }
    ShowActivityButton();
}

// Gives the visible buttons the positions from the left without gaps. With places at x = 100, 200
// and 300 and the second of three buttons hidden, the first goes to 100 and the third to 200.
void MainInfoLayer::ShowActivityButton() {
    size_t slot = 0;
    for (const SHOWE_ACT_NODE& node : mActivityNodes) {
        if (!node.visible) {
            node.button->setVisible(false);
            continue;
        }
        node.button->setVisible(true);
        if (slot < mActivitySlots.size()) node.button->setPosition(mActivitySlots[slot]);
        // Advanced for visible buttons only, which is what closes the gaps.
        ++slot;
    }
}

void MainInfoLayer::showFirstRechargeButton() {
    if (!mUi.btnShouchong) return;
    const int state = FirstRechargeModel::getInstance()->getRewardState();
    // States 0 to 5 show the button: an odd one, such as 3, with the dot, an even one without. 6
    // hides it, and values outside this range change nothing.
    if (state >= 0 && state < kFirstRechargeDone) {
        setActivityButtonVisible(mUi.btnShouchong, true);
        setChildVisible(mUi.btnShouchong, "Img_redDot", state % 2 == 1);
    } else if (state == kFirstRechargeDone) {
        setActivityButtonVisible(mUi.btnShouchong, false);
    }
}

void MainInfoLayer::showGoldActivity() {
    // Zero seconds left until the opening means the activity is on; any other value hides the
    // button.
    if (GoldActivityModel::getInstance()->getOpenTimeSec() == 0) {
        setActivityButtonVisible(mUi.btnTianjiangjinbi, true);
        setGoldActiviryFlag();
    } else {
        setActivityButtonVisible(mUi.btnTianjiangjinbi, false);
    }
}

void MainInfoLayer::showLimitTimeHero(bool shown) {
    setActivityButtonVisible(mUi.btnXianshishenjiang, shown);
    // Hiding ends here. Showing clears the old dot and asks for fresh data, whose arrival sets the
    // dot again.
    if (!shown) return;
    setChildVisible(mUi.btnXianshishenjiang, "Img_redDot", false);
    LimitTimeHeroController::sendGetMainInfoMsg();
}

void MainInfoLayer::showMysteryShop() {
    if (!mUi.btnSteryShop) return;
    MysteryShopModel* shop = MysteryShopModel::getInstance();
    // Both conditions must hold: shown in the main city and not shown by getIsInterShow.
    if (shop->getIsMainShow() && !shop->getIsInterShow()) {
        setActivityButtonVisible(mUi.btnSteryShop, true);
        showMysteryTime();
    } else {
        setActivityButtonVisible(mUi.btnSteryShop, false);
    }
}

// Runs once when the button is set up and again on every tick, so the label gets its font, colour
// and outline each time.
void MainInfoLayer::showMysteryTime() {
    if (!mUi.labelTime) return;
    mUi.labelTime->setVisible(true);
    mUi.labelTime->setFontName(SystemUtils::getFontFileName());
    mUi.labelTime->setTextColor(engine::Color4B(kMysteryTimeColor, 255));
    setTextOutlined(mUi.labelTime, formatTime(MysteryShopModel::getInstance()->getDaoTime(), ':'), kMysteryStrokeColor,
                    kStrokeWidth);
}

// Returns the named dot of a button and creates it on first use. Later calls find it by that name,
// so no second one is added. Null means that the button or the dot's picture is missing.
engine::Node* MainInfoLayer::dotOf(engine::ui::Widget* button, const char* name, float inset) {
    if (!button) return nullptr;
    if (engine::Node* dot = button->getChildByName(name)) return dot;
    engine::Sprite* dot = engine::Sprite::create(kDotImage);
    if (!dot) return nullptr;
    const engine::Size outer = button->getContentSize();
    const engine::Size inner = dot->getContentSize();
    // Places the dot's centre so that its edges stay inset from the top right corner. For a button
    // of 100 by 80, a dot of 20 by 20 and an inset of 10 this is (80, 60).
    dot->setPosition(engine::Vec2(outer.width - inner.width / 2 - inset, outer.height - inner.height / 2 - inset));
    dot->setName(name);
    button->addChild(dot, kDotZOrder);
    return dot;
}

void MainInfoLayer::setFriendFlag(bool applyCheck) {
    FriendModel* friends = FriendModel::getInstance();
    bool shown = false;
    if (applyCheck) {
        shown = !friends->getApplyfriends().empty();
        // Written through the reference the model returns, so the later calls without applyCheck
        // still show the dot for these requests.
        if (shown) friends->getHaveFriend() = true;
    } else {
        shown = friends->getHaveFriend() || friends->getHaveNews();
    }
    setChildVisible(search(mUi.root, "btn_haoyou"), "Img_redDot", shown);
    setChildVisible(search(mUi.root, "Button_haoyou"), "dian", shown);
}

// A mail still holds attachments to take.
void MainInfoLayer::setMailFlag() {
    // The dot needs one mail that has items and a stat below 2. A mail without items does not
    // light it, whatever its stat.
    const std::deque<MAIL_INFO>& mails = MailModel::getInstance()->getMails();
    setChildVisible(search(mUi.root, "btn_youjian"), "Img_redDot",
                    std::any_of(mails.begin(), mails.end(),
                                [](const MAIL_INFO& mail) { return !mail.itemList.empty() && mail.stat < 2; }));
}

void MainInfoLayer::setSignFlag() {
    // One claimable day is enough for the dot; an empty list hides it.
    const std::vector<LayerSignParam>& days = LayerSignModel::getInstance()->getSignParam();
    setChildVisible(search(mUi.root, "btn_qiandao"), "Img_redDot",
                    std::any_of(days.begin(), days.end(),
                                [](const LayerSignParam& day) { return day.stat == SIGN_STAT_CLAIMABLE; }));
}

// Lights the hero dot when something can be done for a hero: an advance or a star-up for one in
// battle, equipment to put on for any hero, or a recruit waiting.
void MainInfoLayer::setHeroAdvFlag() {
    engine::Node* dot = dotOf(search(mUi.root, "btn_yingxiong"), "adv_lab", 10.0f);
    if (!dot) return;
    HeroModel* heroes = HeroModel::getInstance();
    bool shown = false;
    for (HeroParam* hero : heroes->getHeroList()) {
        // hasRecruitableHero does not depend on the hero in hand, but it is asked inside the loop,
        // so an empty hero list shows no dot. The first match ends the search.
        if ((hero->isHeroAdvValid() && hero->isOnBattle()) || hero->isHeroEquipPutOn() ||
            heroes->hasRecruitableHero() || (hero->isHeroStarUpValid() && hero->isOnBattle())) {
            shown = true;
            break;
        }
    }
    dot->setVisible(shown);
}

void MainInfoLayer::setTaskFlag() {
    engine::Node* dot = dotOf(search(mUi.root, "btn_renwu"), "task_flg", 10.0f);
    if (!dot) return;
    // An active task alone is not enough: the dot stays off until the task feature is open, since
    // the button would not lead there before.
    dot->setVisible(GuideManager::getInstance()->isFunctionOpen(FUNC_MAIN_TASK, false) &&
                    MainTaskModel::getInstance()->hasActivedTask(TASK_TYPE_ALL));
}

void MainInfoLayer::setOperateFlag() {
    setChildVisible(mUi.btnFulidating, "Img_redDot",
                    !CLocalData::getInstance()->getBoolForKeyValue(kWelfareSeenFlag, false));
}

void MainInfoLayer::setVipFlag() {
    setChildVisible(mUi.btnChongzhianniu, "Img_dian", VipModel::getInstance()->isCanGetVipBox());
}

void MainInfoLayer::setActivityFlag() {
    setChildVisible(mUi.btnKuanghuan, "Img_redDot", NewAreaActivityModel::getInstance()->isHaveCanGetReward());
}

void MainInfoLayer::setLimitTimeHeroFlag() {
    if (!mUi.btnXianshishenjiang) return;
    // Turned off first, so the dot also disappears when neither a free draw nor a score box is
    // left.
    setChildVisible(mUi.btnXianshishenjiang, "Img_redDot", false);
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    if (model->isCanBuyFree() || model->isCanGetScoreBox())
        setChildVisible(mUi.btnXianshishenjiang, "Img_redDot", true);
}

void MainInfoLayer::setGoldActiviryFlag() {
    // No inset, so the dot sits right in the corner; the button's existing dot is used if it has
    // one.
    if (engine::Node* dot = dotOf(mUi.btnTianjiangjinbi, "Img_redDot", 0.0f))
        dot->setVisible(GoldActivityModel::getInstance()->isHaveChange());
}

void MainInfoLayer::setNewStartCampFlage() {
    engine::Node* teamDot = nullptr;
    engine::Node* campDot = nullptr;
    if (engine::ui::Widget* team = search(mUi.root, "btn_duiwu")) teamDot = team->getChildByName("dian");
    if (engine::ui::Widget* camp = search(mUi.root, "Button_xingpan")) campDot = camp->getChildByName("dian");
    // Both dots change together. Unlike showNewStarCampDots, this can also turn them off.
    if (!teamDot || !campDot) return;
    const bool shown = StarsCampController::getInstance()->isShowNewCampRedFlag();
    teamDot->setVisible(shown);
    campDot->setVisible(shown);
}

void MainInfoLayer::setChatFlag() {
    FriendModel* friends = FriendModel::getInstance();
    setChildVisible(search(mUi.root, "btn_liaotian"), "Img_redDot", friends->getHavePrivateChatMessagesNotRead());
    const std::string message = friends->getPrivateNotShowMessage();
    // The dot above is set in any case; the bubble needs a message not yet shown and both of its
    // widgets.
    if (message.empty() || !mUi.imgDi || !mUi.labXiaoxi) return;
    mUi.labXiaoxi->setString(message);
    // Measured after the new string is set, because the bubble is sized to this text plus the
    // padding.
    const engine::Size text = mUi.labXiaoxi->getContentSize();
    // A picture that adapts to its content would keep its own size, so this has to be off before
    // the size is set.
    mUi.imgDi->ignoreContentAdaptWithSize(false);
    mUi.imgDi->setContentSize(engine::Size(text.width + kBubblePadWidth, text.height + kBubblePadHeight));
    mUi.imgDi->setVisible(true);
    setPrivateMessageFlag();
}

// A key still pending keeps its first callback: a newer message does not put the hiding off.
void MainInfoLayer::setPrivateMessageFlag() {
    // Zero repeats means a single run after kBubbleSeconds, which hides the bubble.
    schedule(
        [this](float) {
            unschedule(kBubbleKey);
            if (mUi.imgDi) mUi.imgDi->setVisible(false);
        },
        kBubbleSeconds, 0, 0.0f, kBubbleKey);
}

// The slot has room for one notice. An open world boss that the player can reach takes it;
// otherwise the next feature to open is announced.
void MainInfoLayer::setFuncState() {
    if (MainModel::getInstance()->getBossOpenFlag() != 0 &&
        GuideManager::getInstance()->isFunctionOpen(FUNC_WORLD_BOSS, false)) {
        setActiveState(ACTIVE_TYPE_WORLD_BOSS);
    } else {
        setNextFuncOpen();
    }
}

// Announces the feature with the lowest level above the main hero's. The slot is emptied first, so
// nothing of the boss notice or of an earlier feature remains when no row is found.
void MainInfoLayer::setNextFuncOpen() {
    if (!mUi.imgNewFunc) return;
    removeSlotAnimations(mUi.imgNewFunc);
    if (mUi.labOpen) mUi.labOpen->setString("");
    mUi.imgNewFunc->setVisible(false);
    const int level = HeroModel::getInstance()->getMainHeroLevel();
    DataTable* table = DataManager::getInstance()->getDTOpenFunction();
    if (!table) return;
    std::vector<openFuncData> rows;
    for (auto& [id, row] : table->getTableData()) {
        openFuncData data;
        data.id = row.getIntData("id");
        data.level = row.getIntData("level");
        data.name = row.getStringData("name");
        data.icon = row.getStringData("icon");
        data.dec = row.getStringData("dec");
        rows.push_back(std::move(data));
    }
    // The table's order is not by level. A stable sort keeps rows of the same level in table
    // order, so the choice between them does not vary.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const openFuncData& a, const openFuncData& b) { return a.level < b.level; });
    // Strictly above: with features at 5, 12 and 20, a hero of level 12 sees the one for 20, as 12
    // is already open. Past the last level the slot stays hidden.
    auto next = std::find_if(rows.begin(), rows.end(), [level](const openFuncData& row) { return row.level > level; });
    if (next != rows.end()) {
        // Copied into a member because rows ends with this method, while the tip panel reads the
        // feature at a later tap.
        mNextFunc = *next;
        mUi.imgNewFunc->setVisible(true);
        if (mUi.btnNewFunc) {
            // The icon name from the table gets "_1" for the normal picture and "_2" for the
            // pressed one.
            mUi.btnNewFunc->loadTextures(kFuncIconFolder + mNextFunc.icon + "_1.png",
                                         kFuncIconFolder + mNextFunc.icon + "_2.png", "");
            onRelease(mUi.btnNewFunc, [this] { showFuncOpenTips(); });
        }
        setTextOutlined(mUi.labOpen, opensAtText(mNextFunc.level), engine::Color3B(0, 0, 0), kStrokeWidth);
    }
    showActiveAni(false);
}

void MainInfoLayer::setActiveState(ACTIVE_TYPE type) {
    // The world boss is the one type handled; others leave the slot as it was.
    if (type != ACTIVE_TYPE_WORLD_BOSS || !mUi.imgNewFunc) return;
    mUi.imgNewFunc->setVisible(true);
    setTextOutlined(mUi.labOpen, DataManager::getInstance()->searchCommonTexdtById(kWorldBossText),
                    engine::Color3B(0, 0, 0), kStrokeWidth);
    showActiveAni(true);
    if (!mUi.btnNewFunc) return;
    mUi.btnNewFunc->loadTextures(std::string(kFuncIconFolder) + "btn_90025_1.png",
                                 std::string(kFuncIconFolder) + "btn_90025_2.png", "");
    // The slot's button is shared with setNextFuncOpen. Pictures and listener are set together in
    // both places, so that the tap matches what is shown.
    mUi.btnNewFunc->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onBtnClick(sender, type, MAIN_BTN_WORLD_BOSS);
    });
}

void MainInfoLayer::showActiveAni(bool active) {
    if (!mUi.imgNewFunc) return;
    // The old animation goes before a new one is added, so repeated refreshes do not stack
    // animations in the slot.
    removeSlotAnimations(mUi.imgNewFunc);
    const char* file = active ? kActiveAniFile : kFuncAniFile;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    engine::Armature* animation = engine::Armature::create(active ? "AniXingjijiangli" : "AniGongnengtishi");
    // The slot works without its animation; a definition that is not found just leaves it still.
    if (!animation) return;
    const int buttonZ = mUi.btnNewFunc ? mUi.btnNewFunc->getLocalZOrder() : 0;
    if (mUi.btnNewFunc) animation->setPosition(mUi.btnNewFunc->getPosition());
    animation->setScale(kSlotAniScale);
    animation->setName(active ? "Active_Ani" : "Func_Ani");
    // The boss animation lies behind the button as a backdrop and the feature hint in front of it.
    // Both depend on the button's own z-order, which counts as 0 without a button.
    mUi.imgNewFunc->addChild(animation, active ? buttonZ - 1 : buttonZ + 1);
    animation->getAnimation()->play(active ? "back" : "Animation1");
}

// Fills the tip panel from mNextFunc, so setNextFuncOpen must have found a feature before. Its
// listener is put on the slot's button in that case alone.
void MainInfoLayer::showFuncOpenTips() {
    engine::ui::Widget* panel = mUi.tipPanel;
    if (!panel) return;
    const std::string font = SystemUtils::getFontFileName();
    if (auto* icon = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(panel, "Img_funcIcon"))
        icon->loadTexture(kFuncIconFolder + mNextFunc.icon + "_1.png");
    if (auto* level = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(panel, "Lab_Level")) {
        level->setFontName(font);
        level->setString(opensAtText(mNextFunc.level));
    }
    if (auto* details = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(panel, "Lab_Details")) {
        details->setFontName(font);
        details->setString(mNextFunc.dec);
    }
    panel->setVisible(true);
    if (engine::Node* bg = panel->getChildByName("Img_Bg")) ActionCreator::runCommDlgAction(bg, [] {});
    if (engine::ui::Widget* close = search(panel, "Btn_Close")) {
        // The listener keeps the panel pointer itself. Closing just hides the panel, which is
        // filled again at the next opening.
        onRelease(close, [panel] { panel->setVisible(false); });
    }
}

// Accepts an address with one of the two web schemes and something after it. Letter case in the
// scheme does not matter.
bool MainInfoLayer::isNoticeAddress(const std::string& address) {
    auto startsWith = [&address](const char* scheme) {
        const std::string prefix = scheme;
        // Equal length is refused as well: a bare scheme without a host is no address. It also
        // keeps the loop within the string.
        if (address.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            // The cast is needed because tolower is undefined for negative values, which a plain
            // char can hold for bytes above 127.
            if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// Pops the first-recharge window once, until its flag is cleared elsewhere. Nothing happens when
// the rewards are done.
void MainInfoLayer::showFirstRechargeWindow() {
    if (FirstRechargeModel::getInstance()->getRewardState() >= kFirstRechargeDone) return;
    CLocalData* flags = CLocalData::getInstance();
    // During a guide the window is marked as shown without opening, so it does not turn up right
    // after the guide either.
    if (GuideManager::getInstance()->isGuide(kCityInterface)) {
        flags->setBoolForKeyValue(kFirstRechargeShownFlag, true);
        return;
    }
    if (flags->getBoolForKeyValue(kFirstRechargeShownFlag, false)) return;
    engine::Node* window = routes::firstRecharge.make();
    // The flag is set after the window exists, so a failed attempt is repeated at the next entry.
    if (!window) return;
    flags->setBoolForKeyValue(kFirstRechargeShownFlag, true);
    addOverScene(window);
}

// Follows the pattern of the first-recharge window, with a hero to show as its condition. It runs
// on entry and again when sign data arrives, and the flag stops the second window.
void MainInfoLayer::setSignWindow() {
    if (LayerSignModel::getInstance()->getShowHeroId() <= 0) return;
    CLocalData* flags = CLocalData::getInstance();
    if (GuideManager::getInstance()->isGuide(kCityInterface)) {
        flags->setBoolForKeyValue(kSignShownFlag, true);
        return;
    }
    if (flags->getBoolForKeyValue(kSignShownFlag, false)) return;
    engine::Node* window = routes::signWindow.make();
    if (!window) return;
    flags->setBoolForKeyValue(kSignShownFlag, true);
    addOverScene(window);
}

// Opens the notice pages once. A guide uses up this chance, just as it does for the other windows.
void MainInfoLayer::showActivityWindow() {
    CLocalData* flags = CLocalData::getInstance();
    if (GuideManager::getInstance()->isGuide(kCityInterface)) {
        flags->setBoolForKeyValue(kNoticesShownFlag, true);
        return;
    }
    if (flags->getBoolForKeyValue(kNoticesShownFlag, false)) return;
    const std::string list = UpgradeController::getInstance()->getImageUrl();
    if (!list.empty()) {
        std::vector<std::string> addresses;
        StringFormat::parseCsvStringVec(list, addresses, '|');
        // Goes from last to first, because a window added later lies on top. For a list of three,
        // the first entry is opened last and is the one the player sees.
        for (auto address = addresses.rbegin(); address != addresses.rend(); ++address) {
            if (address->empty()) continue;
            // The list comes from outside: a file, script or app address must not open in a web view.
            if (!isNoticeAddress(*address)) {
                // The log gets at most the first 100 characters, so a long entry cannot flood it.
                engine::log("notice address refused: %s", address->substr(0, 100).c_str());
                continue;
            }
            addOverScene(routes::servicePage.make(*address));
        }
    }
    // Set even when the list was empty or its entries were refused, so the list is not read again
    // at the next sign event.
    flags->setBoolForKeyValue(kNoticesShownFlag, true);
}

namespace {

// A package still on offer: open, and bought fewer times than its limit.
bool onOffer(const GIFTMALL_INFO_ITEM& item, int kind) {
    // The limit itself is excluded: with a limit of 3, a package bought 3 times is off and one
    // bought twice is still on.
    return item.refTyp == kind && item.packageCloseStatu == 0 && item.buyCount < item.limitNum;
}

void popGift(const GIFTMALL_INFO_ITEM& item) { addOverScene(routes::giftPopup.make(item)); }

}  // namespace

// Called when the gift mall's status arrives, as the list is needed. A guide stops it without
// using up the login mark.
void MainInfoLayer::setGiftPopWindow() {
    if (GuideManager::getInstance()->isGuide(kCityInterface)) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const GIFTMALL_INFO_ITEM& item : GiftMallModel::getInstance()->getGiftStatuList()) {
        if (!onOffer(item, GIFTMALL_POP_LOGIN) || !settings->getBoolForKey(kLoginGiftKey, false)) continue;
        popGift(item);
        // Cleared inside the loop, so the test above fails for the remaining packages and one
        // login brings one window at most. With nothing on offer the mark stays for a later
        // status.
        settings->setBoolForKey(kLoginGiftKey, false);
    }
}

void MainInfoLayer::setGiftMainPopWindow() {
    if (GuideManager::getInstance()->isGuide(kCityInterface)) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Counts this arrival in the city as well. Arrivals during a guide are not counted, because
    // the method has already returned.
    int arrivals = settings->getIntegerForKey(kComeBackCountKey, 0) + 1;
    bool popped = false;
    for (const GIFTMALL_INFO_ITEM& item : GiftMallModel::getInstance()->getGiftStatuList()) {
        // A package is due once the arrivals reach its amount: with an amount of 5, it stays back
        // at 4 and pops at 5.
        if (!onOffer(item, GIFTMALL_POP_COME_BACK) || item.amount > arrivals) continue;
        popGift(item);
        settings->setBoolForKey(kComeBackPoppedKey, true);
        GiftMallController::sendGiftPopTimeById(item.id);
        popped = true;
    }
    // Reset after the loop, so several due packages are judged by the same count. Without a pop,
    // the raised count is stored for next time.
    if (popped) arrivals = 0;
    settings->setIntegerForKey(kComeBackCountKey, arrivals);
}

void MainInfoLayer::setGiftOnlinePopWindow() {
    if (GuideManager::getInstance()->isGuide(kCityInterface)) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int now = LocalTimer::getInstance()->getCurServerTime();
    // Widened before subtracting, so a large gap between the two times cannot overflow an int.
    const long long online = static_cast<long long>(now) - settings->getIntegerForKey(kOnlineSinceKey, 0);
    for (const GIFTMALL_INFO_ITEM& item : GiftMallModel::getInstance()->getGiftStatuList()) {
        if (!onOffer(item, GIFTMALL_POP_ONLINE) || item.amount > online) continue;
        popGift(item);
        settings->setBoolForKey(kOnlinePoppedKey, true);
        // The period starts again from now, but online keeps its old value for this loop, so
        // further packages that are due still pop.
        settings->setIntegerForKey(kOnlineSinceKey, now);
        GiftMallController::sendGiftPopTimeById(item.id);
    }
}

void MainInfoLayer::addChatMsgItem() {
    engine::Node* ticker = routes::chatTicker.make();
    if (!ticker) return;
    // Starts at the visible area's origin, which is not (0, 0) when the screen crops the design
    // size.
    ticker->setPosition(engine::Director::getInstance()->getVisibleOrigin());
    addChild(ticker, kChatTickerZOrder, "LayerChatMessage");
}
