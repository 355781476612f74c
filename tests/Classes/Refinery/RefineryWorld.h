#pragma once

#include "MainModule/MainModel.h"
#include "Refinery/RefineryModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/peers/TableFolder.h"

#include <json/json.h>

#include <initializer_list>

// The refinery's items: BaGua pieces 501 (quality 2, stack of 99) and 502 (quality 1),
// fragments 601 (quality 2, stacks of 20) and 602, the unstackable 603. The smelter pays 4
// of the first currency for quality-1 BaGua (a later row of the same kind would pay 50 of
// the second), 3 of the second for quality-2 fragments, and nothing it knows of for
// quality-2 BaGua.
struct RefineryTables {
    explicit RefineryTables(const TableFolder& tables) : folder(tables) {
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua\n"
                                 "501,Trigram,51,6,4,99,2\n502,Dim trigram,52,6,4,99,1\n"
                                 "601,Shard,61,3,3,20,2\n602,Chip,62,3,3,20,1\n603,Odd shard,63,3,3,0,1\n");
        folder.writePackageTable(DATA_SMELTER,
                                 "id,itemTyp,itemQua,type,hunTiandan,jiuZhuandan\n"
                                 "1,6,1,1,4,0\n2,6,1,2,0,50\n3,3,2,2,0,3\n4,6,2,9,7,7\n");
        DataManager::getInstance()->resetAll();
    }
    ~RefineryTables() {
        RefineryModel::destroyInstance();
        ToolModel::destroyInstance();
        MainModel::destroyInstance();
    }
    static Json::Value item(int id, int templateId, int stack) {
        Json::Value out;
        out["id"] = id;
        out["templateId"] = templateId;
        out["stack"] = stack;
        return out;
    }
    static void hold(std::initializer_list<Json::Value> items) {
        Json::Value all(Json::arrayValue);
        for (const Json::Value& one : items) all.append(one);
        ToolModel::getInstance()->processToolJsonData(all);
    }

    const TableFolder& folder;
};
