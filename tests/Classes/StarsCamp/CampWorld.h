#pragma once

#include "Classes/HeroModule/HeroWorld.h"
#include "StarsCamp/StarsCampController.h"
#include "StarsCamp/StarsCampModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"

#include <json/json.h>

#include <string>
#include <vector>

// The ids the camp store's observers heard, with the camp count each saw.
struct CampNotices : Observer {
    void updateSelf(void* param) override {
        ids.push_back(static_cast<ObserverParam*>(param)->id);
        totalsSeen.push_back(StarsCampModel::getInstance()->getOndeStarCampInfoByWz(0)->totalAtk);
    }
    std::vector<int> ids;
    std::vector<int> totalsSeen;
};

// Camps 1 to 4 (types 1 to 4) open at levels 10, 20, 30 and 20; camp c holds heroes
// c * 10 + 1 to c * 10 + 5 and the values c * 100 + 1 to + 4 (camp 4's value1 does not
// fit 32 bits: its low bits are 5). Stones: 101 gold (moneyType 2, price 300) with atk
// 400, hp 1000, pdd 30, mdd 20; 102 coin (moneyType 1) with atk 7. Bonuses 11 (0.25),
// 22 (0.5), 33 (0.1), 44 (0.15).
struct CampData {
    explicit CampData(const TableFolder& tables) {
        std::string camps = "id,type,level,hero1,hero2,hero3,hero4,hero5,value1,value2,value3,value4\n";
        const int levels[] = {10, 20, 30, 20};
        for (int c = 1; c <= 4; ++c) {
            camps += std::to_string(c) + "," + std::to_string(c) + "," + std::to_string(levels[c - 1]);
            for (int n = 1; n <= 5; ++n) camps += "," + std::to_string(c * 10 + n);
            camps += "," + (c == 4 ? std::string("4294967301") : std::to_string(c * 100 + 1));
            for (int v = 2; v <= 4; ++v) camps += "," + std::to_string(c * 100 + v);
            camps += "\n";
        }
        tables.writePackageTable(DATA_LINEUP, camps);
        tables.writePackageTable(DATA_STAR_STONE,
                                 "id,name,icon,atk,hp,pdd,mdd,price,moneyType\n"
                                 "101,Gold stone,stone_a,400,1000,30,20,300,2\n102,Coin stone,stone_b,7,0,0,0,50,1\n");
        tables.writePackageTable(DATA_STONE_BUFF, "id,value,des\n11,0.25,a\n22,0.5,b\n33,0.1,c\n44,0.15,d\n");
        tables.writePackageTable(DATA_COMMON_TEXT, "id,context\n10064,Lord\n20244,Star stone\n");
        DataManager::destroyInstance();  // tables are read once
    }
    ~CampData() { StarsCampModel::destroyInstance(); }

    static StarsCampModel* store() { return StarsCampModel::getInstance(); }

    // A camp entry of a camp-info reply; slot n's stone, owned stones and bonuses.
    static Json::Value camp(int starId) {
        Json::Value out;
        out["starId"] = starId;
        return out;
    }
    static void slot(Json::Value& camp, int n, int stoneId, std::vector<int> owned, std::vector<int> buffs) {
        const std::string k = std::to_string(n);
        camp["stoneId" + k] = stoneId;
        camp["stoneList" + k] = Json::Value(Json::arrayValue);
        for (int s : owned) camp["stoneList" + k].append(s);
        camp["buffList" + k] = Json::Value(Json::arrayValue);
        for (int b : buffs) camp["buffList" + k].append(b);
    }
    static Json::Value info(int selected, std::vector<Json::Value> camps) {
        Json::Value out;
        out["starId"] = selected;
        out["starList"] = Json::Value(Json::arrayValue);
        for (const Json::Value& c : camps) out["starList"].append(c);
        return out;
    }
};
