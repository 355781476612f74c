/*
 * Checks what the purchase model answers about price, remaining purchases, VIP limits and the
 * double bonus, using small tables the fixture writes first. A test puts the player into a state
 * with setPlayer, picks a purchase kind through the model() helper and compares the answer with
 * the tables. The models are singletons shared by the whole process, so the fixture destroys them
 * after each test to keep levels, counts and bonus periods from leaking into the next.
 */
#include "CommonBuy/CommonBuyModel.h"

#include "BuyTables.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

namespace {

class CommonBuyModelTest : public ::testing::Test {
protected:
    CommonBuyModelTest() {
        support::freshEngine();
        writeBuyTables(folder);
    }
    ~CommonBuyModelTest() override {
        CommonBuyModel::destroyInstance();
        MainModel::destroyInstance();
        VipModel::destroyInstance();
        DoubleBonusModel::destroyInstance();
        support::freshEngine();
    }

    // The kind is state of the one shared instance: a pointer returned earlier answers for
    // whichever kind was set last.
    CommonBuyModel* model(COMMON_BUY_TYPE type) {
        CommonBuyModel* m = CommonBuyModel::getInstance();
        m->setType(type);
        return m;
    }

    TableFolder folder;
};

TEST_F(CommonBuyModelTest, PriceFollowsTodaysCountAndStaysAtTheLastOnceTheListEnds) {
    struct Case {
        int bought;
        int price;
    };
    // The purchases already made today index the list 10|20|30: none made costs 10, two made cost
    // 30, and five made lie past the end, so the last price holds.
    for (const Case& c : {Case{0, 10}, Case{1, 20}, Case{2, 30}, Case{5, 30}}) {
        SCOPED_TRACE(c.bought);
        setPlayer(0, c.bought, 0);
        EXPECT_EQ(model(COMMON_BUY_COIN)->getPrice(), c.price);
    }
    EXPECT_EQ(model(COMMON_BUY_POWER)->getBuyAmount(), 120);
}

// With 20 allowed, 8 bought leave 12, which is cut to 5, and 17 leave 3. An overdrawn count is not
// raised to zero: 22 bought give -2, so callers must expect negative results.
TEST_F(CommonBuyModelTest, CoinMultiBuyTakesUpToFiveOfWhatIsLeft) {
    struct Case {
        int bought;
        int multi;
    };
    // VIP 3 allows 20 coin purchases a day.
    for (const Case& c : {Case{8, 5}, Case{17, 3}, Case{20, 0}, Case{22, -2}}) {
        SCOPED_TRACE(c.bought);
        setPlayer(3, c.bought, 0);
        EXPECT_EQ(model(COMMON_BUY_COIN)->getMultiTimes(), c.multi);
    }
    EXPECT_EQ(model(COMMON_BUY_ENERGY)->getMultiTimes(), 1);
}

TEST_F(CommonBuyModelTest, NextVipLevelThatRaisesTheLimit) {
    int outMax = 0;
    // Level 2 allows the same 5 coin purchases as level 1, so the search passes over it and stops
    // at level 3.
    setPlayer(1, 0, 0);
    EXPECT_EQ(model(COMMON_BUY_COIN)->getNextValidVip(outMax), 3);
    EXPECT_EQ(outMax, 20);
    EXPECT_EQ(model(COMMON_BUY_POWER)->getNextValidVip(outMax), 4);
    EXPECT_EQ(outMax, 4);
    // When no higher level raises the limit, the player's own level comes back together with its
    // own maximum.
    setPlayer(4, 0, 0);
    EXPECT_EQ(model(COMMON_BUY_COIN)->getNextValidVip(outMax), 4);
    EXPECT_EQ(outMax, 20);
}

// The levels past the table's last are probed for a higher limit without a word; a player's
// own level that the table lacks allows nothing and is named.
TEST_F(CommonBuyModelTest, AVipLevelTheTableLacksAllowsNoPurchaseAndIsNamed) {
    engine::LogCapture logs;
    int outMax = 0;
    setPlayer(4, 0, 0);
    EXPECT_EQ(model(COMMON_BUY_COIN)->getNextValidVip(outMax), 4);
    EXPECT_EQ(logs.count("missing table row"), 0u);
    setPlayer(9, 0, 0);
    EXPECT_EQ(model(COMMON_BUY_COIN)->getCurMaxTimes(), 0);
    EXPECT_EQ(logs.count("missing table row"), 1u);
    EXPECT_TRUE(logs.contains("CommonBuyModel: missing table row 9 in VIP"));
}

TEST_F(CommonBuyModelTest, DoubleBonusKindsAndTheirBuyLimit) {
    EXPECT_EQ(CommonBuyModel::checkTypeByBuyType(COMMON_BUY_COIN), DOUBLE_BONUS_BUY_COIN);
    EXPECT_EQ(CommonBuyModel::checkTypeByBuyType(COMMON_BUY_POWER), DOUBLE_BONUS_BUY_POWER);
    EXPECT_EQ(CommonBuyModel::checkTypeByBuyType(COMMON_BUY_ENERGY), DOUBLE_BONUS_NONE);
    EXPECT_EQ(CommonBuyModel::checkTypeByBuyType(COMMON_BUY_MOVE_POWER), DOUBLE_BONUS_NONE);
    EXPECT_EQ(CommonBuyModel::checkTypeByDoubleBonusType(DOUBLE_BONUS_BUY_POWER), COMMON_BUY_POWER);
    EXPECT_EQ(CommonBuyModel::checkTypeByDoubleBonusType(DOUBLE_BONUS_BARRIER_EASY), -1);

    // The period's id 9 is also the key of its entry in DoubleInfoList. The 2 there is how many
    // purchases a day the bonus covers, so it holds with 0 or 1 bought and has ended at 2.
    Json::Value periods;
    Json::Value period;
    period["id"] = 9;
    period["dataTyp"] = 36;
    period["openTime"] = 0;
    period["endTime"] = 2000000000;
    periods["DoubleTimeList"].append(period);
    periods["DoubleInfoList"]["9"].append(2);
    DoubleBonusModel::getInstance()->parseDoubleBonusData(periods);
    for (int bought : {0, 1, 2}) {
        SCOPED_TRACE(bought);
        setPlayer(0, bought, 0);
        EXPECT_EQ(model(COMMON_BUY_COIN)->isDoubleValidByBuyTimes(), bought < 2);
    }
}

TEST_F(CommonBuyModelTest, SnapshotOfTheKindGoesToTheObservers) {
    setPlayer(3, 17, 0);
    struct Catch : Observer {
        void updateSelf(void* param) override {
            auto* change = static_cast<ObserverParam*>(param);
            id = change->id;
            // Copied during the call, so the checks below do not depend on how long the sender
            // keeps the snapshot.
            data = *static_cast<tagCommonBuyData*>(change->data);
        }
        int id = -1;
        tagCommonBuyData data;
    } observer;
    CommonBuyModel::getInstance()->addObserver(&observer);
    CommonBuyModel::getInstance()->updateData(COMMON_BUY_COIN);
    // The observer is a local of this test while the model lives until the fixture's destructor,
    // so it has to be taken off before it goes out of scope.
    CommonBuyModel::getInstance()->removeObserver(&observer);
    EXPECT_EQ(observer.id, 0);
    EXPECT_EQ(observer.data.type, COMMON_BUY_COIN);
    EXPECT_EQ(observer.data.leftTimes, 3);
    EXPECT_EQ(observer.data.maxTimes, 20);
    EXPECT_EQ(observer.data.amount, 1000);
    EXPECT_EQ(observer.data.price, 30);
    EXPECT_EQ(observer.data.multiTimes, 3);
}

}  // namespace
