/*
 * Walks one player through the campaign on a single connection: load the progress, sweep a
 * barrier, reset it, claim a star reward. Each step builds on the store state and the selection
 * left by the one before, so the steps can't be reordered freely. Replies arrive while the loop
 * runs, which is why a wait stands between a request and the checks on its result. The fixture
 * destroys the singletons at the end so that their state doesn't carry over into another test.
 */
#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "Classes/Communication/LinkFixture.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataManager.h"
#include "VipModule/VipModel.h"
#include "support/SampleWorld.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The host's world: the sample tables read with the development table key, and the dev
// peers' default game script answering the campaign's commands.
class CampaignSampleWorldTest : public linktest::LinkTest {
protected:
    CampaignSampleWorldTest() {
        support::useSampleWorld(folder.packageRoot());
        // The script keys its answers by command number as text, so the loop holds strings and
        // converts them only for the server.
        for (const char* command : {"14001", "14004", "14005", "14008"}) {
            server.answer(std::stoi(command),
                          reply::compact(reply::object(reply::object(support::devPeerScript(), "answers"), command)));
        }
    }
    ~CampaignSampleWorldTest() override {
        ChapterController::destroyInstance();
        ChapterModel::destroyInstance();
        BarrierModel::destroyInstance();
        MysteryShopModel::destroyInstance();
        VipModel::destroyInstance();
        ToolModel::destroyInstance();
        HeroModel::destroyInstance();
        MainModel::destroyInstance();
        DataManager::destroyInstance();
    }

    TableFolder folder;
};

TEST_F(CampaignSampleWorldTest, TheDefaultWorldHoldsAChapterToSweepBoxAndReset) {
    connect();
    // The hero list goes straight from the script into the store, with no request sent for it.
    HeroModel::getInstance()->initData(
        reply::array(reply::object(reply::object(support::devPeerScript(), "answers"), "10005"), "data"));
    MainModel::getInstance()->getMainParam()->power = 60;
    // The later gold checks start from this 50: a reset priced at 10 leaves 40.
    MainModel::getInstance()->getMainParam()->gold = 50;
    ChapterController* controller = ChapterController::getInstance();
    controller->handlePveData();
    ChapterModel* model = ChapterModel::getInstance();
    ASSERT_TRUE(runUntil([&] { return model->isInit(); }));
    EXPECT_TRUE(logs.contains("------Send Socket Message 14001:------"));
    tagFightRecordChapterStory story;
    model->getFightRecordData(story);
    EXPECT_EQ(story.nCurChapterId, 10001);
    EXPECT_EQ(story.nCurBarrierId, 101003);
    EXPECT_TRUE(model->isGetStarReward(10001, 1));
    EXPECT_EQ(model->getBarrierCount(10001), 3);

    // The sweep, reset and reward calls below take no chapter or barrier id; they act on what is
    // selected here.
    controller->onChapterSelected(10001);
    controller->onBarrierSelected(101001);
    std::string msg;
    int count = 0;
    // The check reports the missing tickets through its return value yet still fills count with 3.
    // The sweep is then started regardless, with 1 as its last argument.
    EXPECT_EQ(controller->handlePreStartSweep(3, msg, count), -2) << "no sweep tickets held";
    EXPECT_EQ(count, 3);
    ASSERT_TRUE(controller->handleStartSweep(3, msg, 1));
    ASSERT_TRUE(runUntil([&] { return recorder.has(ChapterController::kStartSweep); }));
    // The story is a copy taken at the time of the call, so it is fetched again after each reply.
    model->getFightRecordData(story);
    EXPECT_EQ(story.mapPrevBarrier.at(10001).at(101001).nDayCount, 30);

    // The expected result is the gold that would remain, 50 - 10 = 40, and not the price.
    EXPECT_EQ(controller->handlePreResetBarrier(), 50 - 10);
    controller->handleResetBarrier();
    ASSERT_TRUE(runUntil([&] { return recorder.has(ChapterController::kResetBarrier); }));
    model->getFightRecordData(story);
    EXPECT_EQ(story.mapPrevBarrier.at(10001).at(101001).nBuyCount, 1);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 40);

    // Reward 1 was already claimed in the loaded progress, so the claim uses 2.
    controller->handleStarReward(2);
    ASSERT_TRUE(runUntil([&] { return recorder.has(ChapterController::kStarReward); }));
    EXPECT_TRUE(model->isGetStarReward(10001, 2));
}

}  // namespace
