/*
 * Checks two pieces of the fight HUD on a live scene: the hit counter and the manual skill slot.
 * Both are driven through their setters, then time is advanced in frames so that their armature
 * animations can run and end. The slot is built from a layout file and pictures, which must be on
 * disk before it shows them.
 */
#include "HudFixture.h"

#include "FightModule/Screens/UIComboItem.h"
#include "FightModule/Screens/UIManualSkillItem.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "support/fixtures/PictureFile.h"

namespace {

using FightHudItemsTest = HudTest;

TEST_F(FightHudItemsTest, HitCounterShowsEveryHitAndHidesAtZero) {
    // The flag picks the side: true puts the number at -15 and plays comboL, false puts it at 15
    // and plays comboR.
    UIComboItem* left = UIComboItem::create(true);
    UIComboItem* right = UIComboItem::create(false);
    scene->addChild(left);
    scene->addChild(right);
    EXPECT_FALSE(left->isVisible());
    EXPECT_EQ(left->getNumber()->getPosition(), engine::Vec2(0, -15));
    EXPECT_EQ(right->getNumber()->getPosition(), engine::Vec2(0, 15));
    // The number is hung on the animation's bone, so it moves with the animation instead of
    // standing still beside it.
    EXPECT_EQ(left->getAnimation()->getBone("num")->getDisplayRenderNode(), left->getNumber());

    right->addComboCount();
    right->addComboCount();
    EXPECT_TRUE(right->isVisible());
    EXPECT_EQ(right->getNumber()->getString(), "2");
    EXPECT_EQ(right->getAnimation()->getAnimation()->getCurrentMovementID(), "comboR");
    left->setComboCount(1);
    EXPECT_EQ(left->getAnimation()->getAnimation()->getCurrentMovementID(), "comboL");

    // Long enough for the first run to end. Only then does a playing animation after the next hit
    // prove a restart.
    frames(0.6f);
    EXPECT_FALSE(left->getAnimation()->getAnimation()->isPlaying());
    // Zero hides the counter and also restarts the count, so the following hit shows 1.
    left->setComboCount(0);
    EXPECT_FALSE(left->isVisible());
    left->addComboCount();
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(left->getNumber()->getString(), "1");
    EXPECT_TRUE(left->getAnimation()->getAnimation()->isPlaying()) << "each hit replays it";
}

TEST_F(FightHudItemsTest, SkillSlotNeedsItsLayoutAndFlipsItsCoolDown) {
    // Without a layout there is no item at all, which spares callers a half-built slot.
    EXPECT_EQ(UIManualSkillItem::create(nullptr), nullptr);
    // The flip shows its digits as pictures, so those for 0 to 2 are written before the item is
    // created.
    for (int cd = 0; cd <= 2; ++cd) {
        ASSERT_TRUE(
            support::writePng(folder.packageRoot() + "Image/UInewfight/cd_num/" + std::to_string(cd) + ".png", 20, 20));
    }
    // If the file does not load as a Layout the cast gives null, create then returns null, and the
    // assertion below stops the test.
    auto* root = dynamic_cast<engine::ui::Layout*>(engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(
        "Image/UInewfight/UInewfight_manuskill.ExportJson"));
    UIManualSkillItem* item = UIManualSkillItem::create(root);
    ASSERT_NE(item, nullptr);
    scene->addChild(item);
    EXPECT_EQ(item->getContentSize(), engine::Size(support::kSkillSlotWidth, support::kSkillSlotHeight));
    ASSERT_NE(item->getLabSpEnough(), nullptr) << "found below the root";
    ASSERT_NE(item->getImgControlled(), nullptr);
    EXPECT_FALSE(item->getImgControlled()->isVisible());
    EXPECT_FALSE(item->getImgClickable()->isVisible());
    EXPECT_EQ(item->getHeroIndex(), -1);
    EXPECT_FALSE(item->isSkillEnable());
    engine::Armature* flip = item->getAniCDNum();
    EXPECT_EQ(flip->getParent(), item->getPanelCD());
    EXPECT_EQ(flip->getBone("num")->getDisplayName(), "Image/UInewfight/cd_num/0.png");

    // The flip needs two values, the cool-down before the last change and the current one. After 2
    // and then 1, one bone shows the old 2 and the other the new 1.
    item->setCurCD(2);
    item->setCurCD(1);
    int flipped = 0;
    item->playCDAni([&flipped] { ++flipped; });
    EXPECT_EQ(flip->getBone("num")->getDisplayName(), "Image/UInewfight/cd_num/2.png");
    EXPECT_EQ(flip->getBone("num_Copy6")->getDisplayName(), "Image/UInewfight/cd_num/1.png");
    // The callback waits for the animation's end: not yet called after 0.2 seconds, called once by
    // 0.4.
    frames(0.2f);
    EXPECT_EQ(flipped, 0);
    frames(0.2f);
    EXPECT_EQ(flipped, 1) << "when the flip reports its end";
}

}  // namespace
