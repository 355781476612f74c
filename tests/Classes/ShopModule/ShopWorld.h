#pragma once

#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "ShopModule/ShopModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "VipModule/VipModel.h"
#include "support/peers/TableFolder.h"

#include <string>
#include <vector>

// What the hub store's observers heard: the ids, and the pair of ints of notice 0.
struct ShopNotices : Observer {
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        if (notice->id == SHOP_EVENT_PUBLIC_INFO) {
            const int* info = static_cast<const int*>(notice->data);
            publicInfo.push_back({info[0], info[1]});
        }
    }
    std::vector<int> ids;
    std::vector<std::vector<int>> publicInfo;
};

// The shop tables: refresh ladders 10|20|50 (general goods 10126), 5|15 (arena and
// refining 10059), 7|9 (trial 10060), 30 (guild 10061), 8|16 (mystery 10139); draw pool
// 10115 of items 7001 and 7002 at 100 and 900 gold (10121, 10122). VIP level 1 allows 2
// general, 3 arena, 4 trial, 5 guild and 2 mystery refreshes a day. Items 7001 "Sword",
// 7002 "Helmet", 10052 the draw key. Refining rows (module 1): 1, 3 and 4 (without amount
// and price); row 2 is another module's.
struct ShopData {
    explicit ShopData(const TableFolder& tables) {
        tables.writePackageTable(DATA_TOOL_SYSTEM,
                                 "id,value\n10059,5|15\n10060,7|9\n10061,30\n10115,7001|7002\n10121,100\n"
                                 "10122,900\n10126,10|20|50\n10139,8|16\n");
        tables.writePackageTable(DATA_VIP,
                                 "id,goldshop,arenashop,trialshop,factionshop,mysticalshop\n0,0,0,0,0,0\n"
                                 "1,2,3,4,5,2\n");
        tables.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "7001,Sword,701,2,2,1,3,-1,-1\n7002,Helmet,702,2,2,1,3,-1,-1\n"
                                 "10052,Key,520,5,5,999,3,-1,-1\n");
        tables.writePackageTable(DATA_SHOP,
                                 "id,module,buyLimit,pos,itemList\n1,1,2,11,\"7001,3,40\"\n2,7,1,12,\"7002,1,5\"\n"
                                 "3,1,-1,13,\"7002,1,60\"\n4,1,1,14,7002\n");
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10250,One draw\n10251,Ten draws\n20252,Goods refresh\n"
                                 "20253,Arena refresh\n20254,Trial refresh\n20255,Guild refresh\n"
                                 "20265,Mystery refresh\n");
        DataManager::destroyInstance();  // tables are read once
        MainModel::getInstance()->getMainParam()->vipLevel = 1;
        VipModel::destroyInstance();
    }
    ~ShopData() {
        ShopModel::destroyInstance();
        MysteryShopModel::destroyInstance();
        VipModel::destroyInstance();
        ToolModel::destroyInstance();
        MainModel::destroyInstance();
    }

    static ShopModel* store() { return ShopModel::getInstance(); }
    static MainParam& player() { return *MainModel::getInstance()->getMainParam(); }
    static TradingStatus& today() { return *MainModel::getInstance()->getTradingStatus(); }

    // A goods reply with its countdown and entries (JSON objects, comma separated), and
    // an entry of item 7001.
    static std::string goods(int seconds, const std::string& items, const std::string& extra = "") {
        return R"({"result":1,"data":{"seconds":)" + std::to_string(seconds) + R"(,"storeItemList":[)" + items + "]" +
               extra + "}}";
    }
    static std::string item(int pos, int costTyp, int price, int buyLimit, int flag) {
        return R"({"id":7001,"amount":1,"pos":)" + std::to_string(pos) + R"(,"costTyp":)" + std::to_string(costTyp) +
               R"(,"price":)" + std::to_string(price) + R"(,"buyLimit":)" + std::to_string(buyLimit) +
               R"(,"flag":)" + std::to_string(flag) + "}";
    }
    static tagShopItemParam entry(int pos, int costType, int price, int buyLimit = -1, int bought = 0) {
        tagShopItemParam item;
        item.id = 7001;
        item.pos = pos;
        item.costType = costType;
        item.price = price;
        item.buyLimit = buyLimit;
        item.bought = bought;
        return item;
    }
};
