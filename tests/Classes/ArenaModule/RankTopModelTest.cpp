#include "ArenaModule/RankTopController.h"
#include "ArenaModule/RankTopModel.h"
#include "Classes/ArenaModule/ArenaWorld.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The leaderboards against the loopback server, with the controller a screen would hold.
class RankTopTest : public ArenaWorld {
protected:
    RankTopTest() {
        RankTopModel::getInstance()->addObserver(&heard);
        connect();
    }
    ~RankTopTest() override {
        controller.reset();
        RankTopModel::destroyInstance();
    }

    static RankTopModel* model() { return RankTopModel::getInstance(); }
    // Answers the kind's request with `data` and waits until the link delivered it.
    bool deliver(int kind, const std::string& data) {
        return exchangeIgnored(RankTopController::kRankTopList, R"({"result":1,"data":)" + data + "}",
                               [&] { controller->sendGetRankTopListMsg(kind); });
    }

    std::unique_ptr<RankTopController> controller = std::make_unique<RankTopController>();
};

TEST_F(RankTopTest, TheBodyCarriesTheKind) {
    controller->sendGetRankTopListMsg(3);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(support::textsOf(server, RankTopController::kRankTopList), (std::vector<std::string>{R"({"type":3})"}));
}

TEST_F(RankTopTest, ListsBeforeTheFirstLevelListAreKeptQuietly) {
    ASSERT_TRUE(deliver(2, R"({"type":2,"myTotalAtk":700,"myTopId":5,
        "topInfo":[{"petResId":801,"nickname":"Ann","group":"Oaks","level":30,"totalAtk":900,"characterId":9,
                    "vipLevel":4,"matrixIds":[{"id":200101,"stars":2}]}]})"));
    ASSERT_TRUE(deliver(3, R"({"type":3,"myTotalAtk":750,"myTopId":0,"topInfo":[{"nickname":"Bo"},{"nickname":"Cy"},
        {"nickname":"Di"}]})"));
    ASSERT_TRUE(deliver(4, R"({"type":4,"orderNum":2,"totalAtk":5000,"topInfo":[{"resId":3,"leader":"Ann",
        "name":"Oaks","level":5,"totalAtk":8000,"id":71,"curNum":10,"maxNum":30,"remark2":"hi","vipLevel":9}]})"));
    EXPECT_TRUE(heard.notices.empty());
    ASSERT_TRUE(deliver(1, R"({"type":1,"myTotalAtk":31,"myTopId":8,"topInfo":[{"nickname":"Ed","level":40}]})"));
    EXPECT_EQ(heard.notices, (std::vector<std::string>{"12030"}));

    const myRankTopInfo& mine = model()->getMyRankInfo();
    EXPECT_EQ(mine.myTotalAtk1, 31);
    EXPECT_EQ(mine.myTopId1, 8);
    EXPECT_EQ(mine.myTotalAtk2, 750) << "kinds 2 and 3 share the power";
    EXPECT_EQ(mine.myTopId2, 5);
    EXPECT_EQ(mine.myTopId3, 0);
    EXPECT_EQ(mine.myGuildOrder, 2);
    EXPECT_EQ(mine.myGuildAtk, 5000);

    const rankTopInfo& power = model()->getRankTopData(RANK_TOP_POWER).at(0);
    EXPECT_EQ(power.resId, 801);
    EXPECT_EQ(power.group, "Oaks");
    EXPECT_EQ(power.characterId, 9);
    EXPECT_EQ(power.vipLevel, 4);
    ASSERT_EQ(power.matrixIds.size(), 1u);
    EXPECT_EQ(power.matrixIds[0].stars, 2);
    std::vector<int> ranks;
    for (const rankTopInfo& row : model()->getRankTopData(RANK_TOP_POWER_OTHER)) ranks.push_back(row.rank);
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3}));
    const rankTopInfo& guild = model()->getRankTopData(static_cast<rankTopType>(0)).at(0);
    EXPECT_EQ(guild.kind, RANK_TOP_GUILD);
    EXPECT_EQ(guild.nickname, "Ann");
    EXPECT_EQ(guild.group, "Oaks");
    EXPECT_EQ(guild.characterId, 71);
    EXPECT_EQ(guild.maxNum, 30);
    EXPECT_EQ(guild.vipLevel, 0) << "guild rows carry no VIP level";
    EXPECT_EQ(model()->getRankTopData(RANK_TOP_LEVEL).at(0).level, 40);

    ASSERT_TRUE(deliver(2, R"({"type":2,"topInfo":[]})"));
    EXPECT_TRUE(model()->getRankTopData(RANK_TOP_POWER).empty());
    EXPECT_EQ(heard.notices.size(), 2u) << "once the level list came, every list tells";
}

TEST_F(RankTopTest, AnUnknownKindOrARefusalChangesNoList) {
    ASSERT_TRUE(deliver(1, R"({"type":1,"myTopId":3,"topInfo":[{"nickname":"Ed"}]})"));
    ASSERT_TRUE(deliver(7, R"({"type":7,"myTopId":9,"topInfo":[{"nickname":"X"}]})"));
    ASSERT_TRUE(exchangeIgnored(RankTopController::kRankTopList, R"({"result":0,"msg":"Busy","data":{"type":1}})",
                                [&] { controller->sendGetRankTopListMsg(1); }));
    EXPECT_EQ(model()->getRankTopData(RANK_TOP_LEVEL).size(), 1u);
    EXPECT_EQ(model()->getMyRankInfo().myTopId1, 3);
    for (rankTopType kind : {RANK_TOP_POWER, RANK_TOP_POWER_OTHER, RANK_TOP_GUILD}) {
        EXPECT_TRUE(model()->getRankTopData(kind).empty());
    }
}

TEST_F(RankTopTest, NoScreenNoControllerNoReply) {
    server.answer(RankTopController::kRankTopList, R"({"result":1,"data":{"type":1,"topInfo":[{}]}})");
    controller->sendGetRankTopListMsg(1);
    controller.reset();
    ASSERT_TRUE(runUntil([&] { return recorder.has(RankTopController::kRankTopList); }));
    EXPECT_TRUE(model()->getRankTopData(RANK_TOP_LEVEL).empty());
}

}  // namespace
