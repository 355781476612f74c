/*
 * Checks the battle display on its own in a plain scene, without a battle scene around it. Values
 * flow from the model into labels and bars when the display is created or told to update, while
 * button taps flow out into local storage and the scheduler's time scale. Timed parts use two
 * different clocks: animations advance with the director's frames, and the skip delay advances
 * with the ticks of a simulated server clock. Tables changed within a test need a reset of the
 * data manager before the next display is created.
 */
#include "HudFixture.h"

#include "FightModule/AbstractSkill.h"
#include "FightModule/Screens/LayerFightInfo.h"
#include "Utils/Screen/ResourceUtils.h"
#include "engine/ProgressTimer.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/fixtures/PictureFile.h"

#include <algorithm>

namespace {

class LayerFightInfoTest : public HudTest {
protected:
    // The display takes its first values from the model and the tables while it is created, so
    // tests prepare both before calling this.
    LayerFightInfo* showHud() {
        LayerFightInfo* hud = support::present(LayerFightInfo::create(), "LayerFightInfo");
        scene->addChild(hud);
        return hud;
    }
    // Names the picture a bone currently displays, which lets a test tell images apart without
    // drawing them.
    static std::string boneShows(engine::Armature* armature, const char* bone) {
        return armature->getBone(bone)->getDisplayName();
    }
};

TEST_F(LayerFightInfoTest, StartsWithItsButtonsFirstValuesAndAFullBar) {
    // Two different values, so that swapped labels would be noticed.
    model()->setMyFirstValue(230);
    model()->setEnemyFirstValue(180);
    model()->setMyTotalSp(100);
    LayerFightInfo* hud = showHud();
    const tagUI_FIGHT_INFO& ui = hud->getUi();
    ASSERT_NE(ui.btnSkip, nullptr);
    ASSERT_NE(ui.barSpFront, nullptr);
    EXPECT_TRUE(ui.btnSpeed1->isVisible());
    EXPECT_TRUE(ui.btnAuto->isVisible());
    EXPECT_TRUE(ui.btnEscape->isVisible());
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{ui.btnSpeed2, ui.btnSpeed3, ui.btnManual,
                                                                     ui.btnSkip, ui.panelRound, ui.aniAuto}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    EXPECT_EQ(ui.labSpeedMine->getString(), "230");
    EXPECT_EQ(ui.labSpeedEnemy->getString(), "180");
    EXPECT_EQ(ui.labSp->getString(), "100/100");
    EXPECT_TRUE(ui.aniSpFull->isVisible());
    EXPECT_EQ(ui.aniSpFull->getAnimation()->getCurrentMovementID(), "AniNuqi_2");
    EXPECT_EQ(ui.barSpFront->getParent(), ui.imgSpBack);
    // Children of equal order are drawn in list order, so the trail has to come earlier to lie
    // beneath the front bar.
    const auto& under = ui.imgSpBack->getChildren();
    EXPECT_LT(std::find(under.begin(), under.end(), ui.barSpTrail),
              std::find(under.begin(), under.end(), ui.barSpFront))
        << "the blue bar is drawn over the red one";

    EXPECT_EQ(ui.imgSpBack->getPosition(), engine::Vec2(300, 230 - 150)) << "slides in from below";
    EXPECT_EQ(ui.panelRightButtons->getPosition(), engine::Vec2(0, 100)) << "and the buttons from above";
    // The slides end within this time; before that the positions are offset by 150 and 100.
    frames(0.3f);
    EXPECT_EQ(ui.imgSpBack->getPosition(), engine::Vec2(300, 230));
    EXPECT_EQ(ui.panelRightButtons->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(ui.barSpFront->getPercentage(), 100.0f);
    EXPECT_FLOAT_EQ(ui.barSpTrail->getPercentage(), 100.0f);
}

TEST_F(LayerFightInfoTest, FallingPointsMoveTheBlueBarAtOnceAndTheRedOneLater) {
    model()->setMyTotalSp(100);
    LayerFightInfo* hud = showHud();
    const tagUI_FIGHT_INFO& ui = hud->getUi();
    // Lets the display come to rest at 100, so the movement measured next comes from the fall
    // alone.
    frames(0.3f);
    model()->setMyTotalSp(40);
    hud->updateUI();
    EXPECT_EQ(ui.labSp->getString(), "40/100");
    EXPECT_FALSE(ui.aniSpFull->isVisible());
    // The two looks at 0.1 and 0.2 seconds catch the trail first waiting and then moving. After
    // 0.5 seconds in total both bars must rest at 40.
    frames(0.1f);
    EXPECT_LT(ui.barSpFront->getPercentage(), 100.0f);
    EXPECT_FLOAT_EQ(ui.barSpTrail->getPercentage(), 100.0f);
    frames(0.1f);
    EXPECT_LT(ui.barSpTrail->getPercentage(), 100.0f);
    frames(0.3f);
    EXPECT_FLOAT_EQ(ui.barSpFront->getPercentage(), 40.0f);
    EXPECT_FLOAT_EQ(ui.barSpTrail->getPercentage(), 40.0f);

    // On a rise the trail does not wait: it has left 40 after 0.1 seconds and reaches 70 by 0.3.
    model()->setMyTotalSp(70);
    hud->updateUI();
    frames(0.1f);
    EXPECT_GT(ui.barSpTrail->getPercentage(), 40.0f) << "a rising bar moves both at once";
    frames(0.2f);
    EXPECT_FLOAT_EQ(ui.barSpTrail->getPercentage(), 70.0f);
}

TEST_F(LayerFightInfoTest, SpeedButtonsStoreTheLevelAndSetTheTimeScale) {
    // One walk through the speed buttons; the three lists run in parallel, with one entry for each
    // tap.
    struct Case {
        const char* name;
        // The function whose opening level becomes 99, out of reach for the level 10 hero; 0
        // closes none.
        int closed;
        std::vector<int> taps;  // the speed level shown before each tap
        // The level in force after the tap, which is also the expected time scale and stored
        // value.
        std::vector<int> after;
        // Whether the tap must bring up a tip.
        std::vector<bool> tips;
    };
    // With x3 open the taps go 1, 2, 3 and back to 1 without a tip. With x2 closed the tap on x1
    // gives a tip and the level stays 1.
    const Case cases[] = {
        {"x3 open", 0, {1, 2, 3}, {2, 3, 1}, {false, false, false}},
        // Without x3 the x2 button alternates between the tip and going back to x1, and the
        // count of presses is kept: after x1 and x2 again the third press shows the tip.
        {"x3 closed", 10002, {1, 2, 2, 1, 2}, {2, 2, 1, 2, 2}, {false, true, false, false, true}},
        {"x2 closed", 10001, {1}, {1}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewrites the table and resets the loaded data, so it has to come before the display is
        // created.
        openFunctions(1, c.closed);
        // The previous case leaves its last level in storage, for example 2 after the case with x3
        // closed.
        CLocalData::getInstance()->setIntegerForKeyValue(6, 1);
        LayerFightInfo* hud = showHud();
        hud->setFightSpeed(1, false);
        const tagUI_FIGHT_INFO& ui = hud->getUi();
        // The empty first place lets the speed level serve directly as the index.
        engine::ui::Button* buttons[] = {nullptr, ui.btnSpeed1, ui.btnSpeed2, ui.btnSpeed3};
        for (size_t i = 0; i < c.taps.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(buttons[c.taps[i]]->isVisible());
            tapOn(buttons[c.taps[i]]);
            EXPECT_EQ(!support::takeTip().empty(), c.tips[i]);
            EXPECT_FLOAT_EQ(timeScale(), static_cast<float>(c.after[i]));
            // The fallback 0 is no speed level, so a value that was never stored fails the check.
            EXPECT_EQ(CLocalData::getInstance()->getIntegerForKeyValue(6, 0), c.after[i]);
            for (int level = 1; level <= 3; ++level) EXPECT_EQ(buttons[level]->isVisible(), level == c.after[i]);
        }
        // Takes the old buttons out of the scene, so that the next case's taps meet its own
        // display.
        hud->removeFromParent();
    }
}

TEST_F(LayerFightInfoTest, ButtonsTheSceneConfigures) {
    LayerFightInfo* hud = showHud();
    const tagUI_FIGHT_INFO& ui = hud->getUi();
    // The second argument locks the button: it shows the level but is no longer bright.
    hud->setFightSpeed(3, true);
    EXPECT_FLOAT_EQ(timeScale(), 3.0f);
    EXPECT_TRUE(ui.btnSpeed3->isVisible());
    EXPECT_FALSE(ui.btnSpeed3->isBright()) << "locked";
    EXPECT_FALSE(ui.btnSpeed1->isVisible());
    // A level outside 1 to 3 must change neither the time scale nor the shown button.
    hud->setFightSpeed(4, false);
    EXPECT_FLOAT_EQ(timeScale(), 3.0f) << "no such level";
    EXPECT_TRUE(ui.btnSpeed3->isVisible());
    // Showing the speed buttons brings back the x1 button, although x3 was on display just before.
    hud->setSpeedBtnVisible(true);
    EXPECT_TRUE(ui.btnSpeed1->isVisible());
    EXPECT_FALSE(ui.btnSpeed3->isVisible());
    hud->setFightSpeedBtnHide();
    EXPECT_FALSE(ui.btnSpeed1->isVisible());

    // Remembered because the skip button moves when it is shown without the escape button.
    const engine::Vec2 skipPlace = ui.btnSkip->getPosition();
    hud->setSkipEscapeBtnVisible(true, true);
    EXPECT_TRUE(ui.btnSkip->isVisible());
    EXPECT_EQ(ui.btnSkip->getPosition(), skipPlace);
    hud->setSkipEscapeBtnVisible(true, false);
    EXPECT_FALSE(ui.btnEscape->isVisible());
    EXPECT_EQ(ui.btnSkip->getPosition(), ui.posEscape) << "in the escape's place";
    hud->setSkipBtnVisible(false);
    hud->setEscapeBtnVisible(true);
    EXPECT_FALSE(ui.btnSkip->isVisible());
    EXPECT_TRUE(ui.btnEscape->isVisible());

    // The first flag turns automatic fight on and the second locks it, so the manual button shows
    // but takes no touch.
    hud->setAutoFight(true, true);
    EXPECT_FALSE(ui.btnAuto->isVisible());
    EXPECT_TRUE(ui.btnManual->isVisible());
    EXPECT_TRUE(ui.aniAuto->isVisible());
    EXPECT_FALSE(ui.btnManual->isTouchEnabled()) << "locked";
    EXPECT_FALSE(ui.btnManual->isBright());
    hud->setManualFightBtnDisable();
    EXPECT_FALSE(ui.btnManual->isBright());
}

TEST_F(LayerFightInfoTest, SkipShowsAtTheTickAfterItsDelay) {
    support::ServerClock clock;
    // Starts the clock at 1000 before the display begins to wait, so the ticks below are counted
    // from there.
    clock.start(1000);
    LayerFightInfo* hud = showHud();
    hud->setSkipBtnVisibleAfterTime(true);
    // The delay of 5 has to be exceeded, not just reached: the button is still hidden at 1005 and
    // appears at 1006.
    for (int tick = 1; tick <= 5; ++tick) {
        clock.tickAt(1000 + tick);
        EXPECT_FALSE(hud->getUi().btnSkip->isVisible()) << tick;
    }
    clock.tickAt(1006);
    EXPECT_TRUE(hud->getUi().btnSkip->isVisible());
    // One more tick passes before the listener is looked for, so the check does not depend on
    // removal during the very tick that showed the button.
    clock.tickAt(1007);
    EXPECT_FALSE(LocalTimer::getInstance()->isLocalTimerListenerExist(hud)) << "the clock stopped ticking it";

    // Without a request to wait, the display must not register with the clock at all.
    LayerFightInfo* notWaiting = showHud();
    notWaiting->setSkipBtnVisibleAfterTime(false);
    EXPECT_FALSE(LocalTimer::getInstance()->isLocalTimerListenerExist(notWaiting));
    notWaiting->removeFromParent();
}

TEST_F(LayerFightInfoTest, SkipDelayPastTheListeningTimeOrMissingNeverShows) {
    support::ServerClock clock;
    clock.start(1000);
    // A delay of 150 lies beyond the time the display keeps listening, so even 200 ticks must not
    // bring up the button.
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10144,150\n");
    // Without the reset the delay already loaded from the earlier table could still be used.
    DataManager::getInstance()->resetAll();
    LayerFightInfo* late = showHud();
    late->setSkipBtnVisibleAfterTime(true);
    for (int tick = 1; tick <= 200; ++tick) clock.tickAt(1000 + tick);
    EXPECT_FALSE(late->getUi().btnSkip->isVisible());

    // The row for the delay is missing now, which reads as -1 and must keep the display from
    // registering.
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10145,5\n");
    DataManager::getInstance()->resetAll();
    LayerFightInfo* none = showHud();
    EXPECT_EQ(none->getSkipDelay(), -1);
    none->setSkipBtnVisibleAfterTime(true);
    EXPECT_FALSE(LocalTimer::getInstance()->isLocalTimerListenerExist(none));
    none->removeFromParent();
    none = nullptr;
    // The drain frees objects that only the pool still holds, while the fixture's tables and
    // singletons exist.
    engine::PoolManager::getInstance()->drain();
}

TEST_F(LayerFightInfoTest, DestroyedDisplayLeavesTheClock) {
    support::ServerClock clock;
    clock.start(1000);
    LayerFightInfo* hud = showHud();
    hud->setSkipBtnVisibleAfterTime(true);
    ASSERT_TRUE(LocalTimer::getInstance()->isLocalTimerListenerExist(hud));
    hud->removeFromParent();
    // Removal alone may leave the display alive in the pool; draining brings about its
    // destruction, which must end the listening.
    engine::PoolManager::getInstance()->drain();
    EXPECT_FALSE(LocalTimer::getInstance()->isLocalTimerListenerExist(hud));
    // Ticks once more after the destruction, since a listener left behind would be called here
    // through a dead pointer.
    clock.tickAt(1001);
}

TEST_F(LayerFightInfoTest, HitsCountOnTheAttackersSideAndRoundsClearThem) {
    LayerFightInfo* hud = showHud();
    UIComboItem* left = hud->getLeftCombo();
    UIComboItem* right = hud->getRightCombo();
    EXPECT_EQ(left->getParent(), hud->getUi().panelLeftCombo);
    EXPECT_EQ(left->getPosition(), engine::Vec2(100, 75));
    // Two enemy hits go to the right, while the own hit and the one for side 7 add up to 2 on the
    // left.
    hud->addHitCount(kEnemySide);
    hud->addHitCount(kEnemySide);
    hud->addHitCount(kMySide);
    hud->addHitCount(7);
    EXPECT_EQ(right->getComboCount(), 2);
    EXPECT_EQ(left->getComboCount(), 2) << "any other side counts on the left";
    hud->clearHitCount();
    EXPECT_FALSE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
    // The count starts again at 1 after clearing; hiding the item without resetting it would give
    // 3.
    hud->addHitCount(kMySide);
    EXPECT_EQ(left->getNumber()->getString(), "1");
}

TEST_F(LayerFightInfoTest, RoundBannerGrowsAndShrinks) {
    LayerFightInfo* hud = showHud();
    // The round is set before the banner plays, because playing it is what puts the number into
    // the label.
    model()->setRoundCount(3);
    hud->playRoundAni();
    engine::ui::Layout* banner = hud->getUi().panelRound;
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(hud->getUi().atlRound->getString(), "3");
    // The banner is at its largest after 0.2 seconds and back at normal size 0.1 seconds later.
    frames(0.2f);
    EXPECT_FLOAT_EQ(banner->getScale(), 1.5f);
    frames(0.1f);
    EXPECT_FLOAT_EQ(banner->getScale(), 1.0f);
}

TEST_F(LayerFightInfoTest, SkillTipsNameTheSkillAndCountRushes) {
    // Icons must exist on disk before a tip asks for them; 51 is the picture number of skill 5 in
    // the fixture's table.
    ASSERT_TRUE(support::writePng(folder.packageRoot() + ResourceUtils::getSmallIconPath(51), 40, 40));
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(support::writePng(
            folder.packageRoot() + ResourceUtils::getIconGlobalPath("img_zhui" + std::to_string(n) + ".png"), 40, 40));
    }
    LayerFightInfo* hud = showHud();
    // The number of children without tips, used both to see that nothing was added and that
    // everything left again.
    const size_t plain = hud->getChildrenCount();
    // A new tip is the last child; the result is null when the last child is no armature.
    const auto newestTip = [hud]() { return dynamic_cast<engine::Armature*>(hud->getChildren().back()); };

    hud->showSkillTips(1, AbstractSkill::NORMAL);
    hud->showSkillTips(1, AbstractSkill::BUFF);
    EXPECT_EQ(hud->getChildrenCount(), plain) << "normal and buff skills show nothing";

    hud->showSkillTips(5, AbstractSkill::TRIGGER);
    engine::Armature* trigger = newestTip();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->getName(), LayerFightInfo::kSkillTipsArmature);
    EXPECT_EQ(trigger->getPosition(), engine::Vec2(640, 360));
    // The name is a text node that takes the place of the bone's picture, so it is reached through
    // the bone's render node.
    auto* name = dynamic_cast<engine::ui::Text*>(trigger->getBone("text")->getDisplayRenderNode());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Riposte");
    EXPECT_FLOAT_EQ(name->getFontSize(), 30.0f);
    EXPECT_EQ(name->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(boneShows(trigger, "skill"), ResourceUtils::getSmallIconPath(51));

    struct Step {
        int type;
        int chase;  // the rush image shown, 0 for none
    };
    // Three rushes in a row show 1, 2 and 3. The active skill in between starts the count over, so
    // the next rush shows 1 again. The two star skills both show 1, so they do not count up.
    const Step steps[] = {{AbstractSkill::RUSH, 1},   {AbstractSkill::RUSH, 2}, {AbstractSkill::RUSH, 3},
                          {AbstractSkill::ACTIVE, 0}, {AbstractSkill::RUSH, 1}, {AbstractSkill::NORMAL, 0},
                          {AbstractSkill::STAR, 1},   {AbstractSkill::STAR, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.type);
        const size_t before = hud->getChildrenCount();
        hud->showSkillTips(step.type == AbstractSkill::STAR ? 6 : 3, step.type);
        // These steps are played for their effect on the count, so nothing is asserted about a tip
        // of their own.
        if (step.chase == 0) continue;
        ASSERT_EQ(hud->getChildrenCount(), before + 1);
        EXPECT_EQ(boneShows(newestTip(), "zhuida"),
                  ResourceUtils::getIconGlobalPath("img_zhui" + std::to_string(step.chase) + ".png"));
    }
    // No tip was removed by hand, so the count can return to its start only if the tips remove
    // themselves.
    frames(1.1f);
    EXPECT_EQ(hud->getChildrenCount(), plain) << "each tip leaves at the end of its movement";
}

}  // namespace
