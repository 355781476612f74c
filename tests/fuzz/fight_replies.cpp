// The fight protocol on outside data. The input is text in sections split by lines "%%":
// a fight-start reply, then the replies 14003, 14011, 14016, 14036, 14044, 17003 and 30027.
// Each is fed twice, first with no settlement awaited, then with a battle scene waiting for
// it. Whatever comes, a waiting scene gets at most one record or one failure message per
// settlement, the wait ends with the reply, every message leads somewhere when confirmed,
// and nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ArenaModule/PvpModel.h"
#include "BossModule/BossModel.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/IFightSettlement.h"
#include "FuzzSections.h"
#include "GiftMall/GiftPopModel.h"
#include "HeroModule/HeroModel.h"
#include "LoveModule/LoveModel.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/TowerModel.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

class WaitingScene : public IFightSettlement {
public:
    void onSettlementConfirmed(tagSettlementInfo) override { ++records; }
    void jumpScene() override { ++jumps; }

    int records = 0;
    int jumps = 0;
};

struct Settlement {
    int command;
    FIGHT_TYPE type;
};

constexpr Settlement kSettlements[] = {
    {FightController::kPveSettlement, FIGHT_TYPE_CHAPTER},
    {FightController::kPvpSettlement, FIGHT_TYPE_ARENA},
    {FightController::kTowerSettlement, FIGHT_TYPE_TOWER},
    {FightController::kTrailSettlement, FIGHT_TYPE_TRAIL},
    {FightController::kRobSettlement, FIGHT_TYPE_ROB},
    {FightController::kBossSettlement, FIGHT_TYPE_WORLD_BOSS},
    {FightController::kGroupBossSettlement, FIGHT_TYPE_GROUP_BOSS},
};

void frame() { engine::Director::getInstance()->mainLoop(0.02f); }

// Confirms every message on show, as a player would. A confirmed message leaves with the
// next frame; one its confirm opens shows at once, so the rounds need no frame between them.
void confirmAll() {
    for (int round = 0; round < 4; ++round) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene == nullptr) return;
        std::vector<CustomPop*> pops;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* pop = dynamic_cast<CustomPop*>(child); pop && pop->isVisible()) pops.push_back(pop);
        }
        if (pops.empty()) return;
        for (CustomPop* pop : pops)
            pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer leaves its first call, with no input, out of the coverage it counts: what
    // is made once (the scene, the link, the tables, the reply reader and writer) is made
    // in the first call it counts.
    if (size == 0 || size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene() == nullptr) {
        director->runWithScene(engine::Scene::create());
        frame();
    }
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 8);
    FightController* controller = FightController::getInstance();
    for (bool waiting : {false, true}) {
        controller->onRecvMessage(FightController::kPveFight, parts[0].c_str());
        confirmAll();
        for (size_t i = 0; i < 7; ++i) {
            const Settlement& settlement = kSettlements[i];
            WaitingScene scene;
            if (waiting) {
                if (settlement.type == FIGHT_TYPE_WORLD_BOSS || settlement.type == FIGHT_TYPE_GROUP_BOSS) {
                    controller->setBossFightSettlement(1, 2, 3, settlement.type, &scene);
                } else {
                    controller->handleSettlement(settlement.type, 1, 1, &scene);
                }
                if (controller->getPendingSettlement() != settlement.command) __builtin_trap();
            }
            controller->onRecvMessage(settlement.command, parts[i + 1].c_str());
            if (waiting && controller->getPendingSettlement() != 0) __builtin_trap();
            if (controller->getSceneFight() == &scene) __builtin_trap();
            confirmAll();
            if (scene.records + scene.jumps > 1) __builtin_trap();
        }
        frame();
    }
    // The stores the replies reach, as logout clears them; the tables, the guide and the
    // clock stay as they are through a session, since no reply changes them.
    BossModel::destroyInstance();
    FightModel::destroyInstance();
    GiftPopModel::destroyInstance();
    HeroModel::destroyInstance();
    LoveModel::destroyInstance();
    MainModel::destroyInstance();
    MysteryShopModel::destroyInstance();
    PvpModel::destroyInstance();
    RobModel::destroyInstance();
    ToolModel::destroyInstance();
    TowerModel::destroyInstance();
    FightController::destroyInstance();
    RobController::destroyInstance();
    frame();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
