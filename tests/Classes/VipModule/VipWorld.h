#pragma once

#include "MainModule/MainModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "VipModule/VipModel.h"
#include "support/peers/TableFolder.h"

#include <json/value.h>

#include <string>

// The VIP and recharge tables of the tests: levels 0 to 15 (level n needs n × 100
// experience, its box costs n × 10 gold, 15 more before the discount), level 3's box holds
// two items and level 4's a hero; products of channel 1001, one of channel 1002.
namespace vipworld {

constexpr int kHeroItem = 5001;

inline std::string vipRows(int levels = 16) {
    std::string rows = "id,exp,oldprice,price,name,des,box\n";
    for (int n = 0; n < levels; ++n) {
        const std::string box = n == 3 ? "\"3001,2|3002,5\"" : n == 4 ? "\"5001,1|3001,1\"" : "3001,1";
        rows += std::to_string(n) + "," + std::to_string(n * 100) + "," + std::to_string(n * 10 + 15) + "," +
                std::to_string(n * 10) + ",Box " + std::to_string(n) + ",Line one/nLine two," + box + "\n";
    }
    return rows;
}

constexpr const char* kPayHead = "id,channel,money,payGold,resId,mark,markDes,des,name\n";
// A month card, a permanent card, a double first purchase and a plain product.
constexpr const char* kPayRows =
    "1,1001,25,250,12003,1,Month,Thirty days,Month card\n"
    "2,1001,68,680,12004,2,Forever,Every day,Forever card\n"
    "3,1001,6,60,12001,3,Double,,Gold 60\n"
    "4,1001,30,300,12002,0,,,Gold 300\n"
    "5,1002,98,980,12005,0,,,Other channel\n";

inline void writeTables(const TableFolder& folder, const std::string& pay = std::string(kPayHead) + kPayRows,
                        const std::string& vip = vipRows()) {
    folder.writePackageTable(DATA_VIP, vip);
    folder.writePackageTable(DATA_PAY, pay);
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10125,30\n");
    folder.writePackageTable(DATA_TOOL, "id,itemTyp,itemName,resId\n3001,1,Stone,3001\n3002,1,Scroll,3002\n"
                                        "5001,4,Blade,5001\n");
    DataManager::destroyInstance();
}

// The player record as the role login leaves it; the VIP model starts from it.
inline void loginPlayer(int vipLevel, int vipExp, int gold, bool monthCardOpen = true) {
    Json::Value data;
    data["showMonthCard"] = monthCardOpen ? 1 : 0;
    data["vipLevel"] = vipLevel;
    data["vipexp"] = vipExp;
    data["gold"] = gold;
    data["name"] = "Ann";
    data["id"] = 7001;
    MainModel::getInstance()->initData(data);
    VipModel::destroyInstance();
}

inline std::string ids(const std::vector<rechargeData>& products) {
    std::string out;
    for (const rechargeData& product : products) out += std::to_string(product.id) + " ";
    return out;
}

}  // namespace vipworld
