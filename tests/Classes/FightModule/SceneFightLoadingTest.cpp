/*
 * Opens the loading scene in front of a fight and checks three things it does: it takes background
 * and win condition from the tables, queues the pictures the fighters need once the fight data is
 * there, and gives up when that data never comes. The fixture writes the tables and picture files
 * first, then open() makes the scene the running one. Fight model and resource loader are shared
 * singletons, so they are destroyed between cases that must not see each other's values.
 */
#include "BattleFixture.h"

#include "FightModule/Screens/SceneFightLoading.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "support/FreshEngine.h"
#include "support/Popups.h"
#include "support/fixtures/FileWriter.h"

namespace {

// Barrier 101001 changes to background 6 in round 2; 101002 keeps its background; tool-system
// rows give the other types' backgrounds. Pictures: fighter 7 has two pages, effect 30 one.
class SceneFightLoadingTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        support::freshEngine();
        ResourceLoader::destroyInstance();
        tables.skill(1, {{"actionId", "2"}});
        tables.effect(2, {{"preResId", "30"}, {"actResId", "-1"}});
        writeTables();
        folder.writePackageTable(DATA_BARRIER,
                                 "id,bgId,winCon,amount,condition,sceneRound,newBgId\n"
                                 "101001,5,2,3,0,2,6\n101002,5,1,-1,0,0,0\n");
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10053,11\n10098,12\n");
        // Has to follow the table writes, so that lookups read the new files and not rows loaded
        // earlier.
        DataManager::getInstance()->resetAll();
        for (const char* path :
             {"Image/Icon/integrityCard/7.png", "Image/HeroAction/7/7.png", "Image/HeroAction/7/72.png",
              "Image/HeroEffect/30/30.png", "Image/UInewfight/UInewfight0.png"}) {
            picture(path);
        }
        for (int bg : {5, 6}) {
            for (const char* image : {"b1.png", "b2.png", "f1.png", "f2.png", "f3.png"}) {
                picture("Image/Fight/FightBg" + std::to_string(bg) + "/" + image);
            }
        }
    }
    void TearDown() override {
        support::freshEngine();
        ResourceLoader::destroyInstance();
        BattleTest::TearDown();
    }
    // The content is three letters and no real image: these tests count queued files and need them
    // to exist, not to decode.
    void picture(const std::string& path) { EXPECT_TRUE(support::writeFile(folder.packageRoot() + path, "png")); }
    SceneFightLoading* open(FIGHT_TYPE type, int id) {
        SceneFightLoading* scene = SceneFightLoading::create(type, id);
        engine::Director::getInstance()->replaceScene(scene);
        // A replaced scene takes over in the next loop, so without this frame the new scene would
        // not have been entered yet.
        engine::Director::getInstance()->mainLoop(0.02f);
        return scene;
    }
};

}  // namespace

TEST_F(SceneFightLoadingTest, TablesGiveBackgroundAndWinCondition) {
    open(FIGHT_TYPE_CHAPTER, 101001);
    EXPECT_EQ(model()->getBgResId(), 5);
    EXPECT_EQ(model()->getWinCond(), 2);
    EXPECT_EQ(model()->getWinCondCount(), 3);
    // The row reads 101001,5,2,3,0,2,6, so the last three cells give condition 0, round 2 and new
    // background 6.
    EXPECT_EQ(model()->getChangeBgCond(), 0);
    EXPECT_EQ(model()->getChangeBgRound(), 2);
    EXPECT_EQ(model()->getChangeBgResId(), 6);

    // A fresh model, so that the values of barrier 101001 cannot pass for those of the world boss.
    FightModel::destroyInstance();
    open(FIGHT_TYPE_WORLD_BOSS, -1);
    EXPECT_EQ(model()->getBgResId(), 12);
    EXPECT_EQ(model()->getWinCond(), 1) << "no win condition for the world boss";
    EXPECT_EQ(model()->getChangeBgResId(), -1);

    FightModel::destroyInstance();
    open(FIGHT_TYPE_ACTIVITY, 999999);
    EXPECT_EQ(model()->getBgResId(), -1) << "a missing row sets nothing";
}

TEST_F(SceneFightLoadingTest, EachPictureSeriesQueuedOnce) {
    struct Case {
        int barrier;
        size_t queued;
    };
    // Card, pages 7 and 72 (73 probed), effect 30 (-1 probes nothing), one UI page, then
    // five images per background.
    const Case cases[] = {{101002, 10}, {101001, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barrier);
        FightModel::destroyInstance();
        ResourceLoader::destroyInstance();
        SceneFightLoading* scene = open(FIGHT_TYPE_CHAPTER, c.barrier);
        hero(0, cells({{"resID", 7}, {"atkID", 1}}));
        // The same resID as the first hero, so its pictures must not be counted twice. The
        // monster's resID 8 has no files and adds nothing, which leaves 5 pictures plus 5 or 10
        // background images.
        hero(1, cells({{"resID", 7}, {"atkID", 1}}));
        monster(0, cells({{"resID", 8}}));
        model()->notifyObservers(nullptr);
        model()->notifyObservers(nullptr);
        EXPECT_TRUE(scene->isLoading());
        EXPECT_EQ(ResourceLoader::getInstance()->queuedCount(), c.queued) << "a second notice queues nothing";
    }
}

TEST_F(SceneFightLoadingTest, ReplyThatNeverComesLeadsToTheMainCity) {
    open(FIGHT_TYPE_CHAPTER, 101001);
    engine::Director* director = engine::Director::getInstance();
    // With the 0.02 s from open() this makes 44.02 s, still below the limit of 45 s; the next
    // second crosses it.
    for (int i = 0; i < 44; ++i) director->mainLoop(1.0f);
    EXPECT_NE(dynamic_cast<SceneFightLoading*>(director->getRunningScene()), nullptr);
    director->mainLoop(1.0f);
    EXPECT_TRUE(log.contains("SceneFightLoading: no fight data after 45 s"));
    // The way back waits for the message's confirm.
    ASSERT_EQ(support::popups().size(), 1u);
    CustomPop* pop = support::popups()[0];
    pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    // The confirm asks for the main city, and one more loop makes it the running scene.
    director->mainLoop(0.02f);
    EXPECT_NE(dynamic_cast<MainCityLoadingScene*>(director->getRunningScene()), nullptr);
}
