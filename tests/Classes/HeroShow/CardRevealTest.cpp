/*
 * Drives a CardReveal on a stage of bare slots and checks the chain from the opening armature
 * through the turning cards to the callback at the end. The fixture writes its tables and layouts
 * and dresses the slots before a reveal starts, and hands over a callback that raises a counter.
 * The tests start a reveal, step frames by hand, then read that counter and the front of the
 * slots. The opening's files are absent until a test writes them, which makes the cards turn at
 * once.
 */
#include "Widget/HeroShow/CardReveal.h"

#include "ToolModule/UICardPrize.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The reveal on three bare slots: the hero 101 (fragments 102) and the item 103; the opening
// armatures of 30 frames.
class CardRevealTest : public WidgetTestScreen {
protected:
    CardRevealTest() {
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemQua,itemTyp,transNeed\n101,Hero,1101,4,4,102\n"
                                 "102,Hero shard,1102,4,6,0\n103,Potion,1103,1,1,0\n");
        // DataManager is reached as a singleton, so it is reset once the new table is on disk and
        // before a reveal looks up a row.
        DataManager::getInstance()->resetAll();
        support::writeCommonWidgetLayouts(folder.packageRoot());
        stage = engine::ui::Layout::create();
        stage->setContentSize(engine::Size(1280, 720));
        scene->addChild(stage);
        single = slot();
        // The row of three is separate from the single slot: a reveal of three cards fills the row
        // and hides the single one, a reveal of one card uses the single one.
        for (int i = 0; i < 3; ++i) slots.push_back(slot());
        reveal.setUp(scene, stage, single, slots, [this] { ++finished; });
    }
    engine::ui::ImageView* slot() {
        engine::ui::ImageView* made = engine::ui::ImageView::create();
        // Keeps the size set on the next line instead of taking that of a picture; the back's
        // expected position (60, 80) is half of 120 by 160.
        made->ignoreContentAdaptWithSize(false);
        made->setContentSize(engine::Size(120, 160));
        CardReveal::dressSlot(made);
        stage->addChild(made);
        return made;
    }
    // Writes the opening's files, one movement of 30 frames that does not loop. It must run before
    // the reveal starts, because without these files getResultArmature() stays null and the cards
    // turn at once.
    void armatures() const {
        for (const char* name : {"cardone", "cards"}) {
            support::writeArmatureExport(
                folder.packageRoot() + "Image/AniTakeCard/" + name + "/" + name + ".ExportJson",
                {{name, {}, {{"Animation1", 30, false, 0, {}}}}});
        }
    }
    static bool faceUp(engine::Node* slot) { return slot->getChildByTag(CardReveal::kFrontTag)->isVisible(); }
    // Null means an empty front: the cast passes a missing child on as null, so a test can tell a
    // card without a prize from one with it.
    static UICardPrize* prize(engine::Node* slot) {
        return dynamic_cast<UICardPrize*>(
            slot->getChildByTag(CardReveal::kFrontTag)->getChildByName(CardReveal::kPrizeName));
    }
    // Looks through the direct children of the scene, not of the stage, since the reveal puts a
    // hero's show there.
    std::vector<LayerGetCard*> shows() const {
        std::vector<LayerGetCard*> out;
        for (engine::Node* child : scene->getChildren())
            if (auto* show = dynamic_cast<LayerGetCard*>(child)) out.push_back(show);
        return out;
    }

    engine::ui::Layout* stage = nullptr;
    engine::ui::ImageView* single = nullptr;
    std::vector<engine::ui::ImageView*> slots;
    CardReveal reveal;
    // Counts the runs of the end callback. The tests expect exactly 1, so both a chain that stalls
    // and one that ends twice are noticed.
    int finished = 0;
};

TEST_F(CardRevealTest, EverySlotHasItsBackAndAnEmptyFront) {
    engine::Node* back = slots[0]->getChildByTag(CardReveal::kBackTag);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getScale(), 1.4f);
    EXPECT_EQ(back->getPosition(), engine::Vec2(60, 80));
    ASSERT_NE(slots[0]->getChildByTag(CardReveal::kFrontTag), nullptr);
    EXPECT_TRUE(slots[0]->getChildByTag(CardReveal::kFrontTag)->getChildren().empty());
}

TEST_F(CardRevealTest, TheOpeningPlaysAboveTheStageCentreThenTheCardsTurnOneByOne) {
    armatures();
    reveal.startTakeCardResultAnimation({{103, 2, 0}, {103, 1, 0}, {103, 4, 0}});
    engine::Armature* opening = reveal.getResultArmature();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getName(), "cards");
    EXPECT_FLOAT_EQ(opening->getScale(), 1.028f);
    // The centre of the 1280 by 720 stage is (640, 360), so the opening stands 40 above it.
    EXPECT_EQ(opening->getPosition(), engine::Vec2(640, 400));
    EXPECT_EQ(opening->getLocalZOrder(), CardReveal::kArmatureZOrder);
    // Marked: a second armature may take a freed one's address.
    opening->setTag(777);
    // This call comes while the first reveal still runs and must be ignored; had it been taken,
    // the armature would be a new one without the tag 777.
    reveal.startTakeCardResultAnimation({{103, 1, 0}});
    opening = reveal.getResultArmature();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getTag(), 777) << "no second reveal while one runs";
    // Sixty frames of 0.02 s make 1.2 s, enough for the half second of the opening and the three
    // turns after it.
    frames(60);
    // The opening is hidden when done but still alive, as the pointer taken before the frames is
    // read here.
    EXPECT_FALSE(opening->isVisible());
    EXPECT_EQ(finished, 1);
    for (engine::ui::ImageView* slot : slots) EXPECT_TRUE(faceUp(slot));
    EXPECT_FLOAT_EQ(slots[2]->getScaleX(), 0.5f);
    EXPECT_FALSE(single->isVisible());
}

TEST_F(CardRevealTest, WithoutItsFilesOrItsShowTheRevealStillEnds) {
    // Without its layout the hero's show cannot be created, while the card itself still has its
    // table row.
    std::remove((folder.packageRoot() + LayerGetCard::kLayoutFile).c_str());
    reveal.startTakeCardResultAnimation({{101, 1, 3}, {103, 1, 0}});
    EXPECT_EQ(reveal.getResultArmature(), nullptr) << "no opening files: the cards at once";
    // Stops at the frame in which the chain ends; the limit of 60 keeps a stalled reveal from
    // looping forever.
    for (int i = 0; i < 60 && finished == 0; ++i) frame();
    EXPECT_EQ(finished, 1) << "a hero whose show cannot be made does not hold the chain";
    EXPECT_FALSE(reveal.isAnimating());
}

TEST_F(CardRevealTest, ACardTheTablesLackTurnsWithAnEmptyFrontAndIsNamed) {
    // Must exist before the reveal starts, or the message about the missing row would not be
    // captured.
    engine::LogCapture logs;
    // No row has the id 199, so the first card has nothing to show; the two cards after it must
    // still get their prizes.
    reveal.startTakeCardResultAnimation({{199, 1, 0}, {103, 1, 0}, {103, 1, 0}});
    for (int i = 0; i < 60 && finished == 0; ++i) frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(prize(slots[0]), nullptr);
    EXPECT_NE(prize(slots[1]), nullptr);
    EXPECT_TRUE(logs.contains("CardReveal: missing table row 199 in ALLITEM"));
}

TEST_F(CardRevealTest, AnOwnedHeroShowsItsFragmentsOnceItsShowCloses) {
    // The last number is the 3 fragments that the hero turns into; the card shows the hero first
    // and the fragments after the show closes.
    reveal.startTakeCardResultAnimation({{101, 1, 3}});
    frames(10);
    ASSERT_EQ(shows().size(), 1u);
    EXPECT_EQ(shows()[0]->getLocalZOrder(), CardReveal::kHeroShowZOrder);
    ASSERT_NE(prize(single), nullptr);
    EXPECT_EQ(prize(single)->getNameLabel()->getString(), "Hero");
    // The chain waits for the player here: the callback may not run while the hero's show is open.
    EXPECT_EQ(finished, 0);
    // The show can be left only once its mask is visible, so the tap has to wait for it, for 300
    // frames at the most.
    for (int i = 0; i < 300 && !shows()[0]->getContinueMask()->isVisible(); ++i) frame();
    tapOn(shows()[0]->getContinueMask());
    frames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_NE(prize(single)->getCountLabel()->getString().find('3'), std::string::npos);
}

}  // namespace
