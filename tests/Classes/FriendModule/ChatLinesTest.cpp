#include "ChatStoreWorld.h"

#include "support/SentBodies.h"

#include <string>
#include <vector>

namespace {

class ChatLinesTest : public ChatStoreWorld {
protected:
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
    privateLine(5, "again");
    EXPECT_EQ(strangers(), (std::vector<int>{6, 5}));
    EXPECT_EQ(model()->getStrangerChatList().back().strContent, "P5: again");
    // A later friend line takes no stranger out; pruning by the friend list does.
    privateLine(6, "now a friend", kPlayer, 1);
    EXPECT_EQ(strangers(), (std::vector<int>{6, 5}));
    model()->parseGetFriendsInfoData(support::parsed(R"({"friendlist":[{"id":6},{"id":8}]})"));
    model()->refreshStragerList();
    EXPECT_EQ(strangers(), std::vector<int>{5});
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
    const Case cases[] = {
        {"2015-03-07", true, 2015, 3, 7},
        {"2016-12-31 23:59:00", true, 2016, 12, 31},
        {"2016-3-5 1", true, 2016, 3, 1},
        {"2015-03-0", false, -1, -1, -1},
        {"", false, -1, -1, -1},
    };
    for (const Case& c : cases) {
        int year = -1;
        int month = -1;
        int day = -1;
        EXPECT_EQ(FriendModel::getCurTime(c.text, year, month, day), c.read) << c.text;
        EXPECT_EQ(year, c.year) << c.text;
        EXPECT_EQ(month, c.month) << c.text;
        EXPECT_EQ(day, c.day) << c.text;
    }
}

}  // namespace
