// The campaign stores on outside data. The input is text in sections split by lines "%%":
// CSV rows of the Chapter, ChapterPos and Barrier tables (no header: the columns the
// readers use are put above them), then the texts of a 14001, 14004, 14005, 14006 and
// 14008 reply, fed in that order with the latest barrier open and selected, then of a
// 14007, 14060 and 14063 reply, with the first listed activity and its first stage chosen
// (activities 1 and 2 have show rows, others not). Tables are written with the real
// cipher; a table is read again only when the input changes it, the others stay read from
// input to input, and the stores the replies and the rules fill are made anew each time (the
// VIP store, which they only read, stays). Frames run only while a sweep's reveal is due.
// Whatever comes, the rules answer and nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ChapterModule/ActivityController.h"
#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "FuzzSections.h"
#include "FuzzTables.h"
#include "GiftMall/GiftPopModel.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "support/peers/TableFolder.h"

namespace {

constexpr const char* kChapterHeader =
    "id,name,starNum1,reward1,starNum2,reward2,starNum3,reward3,high_raid,maze,level,res,des,roll_reward,raids\n";
constexpr const char* kBarrierHeader =
    "id,name,type,level,enterLv,cost,monsterId,reward,exp,coin,time,resId,des,rewardShow,rewardFirst,bossShow,"
    "maxRound,startdate,enddate,openday,orderNum,titleId\n";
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

// What the activity screen asks of the store for every listed activity and its stages.
void askActivityRules() {
    ActivityModel* model = ActivityModel::getInstance();
    int times = 0;
    model->getCurMaxTimes();
    model->getNextValidVip(times);
    for (int activity : {1, 2, 3}) {
        std::vector<tagBarrierInfo*> stages;
        model->getActivityBarrierByActivityId(activity, stages);
        model->getCurVipLeftTimes(activity);
        model->getBuyActivityCost(activity);
        for (const tagBarrierInfo* stage : stages) {
            model->isActivityBarrierValid(activity, stage->id);
            model->isActivityBarrierPassed(activity, stage->id);
        }
    }
    std::vector<std::pair<int, std::string>> heroes;
    model->getActivityHeroList(heroes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer leaves its first call, with no input, out of the coverage it counts: the
    // tables that stay read are read in the first call it counts.
    if (size == 0 || size > (1u << 16)) return 0;
    static TableFolder folder;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 11);
    engine::LogCapture quiet;
    const bool chapters = fuzzTableIfChanged(folder, DATA_CHAPTER, kChapterHeader + parts[0] + "\n");
    const bool places = fuzzTableIfChanged(folder, DATA_CHAPTER_POS, "id,location\n" + parts[1] + "\n");
    const bool barriers = fuzzTableIfChanged(folder, DATA_BARRIER, kBarrierHeader + parts[2] + "\n");
    static const bool fixedTables = [] {
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10010,2\n10071,10|20|50\n10106,15\n10070,10|20|50\n");
        folder.writePackageTable(DATA_ACTIVITY_SHOW,
                                 "id,type,rewardShow,monsterShow,fightId,resId\n"
                                 "1,1,11001,2001|2002,201001|201002|201003,11\n"
                                 "2,2,-1,-1,202001,12\n");
        folder.writePackageTable(DATA_VIP,
                                 "id,exp,oldprice,price,name,des,box,barrier,sweep,activity\n"
                                 "0,0,0,0,VIP 0,,-1,1,0,1\n"
                                 "1,100,60,30,VIP 1,,\"10010,5\",1,0,2\n"
                                 "2,500,120,60,VIP 2,,\"10010,10|10106,1\",2,1,4\n");
        return true;
    }();
    (void)fixedTables;
    // A changed table is read again on its next use, as after a hot update; the others
    // stay read, and the stores that hold what was read from them go with every input.
    DataManager* tables = DataManager::getInstance();
    if (chapters) tables->getDTChapter()->reset();
    if (places) tables->getDTChapterPos()->reset();
    if (barriers) tables->getDTBarrier()->reset();

    ChapterController* controller = ChapterController::getInstance();
    controller->initLocalData();
    for (size_t i = 0; i < std::size(kReplies); ++i) {
        controller->onRecvMessage(kReplies[i], parts[i + 3].c_str());
        const tagFightRecordChapterStory& record = ChapterModel::getInstance()->fightRecord();
        const int chapter = record.nCurChapterId, barrier = record.nCurBarrierId;
        controller->onChapterSelected(chapter);
        controller->onBarrierSelected(barrier);
        askRules(barrier);
        // The reveal of a sweep runs its course, for four frames at most.
        engine::Director* director = engine::Director::getInstance();
        for (int frame = 0; frame < 4 && director->getScheduler()->isScheduled(ChapterController::kRevealKey, controller);
             ++frame) {
            director->mainLoop(2.0f);
        }
    }
    ActivityController* activities = ActivityController::getInstance();
    activities->onRecvMessage(ActivityController::kActivityState, parts[8].c_str());
    askActivityRules();
    ActivityModel::getInstance()->setCurActivityBarrierId(1, 201001);
    activities->onRecvMessage(ActivityController::kBuyTimes, parts[9].c_str());
    activities->onRecvMessage(ActivityController::kSweep, parts[10].c_str());
    askActivityRules();
    // What the replies and the rules fill, in the order of the full teardown.
    GuideManager::destroyInstance();
    LocalTimer::destroyInstance();
    BarrierModel::destroyInstance();
    ChapterModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    ToolModel::destroyInstance();
    ActivityModel::destroyInstance();
    GiftPopModel::destroyInstance();
    ChapterController::destroyInstance();
    ActivityController::destroyInstance();
    MysteryShopModel::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
