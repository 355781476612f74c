// The arena, plunder, leaderboard and maze replies come from the server: any text, read
// as each of their replies and pushes with and without a maze board, fills the stores
// without a crash, an escape or a leak; an accepted list has one record per element.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "ArenaModule/RankTopController.h"
#include "ArenaModule/RankTopModel.h"
#include "FuzzReply.h"
#include "FuzzTables.h"
#include "HeroModule/HeroModel.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainModel.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/IMazeView.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeLimitController.h"
#include "TowerModule/MazeModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

void writeTables() {
    fuzzTablesOnce({
        {DATA_ARENA_REWARD, "id,rewardType,top,bot,itemList\n1,1,1,3,\"5001,20|11002,300\"\n2,2,0,1,\"6001,5\"\n"},
        {DATA_TOOL_SYSTEM, "id,value\n10038,6\n10095,9001\n10099,35\n10104,9001\n"},
        {DATA_TOOL,
         "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transNeed,amount,isEff,itemInfo\n"
         "9001,Crown,901,2,2,1,5,9101,-1,1,\n9101,Crown piece,911,6,6,99,5,-1,-1,1,\n"},
        {DATA_MAZ_THING, "id,type,goldItem\n1,4,\"3001,2,50\"\n2,1,-1\n"},
    });
}

// A board that takes every call.
class QuietBoard : public IMazeView {
public:
    void onGetAllMazesResult(const int&) override {}
    void onRandomRoadResult(const int&) override {}
    void onOpenBoxResult(const int&) override {}
    void onOpenUnCompleteBoxResult(const int&) override {}
    void onOpenBoxEndResult() override {}
    void onRewardResult(_Maze_ReWard_Show) override {}
    void onRewardOpenCardResult(ChoosedItemReward) override {}
    void gotoFirst() override {}
    void onRequestFailed(int) override {}
};

const int kReplies[] = {PvpController::kPvpInfo,   PvpController::kRank,         PvpController::kPrize,
                        PvpController::kBuyCount,  RobController::kMainInfo,     RobController::kRest,
                        RobController::kCompose,   RobController::kRefreshEnemy, RobController::kRobRecord,
                        RobController::kRobTen,    RobController::kRobTenResult, RobController::kRobPush,
                        RankTopController::kRankTopList};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    writeTables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value root;
    const bool accepted = fuzzAccepted(text, root);
    {
        RankTopController leaderboard;
        for (int command : kReplies) {
            PvpController::getInstance()->onRecvMessage(command, text.c_str());
            RobController::getInstance()->onRecvMessage(command, text.c_str());
            leaderboard.onRecvMessage(command, text.c_str());
        }
    }
    if (accepted && root["data"].isArray() && PvpModel::getInstance()->getRank().size() != root["data"].size()) {
        __builtin_trap();
    }
    QuietBoard board;
    for (IMazeView* view : {static_cast<IMazeView*>(&board), static_cast<IMazeView*>(nullptr)}) {
        MazeController::getInstance()->onSetView(view);
        MazeModel::getInstance()->setEventId(view != nullptr ? 1 : 2);
        for (int command = MazeController::kGetAllMazes; command <= MazeController::kOpenBoxEnd; ++command) {
            MazeController::getInstance()->onRecvMessage(command, text.c_str());
        }
    }
    MazeLimitController::getInstance()->onRecvMessage(MazeLimitController::kLimitBuy, text.c_str());
    MazeController::destroyInstance();
    MazeLimitController::destroyInstance();
    MazeModel::destroyInstance();
    RobController::destroyInstance();
    RobModel::destroyInstance();
    PvpController::destroyInstance();
    PvpModel::destroyInstance();
    RankTopModel::destroyInstance();
    LevelUpController::destroyInstance();
    ToolModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    // The plunder's stopped countdowns leave the scheduler only with a frame, and what the
    // input made waits in the pool: either left would count it as a leak.
    engine::Director::getInstance()->reset();
    return 0;
}
