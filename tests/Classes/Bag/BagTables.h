/*
 * Writes the item, character and text tables the bag reads, and fills the item and hero singletons
 * with JSON shaped like the server's. Constructing it only writes tables; hold() and mainHero()
 * set what the player has. Its destructor destroys the singletons so that nothing held leaks into
 * the next test.
 */
#pragma once

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "support/peers/TableFolder.h"

#include <json/json.h>

#include <initializer_list>

// The bag's items: a potion (stacks of 10, sells at 25), a hero fragment, an ore, an
// elixir usable from level 30, a chest, a choice chest of 2001 x 1 or 2002 x 3, and two
// pieces of equipment (location 2, never in the bag).
struct BagTables {
    // These are table rows (templateId). A held item has an id of its own, so several held items
    // could share one row.
    static constexpr int kPotion = 1001;
    static constexpr int kChip = 1002;
    static constexpr int kOre = 1003;
    static constexpr int kElixir = 1004;
    static constexpr int kSword = 2001;
    static constexpr int kShield = 2002;
    static constexpr int kChest = 7001;
    static constexpr int kChoiceChest = 7002;

    explicit BagTables(const TableFolder& folder) {
        // The columns steer the detail's buttons: recTyp 1 makes an item sellable at recPri,
        // useTyp 0 makes it usable, and usaLvl sets the hero level for that. The choice chest's
        // script is quoted because it holds commas; | parts the options and a comma parts template
        // from amount, so it offers 2001 x 1 or 2002 x 3.
        folder.writePackageTable(
            DATA_TOOL,
            "id,itemName,resId,itemTyp,locat,maxSta,itemQua,itemInfo,useTyp,usaLvl,recTyp,recPri,script,transNeed\n"
            "1001,Potion,501,1,1,10,2,Heals a little,0,0,1,25,,-1\n"
            "1002,Chip,502,3,4,10,4,A fragment,1,0,0,0,,-1\n"
            "1003,Ore,503,5,5,99,3,Ore,1,0,1,5,,-1\n"
            "1004,Elixir,504,1,1,99,3,Strong,0,30,0,0,,-1\n"
            "2001,Sword,601,2,2,1,5,,1,0,0,0,,-1\n"
            "2002,Shield,602,2,2,1,4,,1,0,0,0,,-1\n"
            "7001,Chest,701,7,1,99,4,Gives gold,0,0,0,0,,-1\n"
            "7002,Choice chest,702,16,1,99,4,Pick one,0,0,0,0,\"2001,1|2002,3\",-1\n"
            "11001,Gold,11001,6,1,1,5,,1,0,0,0,,-1\n"
            "11002,Coin,11002,6,1,1,3,,1,0,0,0,,-1\n");
        // Row 100 is the template that mainHero() gives the player's hero.
        folder.writePackageTable(DATA_CHARACTER, "id,sexTyp,jobType\n100,0,1\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20013,W\n20103,Sell it?\n20334,Pick one first\n"
                                 "20117,Gold\n20118,Coin\n");
    }
    ~BagTables() {
        ToolModel::destroyInstance();
        HeroModel::destroyInstance();
        MainModel::destroyInstance();
    }

    static Json::Value item(int id, int templateId, int stack) {
        Json::Value out;
        out["id"] = id;
        out["templateId"] = templateId;
        out["stack"] = stack;
        out["advLvl"] = 0;
        out["warePetId"] = 0;
        return out;
    }
    // The item store holding exactly these items.
    static void hold(std::initializer_list<Json::Value> items) {
        Json::Value list(Json::arrayValue);
        for (const Json::Value& one : items) list.append(one);
        ToolModel::getInstance()->processToolJsonData(list);
    }
    // The player's own hero at that level, the only hero held.
    static void mainHero(int level) {
        // May be called again in a test to change the level, as the list replaces the heroes held.
        Json::Value hero;
        hero["id"] = 1;
        hero["templateId"] = 100;
        hero["type"] = 1;
        hero["level"] = level;
        Json::Value list(Json::arrayValue);
        list.append(hero);
        HeroModel::getInstance()->initData(list);
    }
    // An item that is not held counts as 0.
    static int countOf(int id) {
        const tagTOOL_INFO* info = ToolModel::getInstance()->GetToolInfo(id);
        return info != nullptr ? info->stack : 0;
    }
};
