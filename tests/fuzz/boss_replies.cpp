// The world boss and best-activities stores on outside replies. The input is text in sections split by lines
// "%%"; each section is a command number on its first line and the reply text after it,
// handed to the screens' controllers and the state listener as the link hands every
// listener every reply. The section 0 is the settlement of a fight that ended the event:
// its "data" goes to parseEndLastFightToScene. After each, the tiers stay twelve in id
// order, the top three keep their places, the ranking and the best activities stay in
// order, the world boss screen (open from input to input) shows a panel for each listed
// boss only (and every touch on a panel is refused or fought without a fault), and
// nothing faults, reads a missing row or leaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Artifact/ArtifactModel.h"
#include "BossModule/BossActStateListener.h"
#include "BossModule/BossController.h"
#include "BossModule/BossModel.h"
#include "BossModule/Screens/BossLayer.h"
#include "FuzzReply.h"
#include "FuzzScreen.h"
#include "FuzzTables.h"
#include "FuzzSections.h"
#include "HeroFate/FateModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "MarvellousActive/MarvellousActiveController.h"
#include "MarvellousActive/MarvellousActiveModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "support/fixtures/BossLayouts.h"
#include "support/peers/TableFolder.h"

namespace {

void readBoss(const BossModel* boss) {
    if (boss->m_rewardIds.size() != 12) __builtin_trap();
    for (size_t i = 0; i < boss->m_rewardIds.size(); ++i) {
        if (boss->m_rewardIds[i].id != BossModel::kFirstRewardId + static_cast<int>(i)) __builtin_trap();
    }
    for (int i = 0; i < 3; ++i) {
        if (boss->m_top3[i].rank != 0 && boss->m_top3[i].rank != i + 1) __builtin_trap();
    }
    for (size_t i = 1; i < boss->m_top50.size(); ++i) {
        if (boss->m_top50[i - 1].orderNum > boss->m_top50[i].orderNum) __builtin_trap();
    }
}

// The table below sorts ids 1 to 4 as 4, 3, 1, 2; an id without a row goes last.
int actPlace(int id) {
    static const int kPlaces[] = {2, 3, 1, 0};
    return id >= 1 && id <= 4 ? kPlaces[id - 1] : 4;
}

// Written once: each target is a process of its own.
void writeWorld() {
    static TableFolder* folder = nullptr;
    if (folder != nullptr) return;
    folder = new TableFolder();
    folder->writePackageTable(DATA_BOSS_REWARD,
                              "id,damage,item\n16,1000,\"11001,5|x|,|3101\"\n17,2000,\n18,-1,-1\n"
                              "19,2147483647,\"1,2|3,4|5,6|7,8|9,10\"\n20,x,\n");
    folder->writePackageTable(DATA_COMMON_TEXT, "id,context\n10019,Inspire\n10020,Clear\n");
    folder->writePackageTable(DATA_BEST_ACT, "id,actSort\n1,3\n2,4\n3,2\n4,1\n");
    folder->writePackageTable(DATA_MONSTER, "id,name,hp,resID\n1,A,0,1\n2,B,-5,2\n3,C,2147483647,3\n");
    folder->writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10096,x\n10097,10|20\n");
    support::writeBossLayouts(folder->packageRoot());
}

// Only the bosses the last drawn main information listed have a shown panel.
void readScreen(const BossLayer* screen, size_t drawnBosses) {
    const std::vector<bossInfo>& panels = screen->getUi().bosses;
    if (panels.size() != static_cast<size_t>(BossLayer::kPanels)) __builtin_trap();
    for (size_t k = drawnBosses; k < panels.size(); ++k) {
        if (panels[k].panel->isVisible()) __builtin_trap();
    }
}

void readBestActivities(std::vector<MA_INFO>& list) {
    for (size_t i = 1; i < list.size(); ++i) {
        if (actPlace(list[i - 1].id) > actPlace(list[i].id)) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer's first call, with no input, counts no coverage: the screen is built in a
    // call that does.
    if (size == 0 || size > (1u << 16)) return 0;
    writeWorld();
    engine::LogCapture quiet;
    std::srand(1);
    {
        BossController commands;
        MarvellousActiveController activities;
        BossActStateListener* state = BossActStateListener::getInstance();
        BossModel* boss = BossModel::getInstance();
        boss->setRewardId();
        BossLayer* screen = keptScreen<BossLayer, BossModel>();
        size_t drawnBosses = BossLayer::kPanels;
        for (const std::string& part : fuzzSections(std::string(reinterpret_cast<const char*>(data), size))) {
            const size_t line = part.find('\n');
            const int command = std::atoi(part.substr(0, line).c_str());
            const std::string reply = line == std::string::npos ? "" : part.substr(line + 1);
            if (command == 0) {
                Json::Value root;
                if (fuzzAccepted(reply, root)) boss->parseEndLastFightToScene(reply::object(root, "data"));
            } else {
                commands.onRecvMessage(command, reply.c_str());
                state->onRecvMessage(command, reply.c_str());
                activities.onRecvMessage(command, reply.c_str());
            }
            readBoss(boss);
            if (command == BossController::kMainInfo && fuzzAccepted(reply) && boss->m_openFlag != 0)
                drawnBosses = boss->m_bossInfos.size();
            readScreen(screen, drawnBosses);
            readBestActivities(*MarvellousActiveModel::getInstance()->getMaInfo());
        }
        for (int button = BTN_REWARD; button < BTN_BOSS_FIRST + BossLayer::kPanels; ++button)
            screen->onBtnClicked(screen, engine::ui::Widget::TouchEventType::ENDED, button);
        // The screen drawn anew from an empty boss store, so every input starts from the
        // same one.
        BossModel::destroyInstance();
        ObserverParam emptied;
        emptied.id = BossController::kMainInfo;
        screen->updateSelf(&emptied);
        // Ranking rows stay until the next ranking reply: emptied too when drawn.
        const engine::ui::ScrollView* ranking = screen->getUi().rankList;
        if (ranking != nullptr && !ranking->getChildren().empty()) {
            emptied.id = BossController::kDamageRank;
            screen->updateSelf(&emptied);
        }
        // The kill tip's action holds its panel until it ends, and the countdowns would tick
        // into the next input: stopped as leaving the screen stops them, on the two nodes that
        // run them rather than the whole tree.
        if (engine::ui::Widget* tip = screen->getUi().dieTips) tip->stopAllActions();
        screen->unscheduleAllCallbacks();
    }
    // The rules pop-up and a fight's scene stay on the director and the sound records every
    // tap: either left would count the input as a leak and pay for a full leak scan.
    engine::Director::getInstance()->reset();
    engine::AudioEngine::destroyInstance();
    fuzzLogOutAfterFirstInput();
    BossActStateListener::destroyInstance();
    BossModel::destroyInstance();
    MarvellousActiveModel::destroyInstance();
    MainModel::destroyInstance();
    HeroModel::destroyInstance();
    ToolModel::destroyInstance();
    FateModel::destroyInstance();
    ArtifactModel::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    fuzzForgetParseErrors();
    return 0;
}
