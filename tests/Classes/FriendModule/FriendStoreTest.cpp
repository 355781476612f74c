/*
 * Pushes replies from a loopback game server through FriendController into FriendModel, then
 * checks the stored lists and the events an observer heard. Most replies do not name the player
 * they concern, so a test first stores an id or a kind in the model, as the reply handler reads it
 * from there. fill() sets up known lists with a repeated id, and deliver() blocks until a reply
 * has been handled. The senders are checked the other way round, by the bodies that reach the
 * server and the lines that reach the log.
 */
#include "Classes/Communication/LinkFixture.h"
#include "FriendModule/FriendController.h"
#include "FriendModule/FriendModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Keeps event ids in the order they arrive, repeats included, so a test can prove that an event
// was raised exactly once. The cast is unchecked: attach this only to a subject that passes an
// ObserverParam.
struct HeardEvents : Observer {
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

// One player as the server writes it. sendTyp and getTyp start at 1, so a reply that uses one up
// shows as a change to 0. The nickname is derived from the id: player 3 is "P3".
std::string player(int id, int level = 1, int online = 0) {
    return R"({"id":)" + std::to_string(id) + R"(,"nickname":"P)" + std::to_string(id) + R"(","level":)" +
           std::to_string(level) + R"(,"online":)" + std::to_string(online) +
           R"(,"sendTyp":1,"getTyp":1,"resId":3,"totalAtk":900})";
}

// The data is pasted in as raw JSON and not quoted, so "null" and "{}" arrive as a null and an
// empty object.
std::string accepted(const std::string& data) { return R"({"result":1,"data":)" + data + "}"; }

// The friend commands against the loopback game server; the model is watched by an observer.
class FriendStoreTest : public linktest::LinkTest {
protected:
    FriendStoreTest() {
        connect();
        model()->addObserver(&events);
    }
    // The model is a singleton and does not belong to the fixture. Without this it would keep a
    // pointer to events after that member is gone.
    ~FriendStoreTest() override { model()->removeObserver(&events); }

    static FriendModel* model() { return FriendModel::getInstance(); }

    // A reply pushed by the server, handled once every listener has heard it.
    void deliver(int command, const std::string& json) {
        // Creates the controller if there is none yet; it has to be listening before the push, or
        // the reply would pass it by.
        FriendController::getInstance();
        // Counted before the push, so that the wait ends on this reply and not on an earlier one.
        // A failed ASSERT leaves only deliver(), and the calling test runs on.
        const size_t heard = recorder.heard.size();
        server.push(command, json);
        ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > heard; }));
    }
    // Levels fall from 10 to 7 and everyone is offline, so sorting keeps the friends in the order
    // sent: 7, 7, 9, 4. The repeated 7 shows whether a reply changes one entry or all that match.
    void fill() {
        deliver(FriendController::kFriendList, accepted(R"({"maxFriends":50,"giftPower":2,"maxPower":60,"friendlist":[)" +
                                                         player(7, 10) + "," + player(7, 9) + "," + player(9, 8) +
                                                         "," + player(4, 7) + "]}"));
        const std::string three = "[" + player(7) + "," + player(7) + "," + player(8) + "]";
        deliver(FriendController::kAddFriendList, accepted(R"({"friendlist":)" + three + "}"));
        deliver(FriendController::kSearchFriend, accepted(R"({"friendlist":)" + three + "}"));
        deliver(FriendController::kApplyList, accepted(R"({"applylist":)" + three + "}"));
        // The four deliveries above raise events of their own; dropping them leaves a test with
        // only those it causes.
        events.ids.clear();
    }
    // One flag per friend in list order, so a check sees the changed entry and its untouched
    // neighbours at once.
    static std::vector<int> sendTyps() {
        std::vector<int> out;
        for (const FRIEND_INFO& one : model()->getFriends()) out.push_back(one.sendTyp);
        return out;
    }
    static std::vector<int> getTyps() {
        std::vector<int> out;
        for (const FRIEND_INFO& one : model()->getFriends()) out.push_back(one.getTyp);
        return out;
    }
    // Takes the list as an argument because suggestions and search results share this type, and a
    // request must change only one of the two.
    static std::vector<int> canAdd(const std::vector<ADD_FRIEND_INFO>& players) {
        std::vector<int> out;
        for (const ADD_FRIEND_INFO& one : players) out.push_back(one.canAdd);
        return out;
    }
    static std::vector<int> ids(const std::vector<ADD_FRIEND_INFO>& players) {
        std::vector<int> out;
        for (const ADD_FRIEND_INFO& one : players) out.push_back(one.id);
        return out;
    }
    static std::vector<int> friendIds() {
        std::vector<int> out;
        for (const FRIEND_INFO& one : model()->getFriends()) out.push_back(one.id);
        return out;
    }

    HeardEvents events;
};

TEST_F(FriendStoreTest, TheFriendListIsReadAndSortedOnlineFirstThenByLevel) {
    deliver(FriendController::kFriendList,
            accepted(R"({"maxFriends":50,"giftPower":2,"maxPower":60,"friendlist":[)" + player(1, 50, 0) + "," +
                     player(2, 10, 1) + "," + player(3, 30, 1) + "]}"));
    // Online comes before level: 3 (level 30) and 2 (level 10) are online, so both stand ahead of
    // 1, which has level 50 but is offline.
    EXPECT_EQ(friendIds(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(model()->getMaxFriends(), 50);
    EXPECT_EQ(model()->getGiftPower(), 2);
    EXPECT_EQ(model()->getMaxPower(), 60);
    // A reference into the stored list, so it is not to be used after the next friend list is
    // delivered below.
    const FRIEND_INFO& first = model()->getFriends()[0];
    EXPECT_EQ(first.nickname, "P3");
    EXPECT_EQ(first.totalAtk, 900);
    EXPECT_EQ(first.resId, 3);
    FRIEND_INFO copy;
    EXPECT_TRUE(model()->getFriend(2, copy));
    EXPECT_EQ(copy.level, 10);
    // An unknown id is reported by the return value, so callers must test it before they use the
    // copy.
    EXPECT_FALSE(model()->getFriend(5, copy));
    EXPECT_TRUE(model()->isFriend(1));
    EXPECT_FALSE(model()->isFriend(5));

    // A new list replaces the old one entirely. The reply leaves out giftPower, which then reads
    // as 0 instead of keeping the 2 from before.
    deliver(FriendController::kFriendList, accepted(R"({"maxFriends":40,"friendlist":[]})"));
    EXPECT_TRUE(model()->getFriends().empty());
    EXPECT_EQ(model()->getMaxFriends(), 40);
    EXPECT_EQ(model()->getGiftPower(), 0);
    EXPECT_EQ(events.ids, (std::vector<int>{FRIEND_EVENT_FRIEND_LIST, FRIEND_EVENT_FRIEND_LIST}));
}

// The friends hold ids 7 (level 10), 7 (level 9), 9 and 4; the suggestions, the search results
// and the requests hold 7, 7 and 8.
TEST_F(FriendStoreTest, RepliesAboutOnePlayerActOnTheStoredIdAndKind) {
    // One row is one reply: store puts the id or kind into the model, data is what the server
    // answers, event is the single event expected, and check looks at the lists afterwards.
    struct Case {
        const char* name;
        std::function<void()> store;
        int command;
        std::string data;
        int event;
        std::function<void()> check;
    };
    // A known start value, so that the 130 in the reply's changeInfo is seen to replace it.
    MainModel::getInstance()->getMainParam()->coin = 100;
    // The state in which nobody was touched. A row's lambda captures it by reference, so it must
    // outlive the loop.
    const std::vector<int> all = {1, 1, 1, 1};
    // Commands about one player change the first matching entry only, while the one-key commands
    // work on the whole list. For one-key answers the stored kind decides: agree-all takes over
    // the list the server sends, refuse-all empties the requests whatever the reply lists, and
    // plain refuse changes nothing.
    const Case cases[] = {
        {"stamina given to the first 7 only", [] { model()->setFriendId(7); }, FriendController::kSendPower, "{}",
         FRIEND_EVENT_SEND_POWER, [] { EXPECT_EQ(sendTyps(), (std::vector<int>{0, 1, 1, 1})); }},
        {"stamina given to nobody known", [] { model()->setFriendId(5); }, FriendController::kSendPower, "{}",
         FRIEND_EVENT_SEND_POWER, [&] { EXPECT_EQ(sendTyps(), all); }},
        {"stamina given to all", [] {}, FriendController::kOneKeySendPower, "null", FRIEND_EVENT_ONEKEY_SEND,
         [] { EXPECT_EQ(sendTyps(), (std::vector<int>{0, 0, 0, 0})); }},
        {"stamina taken from the first 9", [] { model()->setFriendId(9); }, FriendController::kGetPower,
         R"({"giftPower":5,"changeInfo":{"coin":130}})", FRIEND_EVENT_GET_POWER,
         [] {
             // Friend 9 is third in the list, so only the third flag falls to 0.
             EXPECT_EQ(getTyps(), (std::vector<int>{1, 1, 0, 1}));
             EXPECT_EQ(model()->getGiftPower(), 5);
             EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 130);
         }},
        {"stamina taken from every giver named", [] {}, FriendController::kOneKeyGetPower,
         R"({"giftPower":8,"giverId":[7,9,"x"]})", FRIEND_EVENT_ONEKEY_GET,
         [] {
             // Here both entries of 7 are cleared, unlike with the single command. The text "x" in
             // giverId matches nobody and does not stop the others, and 4 was not named and keeps
             // its flag.
             EXPECT_EQ(getTyps(), (std::vector<int>{0, 0, 0, 1}));
             EXPECT_EQ(model()->getGiftPower(), 8);
         }},
        {"a request from the search results", [] {
             model()->setFriendId(7);
             model()->setFriendAddType(ADD_TYPE_SEARCH);
         },
         FriendController::kAddFriend, "{}", FRIEND_EVENT_ADD_FRIEND,
         [] {
             // The stored kind picks the list: the first 7 among the search results is used up,
             // while the same id among the suggestions stays open.
             EXPECT_EQ(canAdd(model()->getSearchfriends()), (std::vector<int>{0, 1, 1}));
             EXPECT_EQ(canAdd(model()->geAddFriendList()), (std::vector<int>{1, 1, 1}));
         }},
        {"a request from the suggestions", [] {
             model()->setFriendId(8);
             model()->setFriendAddType(ADD_TYPE_RECOMMEND);
         },
         FriendController::kAddFriend, "{}", FRIEND_EVENT_ADD_FRIEND,
         [] {
             // The mirror case: 8 is third in both lists, but only the suggestion changes.
             EXPECT_EQ(canAdd(model()->geAddFriendList()), (std::vector<int>{1, 1, 0}));
             EXPECT_EQ(canAdd(model()->getSearchfriends()), (std::vector<int>{1, 1, 1}));
         }},
        {"a request from an unknown list", [] { model()->setFriendAddType(static_cast<Friend_add_type>(4)); },
         FriendController::kAddFriend, "{}", FRIEND_EVENT_ADD_FRIEND,
         [] { EXPECT_EQ(canAdd(model()->getSearchfriends()), (std::vector<int>{1, 1, 1})); }},
        {"one request refused", [] {
             model()->setFriendId(7);
             model()->setFriendApplyType(APPLY_TYPE_REFUSE);
         },
         FriendController::kApplyFriend, "{}", FRIEND_EVENT_APPLY,
         [] { EXPECT_EQ(ids(model()->getApplyfriends()), (std::vector<int>{7, 8})); }},
        {"one request answered while the kind is refuse-all", [] {
             // The id matches two requests, yet none is removed, because a single answer does not
             // act on a refuse-all kind.
             model()->setFriendId(7);
             model()->setFriendApplyType(APPLY_TYPE_REFUSE_ALL);
         },
         FriendController::kApplyFriend, "{}", FRIEND_EVENT_APPLY,
         [] { EXPECT_EQ(ids(model()->getApplyfriends()), (std::vector<int>{7, 7, 8})); }},
        {"all accepted, the server leaves one", [] { model()->setFriendApplyType(APPLY_TYPE_AGREE_ALL); },
         FriendController::kOneKeyApply, R"({"applylist":[)" + player(8) + "]}", FRIEND_EVENT_ONEKEY_APPLY,
         [] { EXPECT_EQ(ids(model()->getApplyfriends()), (std::vector<int>{8})); }},
        {"all accepted, none left", [] { model()->setFriendApplyType(APPLY_TYPE_AGREE_ALL); },
         FriendController::kOneKeyApply, R"({"applylist":[]})", FRIEND_EVENT_ONEKEY_APPLY,
         [] { EXPECT_TRUE(model()->getApplyfriends().empty()); }},
        {"all refused, the list unread", [] { model()->setFriendApplyType(APPLY_TYPE_REFUSE_ALL); },
         FriendController::kOneKeyApply, R"({"applylist":[)" + player(8) + "]}", FRIEND_EVENT_ONEKEY_APPLY,
         [] { EXPECT_TRUE(model()->getApplyfriends().empty()); }},
        {"a one-key answer of kind refuse", [] { model()->setFriendApplyType(APPLY_TYPE_REFUSE); },
         FriendController::kOneKeyApply, R"({"applylist":[]})", FRIEND_EVENT_ONEKEY_APPLY,
         [] { EXPECT_EQ(ids(model()->getApplyfriends()), (std::vector<int>{7, 7, 8})); }},
        {"the first 7 removed", [] { model()->setFriendId(7); }, FriendController::kDeleteFriend, "{}",
         FRIEND_EVENT_DELETE, [] { EXPECT_EQ(friendIds(), (std::vector<int>{7, 9, 4})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds all four lists, so no row sees what the one before did to them. It sets no id
        // and no kind; a row that depends on one sets it in store.
        fill();
        c.store();
        deliver(c.command, accepted(c.data));
        // Exactly one event, also for rows where the reply changes no entry.
        EXPECT_EQ(events.ids, std::vector<int>{c.event});
        c.check();
    }
}

TEST_F(FriendStoreTest, ListsAreRebuiltAndTheRequestListMarksTheStoreLoaded) {
    // Must be asked before any request list is delivered, since even the empty one below sets the
    // mark.
    EXPECT_FALSE(model()->getIsLoad());
    deliver(FriendController::kApplyList, accepted(R"({"applylist":[]})"));
    EXPECT_TRUE(model()->getIsLoad());
    deliver(FriendController::kSearchFriend, accepted(R"({"friendlist":[)" + player(3, 12) + "]}"));
    ASSERT_EQ(model()->getSearchfriends().size(), 1u);
    EXPECT_EQ(model()->getSearchfriends()[0].level, 12);
    // The reply carries no canAdd; a player who was just read starts out open to a request.
    EXPECT_EQ(model()->getSearchfriends()[0].canAdd, 1);
    // A friendlist that is not an array counts as an empty one: the earlier result is dropped and
    // the event is still raised.
    deliver(FriendController::kSearchFriend, accepted(R"({"friendlist":"none"})"));
    EXPECT_TRUE(model()->getSearchfriends().empty());
    EXPECT_EQ(events.ids, (std::vector<int>{FRIEND_EVENT_APPLY_LIST, FRIEND_EVENT_SEARCH, FRIEND_EVENT_SEARCH}));
}

TEST_F(FriendStoreTest, ThePushSetsOneFlagAndIsAlwaysTold) {
    struct Case {
        int flag;
        bool news;
        bool requests;
    };
    // Flag 2 stands for requests and flag 1 for news. Flag 3 sets neither, but observers are told
    // all the same.
    for (const Case& c : {Case{2, false, true}, Case{3, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(c.flag);
        // Both getters return references, so the flags can be cleared through them. Otherwise what
        // one round set would show in the next.
        model()->getHaveNews() = false;
        model()->getHaveFriend() = false;
        events.ids.clear();
        deliver(FriendController::kPush, accepted(R"({"flg":)" + std::to_string(c.flag) + "}"));
        EXPECT_EQ(model()->getHaveNews(), c.news);
        EXPECT_EQ(model()->getHaveFriend(), c.requests);
        EXPECT_EQ(events.ids, std::vector<int>{FRIEND_EVENT_PUSH});
    }
}

TEST_F(FriendStoreTest, RefusedGarbledAndForeignRepliesLeaveTheStoreAlone) {
    fill();
    model()->setFriendId(7);
    // Result 0 is a refusal: its msg goes to a popup and the stored id 7 is not removed.
    deliver(FriendController::kDeleteFriend, R"({"result":0,"msg":"Not now"})");
    ASSERT_FALSE(linktest::popups().empty());
    EXPECT_EQ(linktest::popups().back()->getText(), "Not now");
    // The link drops what is no JSON; a listener handed it anyway refuses it.
    FriendController::getInstance()->onRecvMessage(FriendController::kDeleteFriend, "{not json");
    // Empty and null texts are handed straight to the listener, and both must leave the three
    // requests in place.
    FriendController::getInstance()->onRecvMessage(FriendController::kApplyList, "");
    FriendController::getInstance()->onRecvMessage(FriendController::kApplyList, nullptr);
    // These replies are accepted and well formed, but their commands are not ones the store acts
    // on. Were one taken for a friend list, its empty array would wipe the friends.
    for (int command = 20016; command <= 20019; ++command) deliver(command, accepted(R"({"friendlist":[]})"));
    EXPECT_EQ(friendIds(), (std::vector<int>{7, 7, 9, 4}));
    EXPECT_EQ(model()->getApplyfriends().size(), 3u);
    EXPECT_TRUE(events.ids.empty());
    // The id stored at the start is still 7, so the same command now removes the first 7. This
    // shows that the earlier replies failed for their content and not for a lost id.
    deliver(FriendController::kDeleteFriend, accepted("{}"));
    EXPECT_EQ(friendIds(), (std::vector<int>{7, 9, 4}));
}

TEST_F(FriendStoreTest, SendersPutTheirBodiesOnTheWireAndMaskTheSearchInTheLog) {
    // The body is compared as exact text, so the order of its fields counts too. An empty body
    // belongs to commands that take no arguments.
    struct Case {
        std::function<void()> send;
        int command;
        const char* body;
    };
    const Case cases[] = {
        {FriendController::onGetFriendsList, FriendController::kFriendList, ""},
        {[] { FriendController::onSendPower(7); }, FriendController::kSendPower, R"({"friendId":7})"},
        {FriendController::onOneKeySendPower, FriendController::kOneKeySendPower, ""},
        {[] { FriendController::onAddFriend(7); }, FriendController::kAddFriend, R"({"friendId":7})"},
        {[] { FriendController::onDeleteFriend(7); }, FriendController::kDeleteFriend, R"({"friendId":7})"},
        {FriendController::onOneKeyGetPower, FriendController::kOneKeyGetPower, ""},
        {FriendController::onGetAddFriendList, FriendController::kAddFriendList, ""},
        {[] { FriendController::onSearchFriend(R"(Al"x)"); }, FriendController::kSearchFriend, R"({"key":"Al\"x"})"},
        {FriendController::onRequestFriendList, FriendController::kApplyList, ""},
        {[] { FriendController::onGetPower(7); }, FriendController::kGetPower, R"({"friendId":7})"},
        {[] { FriendController::onOneKeyApplyFriend(2); }, FriendController::kOneKeyApply, R"({"type":2})"},
        {[] { FriendController::onApplyFriend(1, 7); }, FriendController::kApplyFriend,
         R"({"fResult":1,"friendId":7})"},
        {[] { FriendController::onApplyFriend(0, 7); }, FriendController::kApplyFriend,
         R"({"fResult":0,"friendId":7})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Forgets the previous row's request, so the wait below can only be met by the new one.
        server.clearRecords();
        c.send();
        ASSERT_TRUE(waitForRequests(1));
        // The whole list is compared, so a command sent twice would fail as well. The quote in
        // Al"x has to arrive escaped.
        EXPECT_EQ(support::textsOf(server, c.command), std::vector<std::string>{c.body});
    }
    const std::vector<std::string> lines = logs.lines();
    // Matches a complete log line, not a part of one.
    const auto logged = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(logged(R"({"fResult":0,"friendId":7})"));
    EXPECT_TRUE(logged(R"({"key":"***"})"));
    // The search key goes to the server in full, but its body must not be logged in that form;
    // other bodies are logged unchanged.
    EXPECT_FALSE(logged(R"({"key":"Al\"x"})"));
}

TEST_F(FriendStoreTest, ALogoutLeavesAFreshStoreAndOneListener) {
    fill();
    // Detached while the old model still exists; the observer has to be added again to the new one
    // further down.
    model()->removeObserver(&events);
    FriendController::destroyInstance();
    // A repeated destroy finds no instance and must do nothing; the same goes for the model below.
    FriendController::destroyInstance();
    FriendModel::destroyInstance();
    FriendModel::destroyInstance();
    EXPECT_TRUE(model()->getFriends().empty());
    EXPECT_FALSE(model()->getIsLoad());
    model()->addObserver(&events);
    // deliver() creates a new controller here. Had the old one stayed registered, the push would
    // be handled twice and two events would be heard.
    deliver(FriendController::kPush, accepted(R"({"flg":1})"));
    EXPECT_EQ(events.ids, std::vector<int>{FRIEND_EVENT_PUSH}) << "told once";
}

}  // namespace
