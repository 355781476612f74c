/*
 * Follows a purchase from the tap on a product through the order request, the order reply, the
 * call into the SDK, the SDK's success message and the server's pay push. One order may be pending
 * at a time, and only a reply to it leads to a payment. The SDK's message raises the locally
 * stored total, while level, gold and card days come with the push. The other tests break the
 * chain at one point each and check that no payment is made or that the next order can start.
 */
#include "Classes/VipModule/VipScreen.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace vipscreen;
using namespace std::chrono_literals;

const char* const kOrder = R"({"result":1,"data":{"extension":"ext-9Z4K","orderNo":"ORD-7Q2X"}})";
// Names only the method to call and no amount, so the sum added to the total has to be remembered
// from the payment handed over.
const char* const kPaySuc = R"({"calling_method_name":"OnU8PaySuc"})";

// The pay-result push of a paid product: the player at VIP 5 with 900 gold, the card 35 days ahead.
std::string payResult(int productId) {
    // The extra 60 seconds keep the card at 35 whole days, since the count rounds down and the
    // test clock may have moved on a little since kNow.
    return R"({"result":1,"data":{"gold":900,"vipLevel":5,"vipexp":560,"payReward":1,"totalPay":0,"buyItemId":)" +
           std::to_string(productId) + R"(,"monthcard":)" + std::to_string(kNow + 35 * 86400L + 60) + "}}";
}

class VipPayRoadTest : public VipScreenTest {
protected:
    // The default of 5 days means that a tap on the month card would be refused; tests that buy it
    // pass 3. A null layer is returned as it is, for the caller to assert on.
    VipLayer* openRecharge(int cardDays = 5) {
        VipLayer* layer = open(Panel_Type_Recharge, -1, listReply(true, cardDays));
        if (layer) {
            EXPECT_TRUE(layer->getUi().pnlPay->isVisible());
        }
        return layer;
    }
    // Taps until the order reply reached the screen, one tap a frame; none after it, which
    // would be a new order.
    void tapEveryFrameUntilTheOrder(VipLayer* layer, size_t index) {
        EXPECT_TRUE(runUntil([&] {
            if (recorder.has(VipController::kOrder)) return true;
            tapProduct(layer, index);
            return false;
        }));
    }
};

TEST_F(VipPayRoadTest, ATapPaysTheShownProductThroughTheSdkAndThePushRedraws) {
    // Three days left is few enough for the card to be bought again; with four the tap would only
    // give a tip.
    VipLayer* layer = openRecharge(3);
    ASSERT_NE(layer, nullptr);
    CLocalData::getInstance()->setIntegerForKeyValue(VipModel::kTotalPaidKey, 100);
    server.answer(VipController::kOrder, kOrder);
    tapProduct(layer, 0);
    // The pay call can follow only after the order reply has come back, so frames are run until it
    // shows up.
    ASSERT_TRUE(runUntil([&] { return !payCalls().empty(); }));
    EXPECT_EQ(server.records().back().json, R"({"productId":1})");

    const std::vector<Json::Value> calls = payCalls();
    ASSERT_EQ(calls.size(), 1u);
    const Json::Value& pay = calls[0];
    // jsoncpp returns member names sorted, so the list is compared in alphabetical order.
    // Comparing the whole set also catches a key that was added, not just one that was lost.
    EXPECT_EQ(pay.getMemberNames(),
              (std::vector<std::string>{"buyNum", "coinNum", "extension", "orderID", "price", "productDesc",
                                        "productId", "productName", "roleId", "roleLevel", "roleName", "serverId",
                                        "serverName", "vip"}));
    EXPECT_EQ(reply::toString(pay, "orderID"), "ORD-7Q2X");
    EXPECT_EQ(reply::toString(pay, "extension"), "ext-9Z4K");
    EXPECT_EQ(reply::toInt(pay, "price"), 25);
    EXPECT_EQ(reply::toString(pay, "productId"), "1");
    EXPECT_EQ(reply::toString(pay, "productName"), "Month card");
    EXPECT_EQ(reply::toString(pay, "productDesc"), "Thirty days");
    EXPECT_EQ(reply::toString(pay, "serverId"), "7");
    EXPECT_EQ(reply::toString(pay, "roleName"), "Ann");
    EXPECT_EQ(reply::toString(pay, "vip"), "3");
    EXPECT_EQ(reply::toInt(pay, "coinNum"), 100);
    // The order id is masked in the log while the price is written out.
    EXPECT_TRUE(logs.contains("VipLayer:: param.orderID = ***"));
    EXPECT_TRUE(logs.contains("VipLayer:: param.price = 25"));

    support::callFromJava(kPaySuc);
    frame();
    // 100 stored beforehand plus the 25 of product 1. The message from the Java side takes effect
    // by the end of the next frame.
    EXPECT_EQ(totalPaid(), 125);

    server.push(99003, payResult(1));
    // The new level tells that the push has been handled; the widgets are read only after that.
    ASSERT_TRUE(runUntil([&] { return VipModel::getInstance()->getCurVipLv() == 5; }));
    EXPECT_EQ(layer->getUi().imgVipLv->getTextureName(), "Image/UIVip/VipLv/img_vip5.png");
    EXPECT_EQ(inCell<engine::ui::Text>(layer, 0, "Label_days")->getString(), "35");
    // The push puts the card 35 days ahead and the cell shows 35, yet the operations events record
    // 30 for the purchase.
    EXPECT_EQ(OperateActModel::getInstance()->getRemaday(), 30);
    EXPECT_TRUE(OperateActModel::getInstance()->getIsBuyMonthCard());

    // Neither secret of the order reached the log.
    EXPECT_FALSE(logs.contains("ORD-7Q2X"));
    EXPECT_FALSE(logs.contains("ext-9Z4K"));
}

TEST_F(VipPayRoadTest, RepeatedTapsWhileAnOrderIsPendingChargeOnce) {
    VipLayer* layer = openRecharge();
    ASSERT_NE(layer, nullptr);
    server.answer(VipController::kOrder, kOrder);
    // Holds the reply back long enough for several taps to land while the order is still open.
    server.setReplyDelay(150ms);
    // The indexes are 2, 3, 2, that is products 3, 4, 3. Only the first tap sends an order; the
    // later ones, on the same product or another, are dropped.
    for (int i = 0; i < 3; ++i) tapProduct(layer, i % 2 == 0 ? 2 : 3);
    tapEveryFrameUntilTheOrder(layer, 3);
    frame();
    EXPECT_EQ(sent(VipController::kOrder), 1u);
    EXPECT_EQ(server.records().back().json, R"({"productId":3})");
    EXPECT_EQ(payCalls().size(), 1u);
    EXPECT_TRUE(logs.contains("VipLayer:: an order is pending, tap on product 4 ignored"));

    // The SDK's word twice: the total grows once, by the shown price.
    support::callFromJava(kPaySuc);
    support::callFromJava(kPaySuc);
    frame();
    // The 6 is the price of product 3, which was ordered, and not the 30 of product 4, which was
    // tapped last. The second success message finds no amount left to add.
    EXPECT_EQ(totalPaid(), 6);
}

TEST_F(VipPayRoadTest, AnOrderNobodyAskedForPaysNothing) {
    VipLayer* layer = openRecharge();
    ASSERT_NE(layer, nullptr);
    server.push(VipController::kOrder, kOrder);
    // Waiting until the reply has been recorded matters: without it the absence of a pay call
    // would prove nothing, as the push might still be on its way.
    ASSERT_TRUE(runUntil([&] { return recorder.has(VipController::kOrder); }));
    EXPECT_TRUE(payCalls().empty());
    EXPECT_TRUE(logs.contains("VipLayer:: no order pending, order reply ignored"));
    // Nor does the SDK's success without a payment handed over.
    support::callFromJava(kPaySuc);
    frame();
    EXPECT_EQ(totalPaid(), 0);
}

TEST_F(VipPayRoadTest, ARefusedOrderEndsThePendingOne) {
    VipLayer* layer = openRecharge();
    ASSERT_NE(layer, nullptr);
    server.answer(VipController::kOrder, R"({"result":0,"msg":"Shop closed"})");
    tapProduct(layer, 3);
    ASSERT_TRUE(runUntil([&] { return recorder.has(VipController::kOrder); }));
    // A refusal must clear the pending order, or the second tap below would be ignored as a
    // repeat.
    EXPECT_FALSE(layer->hasPendingOrder());
    EXPECT_TRUE(payCalls().empty());
    server.answer(VipController::kOrder, kOrder);
    tapProduct(layer, 3);
    // The recorder already holds the refused reply, so has() would be true at once. The second
    // wait looks at the pay calls instead.
    ASSERT_TRUE(runUntil([&] { return payCalls().size() == 1; }));
    EXPECT_EQ(sent(VipController::kOrder), 2u);
}

// The month card is refused with four days left and accepted with three, and the permanent card is
// refused once its id is in buyItemList. An empty tip marks the case in which an order must go
// out.
TEST_F(VipPayRoadTest, CardsThatNeedNoPurchaseAreRefusedWithATip) {
    struct Case {
        int cardDays;
        size_t product;
        const char* list;
        const char* tip;
    };
    const Case cases[] = {
        {4, 0, "", "Card still running"},
        {3, 0, "", ""},
        {-1, 1, R"(,"buyItemList":[2])", "Card owned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardDays);
        vipworld::loginPlayer(3, 350, 100);
        VipLayer* layer = open(Panel_Type_Recharge, -1, listReply(true, c.cardDays, c.list));
        ASSERT_NE(layer, nullptr);
        // The server's record grows over the rounds, so each one compares with its own starting
        // count.
        const size_t before = sent(VipController::kOrder);
        tapProduct(layer, c.product);
        frame();
        EXPECT_EQ(support::takeTip(), c.tip);
        EXPECT_EQ(layer->hasPendingOrder(), std::string(c.tip).empty());
        engine::Director::getInstance()->popScene();
        frame();
        const size_t orders = std::string(c.tip).empty() ? 1u : 0u;
        // With an order expected this waits for it to reach the server. With none expected the
        // condition holds immediately, and the equality below does the checking.
        ASSERT_TRUE(runUntil([&] { return sent(VipController::kOrder) - before >= orders; }));
        EXPECT_EQ(sent(VipController::kOrder) - before, orders);
    }
}

TEST_F(VipPayRoadTest, TheThousandthsChannelShowsUnitsAndPaysTheStoredMoney) {
    // The channel has to be replaced before the login, because the product list keeps only rows of
    // the current channel and the table below has one for 1006 alone.
    platform::JavaSide::getInstance()->setStaticMethod(
        "com/kestu/vardel/AppActivity", "getChannelId", "()Ljava/lang/String;",
        [](const std::vector<platform::JavaValue>&) { return platform::JavaValue("1006"); });
    vipworld::writeTables(folder, std::string(vipworld::kPayHead) + "1,1006,68000,680,12004,0,,,Gold 680\n");
    vipworld::loginPlayer(3, 350, 100);
    VipLayer* layer = openRecharge();
    ASSERT_NE(layer, nullptr);
    // This channel's money is stored in thousandths: 68000 is shown as 68, while the SDK still
    // gets the stored 68000.
    EXPECT_EQ(inCell<engine::ui::TextAtlas>(layer, 0, "AtlasLabel_rmb")->getString(), "68");
    server.answer(VipController::kOrder, kOrder);
    tapProduct(layer, 0);
    ASSERT_TRUE(runUntil([&] { return payCalls().size() == 1; }));
    EXPECT_EQ(reply::toInt(payCalls()[0], "price"), 68000);
}

TEST_F(VipPayRoadTest, AProductWithoutAPayRowIsNotPaid) {
    VipLayer* layer = openRecharge();
    ASSERT_NE(layer, nullptr);
    // The pay table changes under the open screen: product 4 has no row any more.
    folder.writePackageTable(DATA_PAY, std::string(vipworld::kPayHead) + "1,1001,25,250,12003,1,Month,Thirty days,M\n");
    // Drops the tables already loaded, so the next lookup reads the new file. The model is left
    // alone and still lists product 4, which is why its cell can be tapped.
    DataManager::destroyInstance();
    server.answer(VipController::kOrder, kOrder);
    tapProduct(layer, 3);
    // The order itself is sent and answered. The payment stops afterwards, when the product's row
    // is looked up, and the pending order is cleared so that the player can tap again.
    ASSERT_TRUE(runUntil([&] { return recorder.has(VipController::kOrder); }));
    frame();
    EXPECT_TRUE(payCalls().empty());
    EXPECT_TRUE(logs.contains("VipLayer: missing table row 4 in RECHARGE; payment refused"));
    EXPECT_FALSE(layer->hasPendingOrder());
}

}  // namespace
