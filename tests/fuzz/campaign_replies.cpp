// The campaign stores on outside data. The input is text in sections split by lines "%%":
// CSV rows of the Chapter, ChapterPos and Barrier tables (no header: the columns the
// readers use are put above them), then the texts of a 14001, 14004, 14005, 14006 and
// 14008 reply, fed in that order with the latest barrier open and selected. Tables are
// written with the real cipher. Whatever comes, the rules answer and nothing escapes or
// leaks.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "DataCollection.h"
#include "FuzzSections.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

constexpr const char* kChapterHeader =
    "id,name,starNum1,reward1,starNum2,reward2,starNum3,reward3,high_raid,maze,level,res,des,roll_reward,raids\n";
constexpr const char* kBarrierHeader =
    "id,name,type,level,enterLv,cost,monsterId,reward,exp,coin,time,resId,des,rewardShow,rewardFirst,bossShow,"
    "maxRound\n";
constexpr int kReplies[] = {ChapterController::kFightRecord, ChapterController::kStarReward,
                            ChapterController::kStartSweep, ChapterController::kSweepSettlement,
                            ChapterController::kResetBarrier};

// What the screens ask of the stores for the open chapter and its selected barrier.
void askRules(int barrier) {
    ChapterModel* model = ChapterModel::getInstance();
    ChapterController* controller = ChapterController::getInstance();
    const int chapter = ChapterModel::constructChapterId(barrier);
    std::string msg;
    std::map<int, int> rewards;
    int next = -1, out = 0;
    model->isBarrierAllowed(chapter, barrier, 1, msg, true);
    model->getBarrierLeftTimes(barrier);
    model->getNextBarrier(barrier, next);
    model->isChapterLastBarrier(barrier);
    model->getBarrierLogicOrder(barrier);
    for (int box = 0; box <= 4; ++box) model->getStarRewardsByLv(chapter, box, rewards);
    model->updateChapterStoryBase();
    model->updateChapterStoryState();
    controller->handleChapterDetail();
    controller->onBarrierLevelSelected(BARRIER_LEVEL_NORMAL);
    controller->onBarrierLevelSelected(BARRIER_LEVEL_HARD);
    controller->getMaxSweepCount(10, msg);
    controller->handlePreStartSweep(10, msg, out);
    controller->handlePreResetBarrier();
    BarrierModel::getInstance()->getCurVipLeftTimes(barrier);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    static TableFolder folder;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 8);
    engine::LogCapture quiet;
    folder.writePackageTable(DATA_CHAPTER, kChapterHeader + parts[0] + "\n");
    folder.writePackageTable(DATA_CHAPTER_POS, "id,location\n" + parts[1] + "\n");
    folder.writePackageTable(DATA_BARRIER, kBarrierHeader + parts[2] + "\n");
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10010,2\n10071,10|20|50\n10106,15\n");
    DataManager::getInstance()->resetAll();

    ChapterController* controller = ChapterController::getInstance();
    controller->initLocalData();
    for (size_t i = 0; i < std::size(kReplies); ++i) {
        controller->onRecvMessage(kReplies[i], parts[i + 3].c_str());
        tagFightRecordChapterStory story;
        ChapterModel::getInstance()->getFightRecordData(story);
        controller->onChapterSelected(story.nCurChapterId);
        controller->onBarrierSelected(story.nCurBarrierId);
        askRules(story.nCurBarrierId);
        // The reveal of a sweep runs its course.
        for (int frame = 0; frame < 4; ++frame) engine::Director::getInstance()->mainLoop(2.0f);
    }
    DataCollection::clearData();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
