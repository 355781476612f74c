// The tower and trial stores on outside data. The input is text in sections split by
// lines "%%": the texts of a 14014, 14017, 14018, 14019, 14020, 14031, 14037, 14038, 14039,
// 14050, 14051 and 14052 reply, fed in that order over three loaded tower floors and four
// trial floors, with the device-side rules asked after each and the sweep tick run.
// Whatever comes, the records keep their shapes and nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSections.h"
#include "FuzzTables.h"
#include "HeroModule/HeroModel.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "VipModule/VipModel.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

constexpr int kReplies[] = {
    TowerController::kTowerMainInfo, TowerController::kTowerSweep,   TowerController::kTowerSweepSettlement,
    TowerController::kTowerRanking,  TowerController::kResetTower,   TowerController::kTrailMainInfo,
    TowerController::kBuyBuff,       TowerController::kTrailRanking, TowerController::kTrailReward,
    TowerController::kTrailOp,       TowerController::kOpenTreasure, TowerController::kRefreshTreasure,
};

void writeTables() {
    fuzzTablesOnce({
        {DATA_BARRIER,
         "id,name,type,enterLv,des,rewardShow,bossShow,coin,exp\n200001,A,1,1,One,\"2001,2\",501,1,1\n"
         "200002,B,1,1,Two,-1,502,1,1\n200003,C,1,1,Three,\"2001,1|11002,3\",503,1,1\n"},
        {DATA_TRAIL, "id,type,star,score\n1,1,1|2|3,10|20|30\n2,2,-1,-1\n3,1,2|4|6,15|25|35\n4,1,1|2,5|6\n"},
        {DATA_TRAIL_TREASURE, "id,itemBox\n501,\"2001,1|11002,100|2001,2|6001,3|6001,3|7001,1\"\n502,\"6001\"\n"},
        {DATA_BUFF, "id,name,capTxt\n7,Fury,Attack up\n9055,Cure,Heals one\n"},
        {DATA_MONSTER, "id,qua\n41001,5\n"},
        {DATA_HERO_ADVANCED, "id,qua\n200101,3\n"},
        {DATA_TOOL_SYSTEM, "id,value\n10075,10|20|50\n"},
        {DATA_VIP, "id,tower\n0,1\n1,3\n"},
    });
}

// Every record a window receives keeps the shape the windows index into.
struct ShapeCheck : Observer {
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        if (notice->id == OBS_PARAM_TYPE_TRAIL_RANKING || notice->id == OBS_PARAM_TYPE_TOWER_RANKING) {
            const auto* ranking = static_cast<tagUI_TRAIL_RANKING_PARAM*>(notice->data);
            if (ranking->nOrderNum < 0 || ranking->nTopFloor < 0) __builtin_trap();
            for (const tagRankingData& row : ranking->vcRanking) {
                if (row.vcFormation.size() != 9 || row.nTopFloor < 0 || row.bTopThree != (row.nIndex < 3))
                    __builtin_trap();
            }
        }
        if (notice->id == OBS_PARAM_TYPE_TRAIL_OP) {
            const auto* ops = static_cast<std::vector<tagUI_TOWER_OP_PARAM>*>(notice->data);
            if (ops->size() != 3) __builtin_trap();
            for (const tagUI_TOWER_OP_PARAM& op : *ops) {
                if (op.vcFormation.size() != 9 || op.vcQuality.size() != 9) __builtin_trap();
            }
        }
        if (notice->id == OBS_PARAM_TYPE_TRAIL_OP_STATE) {
            const int level = *static_cast<int*>(notice->data);
            if (level < 1 || level > 3) __builtin_trap();
        }
    }
};

void askRules() {
    TowerModel* model = TowerModel::getInstance();
    TowerController* controller = TowerController::getInstance();
    int times = 0;
    model->getTowerResetCost();
    model->getNextValidVip(times);
    model->getClearCondition(model->getTowerCurFloor());
    model->getOpResId(TOWER_TYPE_TOWER, model->getTowerCurFloor());
    model->getFightType(TOWER_TYPE_TRAIL, model->getTrailCurFloor());
    const int opened = model->getTreasureOpendTimes();
    if (opened < 0 || opened > TowerModel::kTreasureChests) __builtin_trap();
    if (opened == TowerModel::kTreasureChests && model->getNextTreasureCost() != -1) __builtin_trap();
    model->isTreasureOpend();
    controller->handleOpenTreasure();
    controller->handleRefreshTreasure();
    controller->handleBuffContent();
    controller->handleCloseBuff();
    controller->handleTowerReward();
    controller->checkCurFloor(TOWER_TYPE_TRAIL);
    controller->checkUISweepSettlement(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer leaves its first call, with no input, out of the coverage it counts: the
    // tables, read once now, are read in the first call it counts.
    if (size == 0 || size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    writeTables();
    const std::vector<std::string> parts =
        fuzzSections(std::string(reinterpret_cast<const char*>(data), size), std::size(kReplies));
    ShapeCheck check;
    TowerModel::getInstance()->addObserver(&check);
    TowerController* controller = TowerController::getInstance();
    TowerController::parseTowerLocalInfo();
    for (size_t i = 0; i < std::size(kReplies); ++i) {
        controller->onRecvMessage(kReplies[i], parts[i].c_str());
        askRules();
        for (int frame = 0; frame < 3; ++frame) engine::Director::getInstance()->mainLoop(1.0f);
    }
    controller->checkUISweepSettlement(true);
    TowerModel::getInstance()->removeObserver(&check);
    // The stores the replies reach, as logout clears them; the tables stay read, as they do
    // through a session, since no input changes them.
    controller->clearSession();
    TowerModel::destroyInstance();
    VipModel::destroyInstance();
    HeroModel::destroyInstance();
    ToolModel::destroyInstance();
    MainModel::destroyInstance();
    LevelUpController::destroyInstance();
    TowerController::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
