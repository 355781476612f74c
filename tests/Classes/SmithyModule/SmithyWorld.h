/*
 * Builds a small, complete world for the smithy: tables in a folder, two heroes, 1000 coins and
 * helpers that make pieces. The constructor writes the tables first and fills the models
 * afterwards, since these look their rows up by id. The bag starts empty, and tests fill it
 * through hold(). The state lives in singletons and not in the struct, so one instance at a time
 * should exist, and its destructor clears the four models.
 */
#pragma once

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/FreshEngine.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <initializer_list>
#include <string>

// Hero 7 (template 2001) beside the main hero (level 30). The sword 7001 (weapon, top level
// 20, no advance), the helmet 7002 (advances for coin and ore 6001) and the war-horse 7101
// (strengthened with 6101 and 6102), the war-book 7201; the sword's refine rows 200130 to 200135 need ore.
// Every workshop function opens at level 10.
struct SmithyTables {
    explicit SmithyTables(const TableFolder& tables) : folder(tables) {
        // partTyp is the slot digit of the refine ids: 3 for the sword, 1 for the helmets, 5 for
        // the horse and 6 for the book. The sword's odd values test the edges: a negative attack
        // base, and a growth too small to count.
        folder.writePackageTable(DATA_EQUIPMENT,
                                 "id,partTyp,stars,maxLevel,quaCoe,aCoe,bCoe,iniHp,groHp,iniAtk,groAtk,iniHpCoe,"
                                 "groHpCoe,iniCriPrb\n"
                                 "7001,3,1,20,0.5,2,0.9,100,10,-0.5,5,0.02,0.0000005,0.1\n"
                                 "7002,1,2,10,1,0,0,50,5,0,0,0,0,0\n7003,1,3,10,1,0,0,80,5,0,0,0,0,0\n"
                                 "7101,5,1,10,0,0,0,30,3,0,0,0,0,0\n7201,6,1,10,0,0,0,30,3,0,0,0,0,0\n");
        // An id is the hero's template, the slot and the refine level in a row: 200131 is template
        // 2001, slot 3, level 1. A material id of -1 marks an unused column. Row 200130 names ore
        // twice on purpose, to show which amount is taken.
        folder.writePackageTable(DATA_QUENCH,
                                 "id,icon,name,gold,fate,skillDes,mat1Id,amount1,mat2Id,amount2,mat3Id,amount3,"
                                 "iniHp,groHp\n"
                                 "200130,901,Sword I,50,1,Cuts,6001,2,6001,9,-1,0,20,1\n"
                                 "200131,902,Sword II,60,0,Cuts more,6001,3,-1,0,-1,0,40,2\n"
                                 "200134,905,Sword V,90,1,Cleaves,6001,6,-1,0,-1,0,100,5\n"
                                 "200135,906,Sword VI,99,1,Splits,-1,0,-1,0,-1,0,120,6\n"
                                 "200110,911,Helm I,10,0,x,-1,0,-1,0,-1,0,0,0\n"
                                 "200150,921,Horse I,10,0,x,-1,0,-1,0,-1,0,0,0\n");
        folder.writePackageTable(DATA_EQUIPMEN_ADVANCED,
                                 "id,level,costCoin,newItemId,mat1Id,amount1,mat2Id,amount2,"
                                 "mat3Id,amount3\n7002,20,500,7003,6001,2,-1,0,-1,0\n");
        folder.writePackageTable(DATA_EQUIPMENT_EXP, "id,exp\n10,400\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua\n"
                                 "7001,Sword,701,2,2,1,3\n7002,Helmet,702,2,2,1,3\n"
                                 "7003,Great helm,703,2,2,1,4\n7101,Horse,711,2,2,1,3\n7201,Book,721,2,2,1,3\n"
                                 "6001,Ore,601,5,5,999,3\n6101,Oats,611,5,5,999,2\n"
                                 "6102,Hay,612,5,5,999,1\n");
        // The fodder for the war-horse, as template ids parted by a bar.
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10109,6101|6102\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10008,HP\n10014,Crit\n");
        // Also resets DataManager, so it has to come after the other tables are written.
        openFunctions(10);
        Json::Value heroes(Json::arrayValue);
        heroes.append(hero(1, 1001, 30, 1));
        heroes.append(hero(7, 2001, 20, 2));
        HeroModel::getInstance()->initData(heroes);
        MainModel::getInstance()->getMainParam()->coin = 1000;
    }
    // Without this the next test would find the heroes, pieces and coin of this one.
    ~SmithyTables() {
        SmithyModel::destroyInstance();
        ToolModel::destroyInstance();
        HeroModel::destroyInstance();
        MainModel::destroyInstance();
    }
    // The workshop functions open at that level; the main hero is 30.
    void openFunctions(int level) const {
        std::string rows = "id,avlLv\n";
        for (const int function : {10011, 10012, 10039, 10041}) {
            rows += std::to_string(function) + "," + std::to_string(level) + "\n";
        }
        folder.writePackageTable(DATA_FUNCTION_LEVEL, rows);
        DataManager::getInstance()->resetAll();
    }
    static Json::Value hero(int id, int templateId, int level, int type) {
        Json::Value out;
        out["id"] = id;
        out["templateId"] = templateId;
        out["level"] = level;
        out["type"] = type;
        return out;
    }
    // advLvl is the strengthen level and level the refine level, so item(101, 7001, 1, 7, 10, 5)
    // is a sword at strengthen level 10 and refine row 200135. A warePetId of 0 means unworn, and
    // stack is the number of units.
    static Json::Value item(int id, int templateId, int stack, int warePetId = 0, int advLvl = 0, int level = 0) {
        Json::Value out;
        out["id"] = id;
        out["templateId"] = templateId;
        out["stack"] = stack;
        out["warePetId"] = warePetId;
        out["advLvl"] = advLvl;
        out["level"] = level;
        return out;
    }
    // Feeds the pieces in as one JSON array, the form ToolModel parses, so tests go through its
    // parsing too.
    static void hold(std::initializer_list<Json::Value> items) {
        Json::Value all(Json::arrayValue);
        for (const Json::Value& one : items) all.append(one);
        ToolModel::getInstance()->processToolJsonData(all);
    }

    // A reference, so the folder must outlive this struct.
    const TableFolder& folder;
};
