// The training store on outside data. The input is text in sections split by lines "%%":
// CSV rows of BaseDrill and of ChildDrill (no header: the columns the store reads are put
// above them), then the texts of a 10040, 10041 and 10042 reply. The replies are fed in that
// order twice: first with no drill in flight, then with the first hero's first base drill
// and then its slot-2 child in flight. Tables are written with the real cipher, and read
// again (with every store made anew) only when the input changes them. Whatever
// comes, every hero keeps five drills in ascending order, full points leave no regeneration
// time (a refill keeps the server's time as it came, until the next state or drill), and
// nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DataCollection.h"
#include "FuzzSections.h"
#include "FuzzTables.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Train/TrainController.h"
#include "Train/TrainModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

constexpr const char* kAttriHeader =
    "hp,hpPrb,atk,atkPrb,pdd,pddPrb,mdd,mddPrb,hit,miss,damage,damagePrb,avd,avdPrb,cri,criPrb,com,speed\n";
constexpr const char* kBaseHeader = "id,name,tips,lockStar,type,lvMax,coeA,coeB,coin,res,resTyp,itemA,itemB,";
constexpr const char* kChildHeader =
    "id,name,level,heroId,tips,pos,basisId,lockLv,drillLv,lvMax,coin,res,type,itemA,itemB,";
constexpr const char* kHeroes =
    R"([{"id":77,"templateId":1001,"type":1,"level":10,"stars":3},{"id":78,"templateId":30000,"level":5}])";

// The command of the reply that last changed the store.
struct LastChange : Observer {
    void updateSelf(void* param) override { command = static_cast<ObserverParam*>(param)->id; }
    int command = 0;
};

// What the screen reads of the store after any reply.
void checkStore(TrainModel* store, int changedBy) {
    if (changedBy != TrainController::kBuyDrillPoint && store->getDrillPoint() >= TrainModel::kDrillPointMax &&
        store->getDrillResTime() != 0) {
        __builtin_trap();
    }
    for (const heroDrillData& hero : store->getHeroDrillList()) {
        if (hero.drillList.size() != 5) __builtin_trap();
        for (size_t i = 1; i < hero.drillList.size(); ++i) {
            if (hero.drillList[i - 1].id > hero.drillList[i].id) __builtin_trap();
        }
        for (const drillInfo& drill : hero.drillList) {
            store->getSingleBaseParamById(hero.heroId, drill.id);
            store->getSingleBaseParamByChildId(hero.heroId, drill.childId1);
            store->getSingleBaseParamByChildId(hero.heroId, drill.childId2);
            if (const train_baseParam* base = store->getSingleBaseById(drill.id)) {
                TrainModel::baseDrillCoin(*base, drill.lv);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    static TableFolder folder;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 5);
    engine::LogCapture quiet;
    const bool baseChanged =
        fuzzTableIfChanged(folder, DATA_BASE_DRILL, kBaseHeader + std::string(kAttriHeader) + parts[0] + "\n");
    const bool childChanged =
        fuzzTableIfChanged(folder, DATA_CHILD_DRILL, kChildHeader + std::string(kAttriHeader) + parts[1] + "\n");
    // New tables are a new session: everything goes, the tables are read again.
    if (baseChanged || childChanged) DataCollection::clearData();
    Json::Value heroes;
    reply::parse(std::string(kHeroes), heroes);
    HeroModel::getInstance()->initData(heroes);

    TrainModel* store = TrainModel::getInstance();
    LastChange last;
    store->addObserver(&last);
    {
        TrainController controller;
        for (int pass = 0; pass < 2; ++pass) {
            for (int command = TrainController::kGetMain; command <= TrainController::kBuyDrillPoint; ++command) {
                if (pass == 1 && command == TrainController::kDrill && !store->getHeroDrillList().empty()) {
                    const heroDrillData& hero = store->getHeroDrillList().front();
                    store->setCurDrillId(hero.heroId, hero.drillList.front().id);
                    controller.onRecvMessage(command, parts[3].c_str());
                    checkStore(store, last.command);
                    if (store->getHeroDrillList().empty()) continue;
                    const heroDrillData& again = store->getHeroDrillList().front();
                    store->setCurDrillId(again.heroId, again.drillList.front().childId2);
                }
                controller.onRecvMessage(command,
                                         parts[static_cast<size_t>(command - TrainController::kGetMain + 2)].c_str());
                checkStore(store, last.command);
            }
        }
    }
    store->removeObserver(&last);
    TrainModel::destroyInstance();
    HeroModel::destroyInstance();
    ToolModel::destroyInstance();
    MainModel::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
