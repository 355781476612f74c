/*
 * Runs the hub shop and the mystery shop together against a test server, because both send the
 * same goods and purchase commands and a reply must reach the shop that asked. The fixture resets
 * the player's money and the recorded Java calls, opens both shops one after the other, and
 * destroys both controllers at the end. The tests then overlap two purchases in both orders,
 * compare stamps, positions and day counts after goods replies, and count the pop-ups of a
 * refusal.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/ShopModule/ShopWorld.h"
#include "MysteryShop/MysteryShopController.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopRequestLedger.h"
#include "platform/JavaSide.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// The hub and the mystery shop share the goods and purchase commands: each reply is
// applied by the shop whose request it answers, once.
class ShopRoutingTest : public LinkTest {
protected:
    ShopRoutingTest() : data(folder) {
        support::answerPurchaseReports();
        platform::JavaSide::getInstance()->clearCalls();
        ShopData::player().gold = 500;
        ShopData::player().coin = 40;
    }
    ~ShopRoutingTest() override {
        ShopController::destroyInstance();
        MysteryShopController::destroyInstance();
    }

    static ShopController* hub() { return ShopController::getInstance(); }
    static MysteryShopController* mystery() { return MysteryShopController::getInstance(); }
    // Sends with `reply` as the server's answer, once the server has the request.
    void sendAnswered(int command, const std::string& reply, const std::function<void()>& send) {
        // The answer must be in place before the request leaves. Waiting for one more record than
        // before means the server has this request, so a second call can set another answer for
        // the same command while the first reply is still in flight.
        server.answer(command, reply);
        const size_t before = server.records().size();
        send();
        ASSERT_TRUE(server.waitForRecords(before + 1, std::chrono::seconds(2)));
    }
    static std::string purchase(int pos, int itemId, int stack) {
        // The item id doubles as the template id, so a test can count what a reply brought:
        // purchase(5, 7001, 1) answers for position 5 with one item of template 7001.
        return R"({"result":1,"data":{"pos":)" + std::to_string(pos) + R"(,"flag":1,"itemList":[{"id":)" +
               std::to_string(itemId) + R"(,"templateId":)" + std::to_string(itemId) + R"(,"stack":)" +
               std::to_string(stack) + R"(,"amount":)" + std::to_string(stack) + R"(,"stat":"I"}]}})";
    }
    void openBoth() {
        server.answer(ShopRequestLedger::kGoods, ShopData::goods(100, ShopData::item(5, 1, 30, 1, 0)));
        // The hub is opened first and its items awaited before the goods answer is replaced, so
        // the two replies carry different stamps (100 and 0) and positions (5 and 9) that show
        // where each one landed.
        hub()->handleShopInfo(SHOP_TYPE_ZAHUO);
        ASSERT_TRUE(runUntil([] { return !ShopModel::getInstance()->getm_vcAllItems().empty(); }));
        server.answer(ShopRequestLedger::kGoods,
                      ShopData::goods(0, ShopData::item(9, 2, 10, 1, 0), R"(,"daycount":1)"));
        mystery()->handleShopInfo(SHOP_TYPE_MYSTERY);
        ASSERT_TRUE(runUntil([] { return !MysteryShopModel::getInstance()->getm_vcAllItems().empty(); }));
    }

    // Must stay above data: members are built in declaration order, and data takes the folder in
    // its constructor.
    TableFolder folder;
    ShopData data;
};

TEST_F(ShopRoutingTest, PurchasesInFlightAreEachAppliedOnceByTheirShop) {
    connect();
    openBoth();
    const bool hubFirstCases[] = {true, false};
    for (bool hubFirst : hubFirstCases) {
        // The second round needs a fresh start: an empty bag and call list keep the expected
        // counts at one, and the items must be purchasable again because the first round's replies
        // cleared that flag.
        ToolModel::destroyInstance();
        platform::JavaSide::getInstance()->clearCalls();
        ShopModel::getInstance()->getm_vcAllItems()[0].purchasable = true;
        MysteryShopModel::getInstance()->getm_vcAllItems()[0].purchasable = true;
        const std::function<void()> sends[] = {
            [&] { sendAnswered(ShopRequestLedger::kPurchase, purchase(5, 7001, 1), [] { hub()->handleBuy(0); }); },
            [&] { sendAnswered(ShopRequestLedger::kPurchase, purchase(9, 7002, 1), [] { mystery()->handleBuy(0); }); },
        };
        sends[hubFirst ? 0 : 1]();
        sends[hubFirst ? 1 : 0]();
        ASSERT_TRUE(runUntil([] {
            return !ShopModel::getInstance()->getm_vcAllItems()[0].purchasable &&
                   !MysteryShopModel::getInstance()->getm_vcAllItems()[0].purchasable;
        })) << hubFirst;
        // Leaves time for a reply applied twice to show up as a count of 2 in the checks below.
        advance(0.2f);
        EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(7001), 1) << hubFirst;
        EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(7002), 1) << hubFirst;
        const std::vector<platform::JavaCall> reported = platform::JavaSide::getInstance()->calls();
        ASSERT_EQ(reported.size(), 1u) << hubFirst;  // the hub's gold purchase; the mystery one was coin
        EXPECT_EQ(reported[0].args.at(0).asString(), "Sword");
    }
}

TEST_F(ShopRoutingTest, AGoodsReplyChangesOnlyTheShopThatAskedForIt) {
    connect();
    openBoth();
    server.clearRecords();
    EXPECT_EQ(ShopModel::getInstance()->getStamp(), 100);  // the mystery reply's 0 did not reach the hub
    advance(0.2f);
    EXPECT_TRUE(support::textsOf(server, ShopRequestLedger::kGoods).empty());  // nor asked it again
    EXPECT_EQ(ShopModel::getInstance()->getm_vcAllItems()[0].pos, 5);
    EXPECT_EQ(MysteryShopModel::getInstance()->getm_vcAllItems()[0].pos, 9);
    EXPECT_EQ(ShopData::today().mysticalshop, 1);

    // This hub reply differs in stamp, position and day count, so any leak into the mystery shop
    // would change its position 9 or the day count 1.
    server.answer(ShopRequestLedger::kGoods, ShopData::goods(50, ShopData::item(6, 1, 30, 1, 0), R"(,"daycount":0)"));
    hub()->handleShopInfo(SHOP_TYPE_ZAHUO);
    ASSERT_TRUE(runUntil([] { return ShopModel::getInstance()->getStamp() == 50; }));
    EXPECT_EQ(MysteryShopModel::getInstance()->getm_vcAllItems()[0].pos, 9);
    EXPECT_EQ(ShopData::today().mysticalshop, 1);
}

TEST_F(ShopRoutingTest, ARefusedPurchaseShowsOnePopUp) {
    connect();
    openBoth();
    server.answer(ShopRequestLedger::kPurchase, R"({"result":0,"msg":"Sold out"})");
    hub()->handleBuy(0);
    ASSERT_TRUE(runUntil([] { return !linktest::popups().empty(); }));
    // The wait above ends at the first pop-up; the extra time would let a second one appear.
    advance(0.2f);
    EXPECT_EQ(linktest::popups().size(), 1u);
}

}  // namespace
