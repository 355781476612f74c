/*
 * Pushes chat, notice and deed commands through a loopback server into the chat controller and
 * checks what arrives in the friend model and who is told. The constructor registers three
 * counting doubles, a window, a banner and an observer, with the controller singleton. A test then
 * calls deliver(), which returns once the message has been heard, and compares the model's lists
 * and the doubles' counts. Sending is checked from the other end, by the body that the server
 * received and the line written to the log.
 */
#include "ChatModule/ChatController.h"
#include "Classes/Communication/LinkFixture.h"
#include "FriendModule/FriendModel.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/RichMarkup.h"
#include "support/SentBodies.h"
#include "support/ServerClock.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Counts calls instead of keeping text, which is enough to tell one notification for a whole batch
// from one for each line.
struct ChatWindow : IChatView {
    void onRecvChatMessage() override { ++told; }
    int told = 0;
};

struct Banner : INoticeView {
    void onRecvNoticeMessage() override { ++told; }
    int told = 0;
};

// Keeps id and source of a notification at the same index of two lists. The cast from void* holds
// as long as the sender passes an ObserverParam.
struct Hud : Observer {
    void updateSelf(void* param) override {
        const auto* heard = static_cast<ObserverParam*>(param);
        ids.push_back(heard->id);
        sources.push_back(heard->source);
    }
    std::vector<int> ids;
    std::vector<const void*> sources;
};

// The chat traffic of the loopback game server, the player being 9; the clock is pinned at
// 2025-12-31 00:00 UTC.
class ChatCommandsTest : public linktest::LinkTest {
protected:
    // The same id as toId in line(). A line sent from it appears under "Me", one from 5 under
    // "P5".
    static constexpr int kPlayer = 9;
    static constexpr int kNow = 1767139200;

    ChatCommandsTest() {
        // One-letter texts make the pieces of a deed's markup easy to tell apart: the pieces of
        // the first expected deed start with M, G, S and N.
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10124,Me\n10112,M\n10113,G\n10114,S\n10115,N\n");
        DataManager::destroyInstance();
        clock.start(kNow);
        MainModel::getInstance()->getMainParam()->id = kPlayer;
        connect();
        controller()->onSetView(&window);
        controller()->onSetNoticeView(&banner);
        controller()->addObserver(&hud);
    }
    ~ChatCommandsTest() override {
        // The observer is a member and is destroyed after this body, while the controller lives on
        // as a singleton, so it has to be taken out here.
        controller()->removeObserver(&hud);
        LocalTimer::getInstance()->stopTimer();
    }

    static ChatController* controller() { return ChatController::getInstance(); }
    static FriendModel* model() { return FriendModel::getInstance(); }

    void deliver(int command, const std::string& json) {
        // The count is taken before the push; taken later, it could already include the message
        // and the wait would run out. Any heard message ends the wait, whatever its command. A
        // failed ASSERT leaves this helper, not the calling test.
        const size_t heard = recorder.heard.size();
        server.push(command, json);
        ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > heard; }));
    }
    static std::string line(int type, int from, const std::string& text, int isFriend = 0) {
        // The text goes into the JSON as it is, so it must not hold quotes or backslashes. With
        // type 1, sender 5 and text "hi" the nickname is P5 and the line reads "P5: hi" in the
        // model.
        return R"({"msgtype":)" + std::to_string(type) + R"(,"characterId":)" + std::to_string(from) +
               R"(,"nickName":"P)" + std::to_string(from) + R"(","msgstr":")" + text +
               R"(","msgtime":"2026-12-31 10:00:00","vipLvl":1,"level":2,"resId":3,"toId":9,"isfriend":)" +
               std::to_string(isFriend) + "}";
    }
    static std::string batch(const std::vector<std::string>& lines) {
        std::string list;
        // The comma depends on what has been gathered so far, so the first line gets none and an
        // empty input gives an empty msgList.
        for (const std::string& one : lines) list += (list.empty() ? "" : ",") + one;
        return R"({"result":1,"data":{"msgList":[)" + list + "]}}";
    }
    static std::vector<std::string> contents(const std::vector<CHAT_CONTENT>& lines) {
        std::vector<std::string> out;
        for (const CHAT_CONTENT& one : lines) out.push_back(one.strContent);
        return out;
    }

    TableFolder folder;
    support::ServerClock clock;
    ChatWindow window;
    Banner banner;
    Hud hud;
};

TEST_F(ChatCommandsTest, OneBatchFillsEveryChannelThenTellsTheWindowOnce) {
    deliver(ChatController::kChatMessages, batch({line(CHAT_TYPE_GUILD, 5, "guild"), line(CHAT_TYPE_PRIVATE, 6, "psst"),
                                                  line(CHAT_TYPE_WORLD, kPlayer, "world")}));
    EXPECT_EQ(contents(model()->getChatMessagesByType(CHAT_TYPE_GUILD)), std::vector<std::string>{"P5: guild"});
    EXPECT_EQ(contents(model()->getChatMessagesByType(CHAT_TYPE_PRIVATE)), std::vector<std::string>{"P6: psst"});
    // The private line carries isfriend 0, so it is filed in the stranger list as well as in its
    // channel.
    EXPECT_EQ(contents(model()->getStrangerChatList()), std::vector<std::string>{"P6: psst"});
    EXPECT_EQ(contents(model()->getChatMessagesByType(CHAT_TYPE_WORLD)), std::vector<std::string>{"Me: world"});
    EXPECT_EQ(model()->getChatMessagesByType(CHAT_TYPE_PRIVATE)[0].toId, kPlayer);
    EXPECT_EQ(window.told, 1);
    EXPECT_TRUE(hud.ids.empty());

    // Without a window the head-up display hears of chat lines, but not of system lines.
    controller()->onRemoveView(&window);
    deliver(ChatController::kChatMessages, batch({line(CHAT_TYPE_WORLD, 5, "hi")}));
    EXPECT_EQ(hud.ids, std::vector<int>{-1});
    // The controller is cast to Observable* first, because a base subobject can have another
    // address than the whole object and the pointers are compared as void*.
    EXPECT_EQ(hud.sources, std::vector<const void*>{static_cast<Observable*>(controller())});
    deliver(ChatController::kSystemLine, R"({"result":1,"data":{"msgtype":1,"msgstr":"Maintenance","msgtime":"t"}})");
    // Still the one entry from the chat line before, so the system line added nothing. Its text
    // reaches the world channel without a sender's name.
    EXPECT_EQ(hud.ids.size(), 1u);
    EXPECT_EQ(model()->getChatMessagesByType(CHAT_TYPE_WORLD).back().strContent, "Maintenance");
    EXPECT_EQ(window.told, 1);
}

TEST_F(ChatCommandsTest, ANoticeListQueuesItsNoticesInFrontTheLastFirstAndTellsTheBannerOnce) {
    // The id fills both placeholders, giving contents C1 and C2. The time span from 0 to
    // 1900000000 contains the pinned clock, so both notices are current.
    const std::string notice = R"({"id":%d,"repMinute":2,"starttime":0,"endtime":1900000000,"title":"T","content":"C%d"})";
    std::string list;
    for (int id : {1, 2}) {
        char text[160];
        std::snprintf(text, sizeof text, notice.c_str(), id, id);
        list += (list.empty() ? "" : ",") + std::string(text);
    }
    // Queued before the push, so that its place behind the notices shows that they went in at the
    // front: C1 first, then C2 before it, and the deed last.
    model()->addSysNotice(0, CHAT_TYPE_BEHAVIOR, 1, 0, 0, "", "deed");
    deliver(ChatController::kNoticeList, R"({"result":1,"data":{"noticeList":[)" + list + "]}}");
    EXPECT_EQ(banner.told, 1);
    // The window is not told even though the notices also add two lines to the world channel.
    EXPECT_EQ(window.told, 0);
    SysNotice* next = model()->getNextSysNotice();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->content, "C2");
    // The queued notice has its hour and minute without leading zeros, while the chat line made
    // from a notice pads them to 00:00.
    EXPECT_EQ(next->strTime, "2025-12-31 0:0");
    // The channel keeps the order of arrival, C1 then C2, the reverse of the queue.
    const std::vector<CHAT_CONTENT>& world = model()->getChatMessagesByType(CHAT_TYPE_WORLD);
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[0].type, CHAT_TYPE_NOTICE);
    EXPECT_EQ(world[0].strContent, "C1");
    EXPECT_EQ(world[1].strTime, "2025-12-31 00:00");
    // The deed queued before stays behind the notices and in place.
    next->repMinute = 0;
    EXPECT_EQ(model()->getNextSysNotice()->content, "C1");
    // Asking again gives the same notice until its repMinute is 0; then the next in the queue
    // comes up.
    model()->getNextSysNotice()->repMinute = 0;
    EXPECT_EQ(model()->getNextSysNotice()->content, "deed");
}

TEST_F(ChatCommandsTest, ADeedIsQueuedBehindInMarkupThatPlayersTextCannotBend) {
    // The item name carries markup signs too, to show that names from the tables are treated like
    // players' text. The manager is dropped so that the new row is read.
    folder.writeUpdateTable(DATA_TOOL, "id,itemName\n70,Sword|x.png;;99\n");
    DataManager::destroyInstance();
    // The star value of 1000000 comes out as 10 in the text, and the -3 of the first case below as
    // 0, so the number shown is held between these two.
    deliver(ChatController::kPlayerBehavior,
            R"({"result":1,"data":{"repMinute":3,"msgtype":3,"msgstr":{"nickname":"A|Image/a.png;;9999",)"
            R"("gift":"0xff0000::red","star":1000000,"name":"N/nB"}}})");
    EXPECT_EQ(banner.told, 1);
    SysNotice* deed = model()->getNextSysNotice();
    ASSERT_NE(deed, nullptr);
    EXPECT_EQ(deed->type, CHAT_TYPE_BEHAVIOR);
    EXPECT_EQ(deed->repMinute, 3);
    // Players' markup signs become their full-width look-alikes.
    EXPECT_EQ(deed->content, "M0xf5fe00::A｜Image／a.png；；9999|G0x61ff3s::0xff0000：：red|"
                             "SImage/Icon/global/img_star1.png;;10|N0xf5fe00::N／nB");
    const auto lines = RichMarkup::parse(deed->content, engine::Color3B(255, 255, 255), true);
    ASSERT_EQ(lines.size(), 1u);
    // Three separators make four pieces. A sign let through from the nickname or the gift would
    // split the line further.
    EXPECT_EQ(lines[0].size(), 4u);

    struct Case {
        int msgtype;
        const char* msgstr;
        const char* text;
    };
    const Case cases[] = {
        {4, R"({"nickname":"A","star":-3,"name":"B"})",
         "M0xf5fe00::A|SImage/Icon/global/img_star1.png;;0|N0xf5fe00::B"},
        {6, R"({"nickname":"A","itemId":70})", "0xf5fe00::A|0x61ff3s::S0xee9309::Sword｜x.png；；99"},
    };
    for (const Case& c : cases) {
        Json::Value msgstr;
        ASSERT_TRUE(reply::parse(std::string(c.msgstr), msgstr));
        // behaviorText() is static and takes the parsed msgstr, so these cases need no push and
        // leave the queue alone.
        EXPECT_EQ(ChatController::behaviorText(c.msgtype, msgstr), c.text) << c.msgtype;
    }
}

TEST_F(ChatCommandsTest, AWindowOrBannerThatGoesClearsOnlyItsOwnSlot) {
    ChatWindow next;
    Banner nextBanner;
    controller()->onSetView(&next);
    controller()->onSetNoticeView(&nextBanner);
    // The old window and banner go after their successors have registered, as happens when a new
    // screen opens before the old one closes. Removal must compare the pointer, or it would cut
    // off the new one.
    controller()->onRemoveView(&window);
    controller()->onRemoveNoticeView(&banner);
    EXPECT_EQ(controller()->getView(), &next);
    EXPECT_EQ(controller()->getNoticeView(), &nextBanner);
    // An empty list still tells the banner once.
    deliver(ChatController::kNoticeList, R"({"result":1,"data":{"noticeList":[]}})");
    EXPECT_EQ(nextBanner.told, 1);
    // Both are locals of this test, and the controller would keep pointers to them beyond its end.
    controller()->onRemoveView(&next);
    controller()->onRemoveNoticeView(&nextBanner);
    EXPECT_EQ(controller()->getView(), nullptr);
    EXPECT_EQ(controller()->getNoticeView(), nullptr);
}

TEST_F(ChatCommandsTest, RefusedAndGarbledTrafficChangesNothing) {
    deliver(ChatController::kChatMessages, R"({"result":0,"msg":"Too fast"})");
    deliver(ChatController::kPlayerBehavior, R"({"msgtype":1,"msgstr":{"nickname":"A"}})");
    // Broken JSON and a null body are handed to the controller directly, past the server. They add
    // no popup: the two counted below match the two pushes above.
    controller()->onRecvMessage(ChatController::kChatMessages, "{not json");
    controller()->onRecvMessage(ChatController::kNoticeList, nullptr);
    EXPECT_TRUE(model()->getChatMessagesByType(CHAT_TYPE_WORLD).empty());
    EXPECT_EQ(model()->getNextSysNotice(), nullptr);
    // Neither counter can go down, so a sum of 0 means that neither view was told.
    EXPECT_EQ(window.told + banner.told, 0);
    EXPECT_EQ(linktest::popups().size(), 2u) << "a push without a result is refused too";
}

TEST_F(ChatCommandsTest, ALineSentGoesOutWithItsTextMaskedInTheLogAndIsNotKept) {
    // The quotes in the text show that it is escaped on its way into the JSON and comes back
    // unchanged.
    controller()->onSendMessage(0, CHAT_TYPE_WORLD, R"(hi "all")");
    // Two, because connecting makes a request of its own before the chat line.
    ASSERT_TRUE(waitForRequests(2));
    const std::vector<Json::Value> sent = support::bodiesOf(server, ChatController::kChatMessages);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["friendId"].asInt(), 0);
    EXPECT_EQ(sent[0]["msgtype"].asInt(), CHAT_TYPE_WORLD);
    EXPECT_EQ(sent[0]["msgstr"].asString(), R"(hi "all")");
    const std::vector<std::string> lines = logs.lines();
    // The whole log line is matched, with the text replaced by "***" and the other fields
    // readable.
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"({"friendId":0,"msgstr":"***","msgtype":1})"), lines.end());
    // Sending does not add the line to the model; the player's own line is filed when the server
    // pushes it, as in the batch test.
    EXPECT_TRUE(model()->getChatMessagesByType(CHAT_TYPE_WORLD).empty());
}

}  // namespace
