/*
 * Puts the goodwill prize panel into a running scene, steps the engine by hand and checks what it
 * shows, when it shows it and how it closes. open() stores the rewards in LoveModel's shared
 * vector, gives the panel a pointer to that vector with a callback that counts closings, and adds
 * the panel to the scene. frames() then moves animations and touches forward, so the timed checks
 * depend on the sum of the frames run since open().
 */
#include "LoveWorld.h"

#include "DataCollection.h"
#include "LoveModule/Screens/LoveGoodWillPrize.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/FreshEngine.h"
#include "support/fixtures/LoveLayouts.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::Widget;

class LoveGoodWillPrizeTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so folder exists before tables takes it, and the
    // engine is fresh before the layouts and armatures are written.
    LoveGoodWillPrizeTest() : tables(folder) {
        scene = support::freshEngine();
        EXPECT_TRUE(support::writeLoveFiles(folder.packageRoot()));
    }
    ~LoveGoodWillPrizeTest() override {
        // These are process-wide objects; whatever a case left in them would reach the next case.
        engine::ArmatureDataManager::destroyInstance();
        DataCollection::clearData();
        support::freshEngine();
    }

    // A rise is expressed by different types: oldLoveType 1 with loveType 2 is a hero that has
    // just gone up, equal values one that has not.
    static LOVE_HERO_INFO hero(int level, int oldLoveType, int loveType) {
        LOVE_HERO_INFO out;
        out.petId = LoveTables::kFirst;
        out.level = level;
        out.oldLoveType = oldLoveType;
        out.loveType = loveType;
        return out;
    }
    // Each call overwrites the one reward vector, which a panel opened earlier was also given. A
    // failed create is recorded here but does not stop the case, so callers must check for null
    // themselves.
    LoveGoodWillPrize* open(const LOVE_HERO_INFO& shown, std::vector<SEND_GIFT_REWARD> rewards) {
        *LoveModel::getInstance()->getLoveGiftReeardVec() = std::move(rewards);
        LoveGoodWillPrize* prize =
            LoveGoodWillPrize::create(shown, LoveModel::getInstance()->getLoveGiftReeardVec(), [this] { ++closed; });
        EXPECT_NE(prize, nullptr);
        if (prize != nullptr) scene->addChild(prize, 1);
        return prize;
    }
    void frames(float seconds) {
        // The half rounds to the nearest whole frame; without it a quotient a hair under a whole
        // number would lose a frame. 0.1 s gives 5 frames, and anything under 0.01 s gives none.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i)
            engine::Director::getInstance()->mainLoop(0.02f);
    }
    static Widget* child(LoveGoodWillPrize* prize, const char* name) {
        return support::child<Widget>(prize->root(), name);
    }
    static Widget* find(LoveGoodWillPrize* prize, const char* name) {
        return support::widget<Widget>(prize->root(), name);
    }
    // Returns the tool id of the first icon found in the slot, or 0 for an empty slot, which is
    // how the cases write "none".
    static int iconIn(LoveGoodWillPrize* prize, int slot) {
        for (engine::Node* node : prize->slot(slot)->getChildren()) {
            if (auto* icon = dynamic_cast<UIToolHeader*>(node)) return icon->getToolId();
        }
        return 0;
    }
    // One frame runs after the begin and one after the end, so a full touch takes 0.04 s of panel
    // time. With end false the finger stays down.
    void touch(int id, engine::Vec2 at, bool end) {
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        events->injectTouchBegan(id, at);
        frames(0.02f);
        if (end) events->injectTouchEnded(id, at);
        frames(0.02f);
    }

    TableFolder folder;
    LoveTables tables;
    engine::Scene* scene = nullptr;
    int closed = 0;
};

TEST_F(LoveGoodWillPrizeTest, RewardsFillTheSlotsOneInTheMiddle) {
    struct Case {
        size_t rewards;
        std::vector<int> slots;  // the item id in slots 0 to 2, 0 for none
    };
    // A single reward goes to slot 1, two fill from slot 0, and of four (6201 to 6204) the first
    // three are shown and 6204 is in no slot.
    const Case cases[] = {{1, {0, 6201, 0}}, {2, {6201, 6202, 0}}, {4, {6201, 6202, 6203}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        std::vector<SEND_GIFT_REWARD> rewards;
        for (size_t i = 0; i < c.rewards; ++i) rewards.push_back({6201 + static_cast<int>(i), 2});
        LoveGoodWillPrize* prize = open(hero(2, 1, 1), rewards);
        ASSERT_NE(prize, nullptr);
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(iconIn(prize, slot), c.slots[slot]) << slot;
        // The panel leaves the scene before the next pass replaces the rewards it was opened with.
        prize->removeFromParent();
    }
}

TEST_F(LoveGoodWillPrizeTest, TheHeroPanelShowsTheLevelAndTheArrowsOfARise) {
    LoveGoodWillPrize* rose = open(hero(3, 1, 2), {});
    ASSERT_NE(rose, nullptr);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(find(rose, "Lab_level"))->getString(), "LV3");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(find(rose, "Lab_name"))->getString(), "Ayla");
    EXPECT_FALSE(find(rose, "Lab_leveltips")->isVisible());
    EXPECT_TRUE(find(rose, "Img_up1")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(find(rose, "Img_love"))->getTextureName(),
              "Image/Icon/global/img_haogan2_2.png");

    // With equal types the other arrow shows. Level 9 has no row in the tables, so the label falls
    // back to 0 instead of the hero's own level.
    LoveGoodWillPrize* same = open(hero(9, 2, 2), {});
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(find(same, "Lab_level"))->getString(), "LV0") << "no LoveLevel row";
    EXPECT_FALSE(find(same, "Img_up1")->isVisible());
    EXPECT_TRUE(find(same, "Img_up2")->isVisible());
}

TEST_F(LoveGoodWillPrizeTest, PanelsAndTheHintComeInTime) {
    struct Case {
        bool rewards;
        float hintAt;
    };
    // Rewards delay the hint by 0.4 s, from 0.7 s to 1.1 s.
    for (const Case& c : {Case{false, 0.7f}, Case{true, 1.1f}}) {
        SCOPED_TRACE(c.rewards);
        LoveGoodWillPrize* prize =
            open(hero(2, 1, 1), c.rewards ? std::vector<SEND_GIFT_REWARD>{{6201, 1}} : std::vector<SEND_GIFT_REWARD>{});
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(prize->title()->getAnimation()->getCurrentMovementID(), "Anidown");
        EXPECT_FALSE(child(prize, "Pnl_information")->isVisible());
        frames(0.34f);
        EXPECT_TRUE(child(prize, "Pnl_information")->isVisible());
        // Brings the total to 0.06 s before the hint: without rewards 0.34 + 0.30 = 0.64 s. The
        // next 0.1 s ends at 0.74 s, so the hint must appear inside that window.
        frames(c.hintAt - 0.34f - 0.06f);
        EXPECT_FALSE(child(prize, "Img_back")->isVisible());
        frames(0.1f);
        EXPECT_TRUE(child(prize, "Img_back")->isVisible());
        EXPECT_EQ(child(prize, "Pnl_reward")->isVisible(), c.rewards);
        EXPECT_GT(child(prize, "Img_back")->getNumberOfRunningActions(), 0u) << "the blink";
        frames(0.6f);
        EXPECT_EQ(prize->title()->getAnimation()->getCurrentMovementID(), "Anicircle");
        prize->removeFromParent();
    }
}

TEST_F(LoveGoodWillPrizeTest, ATouchsEndClosesItOnceEvenMidAnimation) {
    LoveGoodWillPrize* prize = open(hero(2, 1, 1), {{6201, 1}});
    ASSERT_NE(prize, nullptr);
    // Closing takes the panel out of the scene, which drops the scene's reference; this extra one
    // keeps getParent() readable afterwards and is given back at the end.
    prize->retain();
    touch(0, engine::Vec2(640, 100), false);
    EXPECT_EQ(closed, 0);
    EXPECT_NE(prize->getParent(), nullptr) << "a touch that only begins leaves it open";
    // A second finger, while the first is still down. Its end comes about 0.06 s after opening,
    // long before the panels have come in.
    touch(1, engine::Vec2(640, 100), true);
    frames(0.04f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(prize->getParent(), nullptr);
    prize->release();
}

TEST_F(LoveGoodWillPrizeTest, TheTitleSkinsChangeOnlyWhenBothBonesExist) {
    for (bool both : {true, false}) {
        SCOPED_TRACE(both);
        // Armature data loaded by the earlier pass must be dropped before the files are rewritten,
        // or the new panel could be built from the old bones.
        engine::ArmatureDataManager::destroyInstance();
        ASSERT_TRUE(support::writeLoveArmature(folder.packageRoot(), both));
        LoveGoodWillPrize* prize = open(hero(2, 1, 1), {});
        ASSERT_NE(prize, nullptr);
        // The text bone is there in both passes; without its partner it keeps the display it came
        // with, so the comparison must equal the flag.
        EXPECT_EQ(prize->title()->getBone("TIHUAN_TEXT")->getDisplayName() == "Image/Icon/ActTip/img_haogantisheng.png",
                  both);
        prize->removeFromParent();
    }
}

}  // namespace
