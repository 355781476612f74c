/*
 * Checks how the world boss controller turns server replies into BossModel state, and which
 * notices follow. Most tests go through exchange, which scripts one reply, sends the request and
 * runs frames until the reply is dispatched; the malformed ones are handed straight to
 * onRecvMessage. Two observers separate what the boss model tells from what the player model
 * tells, and a stubbed Java method catches the purchase reports. The last test covers
 * BossActStateListener, which hears a server push and changes the main model only.
 */
#include "BossModule/BossActStateListener.h"
#include "BossModule/BossController.h"
#include "BossModule/BossModel.h"
#include "Classes/Communication/LinkFixture.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "platform/JavaSide.h"
#include "support/SentBodies.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the notice ids in order of arrival. One instance listens to the boss model, another to the
// player model.
struct Notices : Observer {
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

std::string ok(const std::string& data) { return R"({"result":1,"data":)" + data + "}"; }

// The tiers as id * 10 + 1 when claimable.
std::vector<int> tiers() {
    // Tier 16 gives 161 when it can be claimed and 160 when not. A claimed tier and one not yet
    // reached both end in 0, so the expected lists can't tell them apart.
    std::vector<int> out;
    for (const rewardIDInfo& tier : BossModel::getInstance()->m_rewardIds) out.push_back(tier.id * 10 + tier.canGet);
    return out;
}

// A running event: two top entries, two bosses, 1500 damage dealt, tier 17 claimed.
const char* const kRunning =
    R"({"openflag":1,"seconds":0,"top3":[{"name":"Ann","totalDam":"9000"},{"name":"Bo","totalDam":"800"}],)"
    R"("atkInc":0.25,"CDSeconds":30,"guwuTimes":2,"myOrderNum":7,"myTotalDam":"1500","totalDam":1500,)"
    R"("bossInfo":[{"id":501,"hp":9000,"rewardCoin":40,"prop":2,"needLvl":10,"stat":2,"name":"Ogre","killer":"Ann"},)"
    R"({"id":502,"hp":12000,"rewardCoin":60,"prop":3,"needLvl":20,"stat":1,"name":"Drake"}],"reward":[17,99]})";

// The world boss against the loopback game server. Tiers 16 to 27 need 1000, 1500, 2000 ...
// damage; the player holds 500 gold.
class BossControllerTest : public linktest::LinkTest {
protected:
    BossControllerTest() {
        std::string rewards = "id,damage\n";
        // The threshold is (id - 14) * 500: 1000 for tier 16, 1500 for 17 and 6500 for 27.
        for (int id = 16; id <= 27; ++id) rewards += std::to_string(id) + "," + std::to_string((id - 14) * 500) + "\n";
        folder.writePackageTable(DATA_BOSS_REWARD, rewards);
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10019,Inspire\n10020,Clear\n");
        // Dropped after the tables are written, so that the next use of the manager starts anew
        // with them.
        DataManager::destroyInstance();
        MainModel::getInstance()->getMainParam()->gold = 500;
        // Stands in for the Java side of the purchase report. It keeps the name and the third
        // argument, the price, cut to a whole number: "Inspire 20". The lambda captures the
        // fixture, so the destructor has to reset the Java side.
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "onPurchase", "(Ljava/lang/String;ID)V",
            [this](const std::vector<platform::JavaValue>& args) {
                purchases.push_back(args[0].asString() + " " + std::to_string(static_cast<int>(args[2].asDouble())));
                return platform::JavaValue();
            });
        BossModel::getInstance()->addObserver(&notices);
        MainModel::getInstance()->addObserver(&playerNotices);
        connect();
    }
    ~BossControllerTest() override {
        MainModel::getInstance()->removeObserver(&playerNotices);
        // The model goes as a whole, so its observer needs no removal, and the next test begins
        // with an empty one. MainModel stays, which is why playerNotices is taken off by hand.
        BossModel::destroyInstance();
        BossActStateListener::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }

    static BossModel* model() { return BossModel::getInstance(); }

    void exchange(int command, const std::string& reply, const std::function<void()>& send) {
        // Everything heard earlier is cleared, so the ids describe this exchange alone and an old
        // reply can't end the wait. Purchases are not cleared and add up over a test.
        notices.ids.clear();
        playerNotices.ids.clear();
        recorder.heard.clear();
        server.answer(command, reply);
        send();
        ASSERT_TRUE(runUntil([&] { return recorder.has(command); }));
    }
    void loadMain(const std::string& data = kRunning) {
        exchange(BossController::kMainInfo, ok(data), [this] { commands.sendGetBossMainMsg(); });
    }

    TableFolder folder;
    BossController commands;
    Notices notices;
    Notices playerNotices;
    std::vector<std::string> purchases;
};

TEST_F(BossControllerTest, TheRunningMainInformationFillsTheModelAndItsTiers) {
    // Put up by hand so that the check for no waiting layer after the reply has something to
    // prove.
    LayerWaiting::showWaiting();
    loadMain();
    EXPECT_EQ(support::textsOf(server, BossController::kMainInfo), (std::vector<std::string>{""}));
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
    EXPECT_EQ(notices.ids, (std::vector<int>{17001}));
    EXPECT_EQ(model()->m_openFlag, 1);
    EXPECT_EQ(model()->m_leftSeconds, 1) << "the countdown runs one past the reply's seconds";
    // Packs both ranks into one number: 1 * 10 + 2 is 12. The reply holds no ranks, so they come
    // from the position in the list.
    EXPECT_EQ(model()->m_top3[0].rank * 10 + model()->m_top3[1].rank, 12);
    EXPECT_EQ(model()->m_top3[1].name + model()->m_top3[1].totalDam, "Bo800");
    // Only two entries came, so the third place stays blank with rank 0.
    EXPECT_EQ(model()->m_top3[2].rank, 0);
    EXPECT_EQ(model()->m_top3[2].name + model()->m_top3[2].totalDam, "");
    EXPECT_FLOAT_EQ(model()->m_atkInc, 0.25f);
    EXPECT_EQ(
        (std::vector<int>{model()->m_cdSeconds, model()->m_guwuTimes, model()->m_myOrderNum, model()->m_totalDam}),
        (std::vector<int>{30, 2, 7, 1500}));
    // The player's damage arrives twice, as text here and as a number in totalDam. The number
    // alone decides the tiers, as the second load below shows.
    EXPECT_EQ(model()->m_myTotalDam, "1500");
    ASSERT_EQ(model()->m_bossInfos.size(), 2u);
    const bossInfoFromSvr& drake = model()->m_bossInfos[1];
    EXPECT_EQ((std::vector<int>{drake.id, drake.hp, drake.rewardCoin, drake.prop, drake.needLvl, drake.stat}),
              (std::vector<int>{502, 12000, 60, 3, 20, 1}));
    EXPECT_EQ(model()->m_bossInfos[0].killer, "Ann");
    // 1500 reaches 16 and, exactly, 17; 17 is claimed; the stray 99 changes nothing.
    EXPECT_EQ(tiers(), (std::vector<int>{161, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 270}));
    // 2000 reaches 18 exactly, and nobody claimed it.
    std::string more = kRunning;
    // The 15 characters are the key, the colon and 1500. The other damage values are quoted
    // strings, so the search can hit only the number.
    more.replace(more.find(R"("totalDam":1500)"), 15, R"("totalDam":2000)");
    loadMain(more);
    // Still twelve entries after a second load, so the tiers are not appended again.
    EXPECT_EQ(tiers(), (std::vector<int>{161, 170, 181, 190, 200, 210, 220, 230, 240, 250, 260, 270}));
}

TEST_F(BossControllerTest, BeforeTheEventTheTopThreeAreNamesOnly) {
    // Loads ranked entries with damage first, so that leftovers would show after the next reply.
    loadMain(R"({"openflag":1,"top3":[{"name":"A","totalDam":"1"},{"name":"B"},{"name":"C"}]})");
    loadMain(R"({"openflag":0,"seconds":3600,"top3":["Ann","Bo","Cy","Dee"]})");
    EXPECT_EQ(model()->m_leftSeconds, 3601);
    std::string top;
    for (const damageRank& entry : model()->m_top3)
        top += std::to_string(entry.rank) + entry.name + entry.totalDam + ";";
    // The names now come as plain strings. The damage "1" of the former first place is gone, and
    // the fourth name finds no place.
    EXPECT_EQ(top, "1Ann;2Bo;3Cy;");
    EXPECT_TRUE(model()->m_bossInfos.empty());
}

TEST_F(BossControllerTest, AWaitingFightResultIsToldOnceAfterTheMainInformation) {
    model()->m_showFightResult = true;
    loadMain();
    // The main information comes first, so whoever shows the fight result already finds the bosses
    // updated.
    EXPECT_EQ(notices.ids, (std::vector<int>{17001, 17003}));
    EXPECT_FALSE(model()->m_showFightResult);
    loadMain();
    EXPECT_EQ(notices.ids, (std::vector<int>{17001}));
}

TEST_F(BossControllerTest, InspiringAndClearingTheCoolDownReportTheirPricesAndTakeTheGold) {
    loadMain();
    // The price is set by the caller before sending; the reply brings only the new gold total,
    // here 500 - 20 = 480.
    model()->m_inspireCost = 20;
    exchange(BossController::kInspire, ok(R"({"atkInc":0.5,"guwuTimes":3,"gold":480})"),
             [this] { commands.sendInspireMsg(); });
    EXPECT_EQ(notices.ids, (std::vector<int>{17004}));
    EXPECT_EQ(playerNotices.ids.size(), 1u);
    EXPECT_FLOAT_EQ(model()->m_atkInc, 0.5f);
    EXPECT_EQ(model()->m_guwuTimes, 3);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 480);

    model()->m_clearCdCost = 10;
    // The 99 seconds contradict the request on purpose, to show that the cool-down is set to 0
    // without reading them.
    exchange(BossController::kClearCoolTime, ok(R"({"gold":470,"CDSeconds":99})"),
             [this] { commands.sendClearCoolTimeMsg(); });
    EXPECT_EQ(notices.ids, (std::vector<int>{17005}));
    EXPECT_EQ(playerNotices.ids.size(), 1u);
    EXPECT_EQ(model()->m_cdSeconds, 0) << "cleared whatever the reply holds";
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 470);
    // The names are the texts 10019 and 10020 from the table, the numbers the two costs set above.
    EXPECT_EQ(purchases, (std::vector<std::string>{"Inspire 20", "Clear 10"}));
    EXPECT_EQ(support::textsOf(server, BossController::kInspire), (std::vector<std::string>{""}));
}

TEST_F(BossControllerTest, AClaimSendsItsTierAndMarksEveryClaimedTier) {
    loadMain();
    // The reply lists all claimed tiers, the earlier 17 among them, and puts the gold one level
    // down in changeInfo.
    exchange(BossController::kGetReward, ok(R"({"reward":[16,17],"changeInfo":{"gold":900}})"),
             [this] { commands.sendGetRewardMsg(16); });
    ASSERT_FALSE(support::bodiesOf(server, BossController::kGetReward).empty());
    EXPECT_EQ(support::bodiesOf(server, BossController::kGetReward)[0], support::parsed(R"({"rewardId":16})"));
    EXPECT_EQ(notices.ids, (std::vector<int>{17006}));
    // Was 161 after the load: the damage still reaches it, but the claim wins.
    EXPECT_EQ(tiers()[0], 160);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 900);
}

TEST_F(BossControllerTest, TheRankingComesAscendingByPlace) {
    exchange(
        BossController::kDamageRank,
        ok(R"({"myTotalDam":"77","myOrderNum":9,"top50":[{"orderNum":3,"name":"Cy"},)"
           R"({"orderNum":1,"name":"Ann","resID":41001,"level":30,"atk":5000,"totalDam":"900"},{"orderNum":2,"name":"Bo"}]})"),
        [this] { commands.sendGetDamageRankMsg(); });
    EXPECT_EQ(notices.ids, (std::vector<int>{17007}));
    // The ranking keeps its own copy of the player's damage and place, apart from the one in the
    // main information.
    EXPECT_EQ(model()->m_rankMyTotalDam, "77");
    EXPECT_EQ(model()->m_rankMyOrderNum, 9);
    std::string order;
    for (const lastDamRank& row : model()->m_top50) order += row.name;
    EXPECT_EQ(order, "AnnBoCy");
    const lastDamRank& first = model()->m_top50[0];
    EXPECT_EQ((std::vector<int>{first.resID, first.level, first.atk}), (std::vector<int>{41001, 30, 5000}));
}

TEST_F(BossControllerTest, RefusedBrokenAndForeignRepliesLeaveTheModelAsItWas) {
    loadMain();
    notices.ids.clear();
    const struct {
        int command;
        const char* text;
    } cases[] = {
        {17001, R"({"result":0,"msg":"closed","data":{"openflag":0}})"},
        {17001, "{not json"},
        {17005, ""},
        {17007, R"({"result":1,"data":"top50"})"},
        {17002, R"({"result":1,"data":{"openflag":0}})"},
        {17003, R"({"result":1,"data":{"CDSeconds":0}})"},
    };
    // Fed directly, without the server. Each openflag of 0 or CDSeconds of 0 in these texts would
    // overwrite the loaded 1 or 30 if its reply were accepted. 17002 and 17003 are well formed, so
    // they are ignored for their command alone.
    for (const auto& c : cases) commands.onRecvMessage(c.command, c.text);
    EXPECT_EQ(model()->m_openFlag, 1);
    EXPECT_EQ(model()->m_cdSeconds, 30);
    EXPECT_EQ(model()->m_bossInfos.size(), 2u);
    // Only the data that was no object was taken, as an empty ranking.
    EXPECT_EQ(notices.ids, (std::vector<int>{17007}));
    EXPECT_TRUE(model()->m_top50.empty());
}

TEST_F(BossControllerTest, TheStatePushTellsTheMainCityAndLeavesTheBossModel) {
    // The listener has to exist before the push, since it is what hears it.
    BossActStateListener::getInstance();
    loadMain();
    // Starts at 1 so that the pushed 0 is a visible change; the ids are cleared afterwards so that
    // this call leaves no trace in them.
    MainModel::getInstance()->setBossOpenFlag(1);
    notices.ids.clear();
    playerNotices.ids.clear();
    // The two spellings disagree on purpose. The listener reads openFlag, so the flag becomes 0,
    // and the lower-case key that the main information uses is ignored.
    server.push(BossActStateListener::kStatePush, ok(R"({"openFlag":0,"openflag":1})"));
    ASSERT_TRUE(runUntil([&] { return recorder.has(BossActStateListener::kStatePush); }));
    EXPECT_EQ(MainModel::getInstance()->getBossOpenFlag(), 0);
    EXPECT_EQ(playerNotices.ids, (std::vector<int>{99004}));
    EXPECT_TRUE(notices.ids.empty());
    EXPECT_EQ(model()->m_openFlag, 1);

    // Would set the flag back to 1 if the listener took any command but its own.
    BossActStateListener::getInstance()->onRecvMessage(17001, ok(R"({"openFlag":1})").c_str());
    EXPECT_EQ(MainModel::getInstance()->getBossOpenFlag(), 0) << "only the push is heard";
}

}  // namespace
