/*
 * Runs ShopController against a loopback game server and checks four results of each exchange: the
 * bodies sent, the notices the store gives its observers, the player's data, and the purchases
 * reported to Java. A test scripts the server's answer, sends a request and waits for a notice.
 * Goods and purchase commands are shared with other shops, so ShopRequestLedger records who asked,
 * and a reply is applied only by its owner. Opening the goods list has to come before a buy,
 * because purchases refer to an index in that list.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/ShopModule/ShopWorld.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopRequestLedger.h"
#include "platform/JavaSide.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// Another shop's controller: it records its purchases in the ledger and counts the
// replies that answer them.
struct OtherShop : ICommListener {
    OtherShop() { SocketCommunicator::getInstance()->addListener(this); }
    // The communicator and the ledger keep a pointer to this object, so both have to drop it
    // before it goes away.
    ~OtherShop() override {
        SocketCommunicator::getInstance()->removeListener(this);
        ShopRequestLedger::getInstance()->forget(this);
    }
    void buy() {
        // The request is recorded before it is sent, so the ledger already knows the owner when
        // the reply comes in.
        ShopRequestLedger::getInstance()->record(ShopRequestLedger::kPurchase, this);
        SocketCommunicator::getInstance()->sendMessage(ShopRequestLedger::kPurchase, R"({"pos":9,"storeTyp":10})");
    }
    void onRecvMessage(int command, const char*) override {
        // Each listener hears the reply of a shared command, so it has to ask the ledger whether
        // the reply is its own before counting it.
        if (ShopRequestLedger::getInstance()->isOwner(command, this)) ++answered;
    }
    int answered = 0;
};

// The hub's requests against the loopback game server: VIP level 1, 500 gold, 40 coin.
class ShopControllerTest : public LinkTest {
protected:
    // Purchase reports are answered first and the call record is cleared afterwards, so calls made
    // during set-up do not show up in purchases(). The amounts match the ones the tests calculate
    // with.
    ShopControllerTest() : data(folder) {
        support::answerPurchaseReports();
        platform::JavaSide::getInstance()->clearCalls();
        ShopData::player().gold = 500;
        ShopData::player().coin = 40;
        store()->addObserver(&heard);
    }
    ~ShopControllerTest() override {
        // Asks for the existing model rather than store(), so tear-down does not create one just
        // to leave it. The observer is a member of this fixture and must be removed before it
        // dies.
        if (ShopModel* model = ShopModel::existingInstance()) model->removeObserver(&heard);
        ShopController::destroyInstance();
    }

    static ShopModel* store() { return ShopData::store(); }
    static ShopController* controller() { return ShopController::getInstance(); }
    // Filters the Java record down to onPurchase calls, since other calls may be recorded in the
    // same test. Argument 0 is the item name and argument 2 the price.
    static std::vector<platform::JavaCall> purchases() {
        std::vector<platform::JavaCall> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method == "onPurchase") out.push_back(call);
        }
        return out;
    }
    // Answers `command` with `reply`, sends and waits until the store notifies `until`.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send, int until) {
        heard.ids.clear();
        heard.publicInfo.clear();
        server.answer(command, reply);
        send();
        return runUntil([&] { return std::find(heard.ids.begin(), heard.ids.end(), until) != heard.ids.end(); });
    }
    static std::string goods(int seconds, const std::string& items) { return ShopData::goods(seconds, items); }
    static std::string item(int pos, int costTyp, int price, int buyLimit, int flag) {
        return ShopData::item(pos, costTyp, price, buyLimit, flag);
    }
    // Returns void because ASSERT_TRUE needs it. A failure ends this helper and is recorded, but
    // the calling test carries on. The countdown of 100 keeps the controller from asking again.
    void openGoods(SHOP_TYPE kind, const std::string& items) {
        ASSERT_TRUE(exchange(ShopRequestLedger::kGoods, goods(100, items), [kind] { controller()->handleShopInfo(kind); },
                             SHOP_EVENT_PUBLIC_INFO));
    }

    // The order matters: data is built from folder, so folder has to be declared before it.
    // Members are destroyed in reverse, which lets data go while the folder still exists.
    TableFolder folder;
    ShopData data;
    ShopNotices heard;
};

TEST_F(ShopControllerTest, AGoodsReplyListsTheEntriesWithTheirLimits) {
    connect();
    ShopData::today().goldshopNum = 0;
    // The last two numbers are the limit and the count already bought. 0 of 1 can be bought, 3 of
    // 3 cannot, and a limit of -1 stays open even after 4.
    openGoods(SHOP_TYPE_ZAHUO, item(1, 1, 10, 1, 0) + "," + item(2, 1, 10, 3, 3) + "," + item(3, 2, 10, -1, 4));
    EXPECT_EQ(support::textsOf(server, ShopRequestLedger::kGoods),
              std::vector<std::string>{R"({"flag":1,"storeTyp":3})"});
    EXPECT_EQ(heard.ids, (std::vector<int>{SHOP_EVENT_ALL_ITEMS, SHOP_EVENT_PUBLIC_INFO}));
    // The notice carries the gold held, 500, and the refreshes left: 2, as none of today's are
    // used.
    EXPECT_EQ(heard.publicInfo, (std::vector<std::vector<int>>{{500, 2}}));
    const std::vector<tagShopItemParam>& list = store()->getm_vcAllItems();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].purchasable);
    EXPECT_FALSE(list[1].purchasable);
    EXPECT_TRUE(list[2].purchasable);  // no limit
    EXPECT_EQ(list[0].name, "Sword");
    EXPECT_EQ(store()->getStamp(), 100);
    EXPECT_FALSE(store()->getFreshSuccessful());
    EXPECT_TRUE(purchases().empty());
}

TEST_F(ShopControllerTest, APaidRefreshIsReportedAtItsPriceAndCounted) {
    connect();
    // One refresh has been used before the test starts, so the next one costs the second price.
    // Opening the list must leave this count at 1; the refresh raises it to 2.
    ShopData::today().trailshopNum = 1;
    openGoods(SHOP_TYPE_TRAIL, item(1, 3, 10, 1, 0));
    EXPECT_EQ(ShopData::today().trailshopNum, 1);
    ASSERT_TRUE(exchange(ShopRequestLedger::kGoods, goods(100, item(1, 3, 10, 1, 0)),
                         [] { EXPECT_EQ(controller()->handleRefresh(), 0); }, SHOP_EVENT_PUBLIC_INFO));
    // The opening request was sent earlier with flag 1, so the last body is the refresh, marked by
    // flag 2.
    EXPECT_EQ(support::textsOf(server, ShopRequestLedger::kGoods).back(), R"({"flag":2,"storeTyp":5})");
    const std::vector<platform::JavaCall> reported = purchases();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].args.at(0).asString(), "Trial refresh");
    EXPECT_EQ(reported[0].args.at(2).asDouble(), 9.0);  // the second price, charged now
    EXPECT_EQ(ShopData::today().trailshopNum, 2);
    EXPECT_TRUE(store()->getFreshSuccessful());
}

TEST_F(ShopControllerTest, ARefusedRefreshSendsNothing) {
    connect();
    openGoods(SHOP_TYPE_ZAHUO, item(1, 1, 10, 1, 0));
    // Drops the record of the opening request, so the empty list at the end speaks for the two
    // refusals alone.
    server.clearRecords();
    ShopData::today().goldshopNum = 2;  // the whole allowance used
    EXPECT_EQ(controller()->handleRefresh(), -1);
    // The count goes back to 0 so that the allowance no longer stops the refresh and the shortage
    // of gold is reached: -1 stands for the first reason, -2 for the second.
    ShopData::today().goldshopNum = 0;
    ShopData::player().gold = 9;
    EXPECT_EQ(controller()->handleRefresh(), -2);
    frame();
    EXPECT_TRUE(support::textsOf(server, ShopRequestLedger::kGoods).empty());
}

TEST_F(ShopControllerTest, AGoodsReplyWithoutCountdownAsksOnceMore) {
    connect();
    // The scripted answer has a countdown of 0 each time it is given, so the second reply would
    // call for a third request too. The number of requests must still stop at 2.
    server.answer(ShopRequestLedger::kGoods, goods(0, item(1, 1, 10, 1, 0)));
    controller()->handleShopInfo(SHOP_TYPE_ZAHUO);
    ASSERT_TRUE(runUntil([&] { return support::textsOf(server, ShopRequestLedger::kGoods).size() == 2; }));
    // Leaves half a second for a further request to show up; checking at once would miss a late
    // one.
    advance(0.5f);
    EXPECT_EQ(support::textsOf(server, ShopRequestLedger::kGoods).size(), 2u);
}

TEST_F(ShopControllerTest, AGeneralGoodsPurchaseInGoldIsReportedAndSoldOnce) {
    connect();
    // Three entries for three outcomes: the first costs more gold than is held, the second is
    // bought with gold, the third with coin and may be bought twice.
    openGoods(SHOP_TYPE_ZAHUO, item(4, 1, 600, 1, 0) + "," + item(5, 1, 30, 1, 0) + "," + item(6, 2, 20, 2, 0));
    EXPECT_EQ(controller()->handleBuy(0), -5);  // 600 gold, 500 held
    // handleBuy takes the index in the list and returns the entry's position when the request goes
    // out: index 1 gives 5. The new balance comes from the reply, 500 - 30 = 470.
    ASSERT_TRUE(exchange(ShopRequestLedger::kPurchase, R"({"result":1,"data":{"gold":470,"pos":5,"flag":1}})",
                         [] { EXPECT_EQ(controller()->handleBuy(1), 5); }, SHOP_EVENT_PUBLIC_INFO));
    EXPECT_EQ(support::textsOf(server, ShopRequestLedger::kPurchase),
              std::vector<std::string>{R"({"pos":5,"storeTyp":3})"});
    EXPECT_EQ(heard.ids, (std::vector<int>{SHOP_EVENT_ITEM_SOLD, SHOP_EVENT_PUBLIC_INFO}));
    // The reply's flag of 1 reaches the limit of 1, so the entry closes. For position 6 the same
    // flag stays under its limit of 2 and the entry remains open.
    EXPECT_FALSE(store()->getm_vcAllItems()[1].purchasable);
    EXPECT_EQ(ShopData::player().gold, 470);
    EXPECT_TRUE(store()->getChouSuccessful());
    ASSERT_EQ(purchases().size(), 1u);
    EXPECT_EQ(purchases()[0].args.at(0).asString(), "Sword");

    ASSERT_TRUE(exchange(ShopRequestLedger::kPurchase, R"({"result":1,"data":{"coin":20,"pos":6,"flag":1}})",
                         [] { controller()->handleBuy(2); }, SHOP_EVENT_PUBLIC_INFO));
    EXPECT_EQ(purchases().size(), 1u);  // coin is no reported purchase
    EXPECT_TRUE(store()->getm_vcAllItems()[2].purchasable);
}

// Another shop's purchase and the hub's are in flight: each reply is applied by its own
// owner only, in the order they were sent.
TEST_F(ShopControllerTest, RepliesOfSharedCommandsGoToTheOldestRequest) {
    connect();
    openGoods(SHOP_TYPE_ZAHUO, item(5, 1, 30, 1, 0));
    OtherShop other;
    server.answer(ShopRequestLedger::kPurchase, R"({"result":1,"data":{"gold":400,"pos":9,"flag":1}})");
    // The count is taken before buying, so the wait is for one record more than the server already
    // had, whatever the goods request left there.
    const size_t before = server.records().size();
    other.buy();
    ASSERT_TRUE(server.waitForRecords(before + 1, std::chrono::seconds(2)));
    ASSERT_TRUE(runUntil([&] { return other.answered == 1; }));
    // The notices of the goods list are still in heard.ids, as nothing has cleared them, so the
    // check looks for the sold notice and does not expect an empty list.
    EXPECT_TRUE(heard.ids.empty() || std::find(heard.ids.begin(), heard.ids.end(), SHOP_EVENT_ITEM_SOLD) == heard.ids.end());
    EXPECT_EQ(ShopData::player().gold, 500);  // the other shop's reply is not the hub's to apply
    EXPECT_FALSE(store()->getChouSuccessful());

    // Now the hub buys, and the roles are reversed: the balance drops to 470 while the other
    // shop's count stays at 1.
    ASSERT_TRUE(exchange(ShopRequestLedger::kPurchase, R"({"result":1,"data":{"gold":470,"pos":5,"flag":1}})",
                         [] { controller()->handleBuy(0); }, SHOP_EVENT_ITEM_SOLD));
    EXPECT_EQ(other.answered, 1);
    EXPECT_EQ(ShopData::player().gold, 470);
    EXPECT_EQ(purchases().size(), 1u);
}

TEST_F(ShopControllerTest, AReplyAfterLogoutAnswersNobody) {
    connect();
    openGoods(SHOP_TYPE_ZAHUO, item(5, 1, 30, 1, 0));
    ShopRequestLedger::getInstance()->record(ShopRequestLedger::kPurchase, controller());
    // Clearing the ledger is what a logout does to the pending request recorded just before it.
    ShopRequestLedger::getInstance()->clear();
    heard.ids.clear();
    // The ledger is given the reply ahead of the controller, because it decides the owner. With no
    // entry left the controller must ignore its copy; applying it would set the gold to 1.
    ShopRequestLedger::getInstance()->onRecvMessage(ShopRequestLedger::kPurchase, "{}");
    controller()->onRecvMessage(ShopRequestLedger::kPurchase, R"({"result":1,"data":{"gold":1,"pos":5}})");
    EXPECT_TRUE(heard.ids.empty());
    EXPECT_EQ(ShopData::player().gold, 500);
}

TEST_F(ShopControllerTest, AFreeSingleDrawClearsTheFreeDrawATenDrawNever) {
    connect();
    // A fixed seed makes the random choices the same in each run.
    controller()->setRandomSource(std::mt19937(7));
    controller()->loadLocalCuilianInfo();
    EXPECT_EQ(store()->getOneChouPrice(), 100);
    EXPECT_EQ(store()->getChouPool().size(), 2u);
    ASSERT_EQ(store()->getCuiLianInfo().size(), 2u);
    EXPECT_EQ(store()->getCuiLianInfo()[1].pos, 13);
    EXPECT_EQ(store()->getCuiLianInfo()[1].price, 60);

    struct Case {
        CHOU_TYPE size;
        std::string items;
        bool freeAfter;
        int notice;
    };
    // The ten draw comes first and must leave the free draw alone; the single draw then uses it
    // up. The flag is set to true before each case, so the second does not depend on the first.
    const Case cases[] = {
        {CHOU_TYPE_TEN, R"({"id":7001,"amount":1})", true, SHOP_EVENT_CHOU_TEN},
        {CHOU_TYPE_ONE, R"({"id":7001,"amount":1})", false, SHOP_EVENT_CHOU_ONE},
    };
    for (const Case& c : cases) {
        store()->setIsFree(true);
        ASSERT_TRUE(exchange(ShopController::kDraw, R"({"result":1,"data":{"newItemList":[)" + c.items + "]}}",
                             [&] { controller()->handleChouOneOrTen(c.size); }, c.notice));
        EXPECT_EQ(store()->getIsFree(), c.freeAfter) << c.size;
        EXPECT_EQ(heard.ids, std::vector<int>{c.notice});
    }
    EXPECT_EQ(store()->getFreshCount(), 0);
    // A draw reply that cannot be read, or a refusal, tells of no draw but of the refusal.
    heard.ids.clear();
    // Both replies are handed over directly, without the server. The first is cut off in the
    // middle and cannot be parsed, yet it has to give the same refused notice as a plain refusal,
    // so a waiting screen hears of it.
    controller()->onRecvMessage(ShopController::kDraw, "{\"result\":1,");
    controller()->onRecvMessage(ShopController::kDraw, R"({"result":0,"msg":"no"})");
    EXPECT_EQ(heard.ids, (std::vector<int>{SHOP_EVENT_CHOU_REFUSED, SHOP_EVENT_CHOU_REFUSED}));
    const std::vector<Json::Value> bodies = support::bodiesOf(server, ShopController::kDraw);
    // Two bodies, one for each case above: the replies fed in by hand sent nothing. The first body
    // belongs to the ten draw.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(reply::compact(bodies[0]), R"({"times":10})");
}

TEST_F(ShopControllerTest, TheFirstPageSetsTheFreeDrawAndItsMark) {
    connect();
    // A freecount of 0 means that the free draw is on. The kFreeRefresh notice has to come before
    // the first-page notice, so an observer of the latter finds the flag already set.
    ASSERT_TRUE(exchange(ShopController::kFirstShopPage, R"({"result":1,"data":{"freecount":0}})",
                         [] { ShopController::handleFirstShopLayerInfo(); }, SHOP_EVENT_FIRST_INFO));
    EXPECT_EQ(heard.ids, (std::vector<int>{ShopModel::kFreeRefresh, SHOP_EVENT_FIRST_INFO}));
    EXPECT_TRUE(store()->getIsFree());
    EXPECT_TRUE(store()->getIsShowFlag());
    EXPECT_EQ(store()->getFreshCount(), 0);
}

}  // namespace
