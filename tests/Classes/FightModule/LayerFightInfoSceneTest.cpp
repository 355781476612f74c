/*
 * Runs the display inside a complete battle scene and checks what its buttons change outside the
 * display itself: the stored automatic setting, the own side's AI, the engine's pause and the
 * scene stack. The fighters and settings are prepared first, then the scene is created and mostly
 * pushed on the director, and taps go through real frames. Results are read from the model, the
 * local storage and the director as well as from the buttons.
 */
#include "HudFixture.h"

#include "FightModule/ActiveSkill.h"
#include "FightModule/Screens/LayerFightInfo.h"
#include "FightModule/Screens/LayerManualSkill.h"
#include "FightModule/Screens/SceneFight.h"
#include "engine/ui/Button.h"
#include "platform/JavaSide.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/LoginLayouts.h"

namespace {

// The display inside a real battle scene: what its buttons do to the scene and its machine.
class LayerFightInfoSceneTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        ASSERT_TRUE(support::writeLoginLayouts(folder.packageRoot()));
    }
    // Pushes the battle over the running scene, which stays below it on the stack for the return.
    // The 0.3 seconds let the display finish sliding in, so that later taps aim at resting
    // buttons.
    SceneFight* enterFight(FIGHT_TYPE type, int id) {
        SceneFight* fight = support::present(SceneFight::create(type, id), "SceneFight");
        engine::Director::getInstance()->pushScene(fight);
        frames(0.3f);
        return fight;
    }
};

TEST_F(LayerFightInfoSceneTest, StoredAutomaticFightReachesTheMachineBeforeTheSceneIsEntered) {
    // Must be stored before the scene is created, because creation is the moment that reads it
    // here.
    CLocalData::getInstance()->setBoolForKeyValue(LayerFightInfo::kAutoFightKey, true);
    hero(0, cells({{"a_sklID", 2}}));
    monster(0);
    model()->setMyTotalSp(60);
    // The scene is never handed to the director and no frame runs, so whatever the AI did happened
    // within create. Skill 2 costs 40, which leaves 20 of the 60 points.
    SceneFight* fight = SceneFight::create(FIGHT_TYPE_TREASURE_MAP, 1);
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(model()->getHeroByIndex(0)->getActiveSkill()->isActived()) << "the own AI ran at once";
    EXPECT_EQ(model()->getMyTotalSp(), 20);
    EXPECT_TRUE(fight->getLayerFightInfo()->getUi().btnManual->isVisible());
}

TEST_F(LayerFightInfoSceneTest, SkipTurnsTheOwnAiOnWithoutStoringIt) {
    hero(0, cells({{"a_sklID", 2}}));
    monster(0);
    SceneFight* fight = enterFight(FIGHT_TYPE_TREASURE_MAP, 1);
    ASSERT_NE(fight, nullptr);
    LayerFightInfo* hud = fight->getLayerFightInfo();
    const tagUI_FIGHT_INFO& ui = hud->getUi();
    tapOn(ui.btnAuto);
    // The fallback is the opposite of the expected value, here and in the checks below, so a
    // missing entry cannot pass for a stored one.
    EXPECT_TRUE(CLocalData::getInstance()->getBoolForKeyValue(LayerFightInfo::kAutoFightKey, false));
    EXPECT_TRUE(ui.btnManual->isVisible());
    tapOn(ui.btnManual);
    EXPECT_FALSE(CLocalData::getInstance()->getBoolForKeyValue(LayerFightInfo::kAutoFightKey, true));
    EXPECT_TRUE(ui.btnAuto->isVisible());

    // The button starts hidden and has to be shown before it can be tapped.
    hud->setSkipBtnVisible(true);
    tapOn(ui.btnSkip);
    EXPECT_TRUE(fight->getSkip());
    EXPECT_TRUE(ui.btnManual->isVisible()) << "automatic now";
    EXPECT_FALSE(CLocalData::getInstance()->getBoolForKeyValue(LayerFightInfo::kAutoFightKey, true)) << "not stored";
}

TEST_F(LayerFightInfoSceneTest, EscapePausesTheEngineUntilAnsweredAndOnlyOkLeaves) {
    // Gives the battle a known scene to return to; the frame lets the replacement take effect
    // before the battle is pushed on top.
    engine::Scene* before = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(before);
    frame();
    hero(0);
    monster(0);
    SceneFight* fight = enterFight(FIGHT_TYPE_TREASURE_MAP, 1);
    ASSERT_NE(fight, nullptr);
    engine::Director* director = engine::Director::getInstance();
    const tagUI_FIGHT_INFO& ui = fight->getLayerFightInfo()->getUi();
    // Drops calls made while the battle was being entered, so that the list speaks for the escape
    // alone.
    platform::JavaSide::getInstance()->clearCalls();

    tapOn(ui.btnEscape);
    ASSERT_EQ(support::popups().size(), 1u);
    EXPECT_EQ(support::popups()[0]->getText(), "Leave the battle?");
    EXPECT_TRUE(director->isPaused());
    ASSERT_NE(support::popups()[0]->getButton(CustomRetType::Cancel), nullptr);
    // The engine is paused at this point, yet the popup must still take the tap, or the player
    // could never answer.
    tapOn(support::popups()[0]->getButton(CustomRetType::Cancel));
    EXPECT_FALSE(director->isPaused());
    // Gives a wrongly started departure some frames to show itself before the running scene is
    // compared.
    frames(0.1f);
    EXPECT_EQ(director->getRunningScene(), fight);
    EXPECT_TRUE(platform::JavaSide::getInstance()->calls().empty()) << "a battle not left is not reported";

    // A single popup again proves that the cancelled one has gone and that the button works a
    // second time.
    tapOn(ui.btnEscape);
    ASSERT_EQ(support::popups().size(), 1u);
    ASSERT_NE(support::popups()[0]->getButton(CustomRetType::Ok), nullptr);
    tapOn(support::popups()[0]->getButton(CustomRetType::Ok));
    EXPECT_FALSE(director->isPaused());
    frames(0.1f);
    EXPECT_EQ(director->getRunningScene(), before);
}

}  // namespace
