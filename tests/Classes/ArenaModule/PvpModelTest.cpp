#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "Classes/ArenaModule/ArenaWorld.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The arena store and commands against the loopback game server. The reward table has
// rows 1 (rank, orders 1-3), 2 (victory, bot 1) and 4 (victory, bot 3): 3 is missing.
class PvpTest : public ArenaWorld {
protected:
    PvpTest() {
        folder.writePackageTable(DATA_ARENA_REWARD,
                                 "id,rewardType,top,bot,itemList\n"
                                 "1,1,1,3,\"5001,20|11002,300\"\n"
                                 "2,2,0,1,\"6001,5\"\n"
                                 "4,2,0,3,\"7001,1\"\n");
        DataManager::getInstance()->resetAll();
        MainParam* player = MainModel::getInstance()->getMainParam();
        player->gold = 100;
        player->coin = 1000;
        player->score = 40;
        PvpModel::getInstance()->addObserver(&heard);
        MainModel::getInstance()->addObserver(&heard);
        connect();
    }
    ~PvpTest() override {
        MainModel::getInstance()->removeObserver(&heard);
        PvpModel::destroyInstance();
        PvpController::destroyInstance();
    }

    static PvpModel* model() { return PvpModel::getInstance(); }
    static PvpController* controller() { return PvpController::getInstance(); }
};

std::vector<std::vector<int>> nodesOf(const PVP_REWARD_ITEM& row) {
    std::vector<std::vector<int>> out;
    for (const PVP_REWARD_NODE& node : row.itemList) out.push_back({node.id, node.count});
    return out;
}

TEST_F(PvpTest, TheRewardTableIsReadUpToItsFirstGapKindsApart) {
    ASSERT_EQ(model()->getRewardPvp().size(), 1u);
    const PVP_REWARD_ITEM& rank = model()->getRewardPvp()[0];
    EXPECT_EQ(rank.top, 1);
    EXPECT_EQ(rank.bot, 3);
    EXPECT_EQ(nodesOf(rank), (std::vector<std::vector<int>>{{5001, 20}, {11002, 300}}));
    ASSERT_EQ(model()->getRewardWIN().size(), 1u) << "row 4 lies past the gap";
    EXPECT_EQ(model()->getRewardWIN()[0].bot, 1);
    EXPECT_EQ(nodesOf(model()->getRewardWIN()[0]), (std::vector<std::vector<int>>{{6001, 5}}));
}

TEST_F(PvpTest, VictoryRowsReadyFirstClaimedLastAndAMissingFlagIsNotEarned) {
    struct Case {
        const char* name;
        std::vector<int> flags;
        std::vector<int> bots;
    };
    const Case cases[] = {
        {"ready, claimed, not earned", {1, 2, 0}, {1, 3, 2}},
        {"all claimed", {2, 2, 2}, {1, 2, 3}},
        {"the server sent one flag", {2}, {2, 3, 1}},
        {"no flags", {}, {1, 2, 3}},
    };
    model()->getRewardWIN().clear();
    for (int bot : {3, 1, 2}) model()->getRewardWIN().push_back({0, bot, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model()->getRewardFlag() = c.flags;
        std::vector<int> bots;
        for (const PVP_REWARD_ITEM& row : model()->getSortedRewardWIN()) bots.push_back(row.bot);
        EXPECT_EQ(bots, c.bots);
    }
    model()->getRewardFlag() = {1};
    EXPECT_EQ(model()->rewardFlagOf({0, 1, {}}), 1);
    EXPECT_EQ(model()->rewardFlagOf({0, 5, {}}), 0);
    EXPECT_EQ(model()->rewardFlagOf({0, 0, {}}), 0) << "a row without bot reads nothing before the array";
}

TEST_F(PvpTest, BodiesOnTheWireAndOtherCommandsIgnored) {
    controller()->getPvpInfo();
    controller()->getRank();
    controller()->getPvpPrize(2);
    controller()->buyPvpCount(3);
    ASSERT_TRUE(waitForRequests(5));
    EXPECT_EQ(support::textsOf(server, PvpController::kPvpInfo), (std::vector<std::string>{""}));
    EXPECT_EQ(support::textsOf(server, PvpController::kRank), (std::vector<std::string>{""}));
    EXPECT_EQ(support::textsOf(server, PvpController::kPrize), (std::vector<std::string>{R"({"rewardType":2})"}));
    EXPECT_EQ(support::textsOf(server, PvpController::kBuyCount), (std::vector<std::string>{R"({"times":3})"}));

    server.push(14053, R"({"result":1,"data":{"lessCount":9}})");
    ASSERT_TRUE(runUntil([&] { return recorder.has(14053); }));
    EXPECT_EQ(model()->getPvpCount(), 0);
    EXPECT_TRUE(heard.notices.empty());
}

TEST_F(PvpTest, TheInformationFillsTheOpponentsEnergyAndScoreThenEventZero) {
    const std::string reply = R"({"result":1,"data":{"pvpscore":75,"pvporder":12,"bestorder":4,"changeFlag":1,
        "lessCount":5,"buyCount":2,"energy":33,"pvpdaycount":7,"rewardflag":[1,0,2],
        "pvpList":[{"resID":801,"name":"Cy","level":20,"atk":900,"pvporder":11,"vipLevel":3,"group":"Oaks",
                    "matrixIds":[{"id":200101,"stars":3},{"id":-1,"stars":0}],"id":501},
                   {"resID":-3,"name":"Bot","pvporder":13,"id":-7}]}})";
    ASSERT_TRUE(exchange(PvpController::kPvpInfo, reply, "0", [] { controller()->getPvpInfo(); }));
    EXPECT_EQ(heard.notices, (std::vector<std::string>{"main", "0"}));
    const MainParam* player = MainModel::getInstance()->getMainParam();
    EXPECT_EQ(player->energy, 33);
    EXPECT_EQ(player->score, 75);
    EXPECT_EQ(model()->getpvpOrder(), 12);
    EXPECT_EQ(model()->getpvpBestOrder(), 4);
    EXPECT_EQ(model()->getPvpCount(), 5);
    EXPECT_EQ(model()->getBuyCount(), 2);
    EXPECT_EQ(model()->getPvpDayCount(), 7);
    EXPECT_EQ(model()->getRewardFlag(), (std::vector<int>{1, 0, 2}));
    ASSERT_EQ(model()->getPlayerVec().size(), 2u);
    const PVP_PLAYER_DATA& first = model()->getPlayerVec()[0];
    EXPECT_EQ(first.name, "Cy");
    EXPECT_EQ(first.group, "Oaks");
    EXPECT_EQ(first.vipLevel, 3);
    EXPECT_EQ(first.pvporder, 11);
    ASSERT_EQ(first.matrixIds.size(), 2u);
    EXPECT_EQ(first.matrixIds[0].id, 200101);
    EXPECT_EQ(first.matrixIds[0].stars, 3);
    EXPECT_EQ(first.matrixIds[1].id, -1);
    EXPECT_EQ(model()->getPlayerVec()[1].id, -7);

    heard.notices.clear();
    ASSERT_TRUE(exchange(PvpController::kPvpInfo, R"({"result":1,"data":{"pvpList":[]}})", "0",
                         [] { controller()->getPvpInfo(); }));
    EXPECT_TRUE(model()->getPlayerVec().empty());
}

TEST_F(PvpTest, TheRankListLeavesGuildAndVipEmpty) {
    model()->getRank().push_back({});
    const std::string reply = R"({"result":1,"data":[{"resID":801,"name":"Ann","level":30,"atk":5000,
        "orderNum":1,"group":"Oaks","vipLevel":6,"id":9},{"name":"Bo","orderNum":2,"id":10}]})";
    ASSERT_TRUE(exchange(PvpController::kRank, reply, "3", [] { controller()->getRank(); }));
    ASSERT_EQ(model()->getRank().size(), 2u);
    EXPECT_EQ(model()->getRank()[0].pvporder, 1);
    EXPECT_EQ(model()->getRank()[0].group, "");
    EXPECT_EQ(model()->getRank()[0].vipLevel, 0);
    EXPECT_EQ(model()->getRank()[1].name, "Bo");

    heard.notices.clear();
    ASSERT_TRUE(exchange(PvpController::kRank, R"({"result":1,"data":[]})", "3", [] { controller()->getRank(); }));
    EXPECT_TRUE(model()->getRank().empty());
}

TEST_F(PvpTest, AClaimListsTheGainsAgainstTheRecordBeforeIt) {
    struct Case {
        const char* name;
        const char* changeInfo;
        int goldGain;
        int coinGain;
        std::vector<std::vector<int>> rewards;
    };
    const Case cases[] = {
        {"items, coin and score",
         R"({"gold":100,"coin":1300,"score":55,"itemList":[{"id":81,"templateId":6001,"stack":5,"stat":"I"},
             {"id":82,"templateId":5001,"stack":2,"stat":"I"}]})",
         0, 300, {{6001, 5}, {5001, 2}, {PvpModel::kScoreItemId, 15}}},
        {"no item, no score", R"({"gold":130,"coin":1000,"score":40})", 30, 0, {{PvpModel::kScoreItemId, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainParam* player = MainModel::getInstance()->getMainParam();
        player->gold = 100;
        player->coin = 1000;
        player->score = 40;
        heard.notices.clear();
        const std::string reply = std::string(R"({"result":1,"data":{"changeInfo":)") + c.changeInfo + "}}";
        ASSERT_TRUE(exchange(PvpController::kPrize, reply, "4", [] { controller()->getPvpPrize(0); }));
        const PVP_ReWard_Show& show = model()->getRewardShow();
        EXPECT_EQ(show.goldGain, c.goldGain);
        EXPECT_EQ(show.coinGain, c.coinGain);
        std::vector<std::vector<int>> rewards;
        for (const PVP_SignRewardInfo& r : show.rewardList) rewards.push_back({r.id, r.count});
        EXPECT_EQ(rewards, c.rewards);
        ASSERT_FALSE(heard.notices.empty());
        EXPECT_EQ(heard.notices.back(), "4") << "the stores are updated before the event";
    }
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(6001), 5);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 130);
}

TEST_F(PvpTest, ARefusedClaimChangesNothing) {
    model()->getRewardFlag() = {1, 0};
    model()->getRewardShow().rewardList.push_back({6001, 1});
    ASSERT_TRUE(exchangeIgnored(PvpController::kPrize,
                                R"({"result":0,"msg":"Claimed","data":{"changeInfo":{"gold":999}}})",
                                [] { controller()->getPvpPrize(0); }));
    EXPECT_EQ(model()->getRewardFlag(), (std::vector<int>{1, 0}));
    EXPECT_EQ(model()->getRewardShow().rewardList.size(), 1u);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 100);
    EXPECT_TRUE(heard.notices.empty());
    EXPECT_TRUE(logs.contains("msg=Claimed"));

    server.answer(PvpController::kBuyCount, "{not json");
    controller()->buyPvpCount(1);
    ASSERT_TRUE(runUntil([&] { return logs.contains("json decode error"); })) << "the link logs and drops it";
    EXPECT_TRUE(heard.notices.empty());
}

TEST_F(PvpTest, APurchaseWritesTheCountsAndSpendsTheGold) {
    for (int left : {3, 6}) {
        heard.notices.clear();
        const std::string reply = R"({"result":1,"data":{"lessCount":)" + std::to_string(left) +
                                  R"(,"buyCount":)" + std::to_string(left / 3) + R"(,"gold":)" +
                                  std::to_string(100 - left) + "}}";
        ASSERT_TRUE(exchange(PvpController::kBuyCount, reply, "5", [] { controller()->buyPvpCount(3); }));
        EXPECT_EQ(model()->getPvpCount(), left);
        EXPECT_EQ(model()->getBuyCount(), left / 3);
        EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 100 - left);
    }
}

TEST_F(PvpTest, TheSettlementChangesOrdersAndFlagsQuietly) {
    Json::Value data;
    data["curOrderNum"] = 8;
    data["histOrderNum"] = 5;
    data["curOrderInc"] = 4;
    data["bestOrderInc"] = 2;
    data["rewardGold"] = 60;
    data["pvpdaycount"] = 3;
    data["rewardflag"].append(1);
    model()->parsepvpSetMentAccountsData(data);
    EXPECT_EQ(model()->getpvpOrder(), 8);
    EXPECT_EQ(model()->getpvpBestOrder(), 5);
    EXPECT_EQ(model()->getGoldCount(), 60);
    EXPECT_EQ(model()->getRewardFlag(), (std::vector<int>{1}));
    EXPECT_TRUE(heard.notices.empty());
}

}  // namespace
