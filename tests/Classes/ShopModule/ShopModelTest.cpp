/*
 * Checks the refresh price ladder and the hub shop store: how the kind set on the store picks the
 * currency, daily count, allowance and ladder, and which notices sales, ticks and draws send.
 * Balances and daily counts live in the main model, so the tests write them there through ShopData
 * and then ask the store. A test that looks at notices clears the heard ids just before the step
 * it wants to isolate.
 */
#include "Classes/ShopModule/ShopWorld.h"
#include "ShopModule/RefreshPrice.h"
#include "support/FreshEngine.h"
#include "support/ServerClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class ShopModelTest : public ::testing::Test {
protected:
    ShopModelTest() : data(folder) {
        support::freshEngine();
        store()->addObserver(&heard);
    }
    ~ShopModelTest() override {
        // This body runs before the members are destroyed, so `heard` is detached while it still
        // exists. The store itself goes later, in the destructor of `data`.
        if (ShopModel* model = ShopModel::existingInstance()) model->removeObserver(&heard);
    }

    static ShopModel* store() { return ShopData::store(); }

    // The order of these members matters: `data` writes its tables into `folder` while being
    // built, and on the way out it is destroyed before `folder`.
    TableFolder folder;
    ShopData data;
    ShopNotices heard;
};

TEST(RefreshPriceTest, TheLadderIsFollowedAndItsLastPriceRepeats) {
    struct Case {
        std::vector<int> prices;
        int used;
        std::optional<int> price;
    };
    // `used` works as a zero-based index into the ladder: 1 picks 20, while 9 lies past the end
    // and stays at 50. An empty ladder gives no price at all, which is not the same as a price of
    // 0.
    const Case cases[] = {
        {{10, 20, 50}, 0, 10}, {{10, 20, 50}, 1, 20}, {{10, 20, 50}, 2, 50}, {{10, 20, 50}, 9, 50},
        {{30}, 0, 30},         {{30}, 4, 30},         {{}, 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(refreshPrice::onLadder(c.prices, c.used), c.price) << c.used;
}

TEST_F(ShopModelTest, EachKindAnswersWithItsOwnCurrencyCountAndLadder) {
    struct Case {
        SHOP_TYPE kind;
        // A pointer to member lets one loop reset and read a different daily counter for each
        // kind.
        int TradingStatus::*count;
        int money;
        int allowance;
        int firstPrice;
    };
    // The five balances differ, so a kind that reads the wrong currency shows up by its number. No
    // case expects the 2.
    ShopData::player().gold = 1;
    ShopData::player().quenching = 2;
    ShopData::player().score = 3;
    ShopData::player().trials = 4;
    ShopData::player().credit = 5;
    const Case cases[] = {
        {SHOP_TYPE_ZAHUO, &TradingStatus::goldshopNum, 1, 2, 10}, {SHOP_TYPE_BOX, &TradingStatus::goldshopNum, 1, 2, 10},
        {SHOP_TYPE_PVP, &TradingStatus::arenashopNum, 3, 3, 5},   {SHOP_TYPE_TRAIL, &TradingStatus::trailshopNum, 4, 4, 7},
        {SHOP_TYPE_GROUP, &TradingStatus::factionshopNum, 5, 5, 30},
    };
    for (const Case& c : cases) {
        store()->setShopType(c.kind);
        // The first two kinds share goldshopNum, which the first pass leaves at 1. Without this
        // reset the second would start at the price 20 instead of 10.
        ShopData::today().*c.count = 0;
        EXPECT_EQ(store()->getMoney(), c.money) << c.kind;
        EXPECT_EQ(store()->getMaxRefreshCount(), c.allowance) << c.kind;
        EXPECT_EQ(store()->getRefreshCost(), c.firstPrice) << c.kind;
        store()->updateRefreshCount();
        EXPECT_EQ(ShopData::today().*c.count, 1) << c.kind;
        EXPECT_EQ(store()->getLeftRefreshCount(), c.allowance - 1) << c.kind;
    }
}

struct MainNotices : Observer {
    void updateSelf(void*) override { ++count; }
    int count = 0;
};

TEST_F(ShopModelTest, TheRefiningKindNeverCountsAndTheArenaPaysInGold) {
    MainNotices told;
    MainModel::getInstance()->addObserver(&told);
    store()->setShopType(SHOP_TYPE_CUILIAN);
    store()->updateRefreshCount();
    EXPECT_EQ(told.count, 0);
    // Three arena refreshes are allowed at VIP level 1 and arenashopNum is still 0, so 3 - 0 are
    // left.
    EXPECT_EQ(store()->getLeftRefreshCount(), 3);  // the arena column, nothing used

    store()->setShopType(SHOP_TYPE_PVP);
    // Seven is already past the allowance of 3. Counting does not stop there: the update still
    // goes to 8 and tells the main model's observers once.
    ShopData::today().arenashopNum = 7;
    store()->updateRefreshCount();
    EXPECT_EQ(ShopData::today().arenashopNum, 8);
    EXPECT_EQ(told.count, 1);
    // `told` is local to this test while the main model lives until the fixture is torn down, so
    // it has to be detached here.
    MainModel::getInstance()->removeObserver(&told);

    ShopData::player().score = 1000;
    ShopData::player().gold = 14;
    // With 8 refreshes used the ladder 5|15 has run out and stays at 15. So 14 gold is refused
    // despite a score of 1000, and exactly 15 is enough.
    EXPECT_FALSE(store()->checkRefreshCost());  // 15 gold, the score does not pay
    ShopData::player().gold = 15;
    EXPECT_TRUE(store()->checkRefreshCost());
}

TEST_F(ShopModelTest, KindsWithoutAnObjectKeepThePreviousOne) {
    store()->setShopType(SHOP_TYPE_PVP);
    // The reported kind changes, but allowance and price still come from the arena: 3 and 5. The
    // mystery shop's own table values are 2 and 8, so a real switch would be noticed.
    for (SHOP_TYPE other : {SHOP_TYPE_NONE, SHOP_TYPE_MYSTERY}) {
        store()->setShopType(other);
        EXPECT_EQ(store()->getShopType(), other);
        EXPECT_EQ(store()->getMaxRefreshCount(), 3);
        EXPECT_EQ(store()->getRefreshCost(), 5);
    }
}

TEST_F(ShopModelTest, AMissingLadderOrVipRowRefusesTheRefresh) {
    TableFolder bare;
    bare.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10126,\n");
    bare.writePackageTable(DATA_VIP, "id,goldshop\n0,3\n");
    // Tables are read once, so the manager has to go before the store can see the bare ones.
    DataManager::destroyInstance();
    ShopData::player().gold = 1000;
    store()->setShopType(SHOP_TYPE_ZAHUO);
    // The price reads as 0 when the ladder is empty, yet that does not mean free: the check below
    // refuses even with 1000 gold.
    EXPECT_EQ(store()->getRefreshCost(), 0);
    EXPECT_FALSE(store()->checkRefreshCost());
    store()->setShopType(SHOP_TYPE_GROUP);  // no row 10061 at all
    EXPECT_FALSE(store()->checkRefreshCost());
    EXPECT_EQ(store()->getMaxRefreshCount(), 0);  // VIP level 1 has no row
}

TEST_F(ShopModelTest, APurchaseCheckTestsTheEntrysOwnCurrency) {
    store()->setShopType(SHOP_TYPE_PVP);
    ShopData::player().gold = 50;
    ShopData::player().coin = 50;
    ShopData::player().score = 50;
    EXPECT_EQ(store()->isItemValid(0), -1);  // empty list
    store()->updateAllItems({ShopData::entry(21, 3, 60), ShopData::entry(22, 2, 60), ShopData::entry(23, 1, 60),
                             ShopData::entry(24, 1, 50), ShopData::entry(25, 9, 999)});
    // isItemValid takes a list index and returns the entry's pos, or a negative code for a
    // refusal. The first three cost 60 against balances of 50, in score, coin and gold. The fourth
    // costs exactly 50 gold and passes; the fifth has cost type 9, and its price of 999 does not
    // refuse it.
    const int expected[] = {-3, -6, -5, 24, 25};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(store()->isItemValid(i), expected[i]) << i;
    EXPECT_EQ(store()->isItemValid(5), -1);
    EXPECT_EQ(store()->isItemValid(-1), -1);
    // True here means that the balance falls short: 60 against 50 is true, 50 against 50 is false.
    EXPECT_TRUE(store()->checkPrice(0));
    EXPECT_FALSE(store()->checkPrice(3));
    // The entry was given only an id, so the name has been looked up in the tool table.
    EXPECT_EQ(store()->getm_vcAllItems()[0].name, "Sword");
}

TEST_F(ShopModelTest, ASoldEntryStaysBuyableWhileItsLimitAllows) {
    store()->setShopType(SHOP_TYPE_ZAHUO);
    store()->updateAllItems({ShopData::entry(31, 1, 1, 2), ShopData::entry(32, 1, 1, -1)});
    struct Case {
        int pos, bought;
        bool purchasable;
    };
    // Entry 31 has a limit of 2, so one bought leaves it open and two close it. A limit of -1
    // means none, so 40 bought still leaves entry 32 open.
    for (const Case& c : {Case{31, 1, true}, Case{31, 2, false}, Case{32, 40, true}}) {
        heard.ids.clear();
        store()->onItemSold(c.pos, c.bought);
        EXPECT_EQ(heard.ids, (std::vector<int>{SHOP_EVENT_ITEM_SOLD, SHOP_EVENT_PUBLIC_INFO}));
        // onItemSold goes by pos but getItem goes by list index, hence the translation.
        EXPECT_EQ(store()->getItem(c.pos == 31 ? 0 : 1)->purchasable, c.purchasable);
    }
    heard.ids.clear();
    // No entry has pos 99, so there is no sold notice, but the public info still goes out.
    store()->onItemSold(99, 1);
    EXPECT_EQ(heard.ids, std::vector<int>{SHOP_EVENT_PUBLIC_INFO});
}

TEST_F(ShopModelTest, TheCountdownTicksAndTheFreeDrawAlarmRings) {
    support::ServerClock clock;
    clock.start(1000);
    EXPECT_EQ(store()->getFreshCount(), 5);
    store()->timeTick(0);
    heard.ids.clear();
    store()->setStamp(10);
    // The argument is the number of seconds passed: 10 - 3 leaves 7, with a single notice for the
    // whole step.
    store()->timeTick(3);
    EXPECT_EQ(store()->getStamp(), 7);
    EXPECT_EQ(heard.ids, std::vector<int>{SHOP_EVENT_TICK});

    store()->setStamp(0);
    // Nothing is left to count at 0, so the countdown does not start; with 2 it does, and the
    // clock's next second brings it to 1.
    EXPECT_FALSE(store()->setLocalTime());
    store()->setStamp(2);
    EXPECT_TRUE(store()->setLocalTime());
    heard.ids.clear();
    clock.tickAt(1001);
    EXPECT_EQ(store()->getStamp(), 1);

    store()->setFreshCount(0);
    heard.ids.clear();
    // The clock stands at 1001, so five seconds end at 1006, the very tick that turns the draw
    // free.
    store()->setEndTime(5);
    EXPECT_TRUE(heard.ids.empty());  // no key and not free: no mark yet
    clock.tickAt(1006);
    EXPECT_TRUE(store()->getIsFree());
    EXPECT_TRUE(store()->getIsShowFlag());
    // Other notices may arrive on the same tick, so the alarm is searched for rather than compared
    // with the whole list.
    EXPECT_NE(std::find(heard.ids.begin(), heard.ids.end(), ShopModel::kFreeRefresh), heard.ids.end());
}

TEST_F(ShopModelTest, DrawSizesNotifyTheirOwnIds) {
    struct Case {
        int size;
        std::vector<int> ids;
    };
    // Size 2 is neither draw type, and it notifies nobody.
    for (const Case& c : {Case{CHOU_TYPE_ONE, {SHOP_EVENT_CHOU_ONE}}, Case{CHOU_TYPE_TEN, {SHOP_EVENT_CHOU_TEN}},
                          Case{2, {}}}) {
        heard.ids.clear();
        store()->updateChouInfo(static_cast<CHOU_TYPE>(c.size));
        EXPECT_EQ(heard.ids, c.ids) << c.size;
    }
}

}  // namespace
