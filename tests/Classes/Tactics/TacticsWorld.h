#pragma once

#include "Classes/HeroModule/HeroWorld.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/TacticsController.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"

#include <string>
#include <vector>

// The ids the tactics store's observers heard, and whether any came with data.
struct TacticsNotices : Observer {
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        if (notice->data != nullptr) withData = true;
    }
    std::vector<int> ids;
    bool withData = false;
};

// The tactics table: rows 1 to 3 of levels 1 to 3 (the back row's cap unknown, level 3
// only for the front and middle rows), values family * 100 + level * 10 (+1 atk, +2 pdd,
// +3 mdd), 100 experience per level; the seven tactics:
//   401 needs 1,1,1 (hp 0.10, then 0.15)   501 needs 3,1,1 (pdd 0.05, then 0.08)
//   601 names two rows, no level 2         701 needs 2,2,2 (crit 0.20, 0.25, 0.30)
//   801 "limit" no id list                 901 names an entry the table lacks
//   1001 at level 15 (combo 0.40), 1002 at 16 (0.50), 1003 (0.60)
// Refines take 3100 (also the common material, ToolSystem 10094) and family * 1000 coins;
// rows take 3001 at 10 coins and 3002 at 20 (ToolSystem 10105).
struct TacticsData {
    explicit TacticsData(const TableFolder& tables) {
        std::string csv =
            "id,limit,level,hp,atk,pdd,mdd,exp,name,resId,mat1Id,amount1,costCoin,"
            "hpCoe,pddCoe,atkCoe,criPrb,hit,miss,ctrPrb\n";
        for (int family = 1; family <= 3; ++family) {
            for (int level = 1; level <= (family == 3 ? 2 : 3); ++level) {
                const int value = family * 100 + level * 10;
                csv += std::to_string(family * 100 + level) + "," +
                       (family == 3 ? std::string("-1") : std::to_string(family * 100 + 3)) + "," +
                       std::to_string(level);
                for (int add = 0; add < 4; ++add) csv += "," + std::to_string(value + add);
                csv += "," + std::string(level == 3 ? "-1" : "100") + ",,,,,,,,,,,,\n";
            }
        }
        const char* attributes[] = {"hpCoe", "pddCoe", "atkCoe", "criPrb", "hit", "miss", "ctrPrb"};
        const struct {
            int id;
            const char* limit;
            int level;
            const char* value;
        } tactics[] = {
            {401, "101|201|301", 1, "0.10"},   {402, "101|201|301", 2, "0.15"},   {501, "103|201|301", 1, "0.05"},
            {502, "103|201|301", 2, "0.08"},   {601, "101|201", 1, "0.10"},       {701, "102|202|302", 1, "0.20"},
            {702, "102|202|302", 2, "0.25"},   {703, "102|202|302", 3, "0.30"},   {801, "abc", 1, "0.10"},
            {901, "101|999|301", 1, "0.10"},   {1001, "101|201|301", 15, "0.40"}, {1002, "101|201|301", 16, "0.50"},
            {1003, "101|201|301", 17, "0.60"},
        };
        for (const auto& t : tactics) {
            const int family = t.id / 100;
            csv += std::to_string(t.id) + "," + t.limit + "," + std::to_string(t.level) + ",,,,,,Tactics " +
                   std::to_string(family) + "," + std::to_string(9000 + family) + ",3100," + std::to_string(t.level) +
                   "," + std::to_string(family * 1000);
            for (const char* attribute : attributes) {
                csv += ",";
                if (attribute == attributes[family - 4]) csv += t.value;
            }
            csv += "\n";
        }
        tables.writePackageTable(DATA_TACTICS, csv);
        tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10105,\"3001,10|3002,20\"\n10094,3100\n");
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10064,Lord\n10008,HP\n10244,Defence\n10009,Attack\n"
                                 "10014,Crit\n10012,Hit\n10013,Dodge\n20152,Combo\n"
                                 "20148,None in use\n");
        DataManager::destroyInstance();  // tables are read once
    }
    ~TacticsData() {
        TacticsController::destroyInstance();
        ModelTactics::destroyInstance();
    }

    static ModelTactics* store() { return ModelTactics::getInstance(); }
    static const tacticsData& tactics(int index) {
        return store()->getTacticsDataList().at(static_cast<size_t>(index));
    }
    static std::vector<int> activatedFlags() {
        std::vector<int> out;
        const std::vector<tacticsData>& list = store()->getTacticsDataList();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].isActived) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    static std::vector<int> activatedIds() {
        std::vector<int> out;
        for (const tacticsData& t : store()->getActedTacticsDataList()) out.push_back(t.id);
        return out;
    }
    static std::vector<int> inUseFlags() {
        std::vector<int> out;
        const std::vector<tacticsData>& list = store()->getTacticsDataList();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].isUsing) out.push_back(static_cast<int>(i));
        }
        return out;
    }
};
