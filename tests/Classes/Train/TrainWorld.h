#pragma once

#include "Classes/HeroModule/HeroWorld.h"
#include "Train/TrainModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"

#include <string>
#include <vector>

// What the training store's observers heard, with the level of base drill 13 of the main
// hero at each notice.
struct TrainNotices : Observer {
    void updateSelf(void* param) override {
        ids.push_back(static_cast<ObserverParam*>(param)->id);
        const drillInfo* drill = TrainModel::getInstance()->getSingleBaseParamById(HeroData::kMainTemplate, 13);
        levels.push_back(drill != nullptr ? drill->lv : 0);
    }
    std::vector<int> ids;
    std::vector<int> levels;
};

// The drill tables. Base drills 11 to 15 (15 twice, "First" before "Second"):
//   11 stars 1, max 50, coins 2.0/10.0, itemB 5, hp 45 and hpPrb 0.012
//   12 stars 9, all attributes zero, itemA "3;4;9"   13 stars 1, max 4, an empty atk cell
// Child rows of the main hero 1001: base 13 slot 1 level 1 and slot 2 levels 7 (twice,
// coin 70 before 71) and 8; of hero 30000 (ids beyond 32 bits): base 11 slot 1 level 1.
struct TrainData {
    static constexpr const char* kAttriHeader =
        "hp,hpPrb,atk,atkPrb,pdd,pddPrb,mdd,mddPrb,hit,miss,damage,damagePrb,avd,avdPrb,cri,criPrb,com,speed";
    static constexpr int kBigHero = 30000;

    // The eighteen attribute cells, zero but for those given.
    static std::string attributes(const std::vector<std::pair<int, std::string>>& set) {
        std::vector<std::string> cells(18, "0");
        for (const auto& cell : set) cells.at(static_cast<size_t>(cell.first)) = cell.second;
        std::string out;
        for (const std::string& cell : cells) out += "," + cell;
        return out;
    }

    explicit TrainData(const TableFolder& tables) {
        std::string base = std::string("id,name,tips,lockStar,type,lvMax,coeA,coeB,coin,res,resTyp,itemA,itemB,") +
                           kAttriHeader + "\n";
        base += "11,Iron,t,1,A,50,2.0,10.0,0,1,b1,,5" + attributes({{0, "45"}, {1, "0.012"}}) + "\n";
        base += "12,Zero,t,9,B,50,1,1,0,2,b2,3;4;9," + attributes({}) + "\n";
        base += "13,Wind,t,1,C,4,1,1,0,3,b3,," + attributes({{2, ""}}) + "\n";
        base += "14,Fire,t,1,D,50,1,1,0,4,b4,," + attributes({{4, "3"}}) + "\n";
        base += "15,First,t,1,E,50,1,1,0,5,b5,," + attributes({{6, "4"}}) + "\n";
        base += "15,Second,t,1,E,50,1,1,0,5,b5,," + attributes({{6, "5"}}) + "\n";
        tables.writePackageTable(DATA_BASE_DRILL, base);

        std::string child = std::string(
                                "id,name,level,heroId,tips,pos,basisId,lockLv,drillLv,lvMax,coin,res,type,"
                                "itemA,itemB,") +
                            kAttriHeader + "\n";
        child += "100111301,Gust,1,1001,t,1,13,2,3,10,10,1,c,," + attributes({{0, "100"}}) + "\n";
        child += "100121307,Storm,7,1001,t,2,13,2,3,10,70,1,c,," + attributes({{0, "100"}, {1, "0.01"}}) + "\n";
        child += "100121307,Storm again,7,1001,t,2,13,2,3,10,71,1,c,," + attributes({}) + "\n";
        child += "100121308,Storm,8,1001,t,2,13,2,3,10,80,1,c,," + attributes({{0, "120"}, {1, "0.015"}}) + "\n";
        child += "3000011101,Far,1,30000,t,1,11,1,1,10,10,1,c,," + attributes({{17, "2"}}) + "\n";
        tables.writePackageTable(DATA_CHILD_DRILL, child);
        DataManager::destroyInstance();  // tables are read once
    }
    ~TrainData() { TrainModel::destroyInstance(); }

    static TrainModel* store() { return TrainModel::getInstance(); }

    // One base drill of a hero entry.
    static Json::Value drill(int id, int lv, int child1, int child2) {
        Json::Value out;
        out["id"] = id;
        out["lv"].append(lv);
        out["lv"].append(child1);
        out["lv"].append(child2);
        return out;
    }
    // A hero entry with base drills 11 to 15 at level 1, but for those given.
    static Json::Value heroEntry(int templateId, std::vector<Json::Value> given = {}) {
        Json::Value out;
        out["id"] = templateId;
        const char* keys[] = {"t_atk", "t_hp", "t_pdd", "t_damage", "t_avd"};
        for (int i = 0; i < 5; ++i) {
            out[keys[i]] =
                static_cast<size_t>(i) < given.size() ? given[static_cast<size_t>(i)] : drill(11 + i, 1, 1, 1);
        }
        return out;
    }
};
