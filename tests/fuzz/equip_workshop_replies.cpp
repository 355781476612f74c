// The workshop replies on outside data. The input is text in sections split by lines
// "%%": the texts of a 12002, 12003, 12004, 12005, 12013, 12010, 16010, 16011, 16012 and
// 16013 reply, each handed to its controller twice over filled stores (a hero wearing a
// sword and a war-horse, ore and fragments, three artifacts with one current). Whatever
// comes, a reply the controller does not take leaves the coin and the refinery
// currencies as they were, the artifacts keep their number and order, and nothing
// escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Artifact/ArtifactController.h"
#include "Artifact/ArtifactModel.h"
#include "ChapterModule/ChapterModel.h"
#include "FuzzReply.h"
#include "FuzzSections.h"
#include "FuzzTables.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Refinery/RefineryController.h"
#include "Refinery/RefineryModel.h"
#include "SmithyModule/SmithyController.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace {

const int kCommands[] = {12002, 12003, 12004, 12005, 12013, 12010, 16010, 16011, 16012, 16013};

void fillStores() {
    Json::Value heroes;
    reply::parse(R"([{"id":1,"templateId":1001,"level":30,"type":1},)"
                 R"({"id":7,"templateId":2001,"level":20,"type":2,"weapon":100,"warhorse":103,"stars":3}])",
                 heroes);
    HeroModel::getInstance()->initData(heroes);
    Json::Value items;
    reply::parse(R"([{"id":100,"templateId":7001,"stack":1,"warePetId":7,"advLvl":10},)"
                 R"({"id":103,"templateId":7101,"stack":1,"warePetId":7,"advLvl":3},)"
                 R"({"id":200,"templateId":6001,"stack":40},{"id":201,"templateId":601,"stack":45}])",
                 items);
    ToolModel::getInstance()->processToolJsonData(items);
    MainParam* player = MainModel::getInstance()->getMainParam();
    player->coin = 1000;
    player->gold = 100;
    player->hunTiandan = 5;
    player->jiuZhuandan = 6;
    ArtifactModel::getInstance(true)->setCurArtifactID(1);
    ArtifactModel::getInstance()->setRefineType(10);
}

ICommListener* controllerOf(int command) {
    if (command == RefineryController::kRefine) return RefineryController::getInstance();
    if (command >= ArtifactController::kMainInfo) return ArtifactController::getInstance();
    return SmithyController::getInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer leaves its first call, with no input, out of the coverage it counts: the
    // tables, read once now, are read in the first call it counts.
    if (size == 0 || size > (1u << 16)) return 0;
    fuzzTablesOnce({
        {DATA_EQUIPMENT,
         "id,partTyp,maxLevel,quaCoe,aCoe,bCoe,iniHp,groHp\n7001,3,20,0.5,2,1,100,10\n"
         "7002,3,20,0.5,2,1,120,10\n7101,5,10,0,0,0,30,3\n"},
        {DATA_QUENCH, "id,icon,name,gold,fate,mat1Id,amount1,iniHp,groHp\n200130,901,I,50,1,6001,2,20,1\n"},
        {DATA_EQUIPMEN_ADVANCED,
         "id,level,costCoin,newItemId,factor,mat1Id,amount1,gold1\n"
         "7001,20,500,7002,0.75,6001,2,10\n"},
        {DATA_TOOL,
         "id,itemName,resId,itemTyp,locat,maxSta,itemQua\n7001,Sword,1,2,2,1,3\n7002,Blade,1,2,2,1,4\n"
         "7101,Horse,1,2,2,1,3\n6001,Ore,1,5,5,999,3\n601,Shard,1,3,3,20,2\n"},
        {DATA_TOOL_SYSTEM, "id,value\n10109,6001\n10057,2\n10000,100\n10001,20\n"},
        {DATA_SMELTER, "id,itemTyp,itemQua,type,hunTiandan,jiuZhuandan\n1,3,2,1,4,0\n"},
        {DATA_ARTIFACT,
         "id,des,level,heroNum,heroStar,heroAD,barrier,star,hp,atk,miss\n"
         "5,a|b,20,-1,1|3,-1,-1,-1,1000,200,0.1\n9,c,-1,5,-1,2|1,101005,3,,50,0\n"
         "20,-1,-1,-1,-1,-1,-1,0,0,0,0\n"},
    });
    const std::vector<std::string> parts =
        fuzzSections(std::string(reinterpret_cast<const char*>(data), size), std::size(kCommands));
    engine::LogCapture quiet;
    fillStores();
    const MainParam* player = MainModel::getInstance()->getMainParam();
    for (size_t i = 0; i < std::size(kCommands); ++i) {
        const bool accepted = fuzzAccepted(parts[i]);
        for (int pass = 0; pass < 2; ++pass) {
            const int coin = player->coin;
            const int first = player->hunTiandan;
            const int second = player->jiuZhuandan;
            controllerOf(kCommands[i])->onRecvMessage(kCommands[i], parts[i].c_str());
            if (!accepted && (player->coin != coin || player->hunTiandan != first || player->jiuZhuandan != second)) {
                __builtin_trap();
            }
            const ArtifactModel* artifacts = ArtifactModel::getInstance();
            if (artifacts->getAllArtifact().size() != 3) __builtin_trap();
            for (int order = 1; order <= 3; ++order) {
                if (artifacts->getArtifactByOrder(order) == nullptr) __builtin_trap();
            }
        }
    }
    // The stores the replies reach, as logout clears them; the tables stay read, as they do
    // through a session, since no input changes them.
    ArtifactController::destroyInstance();
    RefineryController::destroyInstance();
    SmithyController::destroyInstance();
    ArtifactModel::destroyInstance();
    RefineryModel::destroyInstance();
    SmithyModel::destroyInstance();
    ChapterModel::destroyInstance();
    HeroModel::destroyInstance();
    ToolModel::destroyInstance();
    MainModel::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
