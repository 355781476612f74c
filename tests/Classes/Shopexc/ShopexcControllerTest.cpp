/*
 * Checks the controller of the exchange shops against a loopback server: what a refresh sends and
 * reports, when a countdown asks for new goods, which purchases are refused locally and which
 * store takes a goods reply. A test scripts the reply, calls the controller and waits for the
 * store's info notice as the sign that the reply has been applied. The kind set on the store
 * decides what handleRefresh and handleBuy work on. Balances and daily counts sit in the main
 * model, which the hub shop shares.
 */
#include "ArenaModule/PvpModel.h"
#include "Classes/Communication/LinkFixture.h"
#include "Classes/ShopModule/ShopWorld.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopRequestLedger.h"
#include "Shopexc/ShopexcController.h"
#include "Shopexc/ShopexcModel.h"
#include "platform/JavaSide.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// Keeps the countdown values in the order they came but only counts the infos. The payload is read
// as an int under the countdown id alone, since other notices may carry something else.
struct CountdownNotices : Observer {
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        if (notice->id == ShopexcModel::kCountdown) seconds.push_back(*static_cast<int*>(notice->data));
        if (notice->id == ShopexcModel::kInfo) ++infos;
    }
    std::vector<int> seconds;
    int infos = 0;
};

// The exchange shops against the loopback game server, on the hub's tables plus the
// refining refresh rows: 1 ticket (10100) or 20 gold (10101) for kind 7, and a VIP row
// allowing 5 refining refreshes.
class ShopexcControllerTest : public LinkTest {
protected:
    ShopexcControllerTest() : data(folder) {
        // Written after ShopData has written its own versions of both tables; the manager is then
        // dropped so that these rows are the ones read.
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10059,5|15\n10060,7|9\n10100,1\n10101,20\n");
        folder.writePackageTable(DATA_VIP, "id,arenashop,trialshop,hunTiandan,jiuZhuandan\n1,3,4,5,5\n");
        DataManager::destroyInstance();
        support::answerPurchaseReports();
        platform::JavaSide::getInstance()->clearCalls();
        ShopData::player().gold = 500;
        store()->addObserver(&heard);
    }
    ~ShopexcControllerTest() override {
        // `heard` goes away with the fixture, so it is detached first, while the store still
        // exists.
        store()->removeObserver(&heard);
        ShopexcController::destroyInstance();
        ShopController::destroyInstance();
        ShopexcModel::destroyInstance();
        PvpModel::destroyInstance();
    }

    static ShopexcModel* store() { return ShopexcModel::getInstance(); }
    static ShopexcController* controller() { return ShopexcController::getInstance(); }
    // The numbers in changeInfo are new balances, not differences: two such replies in a row still
    // leave hunTiandan at 30.
    static std::string refineGoods(int seconds) {
        return R"({"result":1,"data":{"seconds":)" + std::to_string(seconds) +
               R"(,"changeInfo":{"hunTiandan":30,"gold":480,"coin":7},"storeItemList":[{"id":7001,"price":5,)"
               R"("amount":2,"costTyp":1,"flag":0,"costRank":-1,"pos":3}]}})";
    }
    void holdTicket() {
        Json::Value list(Json::arrayValue);
        list.append(support::parsed(R"({"id":77,"templateId":10005,"stack":1,"amount":1,"stat":"I"})"));
        ToolModel::getInstance()->updateToolJsonData(list, nullptr, nullptr);
    }

    TableFolder folder;
    ShopData data;
    CountdownNotices heard;
};

TEST_F(ShopexcControllerTest, ARefiningRefreshIsPaidWithATicketOrReportedInGold) {
    connect();
    // The store is set to SHOP_EXC_REFINE_8, yet the request bodies below name module 7. The flag
    // tells how the refresh is paid: 3 with a ticket, 2 with gold.
    store()->setShopType(SHOP_EXC_REFINE_8);
    struct Case {
        bool ticket;
        std::string body;
        size_t reports;
    };
    for (const Case& c : {Case{true, R"({"module":7,"refreshflag":3})", 0}, Case{false, R"({"module":7,"refreshflag":2})", 1}}) {
        // Empties the bag on each pass, so the ticket of the first case cannot pay for the second.
        ToolModel::destroyInstance();
        if (c.ticket) holdTicket();
        platform::JavaSide::getInstance()->clearCalls();
        server.answer(ShopexcController::kRefineInfo, refineGoods(100));
        // The info count runs on across both cases, so the wait is for one more than before rather
        // than for a fixed number.
        const int before = heard.infos;
        EXPECT_EQ(controller()->handleRefresh(), 0);
        ASSERT_TRUE(runUntil([&] { return heard.infos > before; }));
        ASSERT_FALSE(support::textsOf(server, ShopexcController::kRefineInfo).empty());
        EXPECT_EQ(support::textsOf(server, ShopexcController::kRefineInfo).back(), c.body);
        const std::vector<platform::JavaCall> calls = platform::JavaSide::getInstance()->calls();
        ASSERT_EQ(calls.size(), c.reports) << c.ticket;
        // Only the refresh paid in gold is reported, with its price of 20 from row 10101 as the
        // third argument.
        if (c.reports > 0) {
            EXPECT_EQ(calls[0].args.at(0).asString(), "炼化炉商店刷新");
            EXPECT_DOUBLE_EQ(calls[0].args.at(2).asDouble(), 20.0);
        }
    }
    EXPECT_EQ(ShopData::player().hunTiandan, 30);
    EXPECT_EQ(ShopData::player().coin, 7);
    // Both refreshes count for the day, whether paid with a ticket or with gold.
    EXPECT_EQ(ShopData::today().hunTiandanNum, 2);
}

TEST_F(ShopexcControllerTest, TheCountdownEndsInOneFreeRefresh) {
    connect();
    store()->setShopType(SHOP_EXC_REFINE_8);
    server.answer(ShopexcController::kRefineInfo, refineGoods(2));
    controller()->handleShopInfo(SHOP_EXC_REFINE_8);
    ASSERT_TRUE(runUntil([&] { return heard.infos > 0; }));
    // Changed only after the first reply has been applied, so the countdown of 2 is already
    // running and the next request gets a reply without one.
    server.answer(ShopexcController::kRefineInfo, refineGoods(0));
    advance(2.0f);
    EXPECT_EQ(heard.seconds, (std::vector<int>{2, 1}));
    // After two seconds the values 2 and 1 have been told and nothing more has been asked. The 0
    // comes in the next fraction of a second, and the second request goes out with it.
    EXPECT_EQ(support::textsOf(server, ShopexcController::kRefineInfo).size(), 1u);
    advance(0.2f);
    EXPECT_EQ(heard.seconds, (std::vector<int>{2, 1, 0}));
    ASSERT_TRUE(runUntil([&] { return support::textsOf(server, ShopexcController::kRefineInfo).size() == 2; }));
    // The free refresh's reply has no countdown either: it is shown, not asked again.
    advance(1.5f);
    EXPECT_EQ(support::textsOf(server, ShopexcController::kRefineInfo).size(), 2u);
    EXPECT_EQ(ShopData::today().hunTiandanNum, 0);  // info replies never count

    // The refinery still observes the store when the controller goes.
    ShopexcController::destroyInstance();
    ASSERT_NE(ShopexcModel::existingInstance(), nullptr);
    EXPECT_EQ(store()->getAllItems().size(), 1u);
}

TEST_F(ShopexcControllerTest, ThePurchaseCheckRefusesSoldEntriesAndLowRanks) {
    connect();
    store()->setShopType(SHOP_EXC_PVP);
    PvpModel::getInstance()->getpvpOrder() = 20;
    ShopData::player().score = 100;
    tagShopexcItemParam sold;
    sold.pos = 1;
    sold.purchasable = false;
    tagShopexcItemParam ranked;
    ranked.pos = 2;
    ranked.costRank = 19;
    store()->updateAllItems({sold, ranked});
    // The two refusals have codes of their own: -2 for an entry no longer purchasable, -4 for one
    // that asks for rank 19 when the player stands at 20.
    EXPECT_EQ(controller()->handleBuy(0), -2);
    EXPECT_EQ(controller()->handleBuy(1), -4);
    // Gives a request sent by mistake the chance to go out before the list is checked for being
    // empty.
    frame();
    EXPECT_TRUE(support::textsOf(server, ShopRequestLedger::kPurchase).empty());
}

TEST_F(ShopexcControllerTest, AHubGoodsReplyLeavesTheExchangeBalanceAlone) {
    connect();
    store()->setShopType(SHOP_EXC_PVP);
    ShopData::player().score = 77;
    // Creates the exchange controller before the hub's reply arrives. Without it, nothing could
    // have taken that reply wrongly and the test would prove little.
    controller();
    server.answer(ShopRequestLedger::kGoods, ShopData::goods(100, ShopData::item(5, 1, 30, 1, 0)));
    ShopController::getInstance()->handleShopInfo(SHOP_TYPE_PVP);
    // Waits on the hub's own list, since the exchange store is expected to stay silent here.
    ASSERT_TRUE(runUntil([] { return !ShopModel::getInstance()->getm_vcAllItems().empty(); }));
    EXPECT_EQ(ShopData::player().score, 77);
    EXPECT_TRUE(store()->getAllItems().empty());

    // Now the exchange shop asks with the same request id. Its score of 60 is taken over, while
    // its empty list leaves the hub's single entry in place.
    server.answer(ShopRequestLedger::kGoods, R"({"result":1,"data":{"seconds":50,"pvpscore":60,"storeItemList":[]}})");
    controller()->handleShopInfo(SHOP_EXC_PVP);
    ASSERT_TRUE(runUntil([&] { return heard.infos > 0; }));
    EXPECT_EQ(ShopData::player().score, 60);
    EXPECT_EQ(ShopModel::getInstance()->getm_vcAllItems().size(), 1u);
}

}  // namespace
