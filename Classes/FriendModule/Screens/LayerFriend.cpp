/*
 * Runs the friends window with its four tabs: friends, players to add, requests and strangers.
 * Taps become FriendController requests, and the friend model's events arrive in updateSelf, which
 * rebuilds a list or touches up a single row from the model's data. Replies about one player carry
 * no id, so actOn stores the player here and in the model before such a request goes out. Rows
 * carry the player id as their tag, which is how a later event finds them again. mTab holds the
 * open tab, and mAddMode tells which list the last add request belongs to.
 */
#include "FriendModule/Screens/LayerFriend.h"

#include "FriendModule/FriendController.h"
#include "GuideModule/GuideManager.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/EditBoxEx.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <algorithm>

namespace {

// Ids of common texts in the data tables; apart from the removal question, which goes into a
// dialog, they are shown through tip.
constexpr int kGaveOne = 10136;
constexpr int kTookOne = 10137;
constexpr int kGaveAll = 10138;
constexpr int kTookAll = 10139;
constexpr int kRequestSent = 10140;
constexpr int kRefused = 10141;
constexpr int kAccepted = 10142;
constexpr int kNobodyToGive = 10143;
constexpr int kNothingToTake = 10144;
constexpr int kEmptySearch = 10145;
constexpr int kNoRequest = 10146;
constexpr int kGivenAlready = 10147;
constexpr int kRemoveQuestion = 10148;
constexpr int kListFull = 10149;
constexpr int kSearchLength = 30;
const engine::Color3B kCounterOutline(137, 15, 15);
const engine::Color3B kNameOutline(120, 3, 3);
const engine::Color3B kNumberOutline(125, 63, 28);
// Entry n becomes mUi.tabs[n] in init, and the rest of the code reads that array by the TAB_
// constants, so the order here must follow their values.
const char* const kTabNames[] = {"Button_myfriend", "Button_add", "Button_request", "Button_stranger"};
// Indexed by the panel number that addRow works out from the row's kind: 0 friend, 1 add, 2
// request, 3 stranger.
const char* const kRowPanels[] = {"Panel_myfriend", "Panel_add", "Panel_request", "Panel_stranger"};

void tip(int text) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(text), "Image/Icon/global/img_tishi_di.png",
                         35, engine::Color3B(249, 238, 130));
}

// A null label is passed over, so a widget that the layout lacks costs its text but does not stop
// the window.
void styled(engine::ui::Text* label, const std::string& text, const engine::Color3B& outline) {
    if (!label) return;
    label->setFontName(SystemUtils::getFontFileName());
    setTextOutlined(label, text, outline, 2);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A null root gives null, so lookups can be chained on widgets that may be missing themselves.
template <class W>
W* find(engine::Node* root, const char* name) {
    return root ? engine::ui::Helper::seekWidgetByName<W>(root, name) : nullptr;
}

// Falls back to the default icon when none can be made for resId, and returns null only when that
// fails too, so callers must test the result. Touch is off so that the icon does not take taps
// meant for the row or panel below it.
UIToolHeader* playerIcon(int resId, int level) {
    UIToolHeader* icon = UIToolHeader::create(resId);
    if (!icon) icon = UIToolHeader::create();
    if (!icon) return nullptr;
    icon->setScale(0.8f);
    icon->setLvl(level);
    icon->setAnchorPoint(engine::Vec2(0, 0));
    icon->setTouchEnabled(false);
    return icon;
}

FriendModel* model() { return FriendModel::getInstance(); }

}  // namespace

LayerFriend* LayerFriend::create() { return engine::createInitialised(new LayerFriend()); }

LayerFriend::~LayerFriend() { engine::log("LayerFriend destroy"); }

// Fails only when the base layer or the layout file does. Other widgets may be missing: their
// pointers are tested before use, here and in the later methods.
bool LayerFriend::init() {
    if (!ModalLayer::init()) return false;
    mUi.root = ScreenFrame("LayerFriend", kLayoutFile).addTo(this);
    if (!mUi.root) return false;
    mUi.window = find<engine::ui::ImageView>(mUi.root, "Image_friend");
    if (mUi.window) {
        // Centres the window across the root: with a root 960 wide, x becomes 480.
        mUi.window->setPositionX(mUi.root->getContentSize().width / 2);
        mUi.window->setVisible(true);
        ActionCreator::runCommDlgAction(mUi.window, [] {});
    }
    // The layout file holds a chat window as well, which has to be hidden while the friends are
    // shown.
    setShown(find<engine::ui::ImageView>(mUi.root, "Image_chat"), false);

    // One handler serves all the fixed buttons; onBtnNotify tells them apart by comparing the
    // sender with the stored pointers, so a button added here needs a branch there.
    const WidgetTouch notify = [this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); };
    const auto font = [](engine::ui::Text* label) { label->setFontName(SystemUtils::getFontFileName()); };
    // Serves only as the model for the edit box made further down, so it is not kept in mUi.
    engine::ui::TextField* input = nullptr;
    bindWidgets(mUi.window, {
                                {"Button_close", &mUi.btnClose, nullptr, notify},
                                {"myFriend", &mUi.panels[TAB_FRIENDS]},
                                {"Button_give", &mUi.btnGive, nullptr, notify},
                                {"Button_get", &mUi.btnGet, nullptr, notify},
                                {"Label_number_1", &mUi.labNumber1, font},
                                {"ListView_friend", &mUi.listFriend},
                                {"addFirend", &mUi.panels[TAB_ADD]},
                                {"Button_back", &mUi.btnBack, nullptr, notify},
                                {"Button_change", &mUi.btnChange, nullptr, notify},
                                {"Label_number_2", &mUi.labNumber2, font},
                                {"Button_search", &mUi.btnSearch, nullptr, notify},
                                {"input_name", &input},
                                {"ListView_addfriend", &mUi.listAdd},
                                {"Image_tips", &mUi.imgTips},
                                {"questFriend", &mUi.panels[TAB_REQUESTS]},
                                {"Button_refuse", &mUi.btnRefuse, nullptr, notify},
                                {"Button_agree", &mUi.btnAgree, nullptr, notify},
                                {"ListView_requestfriend", &mUi.listRequest},
                                {"stranger", &mUi.panels[TAB_STRANGERS]},
                                {"ListView_stranger", &mUi.listStranger},
                                {"playChoose", &mUi.playChoose},
                                {"Image_player", &mUi.imgPlayer},
                            });
    // The three buttons get no touch handler here because what they do depends on the player
    // chosen; openPlayerPanel sets it at each opening.
    if (mUi.imgPlayer) {
        bindWidgets(mUi.imgPlayer, {
                                       {"Label_name", &mUi.labPlayerName, font},
                                       {"Panel_icon", &mUi.pnlPlayerIcon},
                                       {"Button_delete", &mUi.btnDelete},
                                       {"Button_shanchujilu", &mUi.btnRemoveRecord},
                                       {"Button_message", &mUi.btnMessage},
                                   });
    }
    for (int tab = 0; tab < 4; ++tab) {
        mUi.tabs[tab] = find<engine::ui::CheckBox>(mUi.window, kTabNames[tab]);
        if (mUi.tabs[tab]) {
            mUi.tabs[tab]->addEventListener(
                [this](engine::Ref* sender, engine::ui::CheckBox::EventType type) { onCheckNotify(sender, type); });
        }
    }
    // Without the input field or the edit box, searchBox stays null and the search button acts as
    // if the text were empty.
    if (input && (mUi.searchBox = EditBoxEx::create(input))) {
        mUi.searchBox->setFont(SystemUtils::getFontFileName(), 28);
        mUi.searchBox->setMaxLength(kSearchLength);
        mUi.searchBox->setText("");
        mUi.searchBox->setName(kSearchBoxName);
        // The edit box joins the parent of the field it was made from, so both share one
        // coordinate space.
        input->getParent()->addChild(mUi.searchBox);
    }
    setShown(mUi.imgTips, false);
    if (mUi.playChoose) {
        mUi.playChoose->setVisible(false);
        mUi.playChoose->setTouchEnabled(true);
        // The first touch only makes the sound; whatever phase follows, be it a move, an end or a
        // cancel, hides the player panel.
        mUi.playChoose->addTouchEventListener([this](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) {
                SoundUtils::playSoundEffect("dianji");
            } else {
                mUi.playChoose->setVisible(false);
            }
        });
    }
    // The tab is set before swichFriendState, which reads it. That call only arranges the panels;
    // the rows come when the request below is answered with FRIEND_EVENT_FRIEND_LIST.
    mTab = TAB_FRIENDS;
    swichFriendState();
    FriendController::onGetFriendsList();
    return true;
}

// The observation is held from onEnter to onExit, so a layer that is made but not on stage holds
// none. It starts after the base class has entered and ends before the base class leaves.
void LayerFriend::onEnter() {
    ModalLayer::onEnter();
    mObservation.emplace(this);
}

void LayerFriend::onExit() {
    engine::log("LayerFriend onExit");
    mObservation.reset();
    ModalLayer::onExit();
}

// The dot is the child named "dian" of the tab's check box. The index is not checked, so it must
// be 0 to 3.
void LayerFriend::showDot(int tab, bool shown) {
    if (mUi.tabs[tab]) setShown(find<engine::ui::Widget>(mUi.tabs[tab], "dian"), shown);
}

// Brings panels, tabs and dots in line with mTab, which the caller sets first. It asks the server
// for nothing; the caller does that afterwards where the tab needs fresh data.
void LayerFriend::swichFriendState() {
    for (int tab = 0; tab < 4; ++tab) {
        setShown(mUi.panels[tab], tab == mTab);
        if (!mUi.tabs[tab]) continue;
        mUi.tabs[tab]->setSelected(tab == mTab);
        // The open tab takes no touches, since another tap on its check box would deselect it and
        // leave no tab marked.
        mUi.tabs[tab]->setTouchEnabled(tab != mTab);
    }
    if (mTab == TAB_FRIENDS) {
        // The getter returns a reference, so this clears the flag in the model itself: opening the
        // tab counts as having seen the news. The requests tab does the same with its own flag.
        model()->getHaveNews() = false;
        showDot(TAB_FRIENDS, false);
        if (model()->getHaveFriend()) showDot(TAB_REQUESTS, true);
    } else if (mTab == TAB_ADD) {
        // Opening the add tab starts from the suggestions, so what an earlier search left behind
        // goes away: the back button, the typed text and the picture for an empty result.
        setShown(mUi.btnBack, false);
        setShown(mUi.btnChange, true);
        if (mUi.searchBox) mUi.searchBox->setText("");
        setShown(mUi.imgTips, false);
    } else if (mTab == TAB_REQUESTS) {
        if (model()->getHaveNews()) showDot(TAB_FRIENDS, true);
        model()->getHaveFriend() = false;
        showDot(TAB_REQUESTS, false);
    }
}

void LayerFriend::onCheckNotify(engine::Ref* sender, engine::ui::CheckBox::EventType type) {
    // Only selection counts. Each branch sets mTab before swichFriendState reads it, and asks for
    // data last.
    if (type != engine::ui::CheckBox::EventType::SELECTED) return;
    SoundUtils::playSoundEffect("dianji");
    if (sender == mUi.tabs[TAB_FRIENDS]) {
        mTab = TAB_FRIENDS;
        swichFriendState();
        FriendController::onGetFriendsList();
    } else if (sender == mUi.tabs[TAB_ADD]) {
        mTab = TAB_ADD;
        // Both records of where add requests come from are reset together: mAddMode for this
        // window's rows, the add type for the model.
        mAddMode = ADD_MODE_SUGGESTIONS;
        model()->setFriendAddType(ADD_TYPE_RECOMMEND);
        swichFriendState();
        FriendController::onGetAddFriendList();
    } else if (sender == mUi.tabs[TAB_REQUESTS]) {
        mTab = TAB_REQUESTS;
        swichFriendState();
        FriendController::onRequestFriendList();
    } else if (sender == mUi.tabs[TAB_STRANGERS]) {
        mTab = TAB_STRANGERS;
        swichFriendState();
        // The strangers are already in the model, so no request is sent. The event leads back to
        // updateSelf, which fills the list as it would after a reply.
        model()->notify(FRIEND_EVENT_STRANGER, nullptr);
    }
}

// The sound comes with the touch, the action only when the finger lifts on the button; a cancelled
// touch does nothing more.
void LayerFriend::onBtnNotify(engine::Ref* sender, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    const std::vector<FRIEND_INFO>& friends = model()->getFriends();
    if (sender == mUi.btnClose) {
        dispose();
    } else if (sender == mUi.btnGive) {
        // One friend with a nonzero sendTyp is enough to send the request: 0, 0, 1 sends it, while
        // 0, 0, 0 only shows the tip. The collect button below does the same with getTyp.
        const bool any = std::any_of(friends.begin(), friends.end(), [](const FRIEND_INFO& one) { return one.sendTyp; });
        if (any) {
            FriendController::onOneKeySendPower();
        } else {
            tip(kNobodyToGive);
        }
    } else if (sender == mUi.btnGet) {
        const bool any = std::any_of(friends.begin(), friends.end(), [](const FRIEND_INFO& one) { return one.getTyp; });
        if (any) {
            FriendController::onOneKeyGetPower();
        } else {
            tip(kNothingToTake);
        }
    } else if (sender == mUi.btnBack) {
        // Going back redraws the suggestions the model still holds, without a new request; the
        // change button is the one that asks for others.
        mAddMode = ADD_MODE_SUGGESTIONS;
        model()->setFriendAddType(ADD_TYPE_RECOMMEND);
        setShown(mUi.btnBack, false);
        setShown(mUi.btnChange, true);
        updateAddFriend();
    } else if (sender == mUi.btnChange) {
        FriendController::onGetAddFriendList();
    } else if (sender == mUi.btnSearch) {
        const std::string text = mUi.searchBox ? mUi.searchBox->getText() : "";
        if (text.empty()) {
            tip(kEmptySearch);
        } else {
            FriendController::onSearchFriend(text);
        }
    } else if (sender == mUi.btnRefuse || sender == mUi.btnAgree) {
        // With no requests waiting there is nothing to answer, so the tip replaces the server
        // call.
        if (model()->getApplyfriends().empty()) {
            tip(kNoRequest);
            return;
        }
        const bool agree = sender == mUi.btnAgree;
        // For all requests at once 1 agrees and 2 refuses, whereas the answer to a single request
        // in onRowButton refuses with 0.
        FriendController::onOneKeyApplyFriend(agree ? 1 : 2);
        model()->setFriendApplyType(agree ? APPLY_TYPE_AGREE_ALL : APPLY_TYPE_REFUSE_ALL);
    }
}

void LayerFriend::updateSelf(void* param) {
    // The cast is unchecked: param must point to an ObserverParam, whose id is one of the
    // FRIEND_EVENT_TYPE values. Other ids fall through to the default and do nothing.
    const auto* heard = static_cast<ObserverParam*>(param);
    const std::vector<FRIEND_INFO>& friends = model()->getFriends();
    switch (heard->id) {
        case FRIEND_EVENT_FRIEND_LIST:
            // The guide waits for the first friend list. Clearing the flag keeps it from starting
            // again with the later lists, one of which follows each return to the tab.
            if (mGuidePending) {
                GuideManager::getInstance()->startGuide(kGuideStep);
                mGuidePending = false;
            }
            updateMyFriend();
            break;
        case FRIEND_EVENT_ADD_LIST: updateAddFriend(); break;
        case FRIEND_EVENT_SEND_POWER:
            tip(kGaveOne);
            // The event names no player; mActedId still holds the one actOn stored when the button
            // was tapped.
            updataMyFriendListItemGive(mActedId);
            break;
        case FRIEND_EVENT_GET_POWER:
            tip(kTookOne);
            updataMyFriendListItemGet(mActedId);
            break;
        case FRIEND_EVENT_ONEKEY_SEND:
            tip(kGaveAll);
            // Every friend's row is looked up on its own, so the work grows with the square of the
            // list: 50 friends mean up to 50 walks over 50 rows.
            for (const FRIEND_INFO& one : friends) updataMyFriendListItemGive(one.id);
            break;
        case FRIEND_EVENT_ONEKEY_GET:
            tip(kTookAll);
            // The row updates below set the counters too; this call covers a friend list that is
            // empty.
            setCounters();
            for (const FRIEND_INFO& one : friends) updataMyFriendListItemGet(one.id);
            break;
        case FRIEND_EVENT_ADD_FRIEND:
            tip(kRequestSent);
            updataAddFriendListItemGet(mActedId);
            break;
        case FRIEND_EVENT_SEARCH:
            setShown(mUi.btnBack, true);
            setShown(mUi.btnChange, false);
            // From here on the add list shows search results, so the reply to an add request must
            // be looked up among them and not among the suggestions.
            mAddMode = ADD_MODE_SEARCH;
            model()->setFriendAddType(ADD_TYPE_SEARCH);
            if (!model()->getSearchfriends().empty()) {
                updateSearchFriend();
            } else {
                // Nobody was found: the old rows must go, or they would pass for results.
                if (mUi.listAdd) mUi.listAdd->removeAllItems();
                setShown(mUi.imgTips, true);
                if (mUi.imgTips) ActionCreator::runCommDlgAction(mUi.imgTips, [] {});
            }
            break;
        case FRIEND_EVENT_APPLY_LIST: updateApplyFriend(); break;
        case FRIEND_EVENT_APPLY: {
            const Friend_Apply_type kind = model()->getFriendApplyType();
            // Only answers to a single request are handled here; the kinds for all requests have
            // their own event.
            if (kind != APPLY_TYPE_REFUSE && kind != APPLY_TYPE_AGREE) break;
            tip(kind == APPLY_TYPE_REFUSE ? kRefused : kAccepted);
            updateApplyFriendItem();
            break;
        }
        case FRIEND_EVENT_ONEKEY_APPLY:
            // Refusing all leaves nothing to show, so the rows are simply dropped. Agreeing to all
            // redraws from the requests the model still holds.
            if (model()->getFriendApplyType() == APPLY_TYPE_REFUSE_ALL && mUi.listRequest) {
                mUi.listRequest->removeAllItems();
            } else if (model()->getFriendApplyType() == APPLY_TYPE_AGREE_ALL) {
                tip(kAccepted);
                updateApplyFriend();
            }
            break;
        case FRIEND_EVENT_DELETE:
            removeRow(mUi.listFriend, mActedId);
            // The removal was asked for on the player panel, which would otherwise go on showing
            // somebody who is no longer a friend.
            setShown(mUi.playChoose, false);
            break;
        case FRIEND_EVENT_PUSH:
            if (model()->getHaveNews() && mTab != TAB_FRIENDS) showDot(TAB_FRIENDS, true);
            if (model()->getHaveFriend() && mTab != TAB_FRIENDS) showDot(TAB_REQUESTS, true);
            break;
        case FRIEND_EVENT_STRANGER: updateStranger(); break;
        default: break;
    }
}

void LayerFriend::setCounters() {
    // A gift power of 12 with a maximum of 30 reads "12/30".
    styled(mUi.labNumber1, std::to_string(model()->getGiftPower()) + "/" + std::to_string(model()->getMaxPower()),
           kCounterOutline);
}

// The lists and their rows.

engine::ui::Widget* LayerFriend::addRow(engine::ui::ListView* list, const RowPlayer& player, Row kind) {
    // Returns null, with nothing added, when the list or the row's layout file is missing.
    if (!list) return nullptr;
    engine::ui::Widget* row = ScreenFrame::load("LayerFriend", kRowFile);
    if (!row) return nullptr;
    if (auto* holder = find<engine::ui::Layout>(row, "Panel_icon")) {
        if (UIToolHeader* icon = playerIcon(player.resId, player.level)) holder->addChild(icon);
    }
    styled(find<engine::ui::Text>(row, "Label_name"), player.name, kNameOutline);
    styled(find<engine::ui::Text>(row, "Label_number"), std::to_string(player.number), kNumberOutline);
    // The row file holds the panels of all kinds and one is left visible. Suggestions and search
    // results share panel 1: Row::SEARCH gives 1, which shows "Panel_add".
    const int shown = kind == Row::FRIEND ? 0 : kind == Row::REQUEST ? 2 : kind == Row::STRANGER ? 3 : 1;
    for (int panel = 0; panel < 4; ++panel) setShown(find<engine::ui::Widget>(row, kRowPanels[panel]), panel == shown);
    // The player is copied into the listener, so the row does not depend on the model's vectors,
    // which replies may change. The listener is attached to dim buttons as well: a tap on a dim
    // give button has to reach onRowButton, which explains why nothing is given.
    const auto bind = [this, row, kind, player](const char* name, bool bright) {
        auto* button = find<engine::ui::Button>(row, name);
        if (!button) return;
        button->setBright(bright);
        // The listener keeps its own string, since onRowButton tells the buttons apart by name.
        const std::string which = name;
        button->addTouchEventListener([this, kind, player, which](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (type == TouchType::ENDED) onRowButton(kind, which, player);
        });
    };
    switch (kind) {
        case Row::FRIEND:
            bind("Button_give", player.bright[0]);
            bind("Button_get", player.bright[1]);
            bind("Button_liaotian", true);
            bind("Button_di", true);
            break;
        case Row::SUGGESTION:
        case Row::SEARCH: bind("Button_add", player.bright[0]); break;
        case Row::REQUEST:
            bind("Button_refuse", true);
            bind("Button_agree", true);
            break;
        case Row::STRANGER:
            bind("Button_stranger_liaotian", true);
            bind("Button_stranger_add", true);
            bind("Button_di", true);
            break;
    }
    // rowOf and removeRow search by this tag; without it no later event could find the row.
    row->setTag(player.id);
    list->pushBackCustomItem(row);
    return row;
}

void LayerFriend::updateMyFriend() {
    // The counters come first so that they are brought up to date even without a list widget.
    setCounters();
    if (!mUi.listFriend) return;
    mUi.listFriend->removeAllItems();
    for (const FRIEND_INFO& one : model()->getFriends()) {
        // The two flags light the give and the collect button, in that order.
        RowPlayer player{one.id, one.nickname, one.resId, one.level, one.totalAtk, {one.sendTyp != 0, one.getTyp != 0}};
        addRow(mUi.listFriend, player, Row::FRIEND);
    }
    // The new rows are laid out before the jump, so that the top is that of the new content.
    mUi.listFriend->refreshView();
    mUi.listFriend->jumpToTop();
}

// Serves suggestions and search results alike. The kind travels with each row, because onRowButton
// treats a repeated request differently for the two.
void LayerFriend::fillAddList(const std::vector<ADD_FRIEND_INFO>& players, Row kind) {
    if (!mUi.listAdd) return;
    mUi.listAdd->removeAllItems();
    for (const ADD_FRIEND_INFO& one : players) {
        // canAdd lights the add button; addRow reads the second flag for friend rows only.
        RowPlayer player{one.id, one.nickname, one.resId, one.level, one.totalAtk, {one.canAdd != 0, true}};
        addRow(mUi.listAdd, player, kind);
    }
    mUi.listAdd->refreshView();
    mUi.listAdd->jumpToTop();
}

void LayerFriend::updateAddFriend() {
    // Counts the player's friends, not the suggestions below: 12 friends with room for 50 read
    // "12/50".
    styled(mUi.labNumber2,
           std::to_string(model()->getFriends().size()) + "/" + std::to_string(model()->getMaxFriends()),
           kCounterOutline);
    fillAddList(model()->geAddFriendList(), Row::SUGGESTION);
}

void LayerFriend::updateSearchFriend() { fillAddList(model()->getSearchfriends(), Row::SEARCH); }

void LayerFriend::updateApplyFriend() {
    if (!mUi.listRequest) return;
    mUi.listRequest->removeAllItems();
    for (const ADD_FRIEND_INFO& one : model()->getApplyfriends()) {
        addRow(mUi.listRequest, {one.id, one.nickname, one.resId, one.level, one.totalAtk, {true, true}}, Row::REQUEST);
    }
    mUi.listRequest->refreshView();
    mUi.listRequest->jumpToTop();
}

// Newest writer first, friends by now left out.
void LayerFriend::updateStranger() {
    if (!mUi.listStranger) return;
    // This must run before the list is walked, since it removes entries from the very vector read
    // below.
    model()->refreshStragerList();
    mUi.listStranger->removeAllItems();
    const std::vector<CHAT_CONTENT>& strangers = model()->getStrangerChatList();
    for (auto line = strangers.rbegin(); line != strangers.rend(); ++line) {
        // The number shown is the player id here, where the other kinds show totalAtk.
        addRow(mUi.listStranger, {line->userId, line->strName, line->resId, line->lvl, line->userId, {true, true}},
               Row::STRANGER);
    }
    mUi.listStranger->refreshView();
    mUi.listStranger->jumpToTop();
}

bool LayerFriend::friendListFull() const {
    // 49 friends of 50 leave room, 50 of 50 do not. With both numbers still at 0 the list counts
    // as full, so no request goes out.
    return static_cast<int>(model()->getFriends().size()) >= model()->getMaxFriends();
}

// Call this before a request about one player: the model applies the reply to its stored id, and
// this window then updates the row of mActedId.
void LayerFriend::actOn(int id) {
    mActedId = id;
    model()->setFriendId(id);
}

// Give and collect read the friend by the row's player id: after a removal the rows below
// it would otherwise name the next friend, or one past the end.
void LayerFriend::onRowButton(Row kind, const std::string& button, const RowPlayer& player) {
    FRIEND_INFO friendInfo;
    if (button == "Button_give" || button == "Button_get") {
        // The friend may be gone although the row was still there to tap; then nothing is sent or
        // shown.
        if (!model()->getFriend(player.id, friendInfo)) return;
        const bool give = button == "Button_give";
        // Asks the model and not the row's copy, which dates from when the row was built: after a
        // gift sendTyp may be 0 while player.bright[0] is still true.
        if ((give ? friendInfo.sendTyp : friendInfo.getTyp) == 0) {
            tip(give ? kGivenAlready : kNothingToTake);
            return;
        }
        actOn(player.id);
        if (give) {
            FriendController::onSendPower(player.id);
        } else {
            FriendController::onGetPower(player.id);
        }
    } else if (button == "Button_liaotian" || button == "Button_stranger_liaotian") {
        openPrivateChat(player.id, player.name);
    } else if (button == "Button_di") {
        // The flag decides which button the panel offers: deleting a friend, or removing a
        // stranger's record.
        openPlayerPanel(player, kind == Row::FRIEND);
    } else if (button == "Button_add" || button == "Button_stranger_add") {
        // A suggestion asked already stays quiet; a search result may be asked again.
        if (kind == Row::SUGGESTION) {
            const std::vector<ADD_FRIEND_INFO>& list = model()->geAddFriendList();
            const auto found = std::find_if(list.begin(), list.end(),
                                            [&player](const ADD_FRIEND_INFO& one) { return one.id == player.id; });
            // canAdd is read from the model because the row's own copy may be older. A player no
            // longer among the suggestions can still be asked.
            if (found != list.end() && found->canAdd == 0) return;
        }
        if (friendListFull()) {
            tip(kListFull);
            return;
        }
        // This tells updataAddFriendListItemGet that the request came from the strangers tab, so
        // the reply leaves the add list alone.
        if (kind == Row::STRANGER) mAddMode = ADD_MODE_STRANGER;
        actOn(player.id);
        FriendController::onAddFriend(player.id);
    } else if (button == "Button_refuse") {
        actOn(player.id);
        // The reply does not say what was answered; updateSelf picks its tip by this kind, so it
        // is set before the request goes out.
        model()->setFriendApplyType(APPLY_TYPE_REFUSE);
        FriendController::onApplyFriend(0, player.id);
    } else if (button == "Button_agree") {
        // Only agreeing needs a free place, so refusing above makes no such test.
        if (friendListFull()) {
            tip(kListFull);
            return;
        }
        actOn(player.id);
        model()->setFriendApplyType(APPLY_TYPE_AGREE);
        FriendController::onApplyFriend(1, player.id);
    }
}

// One panel serves friends and strangers, so each opening has to replace whatever belonged to the
// player shown before.
void LayerFriend::openPlayerPanel(const RowPlayer& player, bool isFriend) {
    setShown(mUi.playChoose, true);
    if (mUi.imgPlayer) ActionCreator::runCommDlgAction(mUi.imgPlayer, [] {});
    if (mUi.pnlPlayerIcon) {
        // The old icon is removed before the new one is made: icons would otherwise pile up, and
        // if none can be made the holder stays empty instead of showing the previous player.
        mUi.pnlPlayerIcon->removeChildByName(kPanelIconName);
        if (UIToolHeader* icon = playerIcon(player.resId, player.level)) {
            mUi.pnlPlayerIcon->addChild(icon, 0, kPanelIconName);
        }
    }
    styled(mUi.labPlayerName, player.name, kNameOutline);
    setShown(mUi.btnDelete, isFriend);
    setShown(mUi.btnRemoveRecord, !isFriend);
    setShown(mUi.btnMessage, true);
    // Wraps an action as a touch listener with the sound on touch and the action on release, like
    // the other buttons of this window.
    const auto tapped = [](std::function<void()> action) {
        return [action](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (type == TouchType::ENDED) action();
        };
    };
    const int id = player.id;
    const std::string name = player.name;
    if (mUi.btnDelete) {
        mUi.btnDelete->addTouchEventListener(tapped([this, id] {
            // The id is stored before the question is asked, because the callback gets only the
            // answer and deletes the friend in mActedId.
            actOn(id);
            CustomPop::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kRemoveQuestion),
                                [this](engine::Ref* sender, CustomRetType answer) {
                                    onDeleteFriendCallback(sender, answer);
                                },
                                CustomPopType::OkCancel);
        }));
    }
    if (mUi.btnRemoveRecord) {
        mUi.btnRemoveRecord->addTouchEventListener(tapped([this, id] {
            // The model's friend id is left as it is: no request follows, and removeStranger is
            // given the id directly.
            mActedId = id;
            updateStrangerItem();
        }));
    }
    if (mUi.btnMessage) mUi.btnMessage->addTouchEventListener(tapped([this, id, name] { openPrivateChat(id, name); }));
}

void LayerFriend::onDeleteFriendCallback(engine::Ref*, CustomRetType answer) {
    // Any other answer sends nothing and leaves the player panel open.
    if (answer == CustomRetType::Ok) FriendController::onDeleteFriend(mActedId);
}

void LayerFriend::openPrivateChat(int id, const std::string& name) {
    // This window closes first, and the chat goes into the running scene because a child of this
    // layer would go away with it. If no chat window can be made, the friends window is closed all
    // the same.
    dispose();
    engine::Node* chat = routes::chatWindow.make(CHAT_TYPE_PRIVATE, id, name);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (chat && running) running->addChild(chat);
}

// Walks the rows and returns the first with that tag, or null. The pointer is for immediate use,
// since rebuilding the list drops its rows.
engine::ui::Widget* LayerFriend::rowOf(engine::ui::ListView* list, int id) {
    if (!list) return nullptr;
    for (engine::ui::Widget* row : list->getItems()) {
        if (row->getTag() == id) return row;
    }
    return nullptr;
}

void LayerFriend::removeRow(engine::ui::ListView* list, int id) {
    if (!list) return;
    // Works on a copy of the row pointers, as removal changes the list's own. With tags 7, 9, 12
    // and id 9, the row at index 1 is removed and the search ends there.
    const std::vector<engine::ui::Widget*> rows = list->getItems();
    for (size_t index = 0; index < rows.size(); ++index) {
        if (rows[index]->getTag() != id) continue;
        list->removeItem(index);
        list->refreshView();
        return;
    }
}

void LayerFriend::updataMyFriendListItemGive(int id) {
    setCounters();
    FRIEND_INFO one;
    engine::ui::Widget* row = rowOf(mUi.listFriend, id);
    // The row may be missing from the list, or the friend from the model; the counters above are
    // updated in either case.
    if (!row || !model()->getFriend(id, one)) return;
    if (auto* button = find<engine::ui::Button>(row, "Button_give")) button->setBright(one.sendTyp != 0);
}

void LayerFriend::updataMyFriendListItemGet(int id) {
    setCounters();
    FRIEND_INFO one;
    engine::ui::Widget* row = rowOf(mUi.listFriend, id);
    if (!row || !model()->getFriend(id, one)) return;
    if (auto* button = find<engine::ui::Button>(row, "Button_get")) button->setBright(one.getTyp != 0);
}

void LayerFriend::updataAddFriendListItemGet(int id) {
    if (mAddMode == ADD_MODE_STRANGER) return;
    engine::ui::Widget* row = rowOf(mUi.listAdd, id);
    if (!row) return;
    // The source must match the rows on show: the same player may be in both lists, with a
    // different canAdd in each.
    const std::vector<ADD_FRIEND_INFO>& list =
        mAddMode == ADD_MODE_SEARCH ? model()->getSearchfriends() : model()->geAddFriendList();
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const ADD_FRIEND_INFO& one) { return one.id == id; });
    if (found == list.end()) return;
    if (auto* button = find<engine::ui::Button>(row, "Button_add")) button->setBright(found->canAdd != 0);
}

// Only the row goes here; the other requests keep their rows and the list its position, which a
// full rebuild would reset to the top.
void LayerFriend::updateApplyFriendItem() { removeRow(mUi.listRequest, mActedId); }

void LayerFriend::updateStrangerItem() {
    // The model's entry must go along with the row, otherwise the next updateStranger would bring
    // the player back.
    model()->removeStranger(mActedId);
    removeRow(mUi.listStranger, mActedId);
    setShown(mUi.playChoose, false);
}
