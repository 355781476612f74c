/*
 * Runs the guild hall: the guild's summary, four tabs, and the emblem and notice panels laid over
 * them. init builds the widgets, onEnter asks the server for the guild's data, and the screen
 * fills when the kGroupMain notice reaches updateSelf. Presses are sorted by tag in onBtnClick;
 * those that need the server go out through MyGroupController, and the answer returns as a notice
 * that picks what to redraw. The guild's data stay in MyGroupModel and are read again at each
 * redraw, while the layer keeps its widgets, scroll bars and current tab.
 */
#include "GroupModule/Screens/MyGroupLayer.h"

#include "ArenaModule/RankTopModel.h"
#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/GuildScreenText.h"
#include "GroupModule/Screens/MyGroupSetLayer.h"
#include "GuideModule/GuideManager.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerGameRules.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ext/TableView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using guildui::setText;

constexpr int kHeadType = 19;
constexpr int kHallGuide = 10062;
constexpr int kRulesPage = 1007;
constexpr int kGuildShop = 6;
// Distance between emblems in the picker, both across and down.
constexpr float kCell = 130.0f;
// These names let a later redraw find the node an earlier one added, so it can be replaced or
// changed.
constexpr const char* kHeadIconName = "groupHeadIcon";
constexpr const char* kFlagMarkName = "flagTempBg";

const engine::Color3B kBrown(125, 63, 28);
const engine::Color3B kDarkRed(92, 15, 15);

// Also clears the text from the layout, so the summary stays blank until the first reply fills it.
void useFont(engine::ui::Text* label) {
    label->setFontName(SystemUtils::getFontFileName());
    label->setString("");
}

// The result is in the node's own coordinates, so it suits the position of a child and not of the
// node itself.
engine::Vec2 centreOf(const engine::Node* node) {
    return engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2);
}

}  // namespace

MyGroupLayer* MyGroupLayer::create() { return engine::createInitialised(new MyGroupLayer()); }

MyGroupLayer::MyGroupLayer() : mObservation(this) {}

MyGroupLayer::~MyGroupLayer() {
    // The table goes with the children after this body: it must not call back into it.
    if (mMemberTable != nullptr) {
        mMemberTable->setDataSource(nullptr);
        mMemberTable->setDelegate(nullptr);
    }
}

bool MyGroupLayer::init() {
    if (!engine::Layer::init()) return false;
    initUI();
    // initUI returns nothing and stops early when the main layout fails to load, so the root
    // pointer tells whether it worked.
    return mUi.root != nullptr;
}

void MyGroupLayer::initUI() {
    mUi.root = ScreenFrame("MyGroupLayer", kMainFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .unfitted()
                   .headBar(
                       kHeadType, [this] { scheduleUpdate(); }, ScreenFrame::Click::onRelease)
                   .addTo(this);
    if (mUi.root == nullptr) return;
    initCommonUI();
    initFlagListUI();
    initMemListUI();
    initDynEventUI();
    initNoticeUI();
}

void MyGroupLayer::initCommonUI() {
    // The tag is copied into each handler, as the handlers outlive this method.
    const auto tap = [this](int tag) {
        return [this, tag](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, tag); };
    };
    // These three serve as starting points for the searches below. If one is missing, the widgets
    // under it stay null and the rest of the screen still works.
    engine::ui::Widget* main = nullptr;
    engine::ui::Widget* buttons = nullptr;
    engine::ui::Widget* gang = nullptr;
    bindWidgets(mUi.root, {{"Img_Main", &main}, {"Pnl_Button", &buttons}, {"Pnl_Gang", &gang}});
    if (main != nullptr) {
        bindWidgets(main, {{"Pnl_GangIcon", &mUi.gangIcon},
                           {"Lab_GangLevel", &mUi.labGangLevel, useFont},
                           {"Lab_GangName", &mUi.labGangName, useFont},
                           {"Lab_GangID", &mUi.labGangId, useFont},
                           {"Lab_WangName", &mUi.labLeader, useFont},
                           {"Lab_Member", &mUi.labMember, useFont},
                           {"Lab_MyJob", &mUi.labMyJob, useFont},
                           {"Lab_GangRank", &mUi.labGangRank, useFont},
                           {"Btn_Quit", &mUi.btnQuit, nullptr, tap(BTN_QUIT)},
                           {"Btn_Manage", &mUi.btnManage, nullptr, tap(BTN_MANAGE)},
                           {"Btn_Help", &mUi.btnHelp, nullptr, tap(BTN_HELP)},
                           {"Lab_Revise", &mUi.labRevise}});
        // Hidden until updateCommonUI knows the player's position in the guild.
        if (mUi.btnManage) mUi.btnManage->setVisible(false);
        if (mUi.labRevise) {
            mUi.labRevise->setFontName(SystemUtils::getFontFileName());
            mUi.labRevise->setVisible(false);
        }
    }
    mUi.tabButtons.clear();
    if (buttons != nullptr) {
        bindWidgets(buttons, {{"Btn_List", &mUi.btnList, nullptr, tap(BTN_TAB_MEMBERS)},
                              {"Btn_Event", &mUi.btnEvent, nullptr, tap(BTN_TAB_EVENTS)},
                              {"Btn_Building", &mUi.btnBuilding, nullptr, tap(BTN_TAB_BUILDINGS)},
                              {"Btn_Activity", &mUi.btnActivity, nullptr, tap(BTN_TAB_ACTIVITIES)},
                              {"Btn_Shop", &mUi.btnShop, nullptr, tap(BTN_SHOP)},
                              {"Btn_Rank", &mUi.btnRank, nullptr, tap(BTN_RANK)}});
        // The order must match that of tabPanels and of the Tabs values, because switchTabsType
        // uses tab - 1 as the index into both lists. An entry can be null when the layout lacks
        // the widget; the lists keep its place so the others don't shift.
        mUi.tabButtons = {mUi.btnList, mUi.btnEvent, mUi.btnBuilding, mUi.btnActivity};
    }
    mUi.tabPanels.clear();
    if (gang != nullptr) {
        bindWidgets(gang, {{"Panel_memberList", &mUi.panelMembers},
                           {"Panel_Event", &mUi.panelEvent},
                           {"Panel_Building", &mUi.panelBuilding},
                           {"Panel_ActBuilding", &mUi.panelActivity}});
        mUi.tabPanels = {mUi.panelMembers, mUi.panelEvent, mUi.panelBuilding, mUi.panelActivity};
    }
    // The members' panel is up from the start, but it is switchTabsType that marks its button,
    // once the guild's data arrive.
    for (engine::ui::Layout* panel : mUi.tabPanels) {
        if (panel) panel->setVisible(panel == mUi.panelMembers);
    }
    mCurrentTab = TAB_MEMBERS;
    const auto scrolls = [this](engine::ui::ScrollView* view) {
        view->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    };
    if (mUi.panelMembers) bindWidgets(mUi.panelMembers, {{"Pnl_scroll", &mUi.memberFrame}});
    if (mUi.panelEvent) bindWidgets(mUi.panelEvent, {{"ListView_Event", &mUi.eventList, scrolls}});
    if (mUi.panelBuilding) bindWidgets(mUi.panelBuilding, {{"Scroll_build", &mUi.buildScroll, scrolls}});
    if (mUi.panelActivity) bindWidgets(mUi.panelActivity, {{"Scroll_build", &mUi.activityScroll, scrolls}});
    // Makes a bar level with the middle of the given view and puts it on the panel, so it is shown
    // and hidden with its tab. A null result is allowed: onScrollViewEvent skips views without a
    // bar.
    const auto listBar = [](engine::ui::ScrollView* view, engine::ui::Widget* panel) -> CustomScrollBar* {
        if (view == nullptr || panel == nullptr) return nullptr;
        CustomScrollBar* bar = CustomScrollBar::create();
        if (bar == nullptr) return nullptr;
        bar->initScrollBar(view->getContentSize().height);
        bar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        bar->setPosition(engine::Vec2(30, view->getPositionY() + view->getContentSize().height / 2));
        panel->addChild(bar);
        bar->setScrollBarLengthPercent(1.0f);
        bar->setScrollBarPercentY(0.0f);
        return bar;
    };
    mBuildBar = listBar(mUi.buildScroll, mUi.panelBuilding);
    mActivityBar = listBar(mUi.activityScroll, mUi.panelActivity);
}

// The picker is built once and kept hidden; a tap on the emblem just shows it. Its buttons are
// therefore made from the number of flags the model gives at this moment.
void MyGroupLayer::initFlagListUI() {
    mUi.flagPanel = ScreenFrame("MyGroupLayer", kFlagFile).unfitted().rootOrder(99).addTo(this);
    if (mUi.flagPanel == nullptr) return;
    mUi.flagPanel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mUi.flagPanel->setPosition(centreOf(this));
    mUi.flagPanel->setVisible(false);
    bindWidgets(mUi.flagPanel, {{"Img_Flag", &mUi.imgFlag}});
    if (mUi.imgFlag == nullptr) return;
    engine::ui::Button* close = nullptr;
    bindWidgets(mUi.imgFlag, {{"ScrollView_Icon", &mUi.flagScroll},
                              {"Btn_Close", &close, nullptr, [this](engine::Ref* sender, TouchType type) {
                                   onBtnClick(sender, type, BTN_FLAG_CLOSE);
                               }}});
    engine::ui::ScrollView* view = mUi.flagScroll;
    if (view == nullptr) return;
    view->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    if ((mFlagBar = CustomScrollBar::create())) {
        mFlagBar->initScrollBar(view->getContentSize().height);
        mFlagBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        mFlagBar->setPosition(engine::Vec2(60, view->getPositionY() + view->getContentSize().height / 2));
        mUi.imgFlag->addChild(mFlagBar);
        mFlagBar->setScrollBarLengthPercent(1.0f);
        mFlagBar->setScrollBarPercentY(0.0f);
    }
    MyGroupModel* model = MyGroupModel::getInstance();
    const int count = model->getFlagNum();
    // Rounds up to whole rows of four: 8 emblems give 11 / 4 = 2 rows and 9 give 12 / 4 = 3.
    const int rows = (count + 3) / 4;
    const float shown = view->getContentSize().height;
    // Three rows need 3 * 130 + 10 = 400. A view 300 high then scrolls over 400, while a view 500
    // high keeps 500, so the emblems still start at the top.
    const float height = rows * kCell + 10 < shown ? static_cast<float>(static_cast<int>(shown)) : rows * kCell + 10;
    view->setInnerContainerSize(engine::Size(view->getInnerContainerSize().width, height));
    view->removeAllChildren();
    for (int i = 0; i < count; ++i) {
        // Emblem ids count from 1. The id is also the button's tag, by which setFlagBg finds the
        // emblem in use.
        const int id = i + 1;
        engine::ui::Button* button = engine::ui::Button::create(model->getGroupIconPath(id), "", "");
        if (button == nullptr) continue;
        button->setAnchorPoint(engine::Vec2(0, 0));
        button->setScale(0.5f);
        // Places run left to right and then down. Emblem 6 has i = 5, so column 1 and row 1: x is
        // 150 and y is height - 250.
        button->setPosition(engine::Vec2((i % 4) * kCell + 20, height - (i / 4) * kCell - 120));
        button->addTouchEventListener([this, id](engine::Ref*, TouchType type) { onEmblemChosen(type, id); });
        view->addChild(button, 1, id);
    }
    if (mFlagBar) {
        // The visible share of the content, so 300 of 400 gives a bar of 0.75.
        mFlagBar->setScrollBarLengthPercent(shown / height);
        mFlagBar->setScrollBarPercentY(0.0f);
    }
    view->jumpToTop();
}

void MyGroupLayer::onEmblemChosen(TouchType type, int id) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    MyGroupModel* model = MyGroupModel::getInstance();
    // Choosing the emblem already in use just closes the picker. For another one the picker stays
    // open until the kModifyHeadIcon notice, when updateHeadIcon hides it and shows the new
    // picture.
    if (id == model->getMyGroupInfo()->resId) {
        if (mUi.flagPanel) mUi.flagPanel->setVisible(false);
    } else {
        MyGroupController::getInstance()->sendModifyHeadIconMsg(id);
    }
    model->setFlagTempID(id);
}

// Marks the emblem in use each time the picker opens, since it may have changed since the last
// time.
void MyGroupLayer::setFlagBg() {
    engine::ui::ScrollView* view = mUi.flagScroll;
    if (view == nullptr) return;
    view->jumpToTop();
    // The old mark goes first; otherwise each opening would leave one more behind. If no button
    // carries the current id, the picker ends up with no mark.
    if (engine::Node* old = view->getChildByName(kFlagMarkName)) old->removeFromParent();
    engine::Node* current = view->getChildByTag(MyGroupModel::getInstance()->getMyGroupInfo()->resId);
    if (current == nullptr) return;
    if (engine::ui::ImageView* mark = engine::ui::ImageView::create("Image/Icon/global/img_di7.png")) {
        mark->setAnchorPoint(engine::Vec2(0.12f, 0.24f));
        mark->setPosition(current->getPosition());
        mark->setName(kFlagMarkName);
        // The negative order draws the mark behind the emblem buttons, which have order 1.
        view->addChild(mark, -1);
    }
}

void MyGroupLayer::onEnter() {
    engine::Layer::onEnter();
    // The request goes out on the scheduler's next tick, after the layer has finished entering. It
    // is repeated at every entry, so the figures are asked for again when the player comes back
    // from another screen.
    scheduleOnce([](float) { MyGroupController::getInstance()->sendGetGroupMainMsg(); }, 0.0f, kSendKey);
}

void MyGroupLayer::update(float) {
    // One run is enough: the frame update was switched on by the back button just to change the
    // scene outside its handler.
    unscheduleUpdate();
    routes::mainCity.replace();
}

// Called for a tab press and again for every kGroupMain notice, so it first resets all tabs and
// then sets up the chosen one. A repeated call for the same tab reloads its content.
void MyGroupLayer::switchTabsType(Tabs tab) {
    mCurrentTab = tab;
    for (engine::ui::Button* button : mUi.tabButtons) {
        if (button == nullptr) continue;
        // Every button is made pressable again; the chosen one is then disabled below, so the open
        // tab can't be pressed a second time.
        button->setEnabled(true);
        button->setHighlighted(false);
    }
    for (engine::ui::Layout* panel : mUi.tabPanels) {
        if (panel) panel->setVisible(false);
    }
    // A value outside the four tabs leaves all panels hidden and stops before it can be used as an
    // index.
    if (tab < TAB_MEMBERS || tab > TAB_ACTIVITIES) return;
    const size_t index = static_cast<size_t>(tab) - 1;
    if (index < mUi.tabButtons.size() && mUi.tabButtons[index]) {
        mUi.tabButtons[index]->setEnabled(false);
        mUi.tabButtons[index]->setHighlighted(true);
    }
    if (index < mUi.tabPanels.size() && mUi.tabPanels[index]) mUi.tabPanels[index]->setVisible(true);
    // The member table and the two building tabs are set up at once. The events tab shows what it
    // has and sends a request; the list is updated when the kDynamicEvent notice comes.
    switch (tab) {
        case TAB_MEMBERS:
            if (mMemberTable) mMemberTable->reloadData();
            break;
        case TAB_EVENTS:
            if (mUi.eventList) mUi.eventList->jumpToTop();
            MyGroupController::getInstance()->sendGetDynamicEventMsg();
            break;
        case TAB_BUILDINGS:
            if (mUi.buildScroll) mUi.buildScroll->jumpToTop();
            initBuildingUI();
            break;
        case TAB_ACTIVITIES:
            if (mUi.activityScroll) mUi.activityScroll->jumpToTop();
            initAcitvityBuildingUI();
            setActivityFlag();
            break;
    }
}

// Fills the summary from the model. It runs at each kGroupMain notice, so everything it adds must
// replace what the previous run left.
void MyGroupLayer::updateCommonUI() {
    MyGroupModel* model = MyGroupModel::getInstance();
    const MyGroupData& guild = *model->getMyGroupInfo();
    const postPower post = model->getMyInfo()->info.position;
    if (engine::ui::Widget* holder = mUi.gangIcon) {
        // Without this each reply would lay another emblem over the last one, and lookups by name
        // would find the wrong one.
        if (engine::Node* old = holder->getChildByName(kHeadIconName)) old->removeFromParent();
        if (engine::ui::ImageView* icon = engine::ui::ImageView::create(model->getGroupIconPath(guild.resId))) {
            icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            icon->setPosition(centreOf(holder) + engine::Vec2(0, -40));
            // The emblem takes touches from every member, but onBtnClick opens the picker for the
            // leader alone.
            icon->setTouchEnabled(true);
            icon->addTouchEventListener(
                [this](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, BTN_EMBLEM); });
            icon->setName(kHeadIconName);
            holder->addChild(icon);
        }
    }
    setText(mUi.labGangLevel, "Lv." + std::to_string(guild.level), kBrown);
    setText(mUi.labGangName, guild.name, kBrown);
    if (mUi.labGangLevel && mUi.labGangName) {
        // Puts the level 10 past the end of the name. Both texts must be set by now, as the name's
        // width follows from its text: a name at 100 that is 80 wide puts the level at 190.
        mUi.labGangLevel->setPositionX(mUi.labGangName->getPositionX() + mUi.labGangName->getContentSize().width + 10);
    }
    setText(mUi.labGangId, "(ID:" + std::to_string(guild.id) + ")", kBrown);
    setText(mUi.labLeader, guild.leader, kDarkRed);
    setText(mUi.labMember, std::to_string(guild.curNum) + "/" + std::to_string(guild.maxNum), kDarkRed);
    setText(mUi.labMyJob, model->getPostPowerName(post), kDarkRed);
    setText(mUi.labGangRank, std::to_string(guild.orderNum), kDarkRed);
    // The leader and the vice may manage the guild; for others the button is hidden again, which
    // covers a player who has lost the post.
    const bool manages = post == POST_LEADER || post == POST_VICE;
    if (mUi.btnManage) mUi.btnManage->setVisible(manages);
    if (manages) setJoinInFlag();
    // Shown to the leader; only a rebuilt window hides it again.
    if (post == POST_LEADER && mUi.labRevise) mUi.labRevise->setVisible(true);
}

void MyGroupLayer::updateHeadIcon() {
    if (mUi.flagPanel) mUi.flagPanel->setVisible(false);
    if (mUi.gangIcon == nullptr) return;
    // Changes the picture of the existing icon rather than making a new one, so its touch handler
    // and place are kept. Before the first kGroupMain notice there is no icon and nothing to
    // change.
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(mUi.gangIcon->getChildByName(kHeadIconName))) {
        icon->loadTexture(
            MyGroupModel::getInstance()->getGroupIconPath(MyGroupModel::getInstance()->getMyGroupInfo()->resId));
    }
}

void MyGroupLayer::setJoinInFlag() {
    // The dot means that at least one application is waiting in the model.
    guildui::showRedDot(mUi.btnManage, !MyGroupModel::getInstance()->getAllProposerInfo()->empty());
}

void MyGroupLayer::onBtnClick(engine::Ref*, TouchType type, int tag) {
    // Acts on release. The range check also keeps out tags that belong to no button.
    if (type != TouchType::ENDED || tag < 0 || tag >= BTN_COUNT) return;
    SoundUtils::playSoundEffect("dianji");
    const postPower post = MyGroupModel::getInstance()->getMyInfo()->info.position;
    switch (tag) {
        case BTN_EMBLEM:
            // For anyone but the leader a tap on the emblem ends here, after the click sound.
            if (post != POST_LEADER || mUi.flagPanel == nullptr) break;
            mUi.flagPanel->setVisible(true);
            ActionCreator::runCommDlgAction(mUi.imgFlag, [] {});
            setFlagBg();
            break;
        case BTN_QUIT: onQuit(); break;
        // Asks for the applicants first; the settings window opens when they arrive, through
        // kApplicants and addSettingLayer.
        case BTN_MANAGE: MyGroupController::getInstance()->sendGetApplicantMsg(); break;
        case BTN_HELP:
            if (LayerGameRules* rules = LayerGameRules::create(kRulesPage)) {
                // The rules go on the running scene and not on this layer, so they lie over its
                // other children of lower order.
                engine::Director::getInstance()->getRunningScene()->addChild(rules, 100);
                ActionCreator::runCommDlgAction(rules, nullptr);
            }
            break;
        case BTN_TAB_MEMBERS:
        case BTN_TAB_EVENTS:
        case BTN_TAB_BUILDINGS:
        // Turns a button tag into a tab: BTN_TAB_MEMBERS gives 1 and the next three give 2 to 4.
        // The four tags must therefore stay consecutive and in tab order.
        case BTN_TAB_ACTIVITIES: switchTabsType(static_cast<Tabs>(tag - BTN_TAB_MEMBERS + 1)); break;
        case BTN_SHOP: routes::shopScene.push(kGuildShop, true); break;
        case BTN_RANK:
            // Set before the push, so the ranking screen can already read it when it opens.
            RankTopModel::getInstance()->setCurRankTopType(static_cast<rankTopType>(4));
            routes::rankTopScene.push(true);
            break;
        case BTN_REVISE:
            if (mUi.noticePanel == nullptr) break;
            mUi.noticePanel->setVisible(true);
            // The editor starts on the inside notice every time it is opened.
            updateNoticeUI(NOTICE_INSIDE);
            ActionCreator::runCommDlgAction(mUi.imgPublic, [] {});
            break;
        case BTN_FLAG_CLOSE:
            if (mUi.flagPanel) mUi.flagPanel->setVisible(false);
            break;
        case BTN_NOTICE_INSIDE: updateNoticeUI(NOTICE_INSIDE); break;
        case BTN_NOTICE_OUTSIDE: updateNoticeUI(NOTICE_OUTSIDE); break;
        case BTN_NOTICE_SAVE: saveNotices(); break;
        case BTN_NOTICE_CLOSE:
            if (mUi.noticePanel) mUi.noticePanel->setVisible(false);
            break;
        default: break;
    }
}

void MyGroupLayer::onQuit() {
    // The leader gets a tip and no way to go on. Other members are asked first, and the request is
    // sent on Ok alone; the screen changes later, when kExitGroup arrives.
    if (MyGroupModel::getInstance()->getMyInfo()->info.position == POST_LEADER) {
        guildui::showTip(10187);
        return;
    }
    CustomPop::showUtf8(
        guildui::commonText(10188),
        [](engine::Ref*, CustomRetType answer) {
            if (answer == CustomRetType::Ok) MyGroupController::getInstance()->sendExitGroupMsg();
        },
        CustomPopType::OkCancelClose);
}

void MyGroupLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING) return;
    // Pairs each scrolling view with its bar. A new scroll view that uses this handler needs an
    // entry here, or its bar will not move.
    const std::pair<engine::ui::ScrollView*, CustomScrollBar*> views[] = {{mUi.flagScroll, mFlagBar},
                                                                          {mUi.eventList, mEventBar},
                                                                          {mUi.buildScroll, mBuildBar},
                                                                          {mUi.activityScroll, mActivityBar}};
    for (const auto& [view, bar] : views) {
        if (view != nullptr && sender == view && bar != nullptr)
            bar->setScrollBarPercentY(guildui::scrollPercent(view));
    }
}

// Common end for all ways of losing the guild: a message, then the join screen.
void MyGroupLayer::doExitFromGroup(ExitGroupEvent event) {
    // Ordered like the ExitGroupEvent values, which are taken to start at 1: EXIT_LEFT reads place
    // 0, text 10191. The range check below must stay ahead of the lookup.
    const int texts[] = {10191, 10194, 10192, 10193};
    if (event < EXIT_LEFT || event > EXIT_DISSOLVED) return;
    CustomPop::showUtf8(
        guildui::commonText(texts[event - 1]), [](engine::Ref*, CustomRetType) { routes::joinGroupScene.replace(); },
        CustomPopType::Ok);
}

void MyGroupLayer::addSettingLayer() {
    // Opens the window on the next tick, once the notice that asked for it has been dealt with.
    scheduleOnce(
        [this](float) {
            MyGroupSetLayer* settings = MyGroupSetLayer::create();
            if (settings == nullptr) return;
            addChild(settings, 1);
            if (engine::Node* root = settings->getChildByName("UI_ROOT")) {
                // The animation runs on the inner panel, not on the whole window. If UI_ROOT is
                // missing the window opens without it.
                ActionCreator::runCommDlgAction(
                    engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(root, "Img_Set_0"), [] {});
            }
        },
        0.0f, kSettingKey);
}

// Every server result this screen reacts to passes through here. The notice carries an id, and the
// new values are read from the model.
void MyGroupLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    MyGroupModel* model = MyGroupModel::getInstance();
    switch (notice->id) {
        case MyGroupController::kModifyHeadIcon: updateHeadIcon(); break;
        case MyGroupController::kModifyDeclaration:
            setText(mUi.event.labPublic, model->getGroupDeclaration()->inNotice, kDarkRed);
            guildui::showTip(10195);
            break;
        case MyGroupController::kDynamicEvent:
            updateNoticeUI(NOTICE_INSIDE);
            updateEventListUI();
            break;
        case MyGroupController::kExitGroup: doExitFromGroup(EXIT_LEFT); break;
        case MyGroupController::kDisband: doExitFromGroup(EXIT_DISBANDED); break;
        case MyGroupController::kGroupMain:
            // The summary comes first, then the tab the player was on is reloaded, so a refresh
            // does not throw them back to the members. The dots follow, and the guide starts last,
            // on a filled screen.
            updateCommonUI();
            switchTabsType(mCurrentTab);
            setJoinInFlag();
            setActivityFlag();
            GuideManager::getInstance()->startGuide(kHallGuide);
            break;
        case MyGroupController::kBuildInfo: addBuildLayer(); break;
        // The donation is made in the building window, which handles the same notice for itself;
        // here the list under it is brought up to date.
        case MyGroupController::kDonateBuild: updateBuildingUI(); break;
        case MyGroupController::kApplicants: addSettingLayer(); break;
        case MyGroupController::kClickNine:
        case MyGroupController::kRefresh: setActivityFlag(); break;
        case MyGroupController::kPush:
            // Codes 1, 3 and 4 ask for the guild's data again, which comes back as kGroupMain and
            // redraws the screen. Codes 2 and 5 mean the player no longer has this guild and lead
            // to the join screen. Other codes do nothing.
            switch (model->getFlagPushMsg()) {
                case 1:
                case 3:
                case 4: MyGroupController::getInstance()->sendGetGroupMainMsg(); break;
                case 2: doExitFromGroup(EXIT_EXPELLED); break;
                case 5: doExitFromGroup(EXIT_DISSOLVED); break;
                default: break;
            }
            break;
        default: break;
    }
}
