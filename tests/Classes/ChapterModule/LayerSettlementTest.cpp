/*
 * Runs the settlement layer that follows a battle through frames, touches and scene changes, and
 * checks what it shows and where it leads. The fixture writes tables, layouts and armatures into a
 * package folder; a typical test then opens a fight with open(), lays the layer over it with
 * settle(), steps frames until the tap hint shows, and taps. Files have to be on disk, and
 * DataManager reset, before the scene that reads them is opened. The models and controllers are
 * singletons that outlive a test: the fixture clears those of the fight, and a test that fills
 * others puts them back itself.
 */
#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "Classes/Communication/LinkFixture.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/Fighter.h"
#include "FightModule/Screens/LayerFighter.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/Screens/Settlement/LayerSettlement.h"
#include "FormationModule/FormationParams.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/SceneAllHero.h"
#include "LevelUp/LevelUpController.h"
#include "TakeCardModule/Screens/SceneTakeCard.h"
#include "ToolModule/HeroCard/UICardHead.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/FightHudLayouts.h"
#include "support/fixtures/LayoutFile.h"
#include "support/fixtures/PictureFile.h"
#include "support/fixtures/SettlementFiles.h"
#include "support/peers/FightTables.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Takes the movements before the bones, the reverse of the description's own order, so that the
// bones can default to none.
support::ArmatureDescription armature(const std::string& name, std::vector<support::ArmatureMovement> movements,
                                      std::vector<support::ArmatureBone> bones = {}) {
    return {name, std::move(bones), std::move(movements)};
}

// The settlement over a battle scene on the loopback server; the animation exports as the
// editor writes them, item table with a hero card (5001) and items of quality 2 and 3.
class LayerSettlementTest : public linktest::LinkTest {
protected:
    // The singletons come first, so no fighter of an earlier test is left in FightModel. The
    // tables follow, and DataManager is reset last, once they are all written.
    LayerSettlementTest() {
        FightModel::destroyInstance();
        FightController::getInstance();
        // A constant source makes whatever the fight draws from FightRandom the same in each run.
        // The destructor puts an empty function back, so the constant does not reach tests outside
        // this fixture.
        FightRandom::setSource([] { return 0L; });
        tables.skill(1);
        tables.writeTo(folder);
        // The qualities 2, 3 and 1 run in another order than the ids 3001 to 3003, so a test can
        // tell sorting by id from sorting by quality.
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,itemTyp,itemQua\n"
                                 "3001,Ore,1,2\n3002,Gem,1,3\n3003,Scroll,1,1\n5001,Card,4,3\n");
        // Two barriers, because the next-barrier button depends on the id: 102001 gets it and
        // 101001 does not.
        folder.writePackageTable(DATA_BARRIER,
                                 "id,bgId,winCon,amount,condition,sceneRound,newBgId,cost\n"
                                 "101001,1,1,-1,0,0,0,6\n102001,1,1,-1,0,0,0,6\n");
        DataManager::getInstance()->resetAll();
        // EXPECT and not ASSERT: a fatal assertion returns from its function, which GoogleTest
        // does not allow in a constructor.
        EXPECT_TRUE(support::writeFightHudLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeFightHudArmatures(folder.packageRoot()));
    }
    // Clears only the random source and the two fight singletons. HeroModel, LevelUpController,
    // ActivityModel and the next-barrier flag are left to the tests that touch them.
    ~LayerSettlementTest() override {
        FightRandom::setSource({});
        FightModel::destroyInstance();
        FightController::destroyInstance();
    }

    // Called by each test that needs the animations and not by the constructor, because one test
    // relies on their absence and another writes an AniLost export of its own. A failed ASSERT
    // here leaves only this helper; the test body goes on.
    void writeExports() { ASSERT_TRUE(support::writeSettlementArmatures(folder.packageRoot() + "/")); }

    // `own` fighters of the own side from place 0 on (hero ids 100 on), one enemy.
    SceneFight* open(FIGHT_TYPE type, int id, int own = 1) {
        // The fighters go into FightModel before the scene is created. A call with own = 2 places
        // heroes at 0 and 1, and the enemy at its default place 0.
        for (int pos = 0; pos < own; ++pos) fighter(kMySide, pos);
        fighter(kEnemySide);
        SceneFight* scene = support::present(SceneFight::create(type, id), "SceneFight");
        engine::Director::getInstance()->replaceScene(scene);
        // One frame after replaceScene lets the director make the change, so callers get a scene
        // that is already running.
        frame(0.02f);
        return scene;
    }
    // Fighters without a skill never attack, so the battle itself stays quiet.
    void fighter(FightSide side, int pos = 0) {
        // The side is set before parseFighter, which receives the fighter with its side known; the
        // same side then decides which list of the model takes it.
        Fighter* made = Fighter::create();
        made->setSide(side);
        FightController::getInstance()->parseFighter(fightjson::fighter(pos, Json::Value(Json::objectValue)), made);
        if (side == kMySide) {
            FightModel::getInstance()->addHero(made);
        } else {
            FightModel::getInstance()->addMonster(made);
        }
    }
    // As the battle scene puts it over itself, whatever the battle's own result.
    static LayerSettlement* settle(SceneFight* scene, tagSettlementInfo info) {
        // The info arrives by value and is moved on, so a test can keep using its own copy. The
        // logic parent is set before addChild, so the layer already knows the battle when it
        // enters the scene.
        LayerSettlement* layer = support::present(LayerSettlement::create(std::move(info)), "LayerSettlement");
        layer->setLogicParent(scene);
        scene->addChild(layer, SceneFight::kSettlementZOrder);
        return layer;
    }
    // Frames of 20 ms, for at most the chain's fallback bound.
    bool animateUntil(const std::function<bool()>& condition) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // limit is 300 x 0.02 = 6 seconds, and the last call below reports whether the final frame
        // brought it about.
        for (int i = 0; i < 300 && !condition(); ++i) frame(0.02f);
        return condition();
    }
    // The root's texts showing `text` and pictures of `picture`.
    static std::vector<engine::Node*> texts(LayerSettlement* layer, const std::string& text) {
        // Looks at direct children of the root only, and compares the whole string: "30" does not
        // find "EXP+30". The nodes come back in child order.
        std::vector<engine::Node*> found;
        for (engine::Node* child : layer->getRoot()->getChildren()) {
            const auto* label = dynamic_cast<engine::ui::Text*>(child);
            if (label != nullptr && label->getString() == text) found.push_back(child);
        }
        return found;
    }
    // Matches the full texture name, among direct children of the root, as texts() does for
    // labels.
    static std::vector<engine::Node*> pictures(LayerSettlement* layer, const std::string& picture) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : layer->getRoot()->getChildren()) {
            const auto* image = dynamic_cast<engine::ui::ImageView*>(child);
            if (image != nullptr && image->getTextureName() == picture) found.push_back(child);
        }
        return found;
    }
    // Matches a part of the path, so a test can name a sound without folder or extension. It
    // counts whatever has been recorded since the last clearCalls().
    static int effectsPlayed(const std::string& sound) {
        int played = 0;
        for (const auto& call : engine::AudioEngine::getInstance()->calls()) {
            if (call.op == "playEffect" && call.path.find(sound) != std::string::npos) ++played;
        }
        return played;
    }
    // Null when the root has no such child, so tests assert on it before reading a position.
    static engine::Node* hint(LayerSettlement* layer) { return layer->getRoot()->getChildByName("touchHint"); }
    static engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }

    // Both members are built before the constructor's body runs, which writes the tables into the
    // folder.
    TableFolder folder;
    FightTables tables;
};

// Follows a victory from the first animation to the resting layout, covering sounds, logged
// delays, random numbers and positions in one run.
TEST_F(LayerSettlementTest, VictoryChainEndsInTheCornerWithItemsLeftToRightAndTheHint) {
    writeExports();
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    tagSettlementInfo info;
    info.isWin = true;
    info.starCount = 2;
    info.getCoin = 120;
    info.itemMap = {{3001, 2}, {3002, 1}, {3003, 4}};
    // With seed 77 the first number is dropped and the second kept as expected. Seeding again and
    // dropping one puts the generator just before that number, so any draw from the shared
    // generator during the animation would make the later lrand48() return something else.
    srand48(77);
    lrand48();
    const long expected = lrand48();
    srand48(77);
    lrand48();
    // Sound is switched on before the layer is made, since one victory sound belongs to its
    // entering. The recorded calls are cleared at the same point, so the counts below hold nothing
    // from opening the battle.
    SoundUtils::getInstance()->setSubmissionBuild(false);
    SoundUtils::getInstance()->setSoundEffectOn(true);
    engine::AudioEngine::getInstance()->clearCalls();
    LayerSettlement* layer = settle(scene, info);
    ASSERT_NE(layer->getAniStars(), nullptr);
    EXPECT_FALSE(layer->isHintShown()) << "nothing to tap during the animation";
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    EXPECT_EQ(layer->getAniWin(), nullptr) << "the first victory animation leaves for the second stage";
    EXPECT_EQ(effectsPlayed("xingxing1"), 2) << "one star sound a star";
    // The remaining checks read the state one second after the hint, not at the moment it appears,
    // so that movements still under way can settle.
    advance(1.0f);
    EXPECT_EQ(effectsPlayed("shengli"), 2) << "on entering, and when the stars reach their corner";
    EXPECT_TRUE(logs.contains("++++++++++++ delay = 0.000000"));
    EXPECT_TRUE(logs.contains("++++++++++++ delay = 0.400000"));
    EXPECT_TRUE(logs.contains("++++++++++++ delay = 0.300000"));
    EXPECT_EQ(lrand48(), expected) << "the sparkles keep to a generator of their own";
    const engine::Size size = visible();
    EXPECT_FLOAT_EQ(layer->getAniStars()->getPosition().x, size.width - 200);
    EXPECT_FLOAT_EQ(layer->getAniStars()->getPosition().y, size.height - 170);
    ASSERT_EQ(layer->getItemHeads().size(), 3u);
    // From left to right the ids fall, though the map holds them rising. Neighbours are 115 apart
    // and the last is 65 from the right edge: at a width of 1280 the heads stand at 985, 1100 and
    // 1215.
    const int ids[] = {3003, 3002, 3001};
    const float xs[] = {size.width - 295, size.width - 180, size.width - 65};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layer->getItemHeads()[i]->getToolId(), ids[i]);
        EXPECT_FLOAT_EQ(layer->getItemHeads()[i]->getPosition().x, xs[i]);
        EXPECT_TRUE(layer->getItemHeads()[i]->isVisible());
    }
    ASSERT_NE(hint(layer), nullptr);
    // A victory puts the hint at a quarter of the width, 320 of 1280; a defeat puts it at three
    // quarters, 960.
    EXPECT_FLOAT_EQ(hint(layer)->getPosition().x, size.width / 4);
}

// A default tagSettlementInfo counts as a defeat, so nothing has to be filled in.
TEST_F(LayerSettlementTest, DefeatShowsTheHintAtThreeQuartersAfterTheLostMovement) {
    writeExports();
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    LayerSettlement* layer = settle(scene, tagSettlementInfo());
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    ASSERT_NE(hint(layer), nullptr);
    EXPECT_FLOAT_EQ(hint(layer)->getPosition().x, visible().width * 3 / 4);
    // The hint alone would not prove that the animation finished, because the fallback brings it
    // too. The absent log line tells the two apart.
    EXPECT_FALSE(logs.contains("LayerSettlement: the animation never reached its end"));
}

// Leaves writeExports() out on purpose: without the armatures no movement can end and bring the
// hint, so only the timer is left.
TEST_F(LayerSettlementTest, MissingExportsStillOfferTheWayOutAndStarsAreClamped) {
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    tagSettlementInfo info;
    info.isWin = true;
    info.starCount = 7;
    LayerSettlement* layer = settle(scene, info);
    // The limit shows in the stored info itself: 7 goes in and 3 comes out, before a single frame
    // has run.
    EXPECT_EQ(layer->getInfo().starCount, 3);
    // The two steps bracket the limit: one second short of it there is no hint yet, and one second
    // past it the hint is there.
    advance(LayerSettlement::kHintFallbackSeconds - 1);
    EXPECT_FALSE(layer->isHintShown());
    advance(2);
    EXPECT_TRUE(layer->isHintShown());
    EXPECT_TRUE(logs.contains("LayerSettlement: the animation never reached its end, the tap hint comes anyway"));
}

TEST_F(LayerSettlementTest, TapAfterTheHintLeavesForTheChapterAndClearsTheNextBarrierFlag) {
    writeExports();
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    // Starts as true, so that reading false at the end proves the leave cleared it and not that it
    // was never set.
    ChapterController::getInstance()->setEnterNextBarrier(true);
    LayerSettlement* layer = settle(scene, tagSettlementInfo());
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    // Calls the handler directly with the screen's tag, which leaves hit testing out of this test;
    // others tap through the dispatcher.
    layer->onLayerTouched(nullptr, engine::ui::Widget::TouchEventType::ENDED, LayerSettlement::WIDGET_SCREEN);
    ASSERT_TRUE(runUntil(
        [] { return dynamic_cast<SceneChapterLoading*>(engine::Director::getInstance()->getRunningScene()); }));
    EXPECT_FALSE(ChapterController::getInstance()->getEnterNextBarrier());
}

// Tries the button on a later chapter barrier, on the first one and on a tower floor, then taps it
// in the case that shows it.
TEST_F(LayerSettlementTest, NextBarrierButtonOnlyForLaterChapterBarriersAndItsTapSetsTheFlag) {
    struct Case {
        FIGHT_TYPE type;
        int id;
        bool shown;
    };
    // A tower floor above the first chapters' ids would leave the campaign starting a fight.
    const Case cases[] = {
        {FIGHT_TYPE_CHAPTER, 102001, true}, {FIGHT_TYPE_CHAPTER, 101001, false}, {FIGHT_TYPE_TOWER, 200001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SceneFight* scene = open(c.type, c.id);
        scene->setSkip(true);
        tagSettlementInfo info;
        info.isWin = true;
        LayerSettlement* layer = settle(scene, info);
        // Asks for the hint directly instead of waiting for the animation, so this test needs no
        // exports.
        layer->showTouchContinue(true);
        EXPECT_EQ(layer->getRoot()->getChildByName("nextBarrier") != nullptr, c.shown);
        if (c.shown) {
            // Set to false first, so the true read below can only come from the tap.
            ChapterController::getInstance()->setEnterNextBarrier(false);
            // A real tap: the screen's panel beneath must not take it too.
            engine::Node* next = layer->getRoot()->getChildByName("nextBarrier");
            frame();
            // The button's middle is taken in its own coordinates, half its width and height, and
            // converted to world space, where the touch is injected.
            engine::tap(next->convertToWorldSpace(
                engine::Vec2(next->getContentSize().width / 2, next->getContentSize().height / 2)));
            frame();
            EXPECT_TRUE(ChapterController::getInstance()->getEnterNextBarrier());
            ASSERT_TRUE(runUntil(
                [] { return dynamic_cast<SceneChapterLoading*>(engine::Director::getInstance()->getRunningScene()); }));
        }
        // The scene is replaced, with a frame to let it go, before the model it was showing is
        // destroyed. The next open() then adds its fighters to a new model and not to those of the
        // previous case.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        FightModel::destroyInstance();
    }
}

// Uses create() and not settle(), so the layer has neither a logic parent nor a scene around it.
// The callback has to return after logging.
TEST_F(LayerSettlementTest, LevelUpClosedWithoutABattleSceneIsLoggedAndSkipped) {
    LayerSettlement* layer = LayerSettlement::create(tagSettlementInfo());
    ASSERT_NE(layer, nullptr);
    layer->onLevelUpDone();
    EXPECT_TRUE(logs.contains("LayerSettlement: the level-up closed without a battle scene to leave through"));
}

TEST_F(LayerSettlementTest, DefeatShortcutClaimsOnlyInsideItsSkinShowsItPressedAndFiresWhereverReleased) {
    const std::string settlement = folder.packageRoot() + "/Image/UIChapter/Settlement/";
    // Both states need a real picture: the export below names only the _1 skin, and the _2 skin is
    // what the bone shows while pressed.
    ASSERT_TRUE(support::writePng(settlement + "btn_huobanzhaomu_1.png", 100, 60));
    ASSERT_TRUE(support::writePng(settlement + "btn_huobanzhaomu_2.png", 100, 60));
    // A small AniLost in place of the full export: one bone with a 100 x 60 skin, which the middle
    // of the screen hits, and three bones without a skin.
    ASSERT_TRUE(support::writeArmatureExport(
        folder.packageRoot() + "/Image/AniLost/AniLost.ExportJson",
        {armature("AniLost", {{"lost", 30, false, 0, {}}},
                  {{"btn_huobanzhaomu_1.png", {{"Image/UIChapter/Settlement/btn_huobanzhaomu_1.png", 100, 60}}},
                   {"btn_huobanyangcheng_1.png", {}},
                   {"btn_zhuangbeiyangcheng_1.png", {}},
                   {"btn_zhenxingqianghua_1.png", {}}})}));
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    LayerSettlement* layer = settle(scene, tagSettlementInfo());
    frame(0.02f);
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 centre = director->getVisibleOrigin() + engine::Vec2(visible().width / 2, visible().height / 2);
    engine::Armature* lost = dynamic_cast<engine::Armature*>(layer->getRoot()->getChildByName("AniLost"));
    ASSERT_NE(lost, nullptr);
    engine::Bone* recruit = lost->getBone("btn_huobanzhaomu_1.png");
    ASSERT_NE(recruit, nullptr);
    // The bone carries the shortcut's tag, the same value that onBtnCLicked() takes in the test of
    // the four shortcuts.
    EXPECT_EQ(recruit->getTag(), LayerSettlement::BTN_RECRUIT);

    engine::EventDispatcher* touches = director->getEventDispatcher();
    // A point 5 by 5 from the visible origin is far from the skin in the middle. The frame between
    // beginning and end lets each half of the touch be handled by itself.
    touches->injectTouchBegan(1, director->getVisibleOrigin() + engine::Vec2(5, 5));
    frame();
    touches->injectTouchEnded(1, director->getVisibleOrigin() + engine::Vec2(5, 5));
    frame();
    EXPECT_EQ(director->getRunningScene(), scene) << "a touch outside the skin is not the shortcut's";

    // The second touch begins on the skin, and the pressed picture is read before the release,
    // while the touch is still held.
    touches->injectTouchBegan(2, centre);
    frame();
    EXPECT_EQ(recruit->getDisplayName(), "Image/UIChapter/Settlement/btn_huobanzhaomu_2.png");
    // Released at the very corner where the first touch did nothing. Where the touch began
    // decides, not where it ends.
    touches->injectTouchEnded(2, director->getVisibleOrigin() + engine::Vec2(5, 5));
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<SceneTakeCard*>(director->getRunningScene()) != nullptr; }));
}

TEST_F(LayerSettlementTest, ExperienceMarksRiseOverEveryLivingOwnFighterAndABadgeOnlyForAPassedLevel) {
    writeExports();
    // The main hero; hero 100 holds less than the fight's 30, so it passed a level; hero 101
    // is of level 1.
    const int rows[][3] = {{1, 12, 100}, {100, 5, 10}, {101, 1, 0}};  // id, level, experience
    // Hero 100 holds 10 of the 30 won, so 20 of them went into the level before. Hero 101 holds 0,
    // also less than 30, but at level 1 there was no level to pass. The main hero has no fighter
    // here and gets no mark.
    Json::Value heroes(Json::arrayValue);
    for (const auto& row : rows) {
        Json::Value hero;
        hero["id"] = row[0];
        hero["templateId"] = 41001;
        hero["type"] = row[0] == 1 ? 1 : 0;
        hero["level"] = row[1];
        hero["exp"] = row[2];
        hero["maxExp"] = 200;
        heroes.append(hero);
    }
    // Filled before the battle opens, so the heroes are known to whatever reads them from there
    // on.
    HeroModel::getInstance()->initData(heroes);
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001, 2);
    scene->setSkip(true);
    tagSettlementInfo info;
    info.isWin = true;
    info.starCount = 1;
    info.getExp = 30;
    LayerSettlement* layer = settle(scene, info);
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    std::vector<std::pair<int, engine::Vec2>> alive;
    scene->getLayerFighter()->getAllAliveFighterIndex(kMySide, alive);
    ASSERT_EQ(alive.size(), 2u);
    // The visible origin's x is taken off the fighters' positions before they are compared with
    // the marks, which are placed inside the layer's root.
    const float ox = engine::Director::getInstance()->getVisibleOrigin().x;
    const std::vector<engine::Node*> marks = texts(layer, "EXP+30");
    ASSERT_EQ(marks.size(), 2u);
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_FLOAT_EQ(marks[i]->getPositionX(), alive[i].second.x - ox);
        // The mark is already moving when it is read, so the height has a margin: anything from
        // 134 to 206 above the fighter passes.
        EXPECT_NEAR(marks[i]->getPositionY(), alive[i].second.y + 170, 36.0f) << "rising from 170 above";
    }
    EXPECT_TRUE(pictures(layer, "Image/Icon/global/img_shengji2.png").empty());
    // 1.3 seconds outlast the mark's 1.2. The badge was absent while the marks stood and is there
    // now, so it follows them; the next 1.3 seconds outlast the badge as well.
    advance(1.3f);
    EXPECT_TRUE(texts(layer, "EXP+30").empty()) << "each mark goes after 1.2 s";
    const std::vector<engine::Node*> badges = pictures(layer, "Image/Icon/global/img_shengji2.png");
    ASSERT_EQ(badges.size(), 1u) << "only hero 100 passed a level";
    EXPECT_FLOAT_EQ(badges[0]->getPositionX(), alive[0].second.x - ox);
    advance(1.3f);
    EXPECT_TRUE(pictures(layer, "Image/Icon/global/img_shengji2.png").empty());
    // The fixture's destructor does not touch HeroModel, so these heroes would otherwise stay for
    // the next test.
    HeroModel::destroyInstance();
}

// Goes through the whole way out with real taps: one too early, one that brings the hero card, and
// one that closes the card and leaves.
TEST_F(LayerSettlementTest, TapsCountOnlyAfterTheHintAndTheSmallerHeroCardShowsBeforeTheLeave) {
    writeExports();
    // Replaces the constructor's item table with one that has two hero cards; DataManager is reset
    // again below so that the new rows are the ones read.
    folder.writePackageTable(DATA_TOOL,
                             "id,itemName,itemTyp,itemQua\n"
                             "3001,Ore,1,2\n5001,Card,4,3\n5002,Other card,4,3\n");
    // The names differ from the item names "Card" and "Other card", so "First" on the card head
    // shows that the character table supplied it.
    folder.writePackageTable(DATA_CHARACTER, "id,name\n5001,First\n5002,Second\n");
    ASSERT_TRUE(support::writeLayout(folder.packageRoot() + LayerGetCard::kLayoutFile, support::getCardLayout()));
    ASSERT_TRUE(support::writeLayout(folder.packageRoot() + UICardHead::kLayoutFile, support::cardHeadLayout()));
    DataManager::getInstance()->resetAll();
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    tagSettlementInfo info;
    info.isWin = true;
    info.itemMap = {{5002, 1}, {3001, 2}, {5001, 1}, {4999, 1}};  // 4999: no item row
    LayerSettlement* layer = settle(scene, info);
    const engine::Vec2 middle =
        engine::Director::getInstance()->getVisibleOrigin() + engine::Vec2(visible().width / 2, visible().height / 2);
    // Searches the running scene's children, not the layer's, because the card is shown beside the
    // settlement and not inside it.
    const auto cardShows = [] {
        std::vector<LayerGetCard*> shows;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* show = dynamic_cast<LayerGetCard*>(child)) shows.push_back(show);
        }
        return shows;
    };
    engine::tap(middle);
    frame();
    EXPECT_TRUE(cardShows().empty()) << "no tap before the hint";
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    // Hides the fixture's capture of the same name for the rest of the test, so the missing row
    // has to be logged by the tap that follows.
    engine::LogCapture logs;
    engine::tap(middle);
    frame();
    EXPECT_TRUE(logs.contains("LayerSettlement: missing table row 4999 in ALLITEM")) << "passed over, named";
    const std::vector<LayerGetCard*> shows = cardShows();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]->getLocalZOrder(), LayerSettlement::kWaitingZOrder);
    EXPECT_EQ(shows[0]->getCardHead()->getNameLabel()->getString(), "First") << "the smaller id of two cards";
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    // The card takes its closing tap once its continue mask is visible, so the test waits for that
    // before tapping again.
    ASSERT_TRUE(animateUntil([&] { return shows[0]->getContinueMask()->isVisible(); }));
    engine::tap(middle);
    ASSERT_TRUE(runUntil(
        [] { return dynamic_cast<SceneChapterLoading*>(engine::Director::getInstance()->getRunningScene()); }));
}

// The way out has two steps here: the first tap hides the panel and brings the level-up window,
// and the second closes the window and leaves.
TEST_F(LayerSettlementTest, APendingLevelUpHidesThePanelAndLeavesOnlyWhenItsPopUpCloses) {
    writeExports();
    ASSERT_TRUE(support::writeCityWindowLayouts(folder.packageRoot()));
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    // Set to true because this path must not clear it, unlike the plain tap on the screen, which
    // does.
    ChapterController::getInstance()->setEnterNextBarrier(true);
    // Has to come before the tap on the hint, since a pending level-up changes what that tap does.
    LevelUpController::getInstance()->confirmLevelUp(13);
    tagSettlementInfo info;
    info.isWin = true;
    LayerSettlement* layer = settle(scene, info);
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    const engine::Vec2 middle =
        engine::Director::getInstance()->getVisibleOrigin() + engine::Vec2(visible().width / 2, visible().height / 2);
    engine::tap(middle);
    // A full second, so that a leave wrongly started by the first tap would have time to change
    // the scene.
    advance(1.0f);
    EXPECT_FALSE(layer->getRoot()->isVisible());
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene) << "the pop-up holds the leave";
    engine::tap(middle);
    ASSERT_TRUE(runUntil(
        [] { return dynamic_cast<SceneChapterLoading*>(engine::Director::getInstance()->getRunningScene()); }));
    EXPECT_TRUE(ChapterController::getInstance()->getEnterNextBarrier()) << "this path leaves the flag alone";
    // Both singletons outlive the test, so the flag and the pending level-up are cleared by hand.
    ChapterController::getInstance()->setEnterNextBarrier(false);
    LevelUpController::destroyInstance();
}

// Calls the button handler with each tag, so neither the animations nor a touch are needed.
TEST_F(LayerSettlementTest, EachShortcutLeavesFromTheRootOfTheSceneStackForItsScreen) {
    ASSERT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
    struct Case {
        int tag;
        std::function<bool(engine::Scene*)> reached;
    };
    // Hero growth and equipment growth lead to the same kind of scene, so this table does not tell
    // them apart. The formation screen must also be in normal mode.
    const Case cases[] = {
        {LayerSettlement::BTN_RECRUIT, [](engine::Scene* s) { return dynamic_cast<SceneTakeCard*>(s) != nullptr; }},
        {LayerSettlement::BTN_HERO_GROWTH, [](engine::Scene* s) { return dynamic_cast<SceneAllHero*>(s) != nullptr; }},
        {LayerSettlement::BTN_EQUIP_GROWTH, [](engine::Scene* s) { return dynamic_cast<SceneAllHero*>(s) != nullptr; }},
        {LayerSettlement::BTN_FORMATION,
         [](engine::Scene* s) {
             auto* lineUp = dynamic_cast<SceneFormation*>(s);
             return lineUp != nullptr && lineUp->getMode() == FORMATION_MODE_NORMAL;
         }},
    };
    engine::Director* director = engine::Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Builds a stack of two: an empty scene at the bottom and the battle pushed over it.
        // open() would not do, because it replaces the running scene. Leaving must bring the count
        // from 2 to 1, with the new screen as the one left.
        director->replaceScene(engine::Scene::create());
        frame();
        SceneFight* scene = SceneFight::create(FIGHT_TYPE_CHAPTER, 101001);
        director->pushScene(scene);
        frame();
        scene->setSkip(true);
        settle(scene, tagSettlementInfo())->onBtnCLicked(c.tag);
        ASSERT_TRUE(runUntil([&] { return c.reached(director->getRunningScene()); }));
        EXPECT_EQ(director->getSceneStack().size(), 1u) << "the battle and what it was pushed over are gone";
    }
}

// Compares two defeats in one test: the tower uses AniLost and adds its tip, while the treasure
// map uses AniLost2.
TEST_F(LayerSettlementTest, TowerDefeatTellsItsTipAndATreasureMapDefeatOffersNoShortcut) {
    writeExports();
    SceneFight* tower = open(FIGHT_TYPE_TOWER, 200001);
    tower->setSkip(true);
    tagSettlementInfo lost;
    // Set apart from the type given to open(), as settle() does not copy one into the other.
    lost.fightType = FIGHT_TYPE_TOWER;
    lost.towerTip = "Keep three alive";
    LayerSettlement* layer = settle(tower, lost);
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    const std::vector<engine::Node*> tips = texts(layer, "Keep three alive");
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->getPosition(), engine::Vec2(50, 340));
    EXPECT_EQ(tips[0]->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_NE(layer->getRoot()->getChildByName("AniLost"), nullptr);

    // Takes the first battle down before the second is opened; from here on the old layer must not
    // be used, and the variable is given the new one below.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frame();
    FightModel::destroyInstance();
    SceneFight* map = open(FIGHT_TYPE_TREASURE_MAP, 321);
    map->setSkip(true);
    tagSettlementInfo mapLost;
    mapLost.fightType = FIGHT_TYPE_TREASURE_MAP;
    layer = settle(map, mapLost);
    EXPECT_EQ(layer->getRoot()->getChildByName("AniLost"), nullptr);
    EXPECT_NE(layer->getRoot()->getChildByName("AniLost2"), nullptr);
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    EXPECT_TRUE(texts(layer, "Keep three alive").empty());
}

// Runs one victory for each kind of fight with the same winnings, 120 coins, 30 experience and a
// score of 15, so that only the kind decides which numbers appear.
TEST_F(LayerSettlementTest, ThePanelShowsWhatEachFightKindWon) {
    writeExports();
    ASSERT_TRUE(support::writeSettlementPictures(folder.packageRoot() + "/"));
    // The word in front of the main hero's experience comes from this row; with exp 60 and maxExp
    // 200 the line reads "Experience: 60/200".
    folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20341,Experience\n");
    DataManager::getInstance()->resetAll();
    Json::Value heroes(Json::arrayValue);
    Json::Value main;
    main["id"] = 1;
    main["templateId"] = 41001;
    main["type"] = 1;
    main["level"] = 12;
    main["exp"] = 60;
    main["maxExp"] = 200;
    heroes.append(main);
    HeroModel::getInstance()->initData(heroes);
    struct Case {
        FIGHT_TYPE type;
        ACTIVITY_TYPE activity;
        float completion;
        const char* second;   // the number beside the coins, "" for none
        const char* percent;  // "" for none
        int iconDisplays;     // of the bone beside the second number
    };
    // 57.26 is shown as 57.3%, and 100 without a decimal. 0.05 reads 0%, although rounding to one
    // decimal would give 0.1. Activity type 1 shows no percentage even with 57.26 given.
    const Case cases[] = {
        {FIGHT_TYPE_CHAPTER, ACTIVITY_TYPE_1, 0, "30", "", 1},
        {FIGHT_TYPE_TRAIL, ACTIVITY_TYPE_1, 0, "15", "", 2},
        {FIGHT_TYPE_MAZE, ACTIVITY_TYPE_1, 0, "", "", 2},
        {FIGHT_TYPE_TREASURE_MAP, ACTIVITY_TYPE_1, 0, "", "", 2},
        {FIGHT_TYPE_ACTIVITY, ACTIVITY_TYPE_1, 57.26f, "30", "", 1},
        {FIGHT_TYPE_ACTIVITY, ACTIVITY_TYPE_2, 57.26f, "30", "57.3%", 1},
        {FIGHT_TYPE_ACTIVITY, ACTIVITY_TYPE_3, 100.0f, "30", "100%", 1},
        {FIGHT_TYPE_ACTIVITY, ACTIVITY_TYPE_2, 0.05f, "30", "0%", 1},
    };
    const float W = visible().width;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.completion));
        // Chosen before the battle opens; the activity's type is held in ActivityModel and is not
        // part of the settlement info.
        ActivityModel::getInstance()->setCurActivityType(c.activity);
        SceneFight* scene = open(c.type, 101001);
        scene->setSkip(true);
        tagSettlementInfo info;
        info.fightType = c.type;
        info.isWin = true;
        info.getCoin = 120;
        info.getExp = 30;
        info.getScore = 15;
        info.completionPercent = c.completion;
        LayerSettlement* layer = settle(scene, info);
        ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
        const std::vector<engine::Node*> coins = texts(layer, "120");
        ASSERT_EQ(coins.size(), 1u);
        EXPECT_EQ(coins[0]->getPosition(), engine::Vec2(W - 90, 265));
        // The experience (30) or the score (15), 110 left of the coins.
        for (const char* number : {"30", "15"}) {
            const std::vector<engine::Node*> shown = texts(layer, number);
            // Compared as std::string, so the text counts and not the pointers. For an empty
            // second number neither 30 nor 15 may appear.
            ASSERT_EQ(shown.size(), std::string(number) == c.second ? 1u : 0u) << number;
            if (!shown.empty()) {
                EXPECT_EQ(shown[0]->getPosition(), engine::Vec2(W - 200, 265));
            }
        }
        for (const char* percent : {"57.3%", "100%", "0%"}) {
            EXPECT_EQ(texts(layer, percent).size(), std::string(percent) == c.percent ? 1u : 0u) << percent;
        }
        engine::Armature* panel = dynamic_cast<engine::Armature*>(layer->getRoot()->getChildByName("AniWin_3"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getBone("img_jifen.png")->getDisplayCount(), c.iconDisplays);
        const std::vector<engine::Node*> line = texts(layer, "Experience: 60/200");
        ASSERT_EQ(line.size(), 1u);
        // Position plus half the width is the right edge of a centred label, so the line ends 45
        // from the border however long its text is.
        EXPECT_FLOAT_EQ(line[0]->getPositionX() + line[0]->getContentSize().width / 2, W - 45);
        EXPECT_FALSE(pictures(layer, "Image/UIChapter/Settlement/img_wudaojujiangli.png").empty()) << "no items";
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        FightModel::destroyInstance();
    }
    // Returns the activity type to the first one, as the model is shared with later tests.
    ActivityModel::getInstance()->setCurActivityType(ACTIVITY_TYPE_1);
    HeroModel::destroyInstance();
}

// Checks the spacing at four frame sizes, two of which differ by a single unit of width.
TEST_F(LayerSettlementTest, TheCoinsAndTheSecondNumberMoveOnA2436WideOrAWideFrame) {
    writeExports();
    struct Case {
        float frameWidth;
        float frameHeight;
        float coinsFromRight;
        float gap;
    };
    // 1440 / 720 is exactly 2 and gets the wide gap of 170, while 1439 / 720 is just below 2 and
    // keeps 110. 2436 x 1125 is above 2 as well, about 2.17, yet has values of its own: coins at W
    // - 195 and the experience at W - 360.
    const Case cases[] = {{1280, 720, 90, 110}, {2436, 1125, 195, 165}, {1440, 720, 90, 170}, {1439, 720, 90, 110}};
    engine::View* view = engine::Director::getInstance()->getView();
    const engine::Size before = view->getFrameSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameWidth);
        // The frame is resized before the battle and the layer are made, so both are laid out for
        // the new size.
        view->setFrameSize(c.frameWidth, c.frameHeight);
        SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
        scene->setSkip(true);
        tagSettlementInfo info;
        info.isWin = true;
        info.getCoin = 120;
        info.getExp = 30;
        LayerSettlement* layer = settle(scene, info);
        ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
        // Read inside the loop, because the visible width can change with the frame.
        const float W = visible().width;
        ASSERT_EQ(texts(layer, "120").size(), 1u);
        ASSERT_EQ(texts(layer, "30").size(), 1u);
        EXPECT_FLOAT_EQ(texts(layer, "120")[0]->getPositionX(), W - c.coinsFromRight);
        EXPECT_FLOAT_EQ(texts(layer, "30")[0]->getPositionX(), W - c.coinsFromRight - c.gap);
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        FightModel::destroyInstance();
    }
    // The view belongs to the director and outlives the test, so its first size is put back.
    view->setFrameSize(before.width, before.height);
}

}  // namespace
