// The star systems' replies come from the server: any text, fed as the star-lighting
// info and operation replies (10012, 10013) and the star-camp info, purchase and inlay
// replies (10014, 10015, 10017), over a small set of tables. The info count follows the
// accepted info replies, the camp store answers every position it may be asked, and
// nothing faults, throws or leaks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzReply.h"
#include "FuzzTables.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "StarsCamp/StarsCampController.h"
#include "StarsCamp/StarsCampModel.h"
#include "StarsSuModule/StarAttributes.h"
#include "StarsSuModule/StarsSuController.h"
#include "StarsSuModule/StarsSuModel.h"
#include "StarsSuModule/StarsSuReplies.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace {

// What the screens read of the stores after a reply.
void readStores() {
    StarsSuModel* stars = StarsSuModel::getInstance();
    const StarTrack& track = stars->getTrack();
    const STARSTSU_INFO& info = *stars->getStarssSuInfo();
    for (int id : {info.starId, info.starId - 1, info.lastStarId}) {
        for (int i = 0; i < kStarAttributeCount; ++i)
            starattr::valueText(starattr::gain(track.star(id), track.star(id - 1), i));
    }
    StarsCampModel* camps = StarsCampModel::getInstance();
    const int count = static_cast<int>(camps->getAllStarCampInfo().size());
    if (camps->getYeShu() * 3 < count) __builtin_trap();
    for (int position : {camps->getCleckWZ(), -1, count}) {
        const One_StarsCamp_Attribute* camp = camps->getOndeStarCampInfoByWz(position);
        if (camp == nullptr || (count > 0 && camp->heroList.size() != 5u)) __builtin_trap();
    }
    camps->getOndeHeroInfoByWz(camps->getCleckHero());
    camps->getOndeHeroInfoByWz(9);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    fuzzTablesOnce({
        {DATA_STAR, "id,name,stars,rank,position,resType,needStar,starPoint,hp,atk,hit\n"
                    "1,A,1,1,1,1,100,20,10,0,0.05\n2,B,1,1,2,1,0,0,30,5,0.1\n3,C,2,1,0,1,30,0,30,5,0.1\n"},
        {DATA_LINEUP, "id,type,level,hero1,hero2,hero3,hero4,hero5,value1,value2,value3,value4\n"
                      "1,1,10,11,12,13,14,15,1,2,3,99999999999\n2,2,20,21,22,23,24,25,1,2,3,4\n"},
        {DATA_STAR_STONE, "id,name,icon,atk,hp,pdd,mdd,price,moneyType\n101,S,s,400,1e12,3,2,300,2\n"},
        {DATA_STONE_BUFF, "id,value,des\n11,0.25,a\n22,1e30,b\n"},
    });
    const std::string text(reinterpret_cast<const char*>(data), size);
    StarsSuController owner;
    StarsSuReplies* stars = StarsSuReplies::getInstance();
    StarsCampController* camps = StarsCampController::getInstance();
    for (int pass = 0; pass < 2; ++pass) {
        stars->onRecvMessage(StarsSuController::kGetStarsInfo, text.c_str());
        stars->onRecvMessage(StarsSuController::kAstrology, text.c_str());
        readStores();
        for (int command : {StarsCampController::kCampInfo, StarsCampController::kShopStone,
                            StarsCampController::kXiangQianStone}) {
            camps->onRecvMessage(command, text.c_str());
            readStores();
        }
    }
    Json::Value root;
    const int counted = StarsSuModel::getInstance()->getStatSuInfoCount();
    if (counted != (fuzzAccepted(text, root) ? 2 : 0)) __builtin_trap();
    StarsSuModel::destroyInstance();
    StarsCampModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    // The hero records wait in the pool; left there, every input would count as a leak.
    engine::PoolManager::getInstance()->drain();
    return 0;
}
