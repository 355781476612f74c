/*
 * Sets up the data the item tests run on and takes it down again. The constructor writes the
 * tables into the given folder and prepares the Java bridge, so it has to run before a test first
 * asks a model for an item. The destructor drops the models and resets the bridge, which keeps
 * bags and recorded calls from reaching the next test. The static helpers build the JSON rows a
 * test feeds to the store and read back what the store reported as used.
 */
#pragma once

#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "platform/JavaSide.h"
#include "support/peers/TableFolder.h"

#include <json/json.h>

#include <string>
#include <vector>

// The items the tests hold, written into the folder's tables: a consumable, a hero
// fragment, a material, a sword, the two draw tickets and the shop token (tool-system rows
// 10063, 10062, 10052), a hero item whose fragment is 1002 (three stars), the gold and
// coin items, and the analytics bridge offering its use report.
struct ItemTables {
    static constexpr int kPotion = 1001;
    static constexpr int kChip = 1002;
    static constexpr int kOre = 1003;
    static constexpr int kSword = 2001;
    static constexpr int kCoinTicket = 3001;
    static constexpr int kGoldTicket = 3002;
    static constexpr int kShopToken = 3003;
    static constexpr int kHero = 4001;
    // Has no row in the tables written below, so it drives the paths for an item that is not
    // found.
    static constexpr int kUnlisted = 9999;

    // The folder is used only while constructing and no reference to it is kept.
    explicit ItemTables(const TableFolder& folder) {
        // Tests depend on links between these rows: 4001 names 1002 in transNeed, and the 30 in
        // the amount column of 1002 is the number of chips that hero needs. An itemInfo left empty
        // is deliberate too, as the tip panel's height depends on it.
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transNeed,amount,isEff,itemInfo\n"
                                 "1001,Potion,501,1,1,99,2,-1,-1,1,Heals a little\n"
                                 "1002,Chip,502,3,4,999,4,-1,30,0,\n"
                                 "1003,Ore,503,5,5,999,3,-1,-1,0,\n"
                                 "2001,Sword,601,2,2,1,5,-1,-1,0,\n"
                                 "3001,Coin ticket,701,6,1,99,3,-1,-1,0,\n"
                                 "3002,Gold ticket,702,6,1,99,4,-1,-1,0,\n"
                                 "3003,Token,703,6,1,99,2,-1,-1,0,\n"
                                 "4001,General,801,4,1,1,5,1002,-1,0,A brave general\n"
                                 "31017,Soul stone,901,6,1,99,6,-1,-1,0,From the table\n"
                                 "31033,Soul shard,903,6,1,99,6,-1,-1,0,\n"
                                 "73001,Scroll,902,6,1,99,3,-1,-1,0,\n"
                                 "11001,Gold,11001,6,1,1,5,-1,-1,1,\n"
                                 "11002,Coin,11002,6,1,1,3,-1,-1,0,\n");
        folder.writePackageTable(DATA_CHARACTER, "id,stars\n4001,3\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20013,W\n20081,Owned\n20082,Consumable\n"
                                 "20083,Fragment\n20084,Hero\n20085,Ticket\n20092,Other\n"
                                 "20095,Weapon\n20117,Gold\n20118,Coin\n20120,Treasure\n");
        // Only the sword has an equipment row, so the other items show what happens without one.
        folder.writePackageTable(DATA_EQUIPMENT, "id,partTyp,stars\n2001,3,2\n");
        // The value column holds an item id: row 10111 leads to the ore, 1003, which is the icon a
        // friendship reward shows.
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10063,3001\n10062,3002\n10052,3003\n10111,1003\n");
        platform::JavaSide* java = platform::JavaSide::getInstance();
        java->reset();
        // The handler does nothing but return an empty value. The tests look at the recorded call,
        // whose String and int arguments are the item name and the count read in useReports().
        java->setStaticMethod("com/u8/sdk/TalkingData", "onUse", "(Ljava/lang/String;I)V",
                              [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(); });
    }
    // The models are singletons and would outlive the test, bag included, if they were not
    // destroyed here.
    ~ItemTables() {
        ToolModel::destroyInstance();
        TakeCardModel::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }

    // One item as a full list carries it. A row of a change list also needs "stat" and "amount",
    // which the tests add themselves.
    static Json::Value item(int id, int templateId, int stack) {
        Json::Value out;
        out["id"] = id;
        out["templateId"] = templateId;
        out["stack"] = stack;
        out["advLvl"] = 0;
        out["warePetId"] = 0;
        out["exp"] = 0;
        out["level"] = 1;
        return out;
    }
    static Json::Value list(std::initializer_list<Json::Value> items) {
        // Made an array from the start, so that a list without items is still an array and not a
        // JSON null.
        Json::Value out(Json::arrayValue);
        for (const Json::Value& one : items) out.append(one);
        return out;
    }
    // The item uses reported to the analytics service, as "name x count".
    static std::vector<std::string> useReports() {
        std::vector<std::string> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            // Other bridge calls are passed over, so the result holds the uses alone, in the order
            // they were made.
            if (call.method != "onUse") continue;
            out.push_back(call.args.at(0).asString() + " x" + std::to_string(call.args.at(1).asInt()));
        }
        return out;
    }
};
