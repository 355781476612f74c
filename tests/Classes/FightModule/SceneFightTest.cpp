/*
 * Plays fights through SceneFight, its views and its state machine, with a loopback server as the
 * other end, and checks the outcome, the settlement and the screen that follows. The fixture
 * writes tables and layouts and fixes the random draws at 0, so a fight runs the same way each
 * time. A test sets the line-ups, then opens the scene or builds the fighter layer, and moves time
 * on with frames or the skip. Results are read from the log, the settlement layer, the running
 * scene and the bodies the server received.
 */
#include "ArenaModule/PvpModel.h"
#include "ArenaModule/Screens/PvpScene.h"
#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/Screens/SceneChapter.h"
#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "Classes/Communication/LinkFixture.h"
#include "Classes/FightModule/ViewFightParts.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/FightStateMachine.h"
#include "FightModule/Fighter.h"
#include "FightModule/Screens/LayerFightInfo.h"
#include "FightModule/Screens/LayerFighter.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/Screens/Settlement/LayerSettlement.h"
#include "FightModule/SkillResultParam.h"
#include "FightModule/Screens/UIFighter.h"
#include "FightModule/Screens/UIFighterHp.h"
#include "FightModule/tagSKILL_EFFECT.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossScene.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/Screens/LayerMaze.h"
#include "TowerModule/Screens/SceneMaze.h"
#include "TowerModule/Screens/SceneTower.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/SpineAnimation.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/FightHudLayouts.h"
#include "support/peers/FightTables.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

namespace {

// Builds the JSON object of a fighter from name and value pairs; if a name comes twice, the later
// value wins.
Json::Value cells(std::initializer_list<std::pair<const char*, Json::Value>> pairs) {
    Json::Value object(Json::objectValue);
    for (const auto& pair : pairs) object[pair.first] = pair.second;
    return object;
}

// A battle over the loopback server: tables written with the real cipher, the head-up
// display's layouts, every draw 0 and one-hit normal skills.
class SceneFightTest : public linktest::LinkTest {
protected:
    SceneFightTest() {
        FightModel::destroyInstance();
        FightController::getInstance();
        // With a constant source the course of a fight depends on the line-ups and tables alone.
        // The destructor puts an empty source back, so tests outside this fixture are not left
        // with these zeros.
        FightRandom::setSource([] { return 0L; });
        tables.skill(1);
        tables.writeTo(folder);
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10144,5\n");
        folder.writePackageTable(DATA_BARRIER,
                                 "id,bgId,winCon,amount,condition,sceneRound,newBgId,cost\n"
                                 "101001,1,1,-1,0,0,0,6\n");
        // Drops tables loaded before, so the files just written are the ones read.
        DataManager::getInstance()->resetAll();
        writeHudLayouts();
    }
    ~SceneFightTest() override {
        FightRandom::setSource({});
        FightModel::destroyInstance();
        FightController::destroyInstance();
    }

    // A function of its own because the ASSERT macros return from where they stand, which gtest
    // does not allow in a constructor.
    void writeHudLayouts() {
        ASSERT_TRUE(support::writeFightHudLayouts(folder.packageRoot()));
        ASSERT_TRUE(support::writeFightHudArmatures(folder.packageRoot()));
    }

    static Fighter* fighter(FightSide side, int pos, const Json::Value& cells) { return addFighter(side, pos, cells); }
    // Two strong heroes against a weak enemy: the own side wins with 3 stars.
    void winningLineUps() {
        fighter(kMySide, 0, cells({{"atkID", 1}, {"atk", 5000}}));
        fighter(kMySide, 4, cells({{"atkID", 1}, {"atk", 5000}}));
        // The enemy has no atkID and so never strikes back, which leaves the own side at full life
        // to the end.
        fighter(kEnemySide, 0, cells({{"atkID", 1}, {"hp", 100}, {"curHp", 100}}));
    }
    // Fighters without a skill never attack: the round limit decides, a loss.
    void idleLineUps() {
        fighter(kMySide, 0, Json::Value(Json::objectValue));
        fighter(kEnemySide, 0, Json::Value(Json::objectValue));
    }
    // Frames of 20 ms until the machine reports the end, for a minute of fight at most.
    bool playToTheEnd() {
        // The log line is the sign that the fight is over. A line left by an earlier fight would
        // end the loop at once, so a test that plays several fights has to clear the log in
        // between.
        for (int frames = 0; frames < 3000 && !logs.contains("SceneFight::onFightEnd() begin"); ++frames) frame(0.02f);
        return logs.contains("SceneFight::onFightEnd() begin");
    }
    SceneFight* open(FIGHT_TYPE type, int id) {
        // The line-ups have to be in the model by now. The scene becomes the running one in the
        // frame below, which is why callers can use its layers as soon as they have it.
        SceneFight* scene = support::present(SceneFight::create(type, id), "SceneFight");
        engine::Director::getInstance()->replaceScene(scene);
        frame(0.02f);
        return scene;
    }
    static float timeScale() { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }

    TableFolder folder;
    FightTables tables;
};

}  // namespace

TEST_F(SceneFightTest, LostChapterBarrierSettlesAtOnceWithoutARequest) {
    // With a working connection, the empty list of requests at the end shows that none was sent,
    // not that none could be.
    connect();
    idleLineUps();
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    // One fighter a side makes the entrance 1.0 s long (0.7 s and 0.15 s for each fighter), so 1.2
    // s reach past it, and with the skip set the rounds are resolved in what remains.
    advance(1.2f);
    ASSERT_TRUE(logs.contains("SceneFight::onFightEnd() begin"));
    EXPECT_FALSE(scene->getWin());
    advance(2.0f);
    ASSERT_NE(scene->getLayerSettlement(), nullptr) << "the settlement opens without waiting";
    EXPECT_FALSE(scene->getLayerSettlement()->getInfo().isWin);
    EXPECT_EQ(scene->getLayerSettlement()->getInfo().barrierId, 101001);
    EXPECT_EQ(scene->getLayerSettlement()->getLocalZOrder(), SceneFight::kSettlementZOrder);
    EXPECT_TRUE(support::bodiesOf(server, FightController::kPveSettlement).empty());
}

TEST_F(SceneFightTest, ScoredActivitiesShowAWinWithStarsByCompletion) {
    struct Case {
        int activityType;
        float percent;
        bool win;
        int stars;
    };
    // Activities of types 2 and 3 show a win whatever the fight; type 1 shows the fight.
    const Case cases[] = {{2, 49.9f, true, 1}, {3, 98.0f, true, 2}, {2, 99.0f, true, 3}, {1, 99.0f, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        idleLineUps();
        ActivityModel::getInstance()->setCurActivityType(static_cast<ACTIVITY_TYPE>(c.activityType));
        SceneFight* scene = open(FIGHT_TYPE_ACTIVITY, 201001);
        tagSettlementInfo info;
        info.completionPercent = c.percent;
        // Handed in directly, so no fight has to be played out and no reply awaited for each
        // percentage.
        scene->onSettlementConfirmed(info);
        ASSERT_NE(scene->getLayerSettlement(), nullptr);
        EXPECT_EQ(scene->getLayerSettlement()->getInfo().isWin, c.win);
        EXPECT_EQ(scene->getLayerSettlement()->getInfo().starCount, c.stars);
        EXPECT_EQ(scene->getLayerSettlement()->getInfo().fightType, FIGHT_TYPE_ACTIVITY);
        // An empty scene takes the fight's place, so that the next case opens its own fight with
        // nothing of this one running.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
    }
}

TEST_F(SceneFightTest, SecondSettlementIsLoggedAndShowsNoSecondLayer) {
    idleLineUps();
    SceneFight* scene = open(FIGHT_TYPE_TOWER, 200001);
    scene->onSettlementConfirmed(tagSettlementInfo());
    ASSERT_NE(scene->getLayerSettlement(), nullptr);
    // Marked: a second layer may take a freed one's address.
    scene->getLayerSettlement()->setTag(777);
    scene->onSettlementConfirmed(tagSettlementInfo());
    ASSERT_NE(scene->getLayerSettlement(), nullptr);
    EXPECT_EQ(scene->getLayerSettlement()->getTag(), 777);
    EXPECT_TRUE(logs.contains("SceneFight: a second settlement for fight 200001 ignored"));
}

TEST_F(SceneFightTest, GuildBossEndsAfterFiveRoundsAndShowsThreeStars) {
    connect();
    // The answer has to be ready before the fight ends, since the settlement request goes out by
    // itself then.
    server.answer(FightController::kGroupBossSettlement, R"({"result":1,"data":{"getCoin":5}})");
    GroupBossModel::getInstance()->getBossInfo()->bossIdx = 3;
    GroupBossModel::getInstance()->getBossInfo()->restLife = 2;
    idleLineUps();
    SceneFight* scene = open(FIGHT_TYPE_GROUP_BOSS, 300001);
    scene->setSkip(true);
    advance(1.2f);
    ASSERT_TRUE(logs.contains("SceneFight::onFightEnd() begin"));
    // Neither side can attack, so nobody falls and the limit on rounds is what ends this fight.
    EXPECT_EQ(scene->getFSM()->getRoundCount(), SceneFight::kGroupBossRounds);
    advance(2.0f);
    // This settlement opens after the server's reply has made its way over the loopback link,
    // unlike the lost chapter barrier, so the test waits for it instead of counting on fixed time.
    ASSERT_TRUE(runUntil([&] { return scene->getLayerSettlement() != nullptr; }));
    const std::vector<Json::Value> sent = support::bodiesOf(server, FightController::kGroupBossSettlement);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["bossId"].asInt(), 3) << "the boss index goes back";
    // The reply has coins but no number of remaining tries, so the 2 set above must survive it.
    EXPECT_EQ(GroupBossModel::getInstance()->getRestLife(), 2);
    // The idle line-ups do not beat the boss, yet the settlement shows a win with all three stars.
    EXPECT_TRUE(scene->getLayerSettlement()->getInfo().isWin);
    EXPECT_EQ(scene->getLayerSettlement()->getInfo().starCount, 3);
}

TEST_F(SceneFightTest, SkipButtonWaitsForTheDelayFromTheSecondStage) {
    struct Case {
        FIGHT_TYPE type;
        int barrier;
        bool waits;  // the skip waits for the delay
    };
    // The two ids lie on either side of the border: 102000 is the last one without a wait and
    // 102001 the first with it, for chapters and activities alike.
    const Case cases[] = {{FIGHT_TYPE_CHAPTER, 102000, false},
                          {FIGHT_TYPE_CHAPTER, 102001, true},
                          {FIGHT_TYPE_ACTIVITY, 102000, false},
                          {FIGHT_TYPE_ACTIVITY, 102001, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barrier);
        idleLineUps();
        SceneFight* scene = open(c.type, c.barrier);
        // The display counts the delay on the clock only when the skip waits for it.
        EXPECT_EQ(LocalTimer::getInstance()->isLocalTimerListenerExist(scene->getLayerFightInfo()), c.waits);
        // The button is hidden at the opening in all four cases, so its visibility alone would not
        // tell them apart; the listener does.
        EXPECT_FALSE(scene->getLayerFightInfo()->getUi().btnSkip->isVisible());
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
    }
}

TEST_F(SceneFightTest, SkipMidFightResolvesTheRestWithoutPauses) {
    winningLineUps();
    SceneFight* scene = open(FIGHT_TYPE_TOWER, 200001);
    engine::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    // The entrance (1.15 s), then the first round's pause of 1.0 s, at twice the speed.
    advance(0.8f);
    // The 0.8 s count as 1.6 s of fight: past the entrance at 1.15 s and short of 2.15 s, where
    // the first round's pause ends. The skip therefore lands in the middle of round 1.
    ASSERT_EQ(scene->getFSM()->getRoundCount(), 1);
    ASSERT_FALSE(logs.contains("SceneFight::onFightEnd() begin"));
    scene->setSkip(true);
    advance(0.6f);
    ASSERT_TRUE(logs.contains("SceneFight::onFightEnd() begin"));
    EXPECT_TRUE(scene->getWin());
    // The end of the fight takes the double speed back, so the screens that follow run at the
    // normal pace.
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(scene->getLayerFighter()->getFighterByIndex(kEnemySide, 0), nullptr) << "the dead are hidden";
    EXPECT_EQ(scene->getLayerFighter()->getFighterByIndex(kMySide, 0)->getHpBar()->getPercent(), 100.0f);
}

TEST_F(SceneFightTest, TutorialFightRunsFasterWithoutButtonsAndLeavesForTheMainCity) {
    idleLineUps();
    SceneFight* scene = open(FIGHT_TYPE_GUIDE, 101001);
    EXPECT_FLOAT_EQ(timeScale(), SceneFight::kGuideTimeScale);
    const tagUI_FIGHT_INFO& ui = scene->getLayerFightInfo()->getUi();
    EXPECT_FALSE(ui.btnSpeed1->isVisible());
    EXPECT_FALSE(ui.btnSkip->isVisible());
    EXPECT_FALSE(ui.btnEscape->isVisible());
    EXPECT_TRUE(ui.btnAuto->isVisible()) << "no automatic fight";
    // The skip button is hidden in this kind of fight, so the test sets the flag itself to shorten
    // it.
    scene->setSkip(true);
    // Covers entrance, fight and departure in one go: no settlement has to be confirmed before the
    // main city loads.
    advance(3.0f);
    EXPECT_NE(dynamic_cast<MainCityLoadingScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_TRUE(support::bodiesOf(server, FightController::kPveSettlement).empty());
}

TEST_F(SceneFightTest, MazeFightWithoutAnEventDoesNothingAtItsEnd) {
    connect();
    // An event id of 0 means that no board event is under way, which is the condition this test is
    // about.
    MazeModel::getInstance()->setCurEventId(0);
    engine::Director* director = engine::Director::getInstance();
    idleLineUps();
    SceneFight* scene = open(FIGHT_TYPE_MAZE, 1);
    // Taken before the end, since a pushed or popped scene would show in the depth even if the
    // running scene looked right.
    const size_t depth = director->getSceneStack().size();
    scene->setSkip(true);
    advance(3.5f);
    EXPECT_TRUE(logs.contains("SceneFight::doFightEnd() maze 1"));
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(director->getSceneStack().size(), depth);
    EXPECT_EQ(scene->getLayerSettlement(), nullptr);
    EXPECT_TRUE(support::bodiesOf(server, MazeController::kEventThingInfo).empty());
}

TEST_F(SceneFightTest, LeavingGoesToTheScreenOfTheFightType) {
    engine::Director* director = engine::Director::getInstance();
    // Leaves a lost fight of the type and gives the screen the player sees next.
    const auto leave = [&](FIGHT_TYPE type, int id, bool pushed) -> engine::Scene* {
        idleLineUps();
        SceneFight* scene = support::present(SceneFight::create(type, id), "SceneFight");
        if (pushed) {
            director->pushScene(scene);
        } else {
            director->replaceScene(scene);
        }
        frame(0.02f);
        // Called without playing the fight, as the destination does not depend on having reached
        // the end. The frame after it carries out the change of scene.
        scene->jumpScene();
        frame();
        return director->getRunningScene();
    };

    // A value other than the expected one is set first, so the check for the fight's jump type
    // proves that leaving has changed it.
    ChapterModel::getInstance()->setJumpType(CHAPTER_JUMP_TYPE_ITEM_SOURCE);
    auto* chapter = dynamic_cast<SceneChapterLoading*>(leave(FIGHT_TYPE_CHAPTER, 101001, false));
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->getBarrier(), 101001);
    EXPECT_EQ(chapter->getChapter(), ChapterModel::constructChapterId(101001));
    EXPECT_EQ(ChapterModel::getInstance()->getJumpType(), CHAPTER_JUMP_TYPE_FIGHT);

    // Set to a win beforehand for the same reason: the lost fight has to overwrite it with false.
    PvpModel::getInstance()->setWin(true);
    EXPECT_NE(dynamic_cast<PvpScene*>(leave(FIGHT_TYPE_ARENA, -1, false)), nullptr);
    EXPECT_FALSE(PvpModel::getInstance()->getWin()) << "the arena hears the result";

    // Here an event is under way, so the maze comes back and the id is cleared.
    MazeModel::getInstance()->setCurEventId(4);
    EXPECT_NE(dynamic_cast<SceneMaze*>(leave(FIGHT_TYPE_MAZE, 1, false)), nullptr);
    EXPECT_EQ(MazeModel::getInstance()->getCurEventId(), 0) << "the board event is over";

    // The tower and the trial are rebuilt the way the last tower scene was opened.
    SceneTower::create(SceneTower::kHub, true);
    for (const auto& [type, tab] : {std::pair<FIGHT_TYPE, int>{FIGHT_TYPE_TOWER, SceneTower::kTower},
                                    std::pair<FIGHT_TYPE, int>{FIGHT_TYPE_TRAIL, SceneTower::kTrial}}) {
        auto* tower = dynamic_cast<SceneTower*>(leave(type, 200001, false));
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(tower->getTab(), tab);
        EXPECT_TRUE(tower->isPushed());
    }

    auto* guildBoss = dynamic_cast<GroupBossScene*>(leave(FIGHT_TYPE_GROUP_BOSS, 300001, false));
    ASSERT_NE(guildBoss, nullptr);
    // Built anew in place of the fight, with no screen below to go back to.
    EXPECT_FALSE(guildBoss->isPushed());

    // Plunder and the treasure map pop back to the screen that pushed the fight.
    for (FIGHT_TYPE type : {FIGHT_TYPE_ROB, FIGHT_TYPE_TREASURE_MAP}) {
        SCOPED_TRACE(type);
        // Remembered before the push, because popping must bring back this very scene and not a
        // new one of the same kind.
        engine::Scene* below = director->getRunningScene();
        EXPECT_EQ(leave(type, 5, true), below);
    }

    // The world boss leaves through its settlement reply, not here.
    engine::Scene* boss = leave(FIGHT_TYPE_WORLD_BOSS, -1, false);
    EXPECT_NE(dynamic_cast<SceneFight*>(boss), nullptr);
}

TEST_F(SceneFightTest, LeavingKeepsTheCampaignsBackFlagsAndMarksTheMazeBoardFinished) {
    const auto leave = [&](FIGHT_TYPE type, int id) -> engine::Scene* {
        idleLineUps();
        open(type, id)->jumpScene();
        frame();
        return engine::Director::getInstance()->getRunningScene();
    };
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back);
        // The scene is made for its side effect: the campaign keeps the two back flags, and the
        // loading scene built after the fight has to carry them. Running both values rules out a
        // fixed default.
        ASSERT_NE(SceneChapter::create(-1, -1, back, back), nullptr);
        auto* chapter = dynamic_cast<SceneChapterLoading*>(leave(FIGHT_TYPE_CHAPTER, 101001));
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(chapter->isPushed(), back);
        EXPECT_EQ(chapter->isFromFight(), back);
    }

    auto* maze = dynamic_cast<SceneMaze*>(leave(FIGHT_TYPE_MAZE, 1));
    ASSERT_NE(maze, nullptr);
    ASSERT_NE(maze->getLayerMaze(), nullptr);
    // Leaving the fight has to hand this flag to the board of the maze scene it creates.
    EXPECT_TRUE(maze->getLayerMaze()->getFilishedFlag());
}

TEST_F(SceneFightTest, AttackTheViewsCannotShowStillLetsTheMachineGoOn) {
    struct Case {
        const char* name;
        int attacker;
        bool targets;
        const char* log;
    };
    // A star skill has no attacker place; a skill may find no one to hit.
    const Case cases[] = {{"no attacker view", -1, true, "!!error, m_pUIFighter[0][-1] null"},
                          {"no fighter there", 3, true, "!!error, m_pUIFighter[0][3] null"},
                          {"no target", 0, false, "!!error, Skill target empty"}};
    idleLineUps();
    SceneFight* scene = open(FIGHT_TYPE_TOWER, 200001);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The machine is put where it stands when an attack is handed to the views. An attack that
        // cannot be shown must leave it in that state and not on hold, or the fight would stop
        // there.
        scene->getFSM()->setCurrentState(FightStateMachine::TARGET_SELECT);
        SkillResultParam result = oneHitAttack(c.attacker, 1, kEnemySide);
        // The helper fills in one target, so the case without any has to take it out again.
        if (!c.targets) result.mVecTargetIndex.clear();
        tagSKILL_EFFECT effect;
        scene->onAttack(&result, &effect);
        // The log is not cleared between cases; that works because the three messages differ.
        EXPECT_TRUE(logs.contains(c.log));
        EXPECT_EQ(scene->getFSM()->getCurrentState(), FightStateMachine::TARGET_SELECT) << "the hold is lifted";
    }
}

TEST_F(SceneFightTest, FighterGridOnA1080PointScreen) {
    // A narrower frame than the design: 1080 points shown from x = 100.
    engine::Director::getInstance()->getView()->setFrameSize(1080.0f, 720.0f);
    // No border means the larger scale, max(1080 / 1280, 720 / 720) = 1. Of the 1280 points 1080
    // are visible, and the remaining 200 are split evenly, which puts the left edge at 100.
    engine::Director::getInstance()->getView()->setDesignResolutionSize(1280.0f, 720.0f,
                                                                        engine::ResolutionPolicy::NO_BORDER);
    // Created after the view has changed, so that its grid is worked out for the narrow screen.
    LayerFighter* layer = LayerFighter::create();
    const float o = engine::Director::getInstance()->getVisibleOrigin().x;
    ASSERT_FLOAT_EQ(engine::Director::getInstance()->getVisibleSize().width, 1080.0f);
    struct Case {
        FightSide side;
        int index;
        float x, y;  // x from the visible origin
        int z;
    };
    // The sides mirror each other across the visible width: place 0 is at 370 for the own side and
    // at 1080 - 370 = 710 for the enemy. Places lower on the screen have the higher z-order and
    // are drawn in front. Place 9 is beyond the last one, 8, and gives plain (0, 0); the -o
    // cancels the origin added in the check.
    const Case cases[] = {{kMySide, 0, 370.0f, 325.0f, 20},
                          {kMySide, 8, 80.0f, 125.0f, 42},
                          {kEnemySide, 0, 710.0f, 325.0f, 20},
                          {kEnemySide, 5, 875.0f, 125.0f, 41},
                          {kEnemySide, 9, -o, 0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(layer->getPositionByIndex(c.side, c.index).x, o + c.x);
        EXPECT_FLOAT_EQ(layer->getPositionByIndex(c.side, c.index).y, c.y);
        EXPECT_EQ(layer->getZorderByIndex(c.side, c.index), c.z);
    }
    EXPECT_FLOAT_EQ(layer->get3dPositionByIndex(kMySide, 0).x, o + 345.25f);
    EXPECT_FLOAT_EQ(layer->get3dPositionByIndex(kMySide, 0).y, 310.0f);
    EXPECT_EQ(layer->getFighterByIndex(2, 0), nullptr) << "no third side";
}

TEST_F(SceneFightTest, EntranceJumpsOneAfterAnotherSideBySide) {
    struct Case {
        int mine, enemies;
        std::vector<int> jumpFrames;  // at 0.02 s a frame
        int doneFrame;
    };
    // Own fighters jump 0.15 s apart, so the first at 0.15 s falls into frame 8 and the second at
    // 0.30 s into frame 15. The enemies start 0.35 s after the last own jump, at 1.10 s or frame
    // 55. The end comes at 0.7 s plus 0.15 s for each fighter: 1.9 s or frame 95 for eight, 0.7 s
    // or frame 35 for none.
    const Case cases[] = {{5, 3, {8, 15, 23, 30, 38, 55, 63, 70}, 95}, {0, 0, {}, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mine);
        FightModel::destroyInstance();
        for (int i = 0; i < c.mine; ++i) fighter(kMySide, i, Json::Value(Json::objectValue));
        for (int i = 0; i < c.enemies; ++i) fighter(kEnemySide, i, Json::Value(Json::objectValue));
        LayerFighter* layer = LayerFighter::create();
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        std::vector<UIFighter*> views;
        // Own side first, then the enemies, each by place: the order in which the expected frames
        // are listed.
        for (FightSide side : {kMySide, kEnemySide}) {
            for (int i = 0; i < 9; ++i) {
                if (UIFighter* view = layer->getFighterByIndex(side, i)) views.push_back(view);
            }
        }
        std::vector<int> jumped(views.size(), -1);
        int done = -1;
        int frameCount = 0;
        // The counter is raised before each frame runs, so the callback stores the number of the
        // frame it is called in.
        layer->startEntranceAnimation([&] { done = frameCount; });
        // The limit of 200 frames, 4 s, keeps a callback that never comes from hanging the test;
        // done then stays -1 and fails the check.
        while (done < 0 && frameCount < 200) {
            ++frameCount;
            frame(0.02f);
            for (size_t i = 0; i < views.size(); ++i) {
                // A jump shows in the faster skeleton or in a running action, whichever is seen
                // first. The -1 makes sure that the first such frame is kept.
                const bool moving = views[i]->getSkeletonAnimation()->getTimeScale() == UIFighter::kMoveTimeScale;
                if (jumped[i] < 0 && (moving || views[i]->getNumberOfRunningActions() > 0)) jumped[i] = frameCount;
            }
        }
        EXPECT_EQ(jumped, c.jumpFrames);
        EXPECT_EQ(done, c.doneFrame);
        // Taken out before the next case, and before the locals the callback refers to are gone.
        layer->removeFromParent();
    }
}

TEST_F(SceneFightTest, AttackingFightPlaysThroughTheViewsToItsEnd) {
    struct Case {
        const char* name;
        FightTables::Cells effect;
    };
    // Skeletons without the skill's animation: every attack still reaches its end.
    const Case cases[] = {
        {"no effects, to the last target", {{"disTyp", "3"}, {"distance", "100"}}},
        {"act effect, in place", {{"disTyp", "1"}, {"actResId", "7"}}},
        {"pre-effect, to the middle", {{"disTyp", "4"}, {"preResId", "5"}, {"preTyp", "1"}, {"moveTyp", "2"}}},
        {"unknown place", {{"disTyp", "9"}, {"actResId", "7"}}},
        {"pre-effect of an unknown kind", {{"disTyp", "1"}, {"preResId", "5"}, {"preTyp", "2"}, {"actResId", "7"}}},
        {"in-place pre-effects without a skeleton",
         {{"disTyp", "1"}, {"preResId", "5"}, {"preTyp", "3"}, {"preTagTyp", "2"}, {"actResId", "7"}}},
        {"pre-effect aimed at no one", {{"disTyp", "1"}, {"preResId", "5"}, {"preTyp", "3"}, {"actResId", "7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightModel::destroyInstance();
        // Without this the end logged by the previous case would count as the end of this one, and
        // its messages would satisfy the checks.
        logs.clear();
        // The skill points to effect row 2, which is rewritten for each case; the tables then have
        // to be written and reloaded before the scene opens.
        tables.skill(1, {{"actionId", "2"}, {"effId", "2"}}).effect(2, c.effect);
        tables.writeTo(folder);
        DataManager::getInstance()->resetAll();
        winningLineUps();
        SceneFight* scene = open(FIGHT_TYPE_TOWER, 200001);
        ASSERT_TRUE(playToTheEnd());
        EXPECT_TRUE(scene->getWin());
        // Confirms that the fight was played through the views, as a skipped one would end without
        // testing them.
        EXPECT_FALSE(scene->getSkip());
        EXPECT_TRUE(logs.contains("-----UI[0][0] onAttackStart! target:[1][0]")) << "the attacker's view played it";
        EXPECT_FALSE(logs.contains("never ended")) << "no attack waited for the watchdog";
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
    }
}

TEST_F(SceneFightTest, MultiHitAnimationLaunchesASetPerMomentAndFinishesOnceAtItsEnd) {
    // The attack animation carries three cb_atk events, at 0.1, 0.3 and 0.5 s. The shake at 0.2 s
    // is no attack moment and must not launch a set, so three sets are expected, in line with the
    // skill's cmb of 3.
    const support::SkeletonDescription skeleton{
        {"skin1", "skin2"},
        {{"wait", 1.0, {}},
         {"rush1", 0.5, {}},
         {"rush2", 0.5, {}},
         {"jump1", 0.5, {}},
         {"jump2", 0.5, {}},
         {"atk", 0.6, {{"cb_atk", 0.1}, {"cb_shake", 0.2}, {"cb_atk", 0.3}, {"cb_atk", 0.5}}},
         {"victory", 1.0, {}}}};
    ASSERT_TRUE(support::writeSkeleton(folder.packageRoot() + "Image/HeroAction/1/1", skeleton));
    tables.skill(1, {{"actionId", "2"}, {"effId", "2"}, {"cmb", "3"}}).effect(2, {{"disTyp", "3"}, {"actResId", "7"}});
    tables.writeTo(folder);
    DataManager::getInstance()->resetAll();
    winningLineUps();
    SceneFight* scene = open(FIGHT_TYPE_TOWER, 200001);
    ASSERT_TRUE(playToTheEnd());
    EXPECT_TRUE(scene->getWin());
    EXPECT_EQ(logs.count("-----UI[0][0] startSkillEffect!"), 3u) << "one set of effects per attack moment";
    // The enemy falls to this one attack, so the counts belong to a single one: three hits, but
    // one finish and one end of the action.
    EXPECT_EQ(logs.count("-----UI[0][0] onAttackFinish!"), 1u);
    EXPECT_EQ(logs.count("-----UI[0][0] onActionSkillEnd!"), 1u);
    EXPECT_FALSE(logs.contains("never ended"));
    UIFighter* attacker = scene->getLayerFighter()->getFighterByIndex(kMySide, 0);
    // The end of the fight can be logged while the attacker is still on its way back, so it gets
    // up to 200 frames, 4 s, to land.
    for (int i = 0; i < 200 && !UIFighter::isPointEqual(attacker->getPosition(), attacker->getOriginPosition()); ++i) {
        frame(0.02f);
    }
    EXPECT_TRUE(UIFighter::isPointEqual(attacker->getPosition(), attacker->getOriginPosition())) << "it jumped back";
}

TEST_F(SceneFightTest, AttackWhoseSideNeverSettlesIsFinishedByTheWatchdog) {
    fighter(kMySide, 0, Json::Value(Json::objectValue));
    fighter(kMySide, 1, Json::Value(Json::objectValue));
    fighter(kEnemySide, 0, Json::Value(Json::objectValue));
    // The layer is used without a SceneFight or a state machine, so nothing else can end the
    // attack or move the fighters.
    LayerFighter* layer = LayerFighter::create();
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    UIFighter* attacker = layer->getFighterByIndex(kMySide, 0);
    UIFighter* stray = layer->getFighterByIndex(kMySide, 1);
    attacker->setOriginPosition();
    layer->getFighterByIndex(kEnemySide, 0)->setOriginPosition();
    // Nothing will bring it back, so the attacker would wait for ever.
    stray->setPosition(stray->getOriginPosition() + engine::Vec2(5.0f, 0.0f));
    SkillResultParam result = oneHitAttack(0, 1, kEnemySide);
    tagSKILL_EFFECT effect;
    effect.disTyp = 3;
    layer->onAttackStart(&result, &effect);
    // Stops 0.1 s short of the limit to show that the watchdog does not strike early; the 0.2 s
    // below then go 0.1 s beyond it.
    advance(UIFighter::kAttackWatchdog - 0.1f);
    EXPECT_FALSE(logs.contains("never ended"));
    EXPECT_TRUE(UIFighter::isPointEqual(attacker->getPosition(), attacker->getOriginPosition())) << "still waiting";
    advance(0.2f);
    EXPECT_TRUE(logs.contains("!!error, attack of skill 1 by [0][0] never ended: finished"));
    EXPECT_TRUE(UIFighter::isPointEqual(stray->getPosition(), stray->getOriginPosition())) << "back for the round end";
    // The watchdog ends the attack through the usual finish, and that must happen once, since a
    // second finish would report the same attack as done again.
    EXPECT_EQ(logs.count("-----UI[0][0] onAttackFinish!"), 1u);
    layer->removeFromParent();
}
