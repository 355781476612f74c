#include "Classes/Communication/LinkFixture.h"
#include "Classes/VipModule/VipWorld.h"
#include "HeroModule/HeroModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "VipModule/VipController.h"
#include "VipModule/VipModel.h"
#include "platform/JavaSide.h"
#include "support/PurchaseReports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What an observer of the VIP model hears: ids, the list flag meanwhile, and the orders.
class Listened : public Observer {
public:
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        heard.push_back(notice->id);
        initted.push_back(VipModel::getInstance()->getIsInitted());
        if (notice->id == VIP_EVENT_ORDER) orders.push_back(*static_cast<OrderInfo*>(notice->data));
    }
    std::vector<int> heard;
    std::vector<bool> initted;
    std::vector<OrderInfo> orders;
};

size_t purchaseReports() {
    size_t count = 0;
    for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) count += call.method == "onPurchase";
    return count;
}

class VipControllerTest : public linktest::LinkTest {
protected:
    VipControllerTest() {
        vipworld::writeTables(folder);
        vipworld::loginPlayer(4, 450, 100);
        VipModel::getInstance()->addObserver(&screen);
        platform::JavaSide::getInstance()->reset();
        support::answerPurchaseReports();
        connect();
    }
    ~VipControllerTest() override {
        if (VipModel* model = VipModel::existingInstance()) model->removeObserver(&screen);
    }
    void reply(int command, const std::string& json) {
        const size_t before = screen.heard.size();
        server.push(command, json);
        EXPECT_TRUE(runUntil([&] { return recorder.has(command) && screen.heard.size() > before; }));
    }

    TableFolder folder;
    Listened screen;
};

TEST_F(VipControllerTest, TheListIsAppliedThenAnnouncedTwice) {
    VipController::sendGetVipListMsg();
    reply(VipController::kVipList, R"({"result":1,"data":{"vipLevel":5,"vipbuy":1,"boxList":[1]}})");
    EXPECT_EQ(screen.heard, (std::vector<int>{VIP_EVENT_LIST_APPLIED, VIP_EVENT_LIST}));
    EXPECT_EQ(screen.initted, (std::vector<bool>{false, true}));
    EXPECT_EQ(VipModel::getInstance()->getCurVipLv(), 5);
    EXPECT_TRUE(VipModel::getInstance()->getVipInfo(1).bought);
    // The pushed reply need not wait for the request to reach the server.
    EXPECT_TRUE(waitForRequests(2));
    EXPECT_EQ(requests(), (std::vector<int>{11000, VipController::kVipList}));
}

TEST_F(VipControllerTest, AGiftBoxPurchaseIsReportedAppliedAndMarked) {
    VipModel::getInstance()->setCurBuyVipBoxId(4);
    VipController::sendGetVipBuyMsg(4);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(server.records().back().json, R"({"vipId":4})");
    EXPECT_TRUE(VipController::getInstance()->isBoxPurchasePending());
    reply(VipController::kVipBuy,
          R"({"result":1,"data":{"gold":60,"itemList":[{"id":900,"templateId":3001,"stack":1,"amount":1,"stat":"I"}]}})");
    EXPECT_EQ(screen.heard, std::vector<int>{VIP_EVENT_LIST_APPLIED});
    EXPECT_TRUE(VipModel::getInstance()->getVipInfo(4).bought);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 60);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(3001), 1);
    EXPECT_EQ(purchaseReports(), 1u);
    EXPECT_FALSE(VipController::getInstance()->isBoxPurchasePending());
}

TEST_F(VipControllerTest, AServerMadePurchaseAppliesItsStoresButBuysNoBoxOfTheScreen) {
    VipModel::getInstance()->setCurBuyVipBoxId(4);
    VipController::getInstance();
    reply(VipController::kVipBuyPush, R"({"result":1,"data":{"gold":70}})");
    EXPECT_EQ(screen.heard, std::vector<int>{VIP_EVENT_LIST_APPLIED});
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 70);
    EXPECT_FALSE(VipModel::getInstance()->getVipInfo(4).bought);
    EXPECT_EQ(purchaseReports(), 0u);

    // While the screen's purchase waits, it counts as that purchase.
    VipController::sendGetVipBuyMsg(4);
    reply(VipController::kVipBuyPush, R"({"result":1,"data":{"gold":50}})");
    EXPECT_TRUE(VipModel::getInstance()->getVipInfo(4).bought);
    EXPECT_EQ(purchaseReports(), 1u);
}

TEST_F(VipControllerTest, ARefusedGiftBoxPurchaseChangesNothingAndEndsIt) {
    VipModel::getInstance()->setCurBuyVipBoxId(4);
    VipController::sendGetVipBuyMsg(4);
    server.push(VipController::kVipBuy, R"({"result":0,"msg":"No"})");
    ASSERT_TRUE(runUntil([&] { return recorder.has(VipController::kVipBuy); }));
    EXPECT_TRUE(screen.heard.empty());
    EXPECT_FALSE(VipModel::getInstance()->getVipInfo(4).bought);
    EXPECT_FALSE(VipController::getInstance()->isBoxPurchasePending());
    EXPECT_EQ(purchaseReports(), 0u);
}

TEST_F(VipControllerTest, OrdersAreHandedOnOneByOneAndARefusalIsTold) {
    VipController::sendGetOrderId(3);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(server.records().back().json, R"({"productId":3})");
    reply(VipController::kOrder, R"({"result":1,"data":{"orderNo":"A-1","extension":"x1"}})");
    reply(VipController::kOrder, R"({"result":1,"data":{"orderNo":"B-2","extension":"x2"}})");
    reply(VipController::kOrder, R"({"result":0,"msg":"Closed"})");
    // The link drops a text that is not JSON; had one reached the controller, it would end the order too.
    VipController::getInstance()->onRecvMessage(VipController::kOrder, R"({"result":1,"data":)");
    EXPECT_EQ(screen.heard, (std::vector<int>{VIP_EVENT_ORDER, VIP_EVENT_ORDER, VipController::kOrderRefused,
                                              VipController::kOrderRefused}));
    ASSERT_EQ(screen.orders.size(), 2u);
    EXPECT_EQ(screen.orders[0].orderNo, "A-1");
    EXPECT_EQ(screen.orders[1].extension, "x2");
    EXPECT_FALSE(logs.contains("A-1"));
}

}  // namespace
