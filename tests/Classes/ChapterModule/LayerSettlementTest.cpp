#include "ChapterModule/ChapterController.h"
#include "ChapterModule/SceneChapterLoading.h"
#include "ChapterModule/Settlement/LayerSettlement.h"
#include "Classes/Communication/LinkFixture.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/Fighter.h"
#include "FightModule/SceneFight.h"
#include "TakeCardModule/SceneTakeCard.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Layout.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/FightHudLayouts.h"
#include "support/fixtures/PictureFile.h"
#include "support/fixtures/SettlementFiles.h"
#include "support/peers/FightTables.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

support::ArmatureDescription armature(const std::string& name, std::vector<support::ArmatureMovement> movements,
                                      std::vector<support::ArmatureBone> bones = {}) {
    return {name, std::move(bones), std::move(movements)};
}

// The settlement over a battle scene on the loopback server; the animation exports as the
// editor writes them, item table with a hero card (5001) and items of quality 2 and 3.
class LayerSettlementTest : public linktest::LinkTest {
protected:
    LayerSettlementTest() {
        FightModel::destroyInstance();
        FightController::getInstance();
        FightRandom::setSource([] { return 0L; });
        tables.skill(1);
        tables.writeTo(folder);
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,itemTyp,itemQua\n"
                                 "3001,Ore,1,2\n3002,Gem,1,3\n3003,Scroll,1,1\n5001,Card,4,3\n");
        folder.writePackageTable(DATA_BARRIER,
                                 "id,bgId,winCon,amount,condition,sceneRound,newBgId,cost\n"
                                 "101001,1,1,-1,0,0,0,6\n102001,1,1,-1,0,0,0,6\n");
        DataManager::getInstance()->resetAll();
        EXPECT_TRUE(support::writeFightHudLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeFightHudArmatures(folder.packageRoot()));
    }
    ~LayerSettlementTest() override {
        FightRandom::setSource({});
        FightModel::destroyInstance();
        FightController::destroyInstance();
    }

    void writeExports() { ASSERT_TRUE(support::writeSettlementArmatures(folder.packageRoot() + "/")); }

    SceneFight* open(FIGHT_TYPE type, int id) {
        fighter(kMySide);
        fighter(kEnemySide);
        SceneFight* scene = SceneFight::create(type, id);
        EXPECT_NE(scene, nullptr);
        engine::Director::getInstance()->replaceScene(scene);
        frame(0.02f);
        return scene;
    }
    // Fighters without a skill never attack, so the battle itself stays quiet.
    void fighter(FightSide side) {
        Fighter* made = Fighter::create();
        made->setSide(side);
        FightController::getInstance()->parseFighter(fightjson::fighter(0, Json::Value(Json::objectValue)), made);
        if (side == kMySide) {
            FightModel::getInstance()->addHero(made);
        } else {
            FightModel::getInstance()->addMonster(made);
        }
    }
    // As the battle scene puts it over itself, whatever the battle's own result.
    static LayerSettlement* settle(SceneFight* scene, tagSettlementInfo info) {
        LayerSettlement* layer = LayerSettlement::create(std::move(info));
        EXPECT_NE(layer, nullptr);
        layer->setLogicParent(scene);
        scene->addChild(layer, SceneFight::kSettlementZOrder);
        return layer;
    }
    // Frames of 20 ms, for at most the chain's fallback bound.
    bool animateUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 300 && !condition(); ++i) frame(0.02f);
        return condition();
    }
    static engine::Node* hint(LayerSettlement* layer) { return layer->getRoot()->getChildByName("touchHint"); }
    static engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }

    TableFolder folder;
    FightTables tables;
};

TEST_F(LayerSettlementTest, VictoryChainEndsInTheCornerWithItemsLeftToRightAndTheHint) {
    writeExports();
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    tagSettlementInfo info;
    info.isWin = true;
    info.starCount = 2;
    info.getCoin = 120;
    info.itemMap = {{3001, 2}, {3002, 1}, {3003, 4}};
    srand48(77);
    lrand48();
    const long expected = lrand48();
    srand48(77);
    lrand48();
    LayerSettlement* layer = settle(scene, info);
    ASSERT_NE(layer->getAniStars(), nullptr);
    EXPECT_FALSE(layer->isHintShown()) << "nothing to tap during the animation";
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    EXPECT_EQ(layer->getAniWin(), nullptr) << "the first victory animation leaves for the second stage";
    advance(1.0f);
    EXPECT_TRUE(logs.contains("++++++++++++ delay = 0.000000"));
    EXPECT_TRUE(logs.contains("++++++++++++ delay = 0.400000"));
    EXPECT_TRUE(logs.contains("++++++++++++ delay = 0.300000"));
    EXPECT_EQ(lrand48(), expected) << "the sparkles keep to a generator of their own";
    const engine::Size size = visible();
    EXPECT_FLOAT_EQ(layer->getAniStars()->getPosition().x, size.width - 200);
    EXPECT_FLOAT_EQ(layer->getAniStars()->getPosition().y, size.height - 170);
    ASSERT_EQ(layer->getItemHeads().size(), 3u);
    const int ids[] = {3003, 3002, 3001};
    const float xs[] = {size.width - 295, size.width - 180, size.width - 65};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layer->getItemHeads()[i]->getToolId(), ids[i]);
        EXPECT_FLOAT_EQ(layer->getItemHeads()[i]->getPosition().x, xs[i]);
        EXPECT_TRUE(layer->getItemHeads()[i]->isVisible());
    }
    ASSERT_NE(hint(layer), nullptr);
    EXPECT_FLOAT_EQ(hint(layer)->getPosition().x, size.width / 4);
}

TEST_F(LayerSettlementTest, DefeatShowsTheHintAtThreeQuartersAfterTheLostMovement) {
    writeExports();
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    LayerSettlement* layer = settle(scene, tagSettlementInfo());
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    ASSERT_NE(hint(layer), nullptr);
    EXPECT_FLOAT_EQ(hint(layer)->getPosition().x, visible().width * 3 / 4);
    EXPECT_FALSE(logs.contains("LayerSettlement: the animation never reached its end"));
}

TEST_F(LayerSettlementTest, MissingExportsStillOfferTheWayOutAndStarsAreClamped) {
    SceneFight* scene = open(FIGHT_TYPE_CHAPTER, 101001);
    scene->setSkip(true);
    tagSettlementInfo info;
    info.isWin = true;
    info.starCount = 7;
    LayerSettlement* layer = settle(scene, info);
    EXPECT_EQ(layer->getInfo().starCount, 3);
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
    ChapterController::getInstance()->setEnterNextBarrier(true);
    LayerSettlement* layer = settle(scene, tagSettlementInfo());
    ASSERT_TRUE(animateUntil([&] { return layer->isHintShown(); }));
    layer->onLayerTouched(nullptr, engine::ui::Widget::TouchEventType::ENDED, LayerSettlement::WIDGET_SCREEN);
    ASSERT_TRUE(runUntil(
        [] { return dynamic_cast<SceneChapterLoading*>(engine::Director::getInstance()->getRunningScene()); }));
    EXPECT_FALSE(ChapterController::getInstance()->getEnterNextBarrier());
}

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
        layer->showTouchContinue(true);
        EXPECT_EQ(layer->getRoot()->getChildByName("nextBarrier") != nullptr, c.shown);
        if (c.shown) {
            ChapterController::getInstance()->setEnterNextBarrier(false);
            layer->onLayerTouched(nullptr, engine::ui::Widget::TouchEventType::ENDED,
                                  LayerSettlement::WIDGET_NEXT_BARRIER);
            EXPECT_TRUE(ChapterController::getInstance()->getEnterNextBarrier());
            ASSERT_TRUE(runUntil(
                [] { return dynamic_cast<SceneChapterLoading*>(engine::Director::getInstance()->getRunningScene()); }));
        }
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        FightModel::destroyInstance();
    }
}

TEST_F(LayerSettlementTest, LevelUpClosedWithoutABattleSceneIsLoggedAndSkipped) {
    LayerSettlement* layer = LayerSettlement::create(tagSettlementInfo());
    ASSERT_NE(layer, nullptr);
    layer->onLevelUpDone();
    EXPECT_TRUE(logs.contains("LayerSettlement: the level-up closed without a battle scene to leave through"));
}

TEST_F(LayerSettlementTest, DefeatShortcutClaimsOnlyInsideItsSkinShowsItPressedAndFiresWhereverReleased) {
    const std::string settlement = folder.packageRoot() + "/Image/UIChapter/Settlement/";
    ASSERT_TRUE(support::writePng(settlement + "btn_huobanzhaomu_1.png", 100, 60));
    ASSERT_TRUE(support::writePng(settlement + "btn_huobanzhaomu_2.png", 100, 60));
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
    EXPECT_EQ(recruit->getTag(), LayerSettlement::BTN_RECRUIT);

    engine::EventDispatcher* touches = director->getEventDispatcher();
    touches->injectTouchBegan(1, director->getVisibleOrigin() + engine::Vec2(5, 5));
    frame();
    touches->injectTouchEnded(1, director->getVisibleOrigin() + engine::Vec2(5, 5));
    frame();
    EXPECT_EQ(director->getRunningScene(), scene) << "a touch outside the skin is not the shortcut's";

    touches->injectTouchBegan(2, centre);
    frame();
    EXPECT_EQ(recruit->getDisplayName(), "Image/UIChapter/Settlement/btn_huobanzhaomu_2.png");
    touches->injectTouchEnded(2, director->getVisibleOrigin() + engine::Vec2(5, 5));
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<SceneTakeCard*>(director->getRunningScene()) != nullptr; }));
}

}  // namespace
