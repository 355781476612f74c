/*
 * Checks the guild boss's controller and model together, without a window. A test sends a command
 * through the controller, the loopback server gives the scripted reply, and the test reads the
 * model's fields, the notices told to an observer and the bodies the server received. The exchange
 * helper clears the earlier notices and replies first, so what is read afterwards belongs to the
 * last exchange. The server clock is moved by hand, which makes the cool-down alarms exact to the
 * second.
 */
#include "Classes/Communication/LinkFixture.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/LayerWaiting.h"
#include "engine/Log.h"
#include "platform/JavaSide.h"
#include "support/SentBodies.h"
#include "support/ServerClock.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::parsed;

// The ids told and, for reward notices, the items as "template x count".
struct BossNotices : Observer {
    // A notice without data adds its id and no items. With data, the pointer is read as a vector
    // of new tools, so this observer suits only a model whose notices carry that type or null.
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        if (notice->data == nullptr) return;
        for (const tagTOOL_New_INFO& item : *static_cast<std::vector<tagTOOL_New_INFO>*>(notice->data)) {
            items.push_back(std::to_string(item.templateId) + "x" + std::to_string(item.count));
        }
    }
    std::vector<int> ids;
    std::vector<std::string> items;
};

// Packs a box into one number, id * 10 plus 1 if received plus 2 if claimable, so that one
// comparison checks order and flags. 30021 is box 3002 received, 30042 is box 3004 claimable.
std::vector<int> boxIds(const std::vector<boxReward>& boxes) {
    std::vector<int> out;
    for (const boxReward& b : boxes) out.push_back(b.id * 10 + (b.got ? 1 : 0) + (b.canGet ? 2 : 0));
    return out;
}

// The same packing for milestones: 12 is milestone 1 claimable, 41 is milestone 4 received, and 13
// is milestone 1 with both flags set.
std::vector<int> milestoneIds(const std::vector<DamReward>& list) {
    std::vector<int> out;
    for (const DamReward& r : list) out.push_back(r.id * 10 + (r.got ? 1 : 0) + (r.canGet ? 2 : 0));
    return out;
}

// A 30022 reply: the boss 9001 (hp 3,000,000,000) of ordinal `bossNum`, the player's
// damage and the boxes and milestones already received.
std::string mainInfo(const std::string& bossdata, const std::string& rest = "") {
    // The rest goes inside "data" right behind the boss object, so a non-empty one has to begin
    // with a comma.
    return R"({"result":1,"data":{"bossdata":)" + bossdata + rest + "}}";
}

// The guild boss against the loopback game server. Monster 9001 "Dragon" (level 50, hp
// 3,000,000,000, figure 1201); milestones 1 (1000), 2 (2,000,000,000), 3 (5000, no reward)
// and 4 (100); boxes 3001 to 3005 of one item each but 3003; inspiration at 10, 20 and 40
// gold for 5% each; the player holds 1000 gold, 500 coin and 30 tokens.
class GroupBossTest : public linktest::LinkTest {
protected:
    GroupBossTest() {
        folder.writePackageTable(DATA_MONSTER, "id,name,lvl,hp,resID\n9001,Dragon,50,3000000000,1201\n");
        folder.writePackageTable(DATA_GROUP_BOSS,
                                 "id,type,value,item\n1,2,1000,\"3001,1\"\n2,2,2000000000,\"3001,2|3002,1\"\n"
                                 "3,2,5000,-1\n4,2,100,\"3002,1\"\n3001,1,0,\"3001,5\"\n3002,1,0,\"3002,1\"\n"
                                 "3003,1,0,\n3004,1,0,\"3001,1\"\n3005,1,0,\"3002,2\"\n");
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10133,10|20|40\n10136,0.05\n");
        folder.writePackageTable(DATA_TOOL, "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                            "3001,Stone,801,5,5,999,1,-1,-1\n3002,Gem,802,5,5,999,1,-1,-1\n"
                                            "10071,Token,803,5,5,999,1,-1,-1\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10165,Inspire\n");
        // The tables loaded by an earlier test are dropped only after all the new ones are
        // written, and before the models below can read them.
        DataManager::destroyInstance();
        MainModel::getInstance()->getMainParam()->gold = 1000;
        MainModel::getInstance()->getMainParam()->coin = 500;
        // The tokens are put in the bag the way the server would report them, as an item list. The
        // 30 held lie between the offer prices 20 and 50 used below, so one offer is affordable
        // and another is not.
        Json::Value tokens;
        tokens["id"] = 70;
        tokens["templateId"] = GroupBossModel::kTokenItem;
        tokens["stack"] = 30;
        Json::Value held(Json::arrayValue);
        held.append(tokens);
        ToolModel::getInstance()->processToolJsonData(held);
        // Stands in for the Java side of the purchase report and keeps each call as "name count
        // price". The price arrives as a double and is cut to an int, so 40.0 reads "40".
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "onPurchase", "(Ljava/lang/String;ID)V",
            [this](const std::vector<platform::JavaValue>& args) {
                purchases.push_back(args[0].asString() + " " + std::to_string(args[1].asInt()) + " " +
                                    std::to_string(static_cast<int>(args[2].asDouble())));
                return platform::JavaValue();
            });
        clock.start(kNow);
        // The model gets a pointer to a member of the fixture. The destructor's body destroys the
        // model before the members go, so the pointer does not outlive the observer.
        model()->addObserver(&notices);
        GroupBossController::getInstance();
        connect();
    }
    ~GroupBossTest() override {
        GroupBossController::destroyInstance();
        GroupBossModel::destroyInstance();
        // The purchase callback captured this fixture, so it is removed before the fixture's
        // members are destroyed.
        platform::JavaSide::getInstance()->reset();
    }

    static GroupBossModel* model() { return GroupBossModel::getInstance(); }
    static GroupBossController* commands() { return GroupBossController::getInstance(); }

    // Sends one or more requests and waits until `replies` answers to the command were heard. The
    // answer is set before sending. A failed wait is reported, but the assertion leaves only this
    // helper, so the calling test runs on.
    void exchange(int command, const std::string& reply, const std::function<void()>& send, size_t replies = 1) {
        notices.ids.clear();
        notices.items.clear();
        recorder.heard.clear();
        server.answer(command, reply);
        send();
        ASSERT_TRUE(runUntil([&] {
            // Only replies to this command count; others heard meanwhile do not end the wait.
            size_t heard = 0;
            for (const auto& h : recorder.heard) heard += h.command == command ? 1 : 0;
            return heard >= replies;
        }));
    }
    void loadMain(const std::string& reply) {
        exchange(GroupBossController::kMainInfo, reply, [] { commands()->sendGetMainInfoMsg(); });
    }

    static constexpr int kNow = 1767225600;
    support::ServerClock clock;
    TableFolder folder;
    BossNotices notices;
    std::vector<std::string> purchases;
};

// The milestones come from the tables, so they are there before any reply, in id order and with no
// flag set. The three prices give the cap of three inspirations, and the -1 in the item column of
// milestone 3 means no rewards.
TEST_F(GroupBossTest, BeforeAnyReplyTheFieldsHaveDefinedValues) {
    EXPECT_EQ(model()->getRankTemp(), RANK_GROUP);
    EXPECT_EQ(model()->getRewardId(), -1);
    EXPECT_EQ(model()->getRestLife(), 4);
    EXPECT_EQ(model()->getBossInfo()->bossId, -1);
    EXPECT_EQ(model()->getMaxInspireCount(), 3);
    EXPECT_EQ(milestoneIds(*model()->getDamReward()), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(model()->getDamRewardByID(2)->value, 2000000000);
    EXPECT_TRUE(model()->getDamRewardByID(3)->rewards.empty());
    ASSERT_EQ(model()->getDamRewardByID(2)->rewards.size(), 2u);
    EXPECT_EQ(model()->getDamRewardByID(2)->rewards[1].id, 3002);
}

TEST_F(GroupBossTest, TheMainInformationFillsEveryFieldInSixtyFourBitHealth) {
    // One reply with every section filled, its values chosen so that a mixed-up field shows. The
    // second guild and the second player leave out most keys, to show the defaults.
    loadMain(mainInfo(
        R"({"remaining_time":600,"remaining_challenge":3,"guwuTimes":1,"totalDamcount":3000000000,"bossNum":1,)"
        R"("totalBossNum":5,"bossId":9001,"bossIdx":2,"bossTotalDam":1500000000,"bossDeadNum":4,"cooltime":0})",
        R"(,"bangpaiPM":{"PMlist":[{"name":"Oaks","deadcount":3,"totalDamcount":"900"},{"name":"Elms"}],)"
        R"("mylist":{"name":"Elms","rank":2,"deadcount":1,"totalDamcount":"5"}},)"
        R"("gerenPM":{"PMlist":[{"name":"Ann","totalDamcount":"70","viplevel":5,"level":40,"sexTyp":1},{"name":"Bo"}],)"
        R"("mylist":{"name":"Me","rank":0,"totalDamcount":"12"}},)"
        R"("bossreward":{"bossId":9001,"rewardedList":[3002],"rewardList":[3002,3004]},"myrewardedList":[4],)"
        R"("exchangeList":[{"firstId":8,"id":3002,"price":50,"amount":1},{"firstId":7,"id":3001,"price":20,"amount":2},)"
        R"({"firstId":9,"id":4444,"price":60,"amount":1}])"));
    EXPECT_EQ(notices.ids, (std::vector<int>{30022}));
    EXPECT_EQ(LayerWaiting::shown(), nullptr) << "the request never blocks the screen";

    // The level, figure and name come from the monster row. All 4 lives are used up by bossDeadNum
    // 4, so 0 remain.
    const groupBossInfo& boss = *model()->getBossInfo();
    EXPECT_EQ((std::vector<int>{boss.bossNum, boss.totalBossNum, boss.bossId, boss.bossIdx, boss.level, boss.resId,
                                boss.tableResId, boss.maxLife, boss.restLife}),
              (std::vector<int>{1, 5, 9001, 2, 50, 1201, 1201, 4, 0}));
    EXPECT_EQ(boss.name, "Dragon");
    // 3,000,000,000 does not fit a signed 32-bit int, so the health needs 64 bits. The current
    // health is the row's hp less bossTotalDam: 3,000,000,000 - 1,500,000,000.
    EXPECT_EQ(boss.maxHp, 3000000000LL);
    EXPECT_EQ(boss.curHp, 1500000000LL);
    EXPECT_EQ(model()->getMyTotalDam(), 3000000000LL);
    EXPECT_EQ(*model()->getRestTime(), 600);
    EXPECT_TRUE(model()->isActOpen());
    EXPECT_EQ(model()->getRestAtkCount(), 3);
    EXPECT_EQ(model()->getInspireCount(), 1);

    const std::vector<groupDamRank>& guilds = *model()->getMainGroupRankData();
    ASSERT_EQ(guilds.size(), 2u);
    // The rows carry no rank of their own; it follows from the position in the list, counted from
    // 1.
    EXPECT_EQ(guilds[1].rank, 2);
    EXPECT_EQ(guilds[0].name + guilds[0].totalDam + std::to_string(guilds[0].deadCount), "Oaks9003");
    EXPECT_EQ(model()->getMyGroupRankData()->rank, 2);
    const std::vector<playerDamRank>& players = *model()->getMainPlayerRankData();
    ASSERT_EQ(players.size(), 2u);
    // The head picture depends on sexTyp: 41098 for the row with 1, 41099 for the row without the
    // key.
    EXPECT_EQ((std::vector<int>{players[0].rank, players[0].vipLevel, players[0].level, players[0].headId}),
              (std::vector<int>{1, 5, 40, 41098}));
    EXPECT_EQ((std::vector<int>{players[1].rank, players[1].vipLevel, players[1].level, players[1].headId}),
              (std::vector<int>{2, 0, 0, 41099}))
        << "a row without the optional keys";
    EXPECT_EQ(model()->getMyRankData(RANK_PLAYER_ALL)->name + model()->getMyRankData(RANK_PLAYER_ALL)->totalDam, "Me12");

    // A box in both lists is listed twice; the boss's five fill the rest, by id.
    EXPECT_EQ(boxIds(*model()->getBoxReward()), (std::vector<int>{30010, 30021, 30022, 30030, 30042, 30050}));
    EXPECT_EQ(model()->getBoxRewardByID(3003)->bossName, "Dragon");
    EXPECT_TRUE(model()->getBoxRewardByID(3003)->rewards.empty());
    EXPECT_EQ(model()->getCurRewardBossId(), 9001);
    EXPECT_TRUE(model()->isCanGetBossReward());

    // 3,000,000,000 dealt reaches the 2,000,000,000 milestone.
    EXPECT_EQ(milestoneIds(*model()->getDamReward()), (std::vector<int>{12, 22, 32, 41}));
    EXPECT_TRUE(model()->isCanGetDamReward());

    const std::vector<ExchangeJn>& offers = *model()->getExchangeJn();
    ASSERT_EQ(offers.size(), 3u);
    // The reply lists the offers as 8, 7, 9; the model holds them sorted by firstId.
    EXPECT_EQ((std::vector<int>{offers[0].firstId, offers[1].firstId, offers[2].firstId}), (std::vector<int>{7, 8, 9}));
    // Item 4444 has no tool row, so its offer is kept with an empty name.
    EXPECT_EQ(offers[0].itemName + "/" + offers[2].itemName, "Stone/");
    EXPECT_EQ(offers[0].costItemId, 10071);
    EXPECT_TRUE(model()->isCanExchange());
    EXPECT_TRUE(model()->isCanExchangeByID(7));
    EXPECT_FALSE(model()->isCanExchangeByID(8)) << "30 tokens for a price of 50";
    // No offer has the firstId 1, and an unknown one counts as not exchangeable.
    EXPECT_FALSE(model()->isCanExchangeByID(1));
}

TEST_F(GroupBossTest, AReachedMilestoneReportedReceivedKeepsCanGetAndSortsAmongTheClaimable) {
    const std::string boss = R"({"totalDamcount":1500,"bossId":9001})";
    loadMain(mainInfo(boss));
    // 1500 damage reaches the milestones at 1000 and 100, but not those at 5000 and 2,000,000,000.
    // The claimable ones come first, each group by id.
    EXPECT_EQ(milestoneIds(*model()->getDamReward()), (std::vector<int>{12, 42, 20, 30}));
    loadMain(mainInfo(boss, R"(,"myrewardedList":[1,77])"));
    // Milestone 1 was flagged claimable by the reply before, and that flag stays when it is now
    // reported received, which gives 13 and keeps its place in front. The unknown id 77 changes
    // nothing.
    EXPECT_EQ(milestoneIds(*model()->getDamReward()), (std::vector<int>{13, 42, 20, 30}));

    exchange(GroupBossController::kDamReward,
             R"({"result":1,"data":{"reward":[4],"changeInfo":{"itemList":[{"id":5,"templateId":3002,"stack":1,)"
             R"("stat":"I","amount":1}]}}})",
             [] { commands()->sendGetDamRewardMsg(4); });
    ASSERT_FALSE(support::bodiesOf(server, GroupBossController::kDamReward).empty());
    EXPECT_EQ(support::bodiesOf(server, GroupBossController::kDamReward).back(), parsed(R"({"rewardId":4})"));
    // A claim's own reply does clear the claimable flag: 42 becomes 41.
    EXPECT_EQ(milestoneIds(*model()->getDamReward()), (std::vector<int>{13, 41, 20, 30})) << "not sorted again";
    EXPECT_EQ(notices.ids, (std::vector<int>{30024}));
    EXPECT_EQ(notices.items, (std::vector<std::string>{"3002x1"}));
}

TEST_F(GroupBossTest, TheCoolDownEndsOneServerSecondAfterAZeroAndKeepsACountedDownValue) {
    loadMain(mainInfo(R"({"bossId":9001,"cooltime":0})"));
    // The stored cool-down is the server's value plus one, so 0 becomes 1 and 9 becomes 10. The
    // boss can be attacked when an alarm set for that many seconds has fired.
    EXPECT_EQ(model()->getBossInfo()->coolTime, 1);
    EXPECT_FALSE(model()->isBossCanAtk());
    clock.tickAt(kNow + 1);
    EXPECT_TRUE(model()->isBossCanAtk());

    loadMain(mainInfo(R"({"bossId":9001,"cooltime":9})"));
    EXPECT_EQ(model()->getBossInfo()->coolTime, 10);
    // With the flag off, a later main reply leaves the cool-down field alone, so the 3 set here
    // survives the 50 sent below.
    model()->setIsNeedUpdateCoolTime(false);
    model()->getBossInfo()->coolTime = 3;  // the main window counts it down
    clock.tickAt(kNow + 20);
    EXPECT_TRUE(model()->isBossCanAtk()) << "the first alarm fired";
    // This reply comes at kNow + 20 and the alarm is set from the kept 3, not from the 50. The
    // boss is therefore still closed at kNow + 22 and open at kNow + 23.
    loadMain(mainInfo(R"({"bossId":9001,"cooltime":50})"));
    EXPECT_EQ(model()->getBossInfo()->coolTime, 3);
    EXPECT_FALSE(model()->isBossCanAtk());
    clock.tickAt(kNow + 22);
    EXPECT_FALSE(model()->isBossCanAtk());
    clock.tickAt(kNow + 23);
    EXPECT_TRUE(model()->isBossCanAtk());
}

TEST_F(GroupBossTest, AMissingMonsterRowIsReportedAndReadsNothing) {
    // A first reply with a valid boss gives the fields known values: 4 - 1 = 3 lives and
    // 3,000,000,000 - 5 health. The assertions recorded so far are then cleared, so only the next
    // reply's count.
    loadMain(mainInfo(R"({"bossId":9001,"bossDeadNum":1,"bossTotalDam":5})"));
    engine::clearRecordedAssertions();
    loadMain(mainInfo(R"({"bossId":4242,"bossDeadNum":3,"bossTotalDam":9})", R"(,"bossreward":{"bossId":4243})"));
    const std::vector<std::string> asserted = engine::recordedAssertions();
    // One report is for boss 4242 in bossdata, the other for 4243 in bossreward.
    EXPECT_EQ(asserted, (std::vector<std::string>{"bossId no valid!", "bossId no valid!"}));
    const groupBossInfo& boss = *model()->getBossInfo();
    // The new id is stored, but name, lives and health keep the values of the first reply;
    // bossDeadNum 3 would otherwise have left one life.
    EXPECT_EQ(boss.bossId, 4242);
    EXPECT_EQ(boss.name, "Dragon");
    EXPECT_EQ(boss.restLife, 3);
    EXPECT_EQ(boss.curHp, 2999999995LL);
    ASSERT_FALSE(model()->getBoxReward()->empty());
    EXPECT_EQ(model()->getBoxReward()->front().bossName, "");
}

TEST_F(GroupBossTest, RankingsAreStoredUnderTheTypeAskedLast) {
    const std::string ranking =
        R"({"result":1,"data":{"PMlist":[{"name":"Ann","totalDamcount":"70"}],"mylist":{"name":"Me","rank":4}}})";
    // Both requests go out before either reply is handled, and the ranking reply does not say
    // which type it answers. Both replies are therefore stored under the guild type, asked last,
    // and the other list stays empty.
    exchange(GroupBossController::kRank, ranking, [] {
        commands()->sendGetRankMsg(RANK_PLAYER_ALL);
        commands()->sendGetRankMsg(RANK_PLAYER_GUILD);
    }, 2);
    EXPECT_EQ(support::bodiesOf(server, GroupBossController::kRank),
              (std::vector<Json::Value>{parsed(R"({"type":2})"), parsed(R"({"type":3})")}));
    EXPECT_EQ(notices.ids, (std::vector<int>{30021, 30021}));
    EXPECT_TRUE(model()->getPlayerRankData(RANK_PLAYER_ALL)->empty());
    ASSERT_EQ(model()->getPlayerRankData(RANK_PLAYER_GUILD)->size(), 1u);
    // A player ranking also shows in the main window's player list, unlike the guild ranking
    // checked below.
    EXPECT_EQ(model()->getMainPlayerRankData()->size(), 1u);
    EXPECT_EQ(model()->getMyRankData(RANK_PLAYER_GUILD)->rank, 4);
    EXPECT_EQ(model()->getMyRankData(RANK_PLAYER_ALL)->rank, 0);

    exchange(GroupBossController::kRank,
             R"({"result":1,"data":{"PMlist":[{"name":"Oaks","deadcount":2}],"mylist":{"name":"Elms","rank":9}}})",
             [] { commands()->sendGetRankMsg(RANK_GROUP); });
    ASSERT_EQ(model()->getGroupRankData()->size(), 1u);
    EXPECT_EQ(model()->getGroupRankData()->front().deadCount, 2);
    EXPECT_EQ(model()->getMyGroupRankData()->rank, 9);
    EXPECT_TRUE(model()->getMainGroupRankData()->empty()) << "the main window's list is not touched";
}

TEST_F(GroupBossTest, BoxClaimsSendTheRewardBossAndTellOnlyWithAChange) {
    // Claiming all boxes sends flag 0 and rewardId 0, whatever id is passed. The bossId is 0
    // because no reply has named a reward boss yet.
    commands()->sendGetBossRewardMsg(REWARD_ALL, 3004);
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_FALSE(support::bodiesOf(server, GroupBossController::kBossReward).empty());
    EXPECT_EQ(support::bodiesOf(server, GroupBossController::kBossReward).back(),
              parsed(R"({"bossId":0,"flag":0,"rewardId":0})"));

    loadMain(mainInfo(R"({"bossId":9001,"bossNum":1})", R"(,"bossreward":{"bossId":9001,"rewardList":[3004]})"));
    exchange(GroupBossController::kBossReward,
             R"({"result":1,"data":{"bossId":9001,"rewardedList":[3004]}})",
             [] { commands()->sendGetBossRewardMsg(REWARD_ONE, 3004); });
    ASSERT_FALSE(support::bodiesOf(server, GroupBossController::kBossReward).empty());
    EXPECT_EQ(support::bodiesOf(server, GroupBossController::kBossReward).back(),
              parsed(R"({"bossId":9001,"flag":1,"rewardId":3004})"));
    // Without changeInfo in the reply no notice is told, yet the box is marked received and
    // nothing claimable is left.
    EXPECT_TRUE(notices.ids.empty());
    EXPECT_TRUE(model()->getBoxRewardByID(3004)->got);
    EXPECT_FALSE(model()->isCanGetBossReward());

    struct Case {
        int gold, coin;
        std::vector<std::string> items;
    };
    // The reply carries new totals, not differences. From 1000 gold and 500 coin, the totals 1100
    // and 600 add two entries of 100 each; 900 gold is a loss and 500 coin no change, so neither
    // adds one.
    const Case cases[] = {{1100, 600, {"3001x5", "11001x100", "11002x100"}}, {900, 500, {"3001x5"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // The reply overwrites both totals, so each case starts again from the same gold and coin.
        MainModel::getInstance()->getMainParam()->gold = 1000;
        MainModel::getInstance()->getMainParam()->coin = 500;
        exchange(GroupBossController::kBossReward,
                 R"({"result":1,"data":{"bossId":9001,"rewardedList":[3001],"changeInfo":{"gold":)" +
                     std::to_string(c.gold) + R"(,"coin":)" + std::to_string(c.coin) +
                     R"(,"itemList":[{"id":9,"templateId":3001,"stack":5,"stat":"I","amount":5}]}}})",
                 [] { commands()->sendGetBossRewardMsg(REWARD_ONE, 3001); });
        EXPECT_EQ(notices.ids, (std::vector<int>{30028}));
        EXPECT_EQ(notices.items, c.items);
        EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, c.gold);
    }
}

TEST_F(GroupBossTest, InspirationsReportThePriceBeforeThemOnlyBelowTheCap) {
    loadMain(mainInfo(R"({"bossId":9001,"guwuTimes":2})"));
    // Two inspirations are done, so the next costs the third price of 10|20|40.
    EXPECT_EQ(model()->getNextCost(), 40);
    exchange(GroupBossController::kInspire, R"({"result":1,"data":{"atkInc":0.15,"guwuTimes":3,"gold":960}})",
             [] { commands()->sendInspireMsg(); });
    ASSERT_FALSE(support::textsOf(server, GroupBossController::kInspire).empty());
    EXPECT_EQ(support::textsOf(server, GroupBossController::kInspire).back(), "");
    // The report holds 40, the price in force before the reply raised the count to 3. Afterwards
    // there is no next price, and the cost reads -1.
    EXPECT_EQ(purchases, (std::vector<std::string>{"Inspire 1 40"}));
    EXPECT_EQ(notices.ids, (std::vector<int>{30023}));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 960);
    EXPECT_EQ(model()->getNextCost(), -1);
    // The damage bonus is in percent, 15 for three inspirations of 5%, while the attack increase
    // keeps the reply's fraction 0.15.
    EXPECT_FLOAT_EQ(model()->getDamAdded(), 15.0f);
    EXPECT_FLOAT_EQ(model()->getAtkInc(), 0.15f);
    exchange(GroupBossController::kInspire, R"({"result":1,"data":{"guwuTimes":3}})", [] { commands()->sendInspireMsg(); });
    EXPECT_EQ(purchases.size(), 1u) << "nothing bought at the cap";
}

TEST_F(GroupBossTest, ExchangesTellTheItemsAndTheFightsRepliesChangeNothingHere) {
    exchange(GroupBossController::kExchange,
             R"({"result":1,"data":{"changeInfo":{"itemList":[{"id":6,"templateId":3001,"stack":2,"stat":"I","amount":2}]}}})",
             [] { commands()->sendGetJinNangRewardMsg(7); });
    ASSERT_FALSE(support::bodiesOf(server, GroupBossController::kExchange).empty());
    EXPECT_EQ(support::bodiesOf(server, GroupBossController::kExchange).back(), parsed(R"({"rewardId":7})"));
    EXPECT_EQ(notices.items, (std::vector<std::string>{"3001x2"}));

    // These replies carry a remaining time of 50, but the model does not take it over and tells
    // nothing, so the rest time keeps its first value 0.
    for (int command : {30026, 30027}) {
        exchange(command, mainInfo(R"({"bossId":9001,"remaining_time":50})"), [command, this] { link->sendMessage(command, ""); });
        EXPECT_TRUE(notices.ids.empty());
        EXPECT_EQ(*model()->getRestTime(), 0);
    }
    // A reply with result 0 is heard by the recorder, so the wait ends, but its data does not
    // reach the model.
    exchange(GroupBossController::kMainInfo, R"({"result":0,"msg":"closed","data":{"bossdata":{"remaining_time":5}}})",
             [] { commands()->sendGetMainInfoMsg(); });
    EXPECT_TRUE(notices.ids.empty());
    EXPECT_EQ(*model()->getRestTime(), 0);
}

}  // namespace

namespace {

// Each value sits at the edge of an int. The lives would be 4 + 2147483648 and the cool-down
// 2147483647 + 1; both stop at 2147483647. Box ids worked out from such a bossNum would not fit,
// so only the box named in rewardList is listed.
TEST_F(GroupBossTest, ExtremeCountsSaturateInsteadOfOverflowing) {
    loadMain(mainInfo(R"({"bossId":9001,"bossNum":2147483647,"bossDeadNum":-2147483648,"cooltime":2147483647})",
                      R"(,"bossreward":{"bossId":9001,"rewardList":[3001]})"));
    EXPECT_EQ(boxIds(*model()->getBoxReward()), (std::vector<int>{30012})) << "no box ids past an int";
    EXPECT_EQ(model()->getBossInfo()->restLife, 2147483647);
    EXPECT_EQ(model()->getBossInfo()->coolTime, 2147483647);
    EXPECT_FALSE(model()->isBossCanAtk());
}

}  // namespace
