/*
 * Feeds chat lines straight into FriendModel, with no server, and reads them back through the
 * stranger list, the unread queue and the channel lists. The stranger and unread tests are
 * sequences in which each check depends on the lines added before it. The date helpers
 * getCurTime() and cmpTime() are static and are checked against tables of worked values.
 */
#include "ChatStoreWorld.h"

#include "support/SentBodies.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

class ChatLinesTest : public ChatStoreWorld {
protected:
    // Ids in list order with the latest writer last, so one comparison checks membership and order
    // together.
    static std::vector<int> strangers() {
        std::vector<int> out;
        for (const CHAT_CONTENT& line : model()->getStrangerChatList()) out.push_back(line.userId);
        return out;
    }
};

TEST_F(ChatLinesTest, StrangersAreTheLatestWritersWhoAreNeitherFriendsNorThePlayer) {
    privateLine(5, "a");
    privateLine(6, "b");
    privateLine(7, "from a friend", kPlayer, 1);
    privateLine(kPlayer, "mine", 5);
    EXPECT_EQ(strangers(), (std::vector<int>{5, 6}));
    // A second line moves 5 to the end instead of listing it twice, and the entry then carries the
    // new text.
    privateLine(5, "again");
    EXPECT_EQ(strangers(), (std::vector<int>{6, 5}));
    EXPECT_EQ(model()->getStrangerChatList().back().strContent, "P5: again");
    // A later friend line takes no stranger out; pruning by the friend list does.
    privateLine(6, "now a friend", kPlayer, 1);
    EXPECT_EQ(strangers(), (std::vector<int>{6, 5}));
    // Player 8 never wrote, so of the two friends only 6 has an entry to prune.
    model()->parseGetFriendsInfoData(support::parsed(R"({"friendlist":[{"id":6},{"id":8}]})"));
    model()->refreshStragerList();
    EXPECT_EQ(strangers(), std::vector<int>{5});
    // An id that is not listed, such as 4, may be removed too.
    model()->removeStranger(4);
    model()->removeStranger(5);
    EXPECT_TRUE(strangers().empty());
    EXPECT_EQ(model()->getChatMessagesByType(CHAT_TYPE_PRIVATE).size(), 6u) << "the lines stay";
}

TEST_F(ChatLinesTest, UnreadLinesPopTheLatestAndAreAnnouncedOldestFirst) {
    privateLine(5, "first");
    privateLine(kPlayer, "mine", 5);
    privateLine(6, "second");
    EXPECT_TRUE(model()->getHavePrivateChatMessagesNotRead());
    // Looking at the latest line does not use it up: both foreign lines are still announced below.
    // The player's own line is skipped, and an empty text means nothing is left.
    EXPECT_EQ(model()->getPopPrivateMessage().strContent, "P6: second");
    EXPECT_EQ(model()->getPrivateNotShowMessage(), "P5: first");
    EXPECT_EQ(model()->getPrivateNotShowMessage(), "P6: second");
    EXPECT_EQ(model()->getPrivateNotShowMessage(), "");
    model()->setPrivateMessageIsRead();
    EXPECT_FALSE(model()->getHavePrivateChatMessagesNotRead());
}

// A line cut inside a character of three bytes is measured to its end, never past it.
TEST_F(ChatLinesTest, TheFirstLineEndsWithTheText) {
    CHAT_CONTENT line;
    line.userId = 5;
    line.type = CHAT_TYPE_WORLD;
    // 0xE4 opens a UTF-8 character of three bytes, but its other two are missing. A full step
    // would end at 2 + 3 = 5, beyond the 3 bytes held.
    line.strContent = "ab\xe4";
    int firstLine = -1;
    EXPECT_EQ(model()->getChatMessageDisHeight(line, firstLine), 35);
    EXPECT_EQ(firstLine, 3);
}

TEST_F(ChatLinesTest, TheDayOfADateText) {
    struct Case {
        const char* text;
        bool read;
        int year, month, day;
    };
    // The values fit fields read at fixed positions 0, 5 and 8. In "2016-3-5 1" position 8 holds "
    // 1", which gives day 1 and not 5; "2015-03-0" is one character short and is refused.
    const Case cases[] = {
        {"2015-03-07", true, 2015, 3, 7},
        {"2016-12-31 23:59:00", true, 2016, 12, 31},
        {"2016-3-5 1", true, 2016, 3, 1},
        {"2015-03-0", false, -1, -1, -1},
        {"", false, -1, -1, -1},
    };
    for (const Case& c : cases) {
        // The refused rows expect these start values back.
        int year = -1;
        int month = -1;
        int day = -1;
        EXPECT_EQ(FriendModel::getCurTime(c.text, year, month, day), c.read) << c.text;
        EXPECT_EQ(year, c.year) << c.text;
        EXPECT_EQ(month, c.month) << c.text;
        EXPECT_EQ(day, c.day) << c.text;
    }
}

TEST_F(ChatLinesTest, EachClearEmptiesItsOwnChannelOnly) {
    struct Case {
        void (FriendModel::*clear)();
        int channel;
    };
    const Case cases[] = {{&FriendModel::clearPublicChatMessages, CHAT_TYPE_WORLD},
                          {&FriendModel::clearGroupChatMessages, CHAT_TYPE_GUILD},
                          {&FriendModel::clearPrivateChatMessages, CHAT_TYPE_PRIVATE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // A fresh model drops the world and guild lines of the previous round, so the counts start
        // from zero.
        becomeRole(kRole, kPlayer);
        model()->addPublicChatMessage(5, CHAT_TYPE_WORLD, "w", "P5", "2026-12-31 10:00:00", 1, 2, 3);
        model()->addGroupChatMessage(5, CHAT_TYPE_GUILD, "g", "P5", "2026-12-31 10:00:00", 1, 2, 3);
        privateLine(5, "p");
        (model()->*c.clear)();
        for (int channel : {CHAT_TYPE_WORLD, CHAT_TYPE_GUILD, CHAT_TYPE_PRIVATE}) {
            EXPECT_EQ(model()->getChatMessagesByType(channel).size(), channel == c.channel ? 0u : 1u) << channel;
        }
        // The entry of stranger 5 outlives even the private clear.
        EXPECT_EQ(model()->getStrangerChatList().size(), 1u);
        model()->clearPrivateChatMessages();  // the next login reads no line from this one
    }
}

TEST_F(ChatLinesTest, DaysBetweenTwoTimesCountThirtyAMonth) {
    struct Case {
        int fromYear, fromMonth, fromDay;
        int toYear, toMonth, toDay;
        int days;
    };
    // Days are 365 * years + 30 * months + days, each a signed difference. From 2014-12-31 to
    // 2015-1-1 that is 365 - 330 - 30 = 5.
    const Case cases[] = {
        {2015, 3, 7, 2015, 3, 7, 0},  {2015, 3, 7, 2015, 3, 9, 2},    {2015, 1, 31, 2015, 3, 1, 30},
        {2014, 12, 31, 2015, 1, 1, 5}, {2016, 3, 7, 2015, 3, 7, -365}, {2015, 2, 28, 2016, 2, 29, 366},
    };
    for (const Case& c : cases) {
        // Year and month go in as written, without tm's usual offsets from 1900 and from January
        // as 0. Only differences count here.
        std::tm from{};
        from.tm_year = c.fromYear;
        from.tm_mon = c.fromMonth;
        from.tm_mday = c.fromDay;
        std::tm to{};
        to.tm_year = c.toYear;
        to.tm_mon = c.toMonth;
        to.tm_mday = c.toDay;
        to.tm_hour = 23;  // the time of day plays no part
        EXPECT_EQ(FriendModel::cmpTime(&from, &to), c.days)
            << c.fromYear << "-" << c.fromMonth << "-" << c.fromDay << " to " << c.toYear << "-" << c.toMonth << "-"
            << c.toDay;
    }
}

}  // namespace
