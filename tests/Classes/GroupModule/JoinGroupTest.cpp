/*
 * Sends the guild-joining requests through the join window's controller and checks what the canned
 * replies leave in the stores, the player record, the purchases and the notices. Each exchange
 * pairs a JSON reply with a lambda that sends the request, and the state is then read through
 * join(), guild() and player(). Where a test depends on earlier applications or a founding price,
 * it loads a list first. The refusal test also hands texts straight to onRecvMessage, without a
 * server in between.
 */
#include "Classes/GroupModule/GuildWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using support::parsed;

// One guild entry, spliced into both list and search replies. Its seven numbers all differ, so two
// fields read into each other's place would show up.
constexpr const char* kGuild =
    R"({"orderNum":2,"resId":1,"name":"Oaks","level":3,"curNum":9,"maxNum":20,"id":123,"needLvl":15,)"
    R"("checkFlag":true,"remark2":"Welcome","leader":"Ann"})";

class JoinGroupTest : public GuildTest {
protected:
    JoinGroupTest() { connect(); }
    // The data is pasted in as raw JSON, so it must be a complete value; this helper adds just the
    // outer closing brace.
    void list(const std::string& data) {
        exchange(JoinGroupController::kGroupInfo, R"({"result":1,"data":)" + data + "}", [this] { window.getGroupInfo(); });
    }
    JoinGroupController window;
};

// The key applyList occurs twice: outside it names the object that wraps the whole list, inside it
// names the array of guild ids applied to.
TEST_F(JoinGroupTest, TheListIsReadInsideTheOuterApplyListAndReachesTheGuildStoreToo) {
    list(std::string(R"({"applyList":{"totalNum":31,"costGold":500,"bangpaiList":[)") + kGuild +
         R"(],"applyList":[123,7]}})");
    EXPECT_EQ(join()->getTotalNum(), 31);
    EXPECT_EQ(join()->getCreateSpend(), 500);
    ASSERT_EQ(join()->getGroupInfo()->size(), 1u);
    // This reference points into the stored list, which the second reply below empties, so it must
    // not be read after that.
    const GROUP_INFO& g = join()->getGroupInfo()->front();
    EXPECT_EQ((std::vector<int>{g.orderNum, g.resId, g.level, g.curNum, g.maxNum, g.id, g.needLvl}),
              (std::vector<int>{2, 1, 3, 9, 20, 123, 15}));
    EXPECT_TRUE(g.checkFlag);
    EXPECT_EQ(g.name + "/" + g.remark2 + "/" + g.leader, "Oaks/Welcome/Ann");
    EXPECT_EQ(*join()->getApplyId(), (std::vector<int>{123, 7}));
    // Sorted because the order in which the two stores are told is not part of what is checked.
    std::sort(notices.heard.begin(), notices.heard.end());
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"guild:30014", "join:30014"}));
    EXPECT_TRUE(guild()->getAllPlayerInfo()->empty());
    EXPECT_EQ(guild()->getMyGroupInfo()->id, 0);

    // The same keys directly in "data" are not read.
    list(std::string(R"({"totalNum":31,"costGold":500,"bangpaiList":[)") + kGuild + R"(],"applyList":[123]})");
    // The reply still counts as a success, so the old 31 and 500 are replaced by zeros instead of
    // being kept.
    EXPECT_EQ(join()->getTotalNum(), 0);
    EXPECT_EQ(join()->getCreateSpend(), 0);
    EXPECT_TRUE(join()->getGroupInfo()->empty());
    EXPECT_TRUE(join()->getApplyId()->empty());
}

TEST_F(JoinGroupTest, SearchesApplicationsAndWithdrawalsKeepTheAppliedIdsAsTheyCame) {
    list(R"({"applyList":{"applyList":[5,6]}})");
    exchange(JoinGroupController::kGroupFind,
             std::string(R"({"result":1,"data":{"totalNum":1,"bangpaiInfo":[)") + kGuild + "]}}",
             [this] { window.groupFind(SEARCH_BY_ID, 123, 1); });
    ASSERT_FALSE(bodies(JoinGroupController::kGroupFind).empty());
    // The search type travels as flag 3, next to the guild id and the page number.
    EXPECT_EQ(bodies(JoinGroupController::kGroupFind).back(), parsed(R"({"bpId":123,"flag":3,"pageNum":1})"));
    EXPECT_EQ(join()->getTotalNum(), 1);
    // Search hits arrive under bangpaiInfo, not bangpaiList, yet land in the same list.
    EXPECT_EQ(join()->getGroupInfo()->front().id, 123);
    EXPECT_EQ(*join()->getApplyId(), (std::vector<int>{5, 6})) << "a search leaves the applications";

    exchange(JoinGroupController::kApplyJoin, R"({"result":1,"data":{"flag":true,"applyList":[5,6,123]}})",
             [this] { window.applyJoinGroup(123); });
    ASSERT_FALSE(bodies(JoinGroupController::kApplyJoin).empty());
    EXPECT_EQ(bodies(JoinGroupController::kApplyJoin).back(), parsed(R"({"id":123})"));
    EXPECT_EQ(notices.applyWaits, (std::vector<bool>{true}));
    // The reply names the full set of ids and the store ends up equal to it; appending would have
    // given 5, 6, 5, 6, 123.
    EXPECT_EQ(*join()->getApplyId(), (std::vector<int>{5, 6, 123}));

    exchange(JoinGroupController::kCancelApply, R"({"result":1,"data":{}})", [this] { window.cancleApplyGroup(123); });
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"join:30004"}));
    EXPECT_EQ(*join()->getApplyId(), (std::vector<int>{5, 6, 123})) << "kept until the next list";
}

TEST_F(JoinGroupTest, FoundingReportsThePurchaseBeforeTheRecordTakesTheGuild) {
    list(R"({"applyList":{"costGold":500}})");
    exchange(JoinGroupController::kCreateGroup,
             R"({"result":1,"data":{"getGold":500,"bangpaiId":88,"bangpaiName":"Elms","credit":3}})",
             [this] { window.createGroup("Elms", 2); });
    ASSERT_FALSE(bodies(JoinGroupController::kCreateGroup).empty());
    EXPECT_EQ(bodies(JoinGroupController::kCreateGroup).back(), parsed(R"({"name":"Elms","resId":2})"));
    // The figures coincide: costGold and getGold are both 500, and the player starts with 1000
    // gold, so 500 is the price as well as what remains.
    EXPECT_EQ(purchases, (std::vector<Purchase>{{"Found guild", 1, 500.0, 0}}));
    EXPECT_EQ(player()->bangpaiId, 88);
    EXPECT_EQ(player()->bangpaiName, "Elms");
    EXPECT_EQ(player()->credit, 3);
    EXPECT_EQ(player()->gold, 500);
    // Left unsorted on purpose of the check: the player notice has to come before the join notice.
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"player:-1", "join:30000"}));
}

TEST_F(JoinGroupTest, ARefusedOrGarbledFoundingChangesNothing) {
    exchange(JoinGroupController::kCreateGroup, R"({"result":0,"msg":"Name taken"})",
             [this] { window.createGroup("Elms", 2); });
    // The link drops a text that is not JSON; the window's controller stops on it too.
    window.onRecvMessage(JoinGroupController::kCreateGroup, "not json {");
    // A null text has to be dropped just like a broken one.
    window.onRecvMessage(JoinGroupController::kCreateGroup, nullptr);
    EXPECT_TRUE(notices.heard.empty());
    EXPECT_TRUE(purchases.empty());
    // 1000 gold, 40 credit and guild id 0 are the values the player starts with.
    EXPECT_EQ(player()->gold, 1000);
    EXPECT_EQ(player()->credit, 40);
    EXPECT_EQ(player()->bangpaiId, 0);
}

}  // namespace
