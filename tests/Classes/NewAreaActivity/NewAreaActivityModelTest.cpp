#include "Classes/Communication/LinkFixture.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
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

// Collects the ids of the notices in the order they come. The cast relies on the store passing an
// ObserverParam.
struct Notices : Observer {
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

std::string ok(const std::string& data) { return R"({"result":1,"data":)" + data + "}"; }

// Rows: 1 a day login, 2 a level of 30, 3 a one-time condition 3, 4 two numbers, 5 an offer
// of three purchases, 6 an empty amount and price, 7 four rewards.
const char* const kTable =
    "id,labName,labShow,show,refTyp,amount1,amount2,price,actInfo,item,skip\n"
    "1,Login,1,1,1,1,,,Log in,\"11001;50|1001;2\",-1\n"
    "2,Level,1,1,2,30,,,Level 30,1002;3,10\n"
    "3,Once,2,2,5,3,,,Once,1001;1,-1\n"
    "4,Pair,2,2,3,5;20,,,Pair,1001;1,-1\n"
    "5,Offer,4,2,4,1001;5,3,200|30,Offer,1001;5,-1\n"
    "6,Empty,4,3,4,,2,,Empty,,-1\n"
    "7,Many,1,3,3,2,,,Many,\"1001;1|1002;2|4101;3|11002;4\",-1\n";

// The new-server store against the loopback game server; the main hero is level 12.
class NewAreaActivityModelTest : public linktest::LinkTest {
protected:
    NewAreaActivityModelTest() {
        folder.writePackageTable(DATA_NEWAREA_ACTIVITY, kTable);
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20259,Day \n20260, offer\n");
        // Forces the tables just written to be read by the next data manager, before the store
        // builds its entries from them.
        DataManager::destroyInstance();
        Json::Value heroes;
        reply::parse(R"([{"id":1,"templateId":41099,"type":1,"level":12}])", heroes);
        HeroModel::getInstance()->updateData(heroes);
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "onPurchase", "(Ljava/lang/String;ID)V",
            [this](const std::vector<platform::JavaValue>& args) {
                purchases.push_back(args[0].asString() + " " + std::to_string(static_cast<int>(args[2].asDouble())));
                return platform::JavaValue();
            });
        connect();
        model()->addObserver(&notices);
    }
    ~NewAreaActivityModelTest() override {
        // The observer is a member of this fixture, so it must be detached before it goes away.
        // existingInstance avoids creating a store just to do that.
        if (NewAreaActivityModel* existing = NewAreaActivityModel::existingInstance()) existing->removeObserver(&notices);
        NewAreaActivityController::destroyInstance();
        NewAreaActivityModel::destroyInstance();
        HeroModel::destroyInstance();
    }

    static NewAreaActivityModel* model() { return NewAreaActivityModel::getInstance(); }
    // Looks the entry up afresh by id on each call, so a check after a reply sees the merged
    // values.
    static const NewAreaActivityData& entry(int id) {
        for (const NewAreaActivityData& e : model()->getEntries())
            if (e.id == id) return e;
        static const NewAreaActivityData none;
        ADD_FAILURE() << "no entry " << id;
        return none;
    }
    void mainInfo(const std::string& data) {
        server.answer(NewAreaActivityController::kMainInfo, ok(data));
        // Any further message ends the wait, whatever its command, so nothing else may be in
        // flight when this is called.
        const size_t before = recorder.heard.size();
        NewAreaActivityController::sendGetMainInfoMsg();
        ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > before; }));
    }
    // Takes the whole reply and not just its data, so a refusal with result 0 can be given as
    // well.
    void claim(int id, const std::string& reply) {
        server.answer(NewAreaActivityController::kGetReward, reply);
        const size_t before = recorder.heard.size();
        NewAreaActivityController::sendGetRewardMsg(id);
        ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > before; }));
    }

    TableFolder folder;
    Notices notices;
    std::vector<std::string> purchases;
};

TEST_F(NewAreaActivityModelTest, TheTableReadsItsAmountsPricesAndRewards) {
    struct Case {
        int id;
        int param;
        int target;
        int progress;
        int costPrice;
        int curPrice;
        int buyLimit;
        size_t rewards;
    };
    // Where a row has two amounts, the first becomes the parameter and the second the target:
    // "5;20" gives 5 and 20. A one-time condition of 3 keeps 3 as parameter with a target of 1.
    // Row 2 starts at 12 of 30, the hero's level. The price "200|30" splits into old and current
    // price, and missing values become -1, except the empty amount of row 6, whose target is 0.
    const Case cases[] = {
        {1, -1, 1, 0, -1, -1, -1, 2},  {2, -1, 30, 12, -1, -1, -1, 1}, {3, 3, 1, 0, -1, -1, -1, 1},
        {4, 5, 20, 0, -1, -1, -1, 1},  {5, 1001, 5, 0, 200, 30, 3, 1}, {6, -1, 0, 0, -1, -1, 2, 0},
        {7, -1, 2, 0, -1, -1, -1, 4},
    };
    ASSERT_EQ(model()->getEntries().size(), 7u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const NewAreaActivityData& e = entry(c.id);
        EXPECT_EQ(e.param, c.param);
        EXPECT_EQ(e.target, c.target);
        EXPECT_EQ(e.progress, c.progress);
        EXPECT_EQ(e.costPrice, c.costPrice);
        EXPECT_EQ(e.curPrice, c.curPrice);
        EXPECT_EQ(e.buyLimit, c.buyLimit);
        // What is left starts at the full limit; entries without a limit hold -1 there but have 0
        // left.
        EXPECT_EQ(e.buyLeft, c.buyLimit > 0 ? c.buyLimit : 0);
        EXPECT_EQ(e.items.size(), c.rewards);
    }
    EXPECT_EQ(entry(1).items[0].itemId, 11001);
    EXPECT_EQ(entry(1).items[0].count, 50);
}

TEST_F(NewAreaActivityModelTest, TheMainInformationMergesInItsOrderAndIsToldTwice) {
    // Entry 4 is in three lists at once, to test which one wins, and id 99 has no entry and must
    // be passed over. The day 8 lies past the last one and becomes 7.
    mainInfo(R"({"countdown":500,"curday":8,"closeDate":1767300000,"doinList":[{"id":4,"amount":7}],)"
             R"("active3List":[3,4,99],"finish3List":[4],"buycount":[{"id":5,"count":1}]})");
    EXPECT_EQ(support::textsOf(server, NewAreaActivityController::kMainInfo), (std::vector<std::string>{""}));
    EXPECT_EQ(model()->getCurDay(), 7);
    EXPECT_EQ(model()->getCloseDate(), 1767300000);
    EXPECT_TRUE(model()->getActStates());
    // Observers hear -1 first and then the command's id.
    EXPECT_EQ(notices.ids, (std::vector<int>{-1, NewAreaActivityController::kMainInfo}));
    EXPECT_EQ(entry(1).progress, 7) << "a day login counts the day";
    EXPECT_TRUE(entry(3).canGet);
    EXPECT_EQ(entry(3).progress, 1);
    EXPECT_TRUE(entry(4).isGot) << "claimed wins over claimable";
    EXPECT_FALSE(entry(4).canGet);
    // The progress list said 7, but a claimed task counts as complete, so its target of 20
    // replaces it.
    EXPECT_EQ(entry(4).progress, 20);
    // Three allowed less one bought leaves two, which also keeps the offer claimable.
    EXPECT_EQ(entry(5).buyLeft, 2);
    EXPECT_TRUE(entry(5).canGet);
    // All three are bought now: nothing is left and the offer is no longer claimable.
    mainInfo(R"({"countdown":500,"curday":2,"buycount":[{"id":5,"count":3}]})");
    EXPECT_EQ(entry(5).buyLeft, 0);
    EXPECT_FALSE(entry(5).canGet);
}

TEST_F(NewAreaActivityModelTest, NoCountdownOrNoDayLeavesTheActivityStopped) {
    // One case lacks the countdown, the other the day; either is enough to leave the activity
    // stopped. The first-load flag is set again for each case and must survive the reply.
    for (const char* data : {R"({"countdown":0,"curday":2})", R"({"countdown":50,"curday":0})"}) {
        SCOPED_TRACE(data);
        model()->setIsFristLoad(true);
        mainInfo(data);
        EXPECT_FALSE(model()->getActStates());
        EXPECT_TRUE(model()->getIsFristLoad());
    }
}

TEST_F(NewAreaActivityModelTest, AClaimMarksItsEntriesAndOnlyAPendingOfferIsReportedAsAPurchase) {
    mainInfo(R"({"countdown":500,"curday":2,"active3List":[3]})");
    // Drops the two notices of the main information, so that the claim's single notice stands
    // alone.
    notices.ids.clear();
    claim(3, ok(R"({"taskId":3,"buycount":0,"changeInfo":{"gold":77}})"));
    EXPECT_EQ(support::bodiesOf(server, NewAreaActivityController::kGetReward).at(0)["taskId"].asInt(), 3);
    EXPECT_TRUE(entry(3).isGot);
    EXPECT_FALSE(entry(3).canGet);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 77);
    EXPECT_EQ(notices.ids, (std::vector<int>{NewAreaActivityController::kGetReward}));
    EXPECT_TRUE(purchases.empty());

    // Marks an offer as pending, with its day 2 and price 30, which is where the reported text and
    // amount come from.
    model()->setCurBuyBox({true, 2, 30});
    claim(5, ok(R"({"taskId":5,"buycount":2,"changeInfo":{}})"));
    EXPECT_EQ(purchases, (std::vector<std::string>{"Day 2 offer 30"}));
    // The reply's buycount is the number left and is taken as it is; subtracting it from the limit
    // of 3 would give 1.
    EXPECT_EQ(entry(5).buyLeft, 2);
    EXPECT_FALSE(model()->getCurBuyBox().pending);
}

TEST_F(NewAreaActivityModelTest, ARefusedClaimForgetsThePendingOffer) {
    model()->setCurBuyBox({true, 2, 30});
    claim(5, R"({"result":0,"msg":"Sold out"})");
    EXPECT_FALSE(model()->getCurBuyBox().pending);
    EXPECT_FALSE(entry(5).isGot);
    // An ordinary claim straight after the refusal: had the pending mark survived, this one would
    // be reported as a purchase.
    claim(3, ok(R"({"taskId":3,"changeInfo":{}})"));
    EXPECT_TRUE(purchases.empty()) << "the next claim is no purchase";
}

TEST_F(NewAreaActivityModelTest, ThePushMakesEntriesClaimableAndOneTimeConditionsMet) {
    mainInfo(R"({"countdown":500,"curday":2})");
    notices.ids.clear();
    server.push(NewAreaActivityController::kClaimablePush, ok(R"({"taskList":[3,4]})"));
    // A push has no request to wait on, so the notice itself ends the wait.
    ASSERT_TRUE(runUntil([&] { return !notices.ids.empty(); }));
    EXPECT_EQ(notices.ids, (std::vector<int>{NewAreaActivityController::kClaimablePush}));
    EXPECT_TRUE(entry(3).canGet);
    // A one-time condition is met by being claimable, so it jumps to 1 of 1. Entry 4, a counted
    // task, becomes claimable but keeps its progress of 0.
    EXPECT_EQ(entry(3).progress, 1);
    EXPECT_TRUE(entry(4).canGet);
    EXPECT_EQ(entry(4).progress, 0);
    EXPECT_TRUE(model()->isHaveCanGetReward());
}

}  // namespace
