// The task replies and the "Double" object come from the server: any JSON text, read as
// the task list, a push and a claim, and as the double-bonus periods with the clock run
// past their boundaries, leaves the stores readable without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DoubleBonus/DoubleBonusModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "MainTask/MainTaskController.h"
#include "MainTask/MainTaskModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

// Tasks of both categories, one waiting for another, a VIP reward and a stamina gift.
const TableFolder& tables() {
    static TableFolder* folder = [] {
        auto* made = new TableFolder();
        made->writePackageTable(DATA_TASK,
                                "id,exId,avLevel,missTyp,refTyp,disPlay,amount1,amount2,avTime,item\n"
                                "1,-1,1,1,1,2,10,0,0,\"3001,2|3002,5\"\n2,1,1,1,1,1,5,0,0,\n"
                                "3,-1,1,2,24,1,1,0,0,\n4,-1,1,2,22,2,12,14,11,\n");
        made->writePackageTable(DATA_VIP, "id,taskitem\n1,\"4001,1\"\n");
        DataManager::destroyInstance();
        return made;
    }();
    return *folder;
}

void frame() { engine::Director::getInstance()->mainLoop(1.0f); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    tables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value root;
    if (!reply::parse(text, root)) return 0;

    LocalTimer::getInstance()->startTimer(reply::toInt(root, "now"));
    MainTaskController* tasks = MainTaskController::getInstance();
    for (int command :
         {MainTaskController::kTaskList, MainTaskController::kTaskPush, MainTaskController::kTaskReceive}) {
        tasks->onRecvMessage(command, text.c_str());
    }
    MainTaskModel* store = MainTaskModel::getInstance();
    store->hourTick(0);
    for (TASK_TYPE type : {TASK_TYPE_ALL, TASK_TYPE_ACHIEVEMENT, TASK_TYPE_DAILY}) {
        store->hasActivedTask(type);
        store->getTaskList(type);
    }

    DoubleBonusModel* bonus = DoubleBonusModel::getInstance();
    bonus->parseDoubleBonusData(reply::object(root, "Double"));
    frame();
    LocalTimer::getInstance()->startTimer(reply::toInt(root, "later"));
    frame();
    frame();
    for (int kind = DOUBLE_BONUS_NONE; kind <= DOUBLE_BONUS_BUY_POWER; ++kind) {
        bonus->isDoubleBonusValid(static_cast<DOUBLE_BONUS_TYPE>(kind));
    }

    MainTaskModel::destroyInstance();
    DoubleBonusModel::destoryInstance();
    LocalTimer::destroyInstance();
    HeroModel::destroyInstance();
    ToolModel::destroyInstance();
    MainModel::destroyInstance();
    frame();
    return 0;
}
