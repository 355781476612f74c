/*
 * Checks the mystery shop's model and controller without a screen: what they send, which notices
 * follow a reply, what is refused and which purchases are reported to the Java side. The fixture's
 * observer records the notices, and exchange() sends one request and waits for the last notice of
 * its reply. Tests of the fixture connect for themselves. The countdown test stands apart, with a
 * clock it sets by hand.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/ShopModule/ShopWorld.h"
#include "MysteryShop/MysteryShopController.h"
#include "MysteryShop/MysteryShopModel.h"
#include "ShopModule/ShopRequestLedger.h"
#include "platform/JavaSide.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"
#include "support/ServerClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// The mystery shop against the loopback game server: VIP level 1 (2 refreshes a day,
// ladder 8|16), 500 gold, 40 coin.
class MysteryShopTest : public LinkTest {
protected:
    MysteryShopTest() : data(folder) {
        support::answerPurchaseReports();
        // Calls made before this point are dropped, so the tests can count the reports from zero.
        platform::JavaSide::getInstance()->clearCalls();
        ShopData::player().gold = 500;
        ShopData::player().coin = 40;
        store()->addObserver(&heard);
    }
    // The observer is a member and ends with the fixture, so the model must let go of it first.
    // The model is looked up without creating one, in case it is already gone.
    ~MysteryShopTest() override {
        if (MysteryShopModel* model = MysteryShopModel::existingInstance()) model->removeObserver(&heard);
        MysteryShopController::destroyInstance();
    }

    static MysteryShopModel* store() { return MysteryShopModel::getInstance(); }
    static MysteryShopController* controller() { return MysteryShopController::getInstance(); }
    // Old notices are cleared first, since a public info notice from an earlier exchange would end
    // the wait at once. Afterwards heard.ids holds just the notices of this exchange, in order,
    // and the tests compare the whole list.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send) {
        heard.ids.clear();
        server.answer(command, reply);
        send();
        return runUntil([&] {
            return std::find(heard.ids.begin(), heard.ids.end(), SHOP_EVENT_PUBLIC_INFO) != heard.ids.end();
        });
    }
    static std::string goods(int daycount, const std::string& items) {
        return ShopData::goods(0, items, R"(,"daycount":)" + std::to_string(daycount));
    }

    // The folder is declared before data, which needs it in its constructor.
    TableFolder folder;
    ShopData data;
    ShopNotices heard;
};

TEST(MysteryShopStampTest, TheShopTicksUntilItsEndAndThenCloses) {
    support::freshEngine();
    support::ServerClock clock;
    clock.start(1000);
    MysteryShopModel* shop = MysteryShopModel::getInstance();
    ShopNotices heard;
    shop->addObserver(&heard);
    // Zero and negative stamps both mean no end time: they are stored as 0 and leave no time to
    // count.
    for (int ignored : {0, -5}) {
        shop->setStamp(ignored);
        EXPECT_EQ(shop->getStamp(), 0);
        EXPECT_EQ(shop->getDaoTime(), 0);
    }
    shop->setIsMainShow(true);
    shop->setIsInterShow(true);
    shop->setStamp(1100);
    EXPECT_EQ(shop->getDaoTime(), 100);
    clock.tickAt(1001);
    EXPECT_EQ(shop->getDaoTime(), 99);
    EXPECT_EQ(heard.ids, std::vector<int>{SHOP_EVENT_TICK});
    heard.ids.clear();
    // At 1100 the end is reached, 1100 - 1100 = 0: the shop sends its closing notice and clears
    // both flags.
    clock.tickAt(1100);
    EXPECT_NE(std::find(heard.ids.begin(), heard.ids.end(), MysteryShopModel::kClosed), heard.ids.end());
    EXPECT_FALSE(shop->getIsMainShow());
    EXPECT_FALSE(shop->getIsInterShow());
    EXPECT_EQ(shop->getDaoTime(), 0);

    shop->setIsMainShow(true);
    // The clock stands at 1100, so the time left is 1050 - 1100 = -50.
    shop->setStamp(1050);  // already past: stored, no ticks, flags kept
    EXPECT_LT(shop->getDaoTime(), 0);
    EXPECT_TRUE(shop->getIsMainShow());
    shop->removeObserver(&heard);
    // There is no fixture here to clean up, so the test removes its observer and the model itself,
    // and later tests start with a new one.
    MysteryShopModel::destroyInstance();
}

TEST_F(MysteryShopTest, TheGoodsArriveWithTheirLimitsAndTheDayCount) {
    connect();
    // The first good may be bought once and has not been; the second has been bought three times
    // but has the limit -1, which stands for none.
    ASSERT_TRUE(exchange(ShopRequestLedger::kGoods,
                         goods(1, ShopData::item(1, 1, 10, 1, 0) + "," + ShopData::item(2, 1, 10, -1, 3)),
                         [] { controller()->handleShopInfo(SHOP_TYPE_MYSTERY); }));
    EXPECT_EQ(support::textsOf(server, ShopRequestLedger::kGoods),
              std::vector<std::string>{R"({"flag":4,"storeTyp":10})"});
    EXPECT_EQ(heard.ids, (std::vector<int>{SHOP_EVENT_ALL_ITEMS, SHOP_EVENT_PUBLIC_INFO}));
    EXPECT_EQ(heard.publicInfo, (std::vector<std::vector<int>>{{1, 16}}));
    ASSERT_EQ(store()->getm_vcAllItems().size(), 2u);
    EXPECT_TRUE(store()->getm_vcAllItems()[0].purchasable);
    EXPECT_TRUE(store()->getm_vcAllItems()[1].purchasable);  // no limit
    EXPECT_FALSE(store()->getFreshSuccessful());

    // The price of 10 takes the gold from 500 to 490. The purchase uses up the first good's limit
    // of one, so it can no longer be bought.
    ASSERT_TRUE(exchange(ShopRequestLedger::kPurchase, R"({"result":1,"data":{"gold":490,"pos":1,"flag":1}})",
                         [] { EXPECT_EQ(controller()->handleBuy(0), 1); }));
    EXPECT_EQ(heard.ids, (std::vector<int>{SHOP_EVENT_ITEM_SOLD, SHOP_EVENT_PUBLIC_INFO}));
    EXPECT_FALSE(store()->getm_vcAllItems()[0].purchasable);
    EXPECT_TRUE(store()->getShopSuccessful());
    EXPECT_EQ(platform::JavaSide::getInstance()->calls().size(), 1u);  // a gold purchase
}

TEST_F(MysteryShopTest, RefusedRequestsSendNothing) {
    connect();
    EXPECT_EQ(controller()->handleBuy(0), -1);  // empty list
    ShopData::today().mysticalshop = 2;
    EXPECT_EQ(controller()->handleRefresh(), -1);
    ShopData::today().mysticalshop = 1;
    // One refresh is used, so the next costs 16 and 15 gold is one short.
    ShopData::player().gold = 15;
    EXPECT_EQ(controller()->handleRefresh(), -2);  // the second refresh costs 16
    // The gold is still 15 here, so the price of 600 gives -5, the answer for too little gold; 41
    // against 40 coin gives -6.
    store()->updateAllItems({ShopData::entry(3, 1, 600), ShopData::entry(4, 2, 41), ShopData::entry(5, 3, 99999)});
    EXPECT_EQ(controller()->handleBuy(0), -5);
    EXPECT_EQ(controller()->handleBuy(1), -6);
    // A frame runs before the check so that a request still waiting to go out would reach the
    // server and be seen.
    frame();
    EXPECT_TRUE(support::textsOf(server, ShopRequestLedger::kGoods).empty());
    EXPECT_TRUE(support::textsOf(server, ShopRequestLedger::kPurchase).empty());
}

TEST_F(MysteryShopTest, APaidRefreshIsReportedAtThePricePaid) {
    connect();
    ShopData::today().mysticalshop = 1;
    ASSERT_TRUE(exchange(ShopRequestLedger::kGoods, goods(2, ShopData::item(1, 1, 10, 1, 0)),
                         [] { EXPECT_EQ(controller()->handleRefresh(), 0); }));
    // A refresh carries flag 2, where the plain goods request carries 4.
    EXPECT_EQ(support::textsOf(server, ShopRequestLedger::kGoods).back(), R"({"flag":2,"storeTyp":10})");
    const std::vector<platform::JavaCall> calls = platform::JavaSide::getInstance()->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).asString(), "Mystery refresh");
    // The price belongs to the count before the reply: with one refresh used it is 16, and it must
    // stay so although the reply has moved the count to 2.
    EXPECT_DOUBLE_EQ(calls[0].args.at(2).asDouble(), 16.0);
    EXPECT_EQ(ShopData::today().mysticalshop, 2);
    EXPECT_TRUE(store()->getFreshSuccessful());
}

}  // namespace
