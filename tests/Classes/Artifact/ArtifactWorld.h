#pragma once

#include "Artifact/ArtifactModel.h"
#include "ChapterModule/ChapterModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/peers/TableFolder.h"

#include <json/json.h>

// Three artifacts on rows 5, 9 and 20. The first wants level 20 and two heroes of three
// stars (its middle text is "-1") and holds hp 1000, atk 200, miss 0.1 and hit 0.2; the
// second wants five heroes besides the main one, barrier 101005 and three stars, and holds
// atk 50 only (its hp cell is empty); the third wants nothing and holds nothing. A refine
// costs 2 stones, 100 coin or 20 gold. The player: the main hero at level 30 and four
// heroes, two of them at three stars.
struct ArtifactTables {
    explicit ArtifactTables(const TableFolder& tables) : folder(tables) {
        folder.writePackageTable(DATA_ARTIFACT,
                                 "id,des,level,heroNum,heroStar,heroAD,barrier,star,hp,atk,pdd,mdd,hit,miss,criPrb,"
                                 "criRes,criCoe,coeRes,ctrPrb\n"
                                 "5,Reach 20|-1|Two of three stars,20,-1,2|3,-1,-1,-1,1000,200,0,0,0.2,0.1,0,0,0,0,0\n"
                                 "9,Five heroes|Barrier|Stars,-1,5,-1,-1,101005,3,,50,0,0,0,0,0,0,0,0,0\n"
                                 "20,-1,-1,-1,-1,-1,-1,0,0,0,0,0,0,0,0,0,0,0,0\n");
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10057,2\n10000,100\n10001,20\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10002,Gold refine\n10003,Ten gold refines\n10008,HP\n10009,Attack\n");
        DataManager::getInstance()->resetAll();
        Json::Value heroes(Json::arrayValue);
        heroes.append(hero(1, 1, 30, 1));
        for (int id = 2; id <= 5; ++id) heroes.append(hero(id, 0, 10, id <= 3 ? 3 : 1));
        HeroModel::getInstance()->initData(heroes);
    }
    ~ArtifactTables() {
        ArtifactModel::destroyInstance();
        ChapterModel::destroyInstance();
        ToolModel::destroyInstance();
        HeroModel::destroyInstance();
        MainModel::destroyInstance();
    }
    // Type 1 is the main hero.
    static Json::Value hero(int id, int type, int level, int stars) {
        Json::Value out;
        out["id"] = id;
        out["templateId"] = 2000 + id;
        out["type"] = type;
        out["level"] = level;
        out["stars"] = stars;
        return out;
    }

    const TableFolder& folder;
};
