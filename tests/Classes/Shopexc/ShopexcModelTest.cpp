/*
 * Drives the exchange shop model through refresh prices, purchase checks and sales, over small
 * tables that the fixture writes. The model is a singleton that works with other singletons: the
 * player record, the trading status, the tool list and the tower score. The fixture therefore sets
 * these up before a test and destroys them after it. Tests select a shop kind first, because
 * prices, balances and refresh counters follow the selected kind.
 */
#include "ArenaModule/PvpModel.h"
#include "MainModule/MainModel.h"
#include "Shopexc/ShopAttrKinds.h"
#include "Shopexc/ShopexcModel.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "VipModule/VipModel.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"
#include "support/Popups.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

namespace {

// Keeps the notice ids in order of arrival, so a test can compare both which were sent and their
// sequence. The id is read without a check, so a notice must carry an ObserverParam and not null.
struct ExchangeNotices : Observer {
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

// Arena ladder 4|6|9 (10059), trial 7 (10060); refining refreshes cost 1 ticket or 20
// gold (kind 7), 2 tickets or 30 gold (kind 8). VIP level 1 allows 3 arena, 4 trial and
// 5 of each refining refresh a day. Item 10005 is the refresh ticket.
class ShopexcModelTest : public ::testing::Test {
protected:
    ShopexcModelTest() {
        support::freshEngine();
        folder.writePackageTable(DATA_TOOL_SYSTEM,
                                 "id,value\n10059,4|6|9\n10060,7\n10100,1\n10101,20\n10102,2\n10103,30\n");
        folder.writePackageTable(DATA_VIP, "id,arenashop,trialshop,hunTiandan,jiuZhuandan\n1,3,4,5,5\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "7001,Sword,701,2,2,1,3,-1,-1\n10005,Ticket,505,5,5,999,3,-1,-1\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20335,Rank too low\n");
        // Dropped after the tables are written, so that the next use starts from these files and
        // not from tables read earlier.
        DataManager::destroyInstance();
        MainModel::getInstance()->getMainParam()->vipLevel = 1;
        VipModel::destroyInstance();
        store()->addObserver(&heard);
    }
    ~ShopexcModelTest() override {
        // The observer is a member of this fixture, so it is taken off the model before the
        // fixture goes.
        store()->removeObserver(&heard);
        ShopexcModel::destroyInstance();
        PvpModel::destroyInstance();
        TowerModel::destroyInstance();
        VipModel::destroyInstance();
        ToolModel::destroyInstance();
        MainModel::destroyInstance();
    }

    static ShopexcModel* store() { return ShopexcModel::getInstance(); }
    static MainParam& player() { return *MainModel::getInstance()->getMainParam(); }
    // The default costRank of -1 asks for no rank, so entries that leave it out are judged on sale
    // state and currency.
    static tagShopexcItemParam entry(int pos, int costType, int price, int costRank = -1) {
        tagShopexcItemParam item;
        item.id = 7001;
        item.pos = pos;
        item.costType = costType;
        item.price = price;
        item.costRank = costRank;
        return item;
    }
    static void holdTickets(int count) {
        Json::Value list(Json::arrayValue);
        Json::Value item;
        item["id"] = 77;
        item["templateId"] = 10005;
        item["stack"] = count;
        item["amount"] = count;
        item["stat"] = "I";
        list.append(item);
        ToolModel::getInstance()->updateToolJsonData(list, nullptr, nullptr);
    }

    TableFolder folder;
    ExchangeNotices heard;
};

TEST_F(ShopexcModelTest, TheArenaRefreshFollowsItsLadderInScore) {
    store()->setShopType(SHOP_EXC_PVP);
    // The refreshes already used pick the step of the ladder 4|6|9, and past its end the last
    // price stays: 0, 1 and 2 used cost 4, 6 and 9, while 3 and 4 used still cost 9.
    const int prices[] = {4, 6, 9, 9, 9};
    for (int used = 0; used < 5; ++used) {
        MainModel::getInstance()->getTradingStatus()->arenashopNum = used;
        EXPECT_EQ(store()->getRefreshCost(), prices[used]) << used;
    }
    // The loop leaves four refreshes used, so the price is 9. A score of 8 is one short and 9 is
    // just enough, with no gold held at all.
    player().score = 8;
    player().gold = 0;
    EXPECT_FALSE(store()->checkRefreshCost());
    player().score = 9;
    EXPECT_TRUE(store()->checkRefreshCost());
    // Three allowed less four used gives -1: the remainder is not held at zero.
    EXPECT_EQ(store()->getLeftRefreshCount(), -1);
    store()->updateRefreshCount();
    EXPECT_EQ(MainModel::getInstance()->getTradingStatus()->arenashopNum, 5);
    store()->setShopType(SHOP_EXC_GROUP);  // no kind object: the arena's stays
    EXPECT_EQ(store()->getMaxRefreshCount(), 3);
}

TEST_F(ShopexcModelTest, RefiningRefreshesCostTicketsWhileThePlayerHoldsSome) {
    struct Case {
        ShopType kind;
        int tickets, gold, cost;
        bool payable;
        const char* logged;  // the first kind's check in tickets logs the price and the tickets
    };
    // Holding a single ticket already switches the price from gold to tickets. That is why one
    // ticket with 999 gold cannot pay the second kind's price of 2 tickets, while no ticket and 20
    // gold can pay the first kind's 20.
    const Case cases[] = {
        {SHOP_EXC_REFINE_8, 0, 19, 20, false, ""},
        {SHOP_EXC_REFINE_8, 0, 20, 20, true, ""},
        {SHOP_EXC_REFINE_8, 1, 0, 1, true, "1--------------------1"},
        {SHOP_EXC_REFINE_9, 1, 999, 2, false, ""},
        {SHOP_EXC_REFINE_9, 3, 0, 2, true, ""},
    };
    for (const Case& c : cases) {
        // The tool list starts empty in each pass, so tickets of the row before are not counted.
        ToolModel::destroyInstance();
        if (c.tickets > 0) holdTickets(c.tickets);
        player().gold = c.gold;
        store()->setShopType(c.kind);
        EXPECT_EQ(store()->getRefreshCost(), c.cost) << c.kind << " " << c.tickets;
        engine::LogCapture logs;
        EXPECT_EQ(store()->checkRefreshCost(), c.payable) << c.kind << " " << c.tickets;
        EXPECT_EQ(logs.count("--------------------"), *c.logged == '\0' ? 0u : 1u) << c.kind << " " << c.tickets;
        if (*c.logged != '\0') {
            EXPECT_TRUE(logs.contains(c.logged)) << c.kind << " " << c.tickets;
        }
    }
}

TEST_F(ShopexcModelTest, TheRefiningKindNoNumberSelectsHasNoBalanceAndTheTrialRefreshes) {
    RefineShopAttr kind;
    player().score = 40;
    TowerModel::getInstance()->setScore(40);
    // This kind has nowhere to store a balance: 50 is dropped, the balance reads 0, and neither
    // the arena score nor the tower score moves from 40.
    kind.setMoney(50);
    EXPECT_EQ(kind.getMoney(), 0);
    EXPECT_EQ(player().score, 40);
    EXPECT_EQ(TowerModel::getInstance()->getScore(), 40);
    // A price of 999 with a rank of 0 still passes, so this kind tests neither currency nor rank.
    EXPECT_TRUE(kind.isItemValid(entry(1, 3, 999, 0)));
    EXPECT_EQ(kind.getMaxRefreshTimesFieldByVip(), "trialshop");
    EXPECT_EQ(kind.getSysId(), 10060);
    EXPECT_EQ(kind.getRefreshCost(), 7);
    EXPECT_FALSE(kind.checkRefreshCost()) << "nothing to pay the 7 with";
    MainModel::getInstance()->getTradingStatus()->trailshopNum = 2;
    EXPECT_EQ(kind.getRefreshTimes(), 2);
    kind.updateRefreshTimes();
    EXPECT_EQ(MainModel::getInstance()->getTradingStatus()->trailshopNum, 3);
}

TEST_F(ShopexcModelTest, APurchaseCheckTestsSaleRankAndCurrency) {
    store()->setShopType(SHOP_EXC_PVP);
    PvpModel::getInstance()->getpvpOrder() = 50;
    player().score = 10;
    player().gold = 10;
    player().coin = 10;
    // No entries are loaded yet, so index 0 is out of range and answers -1.
    EXPECT_EQ(store()->isItemValid(0), -1);
    EXPECT_FALSE(store()->checkPrice(0));
    // The player's rank is 50 and a lower number is better: a costRank of 50 is just met, while 49
    // is missed.
    store()->updateAllItems({entry(1, 3, 5, -1), entry(2, 3, 5, 50), entry(3, 3, 5, 49), entry(4, 3, 11),
                             entry(5, 1, 11), entry(6, 2, 11), entry(7, 0, 999), entry(8, 3, 5)});
    store()->getAllItems()[7].purchasable = false;
    // A valid entry answers its own pos, which is why the first result is 1 and not 0. Otherwise
    // the number tells which test failed: -2 sale, -3 score, -4 rank, -5 and -6 the currencies of
    // cost types 1 and 2. Cost type 0 passes at 999, so it asks for no currency.
    const int expected[] = {1, 2, -4, -3, -5, -6, 7, -2};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(store()->isItemValid(i), expected[i]) << i;
    // True means the price is too high: index 3 asks 11 of a score of 10, while index 0 asks 5.
    EXPECT_TRUE(store()->checkPrice(3));
    EXPECT_FALSE(store()->checkPrice(0));
    EXPECT_EQ(support::takeTip(), "Rank too low");
    EXPECT_EQ(store()->getAllItems()[0].name, "Sword");
}

TEST_F(ShopexcModelTest, ASaleStoresTheBalanceWhereTheKindKeepsIt) {
    store()->setShopType(SHOP_EXC_TRAIL);
    store()->updateAllItems({entry(1, 3, 5)});
    // Loading the entries may have sent notices of its own, so the record is emptied before the
    // sale.
    heard.ids.clear();
    store()->onItemSold(1, 44);
    EXPECT_EQ(heard.ids, (std::vector<int>{ShopexcModel::kBought, ShopexcModel::kInfo}));
    EXPECT_FALSE(store()->getAllItems()[0].purchasable);
    EXPECT_EQ(TowerModel::getInstance()->getScore(), 44);
    heard.ids.clear();
    // No entry has pos 99, so nothing is marked as bought, yet the new balance of 40 is still
    // stored and announced.
    store()->onItemSold(99, 40);
    EXPECT_EQ(heard.ids, std::vector<int>{ShopexcModel::kInfo});
    EXPECT_EQ(store()->getMoney(), 40);
}

}  // namespace
