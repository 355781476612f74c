/*
 * Checks how private chat lines are kept in one JSON file per role: the file's name, its exact
 * text, what is loaded from damaged files and how lines are taken over from the file shared by
 * roles. Saving happens when the friend model goes away or the role changes, and loading when
 * model() is next asked for its lines. Tests therefore destroy the model or switch the role, write
 * a file, and then ask again; writing while a filled model is alive would let its later save
 * replace the file.
 */
#include "ChatStoreWorld.h"

#include "Utils/Crypto/MD5Checksum.h"
#include "engine/FileUtils.h"

#include <string>
#include <vector>

namespace {

class PrivateChatHistoryTest : public ChatStoreWorld {
protected:
    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    static std::string ownPath() { return PrivateChatHistory::ofCurrentRole().path(); }
    static std::string sharedPath() { return files()->getWritablePath() + PrivateChatHistory::kSharedFile; }
    // A file of `count` lines from player 5 to the player, numbered from 0.
    static std::string fileOf(int count) {
        std::string text = R"({"array":[)";
        for (int i = 0; i < count; ++i) {
            text += std::string(i ? "," : "") + R"({"userId":5,"toId":9,"type":3,"strContent":"P5: )" +
                    std::to_string(i) + R"("})";
        }
        return text + "]}";
    }
};

TEST_F(PrivateChatHistoryTest, TheRolesFileIsNamedByTheDigestOfItsIdentity) {
    EXPECT_EQ(ownPath(), files()->getWritablePath() + "myprivatemessage_" + MD5Checksum::GetMD5OfString(kRole) + ".json");
    const PrivateChatHistory& history = model()->getHistory();
    EXPECT_EQ(history.partnerIdKey(), "privateUserId_" + MD5Checksum::GetMD5OfString(kRole));
    EXPECT_EQ(history.partnerNameKey(), "privateUserName_" + MD5Checksum::GetMD5OfString(kRole));
    const PrivateChatHistory none("");
    EXPECT_FALSE(none.isKept());
    EXPECT_EQ(none.partnerIdKey(), "");
}

TEST_F(PrivateChatHistoryTest, ALogoutWritesTheLinesInTheirMembersOrderAndTheNextLoginReadsThem) {
    privateLine(5, "hi \"you\"", kPlayer, 1);
    privateLine(kPlayer, "\xe4\xb8\xad", 5);
    // The list comes back by reference, so this marks the stored line itself and the mark has to
    // reach the file.
    model()->getChatMessagesByType(CHAT_TYPE_PRIVATE)[0].isRead = true;
    DataCollection::clearData();  // the player record goes before the friend store writes
    EXPECT_EQ(files()->getStringFromFile(ownPath()),
              R"({"array":[{"userId":5,"type":3,"strTime":"2026-12-31 10:00:00","vipLvl":1,"isRead":true,)"
              R"("isShow":false,"lvl":2,"resId":3,"toId":9,"isFriend":true,"strContent":"P5: hi \"you\"",)"
              R"("strName":"P5"},{"userId":9,"type":3,"strTime":"2026-12-31 10:00:00","vipLvl":1,"isRead":false,)"
              R"("isShow":false,"lvl":2,"resId":3,"toId":5,"isFriend":false,"strContent":"Me: \u4e2d",)"
              R"("strName":"P9"}]})");
    EXPECT_FALSE(files()->isFileExist(ownPath() + ".tmp"));

    becomeRole(kRole, kPlayer);
    const std::vector<CHAT_CONTENT>& lines = model()->getChatMessagesByType(CHAT_TYPE_PRIVATE);
    EXPECT_EQ(contents(lines), (std::vector<std::string>{"P5: hi \"you\"", "Me: \xe4\xb8\xad"}));
    EXPECT_TRUE(lines[0].isRead);
    EXPECT_TRUE(lines[0].isFriend);
    // The height is not among the members in the file, so it has to be worked out again on
    // loading.
    EXPECT_GE(lines[0].disHeight, 35) << "measured again";
    EXPECT_TRUE(model()->getStrangerChatList().empty()) << "a friend and the player are no strangers";
}

TEST_F(PrivateChatHistoryTest, ADamagedFileLoadsWhatItCanAndNothingWhenItIsNoHistory) {
    struct Case {
        const char* name;
        std::string text;
        size_t lines;
        const char* logged;
    };
    // In "wrong types" even the 3, which is no object, counts as a line, hence 2. In "600 lines"
    // the first one left is number 99, and 99 to 599 makes 501, which is kMaxLines + 1.
    const Case cases[] = {
        {"corrupt", R"({"array":[{"userId":5)", 0, "GetParseError 1"},
        {"too deep", R"({"array":[[[[[[[[[[1]]]]]]]]]]})", 0, "GetParseError 2"},
        {"too big", std::string(PrivateChatHistory::kMaxFileBytes + 1, ' '), 0, "private chat history of"},
        {"no object", "[1,2]", 0, nullptr},
        {"no array", R"({"array":{"userId":5}})", 0, nullptr},
        {"wrong types", R"({"array":[{"userId":"5","isRead":1,"strContent":7,"toId":9.5},3]})", 2, nullptr},
        {"600 lines", fileOf(600), FriendModel::kMaxLines + 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroyed before the file is written, since a model holding the previous case's lines
        // would save them over it. The logs are cleared so that an earlier message cannot satisfy
        // this case.
        FriendModel::destroyInstance();
        logs.clear();
        ASSERT_TRUE(files()->writeStringToFile(c.text, ownPath()));
        const std::vector<CHAT_CONTENT>& lines = model()->getChatMessagesByType(CHAT_TYPE_PRIVATE);
        EXPECT_EQ(lines.size(), c.lines);
        // A null entry means the log is not checked, not that it has to be empty.
        if (c.logged) {
            EXPECT_TRUE(logs.contains(c.logged));
        }
    }
    // The last case kept the newest lines; the one before read its mistyped members as defaults.
    EXPECT_EQ(model()->getChatMessagesByType(CHAT_TYPE_PRIVATE).front().strContent, "P5: 99");
    FriendModel::destroyInstance();
    // Index 5 is "wrong types", so this depends on the order of the table above.
    ASSERT_TRUE(files()->writeStringToFile(cases[5].text, ownPath()));
    for (const CHAT_CONTENT& line : model()->getChatMessagesByType(CHAT_TYPE_PRIVATE)) {
        EXPECT_EQ(line.userId, 0);
        EXPECT_FALSE(line.isRead);
        EXPECT_EQ(line.strContent, "");
        EXPECT_EQ(line.toId, 0);
    }
}

TEST_F(PrivateChatHistoryTest, AnEmptyListLeavesTheFileAndNoIdentityKeepsNothing) {
    ASSERT_TRUE(files()->writeStringToFile(fileOf(1), ownPath()));
    FriendModel::destroyInstance();
    becomeRole(kRole, kPlayer);
    // Clearing through the reference empties the model's own list. The save that follows must
    // leave the file with its one line instead of replacing it by an empty array.
    model()->getChatMessagesByType(CHAT_TYPE_PRIVATE).clear();
    FriendModel::destroyInstance();
    EXPECT_EQ(files()->getStringFromFile(ownPath()), fileOf(1));

    files()->removeFile(ownPath());
    becomeRole("", kPlayer);
    ASSERT_TRUE(files()->writeStringToFile(fileOf(2), sharedPath()));
    EXPECT_TRUE(model()->getChatMessagesByType(CHAT_TYPE_PRIVATE).empty());
    privateLine(5, "lost");
    FriendModel::destroyInstance();
    // Looks through the whole folder for the name's prefix, so a file kept under some unexpected
    // digest is found too.
    for (const std::string& file : files()->listFiles(files()->getWritablePath())) {
        EXPECT_EQ(file.find("myprivatemessage_"), std::string::npos) << file;
    }
}

TEST_F(PrivateChatHistoryTest, TwoRolesNeverSeeEachOthersLinesAndEachTakesItsOwnFromTheSharedFile) {
    // Two lines involve player 9, one involves 12, and the line between 6 and 7 belongs to neither
    // role and must show up for none.
    const std::string shared =
        R"({"array":[{"userId":5,"toId":9,"strContent":"to nine"},{"userId":9,"toId":5,"strContent":"from nine"},)"
        R"({"userId":5,"toId":12,"strContent":"to twelve"},{"userId":6,"toId":7,"strContent":"others"}]})";
    FriendModel::destroyInstance();
    ASSERT_TRUE(files()->writeStringToFile(shared, sharedPath()));
    becomeRole(kRole, kPlayer);
    EXPECT_EQ(contents(model()->getChatMessagesByType(CHAT_TYPE_PRIVATE)),
              (std::vector<std::string>{"to nine", "from nine"}));
    EXPECT_TRUE(files()->isFileExist(ownPath())) << "taken once";
    privateLine(5, "new for nine");

    becomeRole("zone-1-role-12", 12);
    EXPECT_EQ(contents(model()->getChatMessagesByType(CHAT_TYPE_PRIVATE)), std::vector<std::string>{"to twelve"});
    privateLine(5, "new for twelve", 12);

    // Back in the first role, its own file now exists. Taking from the shared file a second time
    // would show "to nine" and "from nine" twice.
    becomeRole(kRole, kPlayer);
    EXPECT_EQ(contents(model()->getChatMessagesByType(CHAT_TYPE_PRIVATE)),
              (std::vector<std::string>{"to nine", "from nine", "P5: new for nine"}));
    EXPECT_EQ(files()->getStringFromFile(sharedPath()), shared) << "the shared file stays";
}

}  // namespace
