/*
 * Tests the bar of skill buttons from its layout to a skill bought on it and used in battle. Slots
 * are built from the heroes in the model; an update then reads points, cool-down and health again
 * and sets the labels, shade, glow and number of a slot. A press shows a tip, and a release on the
 * button pays the points and marks the skill as launched in the model. The battle machine later
 * finds that mark there, so the bar and the machine need no direct link.
 */
#include "HudFixture.h"

#include "FightModule/ActiveSkill.h"
#include "FightModule/Screens/LayerManualSkill.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Widget/SkillTips.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/battle/RecordingFightUI.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PictureFile.h"

namespace {

// Skill 2 is active: 40 points, a cool-down of 2 after use, ready at the start.
class LayerManualSkillTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        // The icon for skill 2, whose picture number in the fixture's table is 21.
        ASSERT_TRUE(support::writePng(folder.packageRoot() + ResourceUtils::getSmallIconPath(21), 90, 90));
        // One picture for each cool-down number from 0 to 3; the tests here use 0, 1 and 2.
        for (int cd = 0; cd <= 3; ++cd) {
            ASSERT_TRUE(support::writePng(
                folder.packageRoot() + "Image/UInewfight/cd_num/" + std::to_string(cd) + ".png", 20, 20));
        }
    }
    // Slots are made from the heroes present at this moment, so tests add their fighters first.
    LayerManualSkill* showBar() {
        LayerManualSkill* bar = support::present(LayerManualSkill::create(), "LayerManualSkill");
        scene->addChild(bar);
        return bar;
    }
    // A hero whose active skill is skill 2, which earns a slot on the bar.
    Fighter* skilled(int pos) { return hero(pos, cells({{"a_sklID", 2}})); }
    static std::string boneShows(engine::Armature* armature, const char* bone) {
        return armature->getBone(bone)->getDisplayName();
    }
};

TEST_F(LayerManualSkillTest, TwoHeroesGiveSixSlotsInPositionOrder) {
    // This hero has no active skill and must get no slot. The other two are added in reverse, so
    // the order 1, 4 must come from their positions.
    hero(0);
    skilled(4);
    skilled(1);
    LayerManualSkill* bar = showBar();
    const std::vector<UIManualSkillItem*>& items = bar->getItems();
    ASSERT_EQ(items.size(), 6u);
    // The heights form a shallow arch, higher at both ends.
    const float ys[] = {27, 16, 12, 12, 16, 27};
    // -1 marks a slot without a hero, which shows the lock and takes no touch.
    const int heroes[] = {1, 4, -1, -1, -1, -1};
    for (size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(k);
        UIManualSkillItem* item = items[k];
        EXPECT_EQ(item->getHeroIndex(), heroes[k]);
        // The step of 135 is a slot width of 120 plus a gap of 15.
        EXPECT_EQ(item->getPosition(), engine::Vec2(135.0f * static_cast<float>(k), ys[k]));
        EXPECT_EQ(item->getParent(), bar->getSlotBar());
        const bool filled = heroes[k] >= 0;
        EXPECT_EQ(item->getImgLocked()->isVisible(), !filled);
        EXPECT_EQ(item->getLabName()->isVisible(), filled);
        EXPECT_EQ(item->getBtnSkill()->isTouchEnabled(), filled);
        EXPECT_EQ(item->getSkillIcon() != nullptr, filled);
        if (filled) continue;
        EXPECT_FALSE(item->getLabSpEnough()->isVisible());
        EXPECT_FALSE(item->getLabSpShort()->isVisible());
        EXPECT_FALSE(item->getAniLight()->isVisible());
        EXPECT_FALSE(item->getAniCDNum()->isVisible());
    }
    EXPECT_EQ(items[0]->getLabName()->getString(), "f1");
    EXPECT_EQ(items[0]->getSkillId(), 2);
    EXPECT_EQ(items[0]->getSkillIcon()->getParent(), items[0]->getPanelSkill());
    EXPECT_EQ(items[0]->getSkillIcon()->getAnchorPoint(), engine::Vec2(0, 0));
    // The skill starts without a cool-down, so the number shown is 0.
    EXPECT_EQ(boneShows(items[0]->getAniCDNum(), "num"), "Image/UInewfight/cd_num/0.png");

    engine::Node* slots = bar->getSlotBar();
    // Six widths and five gaps make 795; there is no gap after the last slot.
    EXPECT_EQ(slots->getContentSize(), engine::Size(6 * 120 + 5 * 15, 140));
    EXPECT_EQ(slots->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(slots->getPosition(), engine::Vec2(640, -150)) << "slides in from below";
    frames(0.2f);
    EXPECT_EQ(slots->getPosition(), engine::Vec2(640, 0));
}

TEST_F(LayerManualSkillTest, SevenHeroesGiveSevenSlotsAndANotchedFrameLiftsThem) {
    for (const int pos : {0, 1, 2, 3, 4, 5, 6}) skilled(pos);
    LayerManualSkill* bar = showBar();
    ASSERT_EQ(bar->getItems().size(), 7u);
    // The seventh slot continues the row at x 810 and keeps the low height 12 instead of rising
    // with the arch.
    EXPECT_EQ(bar->getItems()[6]->getPosition(), engine::Vec2(6 * 135, 12));

    engine::Director::getInstance()->getView()->setFrameSize(2436, 1125);
    // Building the bar again must replace the slots, so there are still 7 and not 14. For the new
    // frame size each height checked gains 35: 27 becomes 62 and 12 becomes 47.
    bar->initSkill();
    ASSERT_EQ(bar->getItems().size(), 7u);
    EXPECT_EQ(bar->getItems()[0]->getPosition().y, 27 + 35);
    EXPECT_EQ(bar->getItems()[6]->getPosition().y, 12 + 35);
}

TEST_F(LayerManualSkillTest, RefreshShowsCostShadeGlowAndCoolDownFlip) {
    Fighter* f = skilled(0);
    model()->setMyTotalSp(40);
    LayerManualSkill* bar = showBar();
    UIManualSkillItem* item = bar->getItems()[0];
    EXPECT_TRUE(item->getLabSpEnough()->isVisible()) << "exactly the cost is enough";
    EXPECT_EQ(item->getLabSpEnough()->getString(), "40");
    EXPECT_FALSE(item->getLabSpShort()->isVisible());
    EXPECT_TRUE(item->isSkillEnable());
    EXPECT_FALSE(item->getImgShade()->isVisible());
    EXPECT_TRUE(item->getAniLight()->isVisible());
    EXPECT_EQ(item->getAniLight()->getAnimation()->getCurrentMovementID(), "loop");
    EXPECT_FALSE(item->getImgControlled()->isVisible());

    // One point below the cost swaps the label, brings the shade and ends the glow, while the
    // printed cost remains 40.
    model()->setMyTotalSp(39);
    bar->updateUI(false);
    EXPECT_TRUE(item->getLabSpShort()->isVisible());
    EXPECT_EQ(item->getLabSpShort()->getString(), "40");
    EXPECT_FALSE(item->getLabSpEnough()->isVisible());
    EXPECT_FALSE(item->isSkillEnable());
    EXPECT_TRUE(item->getImgShade()->isVisible());
    EXPECT_FALSE(item->getAniLight()->isVisible());

    engine::Armature* flip = item->getAniCDNum();
    f->getActiveSkill()->setCurrentCD(2);
    bar->updateUI(false);
    // The change to 2 plays a flip of its own, which has to finish before the next one is
    // examined.
    frames(0.5f);
    f->getActiveSkill()->setCurrentCD(1);
    bar->updateUI(false);
    // During the flip one bone carries the old number and the other the new one, so both pictures
    // are needed together.
    EXPECT_EQ(boneShows(flip, "num"), "Image/UInewfight/cd_num/2.png");
    EXPECT_EQ(boneShows(flip, "num_Copy6"), "Image/UInewfight/cd_num/1.png");
    EXPECT_TRUE(flip->getAnimation()->isPlaying());
    frames(0.5f);
    EXPECT_FALSE(flip->getAnimation()->isPlaying());
    // Updates may come without any change in the cool-down; restarting the flip then would keep
    // the number moving.
    bar->updateUI(false);
    EXPECT_FALSE(flip->getAnimation()->isPlaying()) << "an unchanged cool-down plays no flip";

    // Death outranks the cool-down: the icon turns grey and the number disappears, although a
    // cool-down of 1 is still set.
    f->setCurrHP(0);
    bar->updateUI(false);
    EXPECT_TRUE(item->getSkillIcon()->isGrey());
    EXPECT_FALSE(flip->isVisible()) << "no cool-down number for the dead";
    EXPECT_TRUE(item->getImgShade()->isVisible());
}

TEST_F(LayerManualSkillTest, PressShowsTheTipAndACancelledTouchBuysNothing) {
    skilled(0);
    model()->setMyTotalSp(60);
    LayerManualSkill* bar = showBar();
    // The bar must have finished sliding, because the touch below aims at the button's resting
    // place.
    frames(0.2f);
    UIManualSkillItem* item = bar->getItems()[0];
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();

    // Sends the beginning of the touch alone, since a complete tap would end before the tip could
    // be looked at.
    input->injectTouchBegan(0, centreOf(item->getBtnSkill()));
    frame();
    auto* tip = dynamic_cast<SkillTips*>(bar->getSlotBar()->getChildByName(LayerManualSkill::kTipName));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), LayerManualSkill::kTipZOrder);
    EXPECT_EQ(tip->getPosition(), item->getPosition() + engine::Vec2(-60, 170));
    // The finger leaves the button before it is lifted, which must take the tip away without
    // spending points or launching the skill.
    input->injectTouchMoved(0, engine::Vec2(640, 600));
    input->injectTouchEnded(0, engine::Vec2(640, 600));
    frame();
    EXPECT_EQ(bar->getSlotBar()->getChildByName(LayerManualSkill::kTipName), nullptr);
    EXPECT_EQ(model()->getMyTotalSp(), 60);
    EXPECT_FALSE(model()->getHeroByIndex(0)->getActiveSkill()->isActived());

    // A release on the button itself pays the cost of 40, so 60 becomes 20.
    tapOn(item->getBtnSkill());
    EXPECT_EQ(bar->getSlotBar()->getChildByName(LayerManualSkill::kTipName), nullptr);
    EXPECT_EQ(model()->getMyTotalSp(), 20);
    EXPECT_TRUE(model()->getHeroByIndex(0)->getActiveSkill()->isActived());
    EXPECT_FALSE(item->isSkillEnable());
    // The glow stays visible but changes its movement, since the skill is now launched and no
    // longer merely available.
    EXPECT_TRUE(item->getAniLight()->isVisible());
    EXPECT_EQ(item->getAniLight()->getAnimation()->getCurrentMovementID(), "touch");
    EXPECT_TRUE(item->getImgShade()->isVisible());

    // With 100 points the cost is no obstacle, so the refusal can come only from the skill still
    // being launched.
    model()->setMyTotalSp(100);
    tapOn(item->getBtnSkill());
    EXPECT_EQ(model()->getMyTotalSp(), 100) << "a launched skill is not bought twice";
}

TEST_F(LayerManualSkillTest, ABoughtSkillActsAtItsSidesNextTurn) {
    skilled(0);
    monster(0, cells({{"hp", 1}, {"curHp", 1}}));
    // Queues a hundred equal draws before the battle starts, so that it does not depend on chance.
    draws.add(std::vector<long>(100, kHalf));
    model()->setMyTotalSp(60);
    LayerManualSkill* bar = showBar();
    frames(0.2f);
    // No machine exists yet; the purchase is kept in the model until one is started.
    tapOn(bar->getItems()[0]->getBtnSkill());
    ASSERT_EQ(model()->getMyTotalSp(), 20);

    RecordingFightUI ui;
    FightStateMachine* machine = FightStateMachine::create();
    // Keeps the machine alive through the frame, at whose end the autorelease pool may be drained;
    // the release below balances it.
    machine->retain();
    // The recorder is attached before the start so that the first attack is not missed. It lives
    // on the stack and has to outlast the machine's use of it.
    machine->setFightUI(&ui);
    machine->start();
    frame();
    machine->release();
    ASSERT_FALSE(ui.attacks.empty());
    // The bought skill must be the very first attack, ahead of any normal one.
    EXPECT_EQ(ui.attacks[0].mSkillId, 2);
    EXPECT_EQ(ui.attacks[0].mAttackerSide, kMySide);
    EXPECT_EQ(ui.attacks[0].mAttackerIndex, 0);
}

}  // namespace
