/*
 * Checks the VIP model without a screen: products and levels read from tables, the state a list
 * reply or pay push brings, the month card's countdown and the running total paid. A fixed clock
 * makes the day counts exact, and small tables on disk supply the rows. The models are singletons,
 * so the fixture logs a player in before a test and destroys them after it. Several tests log in
 * again midway to start from fresh values.
 */
#include "Classes/VipModule/VipWorld.h"
#include "OperateActivity/OperateActModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Storage/CLocalData.h"
#include "VipModule/VipModel.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"
#include "support/ServerClock.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <string>
#include <vector>

namespace {

using vipworld::ids;

// Unix time in seconds at which the clock starts. Card ends are written as offsets from it, so the
// expected days follow by dividing the offset by 86400.
constexpr long kNow = 1700000000;

// Stands in for a screen and keeps the event ids in the order they arrive. The cast relies on the
// model passing an ObserverParam to its observers.
class Listened : public Observer {
public:
    void updateSelf(void* param) override { heard.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> heard;
};

class VipModelTest : public ::testing::Test {
protected:
    // The login comes last because tables and clock must be in place by the time the model is
    // read. Its numbers are level 3, 350 experience and 100 gold.
    VipModelTest() {
        support::freshEngine();
        vipworld::writeTables(folder);
        clock.start(kNow);
        vipworld::loginPlayer(3, 350, 100);
    }
    // Singletons outlive a test, so whatever is left in them would leak into the next one. The
    // build flag is put back for the same reason, as it changes which products are listed.
    ~VipModelTest() override {
        SoundUtils::getInstance()->setSubmissionBuild(false);
        VipModel::destroyInstance();
        OperateActModel::destroyInstance();
        MainModel::destroyInstance();
        LocalTimer::destroyInstance();
        DataManager::destroyInstance();
    }
    // Data part of a list reply with pay open. The month card is given as its end time in seconds,
    // not as a number of days. Level 4 and 420 experience differ from the login's 3 and 350, so a
    // test can tell which of the two won.
    static Json::Value list(long monthCardEnd) {
        Json::Value data;
        data["vipExp"] = 420;
        data["vipLevel"] = 4;
        data["vipbuy"] = 1;
        data["monthcard"] = static_cast<Json::Int64>(monthCardEnd);
        return data;
    }

    // Members are built before the constructor's body and destroyed after the destructor's. The
    // log capture therefore already listens while the player logs in, and folder and clock still
    // exist while the singletons go down.
    TableFolder folder;
    support::ServerClock clock;
    engine::LogCapture logs;
};

TEST_F(VipModelTest, TablesGiveThisChannelsProductsAndEveryLevelWithItsBox) {
    VipModel* model = VipModel::getInstance();
    EXPECT_EQ(ids(model->getVecRechargeInfo()), "1 2 3 4 ");
    // A row of another channel is left out of the products and reported in the log with both
    // channel numbers.
    EXPECT_TRUE(logs.contains("渠道号和配表不一致! 当前渠道号 = 1001, 表中渠道号 = 1002"));
    const rechargeData& card = model->getVecRechargeInfo()[0];
    EXPECT_EQ(card.channel, 1001);
    EXPECT_EQ(card.money, 25);
    EXPECT_EQ(card.mark, 1);
    EXPECT_EQ(card.des, "Thirty days");
    ASSERT_EQ(model->getVecVipInfo().size(), 16u);
    const VipData level3 = model->getVipInfo(3);
    EXPECT_EQ(level3.exp, 300);
    EXPECT_EQ(level3.oldprice, 45);
    EXPECT_EQ(level3.price, 30);
    // The slash and the letter n come through as two characters; the model does not turn them into
    // a line break.
    EXPECT_EQ(level3.des, "Line one/nLine two");
    ASSERT_EQ(level3.box.size(), 2u);
    EXPECT_EQ(level3.box[1].toolId, 3002);
    EXPECT_EQ(level3.box[1].count, 5);
    // The levels run from 0 to 15. Asking for 16 gives an entry with an empty box.
    EXPECT_EQ(model->getVipInfo(16).box.size(), 0u);
    EXPECT_EQ(model->getCurVipLv(), 3);
    EXPECT_EQ(model->getCurVipExp(), 350);
    // Until a list reply arrives pay counts as closed and the card days are -1, which stands for
    // no card.
    EXPECT_FALSE(model->getIsOpenPay());
    EXPECT_EQ(model->getMonthCardResDays(), -1);
}

// A bar separates items and a comma separates id from count. A part without leading digits or
// without a count reads as 0, and a third part is ignored: "x,3|8,y|9,4,1" gives 0 and 3, 8 and 0,
// 9 and 4. An empty cell gives no item at all, not one of zeros.
TEST_F(VipModelTest, GiftBoxCellsReadTheirLeadingDigits) {
    struct Case {
        const char* cell;
        std::vector<std::pair<int, int>> box;
    };
    const Case cases[] = {{"", {}}, {"7,2", {{7, 2}}}, {"7", {{7, 0}}}, {"x,3|8,y|9,4,1", {{0, 3}, {8, 0}, {9, 4}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        std::vector<std::pair<int, int>> got;
        for (const VipTeQuanBox& item : VipModel::parseBox(c.cell)) got.emplace_back(item.toolId, item.count);
        EXPECT_EQ(got, c.box);
    }
}

TEST_F(VipModelTest, AReviewedBuildLeavesOutTheTwoReviewedIcons) {
    SoundUtils::getInstance()->setSubmissionBuild(true);
    EXPECT_EQ(ids(VipModel::getInstance()->getVecRechargeInfo()), "1 2 ");
}

// With the card closed the first two products keep their ids but get fixed contents: 25 for 250
// gold and 68 for 680, with mark and texts cleared. The third keeps its mark 3. The exchange needs
// at least three products.
TEST_F(VipModelTest, AClosedMonthCardTurnsTheFirstTwoOfThreeOrMoreIntoGold) {
    vipworld::loginPlayer(3, 350, 100, false);
    const std::vector<rechargeData>& products = VipModel::getInstance()->getVecRechargeInfo();
    ASSERT_EQ(products.size(), 4u);
    const int expected[2][3] = {{25, 250, 12007}, {68, 680, 12006}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(products[i].id, i + 1);
        EXPECT_EQ(products[i].money, expected[i][0]);
        EXPECT_EQ(products[i].payGold, expected[i][1]);
        EXPECT_EQ(products[i].resId, expected[i][2]);
        EXPECT_EQ(products[i].mark, 0);
        EXPECT_EQ(products[i].markDes, "");
        EXPECT_EQ(products[i].des, "");
    }
    EXPECT_EQ(products[2].mark, 3);

    // Two products stay as they are.
    vipworld::writeTables(folder, std::string(vipworld::kPayHead) + "1,1001,30,300,12002,1,M,D,N\n2,1001,6,60,12001,2,,,\n");
    vipworld::loginPlayer(3, 350, 100, false);
    // The model is asked again here because the reference taken above belongs to the list from
    // before the second login.
    EXPECT_EQ(VipModel::getInstance()->getVecRechargeInfo()[0].mark, 1);
    EXPECT_EQ(VipModel::getInstance()->getVecRechargeInfo()[1].money, 6);
}

TEST_F(VipModelTest, TheVipListSetsLevelPayAndBoughtFlagsAndCountsTheCardDays) {
    struct Case {
        long ahead;
        int days;
    };
    // Days are whole days, rounded down: 86399 seconds give 0, 86400 give 1, and 432007 give 5
    // with 7 seconds left over.
    for (const Case& c : {Case{86399, 0}, Case{86400, 1}, Case{5 * 86400 + 7, 5}}) {
        SCOPED_TRACE(c.ahead);
        vipworld::loginPlayer(3, 350, 100);
        VipModel* model = VipModel::getInstance();
        Json::Value data = list(kNow + c.ahead);
        data["boxList"].append(0);
        data["boxList"].append(2);
        // Level 99 and product 77 are in no table. They must be passed over without disturbing the
        // valid ids next to them, so only boxes 0 and 2 and product 2 end up bought.
        data["boxList"].append(99);
        data["buyItemList"].append(2);
        data["buyItemList"].append(77);
        model->initFromSvr(data);
        EXPECT_EQ(model->getMonthCardResDays(), c.days);
        EXPECT_TRUE(LocalTimer::getInstance()->isLocalTimerListenerExist(model));
        EXPECT_EQ(model->getCurVipLv(), 4);
        EXPECT_EQ(model->getCurVipExp(), 420);
        EXPECT_TRUE(model->getIsOpenPay());
        EXPECT_TRUE(model->getIsInitted());
        std::string bought;
        for (const VipData& level : model->getVecVipInfo()) bought += level.bought ? "1" : "0";
        EXPECT_EQ(bought, "1010000000000000");
        EXPECT_TRUE(model->getVecRechargeInfo()[1].bought);
        EXPECT_FALSE(model->getVecRechargeInfo()[0].bought);
    }
}

// The same past end time is treated in two ways. In a list reply it changes nothing, so -1 stays
// -1 and 2 stays 2, and from the start it adds no timer listener. In a pay push it resets the days
// to -1.
TEST_F(VipModelTest, APastCardEndKeepsTheDaysOnTheListAndClearsThemOnAPayResult) {
    VipModel* model = VipModel::getInstance();
    model->initFromSvr(list(kNow - 10));
    EXPECT_EQ(model->getMonthCardResDays(), -1);
    EXPECT_FALSE(LocalTimer::getInstance()->isLocalTimerListenerExist(model));

    model->initFromSvr(list(kNow + 2 * 86400));
    EXPECT_EQ(model->getMonthCardResDays(), 2);
    model->initFromSvr(list(kNow - 10));
    EXPECT_EQ(model->getMonthCardResDays(), 2);

    Json::Value push;
    push["monthcard"] = static_cast<Json::Int64>(kNow - 10);
    model->payResultPush(push);
    EXPECT_EQ(model->getMonthCardResDays(), -1);
}

TEST_F(VipModelTest, TheCardCountsDownOnTheClockAndStopsAtItsEnd) {
    VipModel* model = VipModel::getInstance();
    Listened screen;
    model->addObserver(&screen);
    // The card ends 86405 seconds ahead. After 4 seconds 86401 remain, still one day and no event;
    // after 6 seconds 86399 remain, so the count falls to 0 and observers hear of it once.
    model->initFromSvr(list(kNow + 86400 + 5));
    EXPECT_EQ(model->getMonthCardResDays(), 1);
    // Drops whatever the list reply itself announced, so that only events of the clock are
    // counted.
    screen.heard.clear();
    clock.tickAt(kNow + 4);
    EXPECT_TRUE(screen.heard.empty());
    clock.tickAt(kNow + 6);
    EXPECT_EQ(model->getMonthCardResDays(), 0);
    EXPECT_EQ(screen.heard, std::vector<int>{VIP_EVENT_MONTH_CARD_DAYS});
    // Past the end the days stay at 0 instead of falling to -1, and the model leaves the timer.
    clock.tickAt(kNow + 86400 + 7);
    clock.tickAt(kNow + 2 * 86400);
    EXPECT_EQ(model->getMonthCardResDays(), 0);
    EXPECT_FALSE(LocalTimer::getInstance()->isLocalTimerListenerExist(model));
    // The observer is a local object and dies before the fixture destroys the model, so it must be
    // taken off the model's list first.
    model->removeObserver(&screen);
}

TEST_F(VipModelTest, APaidCardIsRecordedInTheOperationsEvents) {
    VipModel* model = VipModel::getInstance();
    Json::Value push;
    push["buyItemId"] = 1;
    push["monthcard"] = static_cast<Json::Int64>(kNow + 30 * 86400);
    model->payResultPush(push);
    EXPECT_EQ(model->getMonthCardResDays(), 30);
    EXPECT_TRUE(model->getVecRechargeInfo()[0].bought);
    EXPECT_TRUE(OperateActModel::getInstance()->getIsBuyMonthCard());
    EXPECT_EQ(OperateActModel::getInstance()->getRemaday(), 30);
    // Product 2 sets the other card's flag and leaves the 30 days recorded for the first one
    // untouched.
    push["buyItemId"] = 2;
    model->payResultPush(push);
    EXPECT_TRUE(OperateActModel::getInstance()->getIsBuyExtremeCard());
    EXPECT_EQ(OperateActModel::getInstance()->getRemaday(), 30);
}

// The success message brings no amount. The model adds the price set by setCurPayRmb() and uses it
// up: 100 + 68 = 168 after the first message, and the second adds nothing. Without a price set the
// total stays 100.
TEST_F(VipModelTest, TheSdksSuccessRaisesTheTotalPaidOncePerPaymentHandedOver) {
    CLocalData* local = CLocalData::getInstance();
    local->setIntegerForKeyValue(VipModel::kTotalPaidKey, 100);
    VipModel* model = VipModel::getInstance();
    model->onPaySuc("");
    EXPECT_EQ(local->getIntegerForKeyValue(VipModel::kTotalPaidKey, 0), 100);
    model->setCurPayRmb(68);
    model->onPaySuc("");
    model->onPaySuc("");
    EXPECT_EQ(local->getIntegerForKeyValue(VipModel::kTotalPaidKey, 0), 168);
}

TEST_F(VipModelTest, AGiftBoxCanBeBoughtAtOrBelowTheLevelWithEnoughGold) {
    struct Case {
        int vipLevel;
        int gold;
        bool can;
    };
    // Level 0's box is bought; level n's costs n × 10.
    for (const Case& c : {Case{0, 1000, false}, Case{1, 9, false}, Case{1, 10, true}, Case{3, 30, true}}) {
        // Level and gold share one trace number: level 1 with 9 gold shows as 1009.
        SCOPED_TRACE(c.vipLevel * 1000 + c.gold);
        vipworld::loginPlayer(c.vipLevel, 0, c.gold);
        // Takes the box of level 0 out of play, so that a level 0 player has nothing left to buy
        // even with 1000 gold.
        VipModel::getInstance()->setVipBoxBought(0);
        EXPECT_EQ(VipModel::getInstance()->isCanGetVipBox(), c.can);
    }
    // A table with a header and no levels: plenty of gold, but no box to spend it on.
    vipworld::writeTables(folder, std::string(vipworld::kPayHead), "id,exp,oldprice,price,name,des,box\n");
    vipworld::loginPlayer(3, 0, 1000);
    EXPECT_FALSE(VipModel::getInstance()->isCanGetVipBox());
}

}  // namespace
