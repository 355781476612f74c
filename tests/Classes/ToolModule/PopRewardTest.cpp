/*
 * Follows the reward pop-up through its whole life: entries popping in one after another, pages of
 * up to four, the touches that turn a page or close it, and the release of the entries. open()
 * hands over a number of entries that count their own deletion in freed, while closes counts the
 * close events reported back. Time moves only by frames, so the tests wait for the touch hint,
 * which marks a complete page, before they tap. Icons are read from the item panel as they stand
 * at that frame.
 */
#include "ItemScreen.h"

#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/AudioEngine.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "support/FramePump.h"
#include "support/GuideHookRecorder.h"
#include "support/fixtures/AnimationFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An item entry that counts its deletions.
class CountedReward : public PopRewardItem_Tool {
public:
    // The counter belongs to the test and has to outlive the entry, because the destructor writes
    // to it.
    CountedReward(int* freed) : PopRewardItem_Tool(ItemTables::kPotion, 3), mFreed(freed) {}
    ~CountedReward() override { ++*mFreed; }

private:
    int* mFreed;
};

class PopRewardTest : public ItemScreen {
protected:
    PopRewardTest() {
        picture("Image/UITask/img_tanchu1_di.png", 700, 300);
        picture("Image/Icon/ActTip/img_gongxihuode.png", 200, 40);
        // The export needs the TIHUAN_TEXT bone, since the first test reads the banner's picture
        // from it by name.
        EXPECT_TRUE(support::writeArmatureExport(
            folder.packageRoot() + "Image/Anitupo1/Anitupo1.ExportJson",
            {{"Anitupo1", {{"TIHUAN_TEXT2", {}}, {"TIHUAN_TEXT", {}}}, {{"Anicircle", 20, true, 0, {}}}}}));
    }

    // Gives the entries away: the pop-up frees them, even when create() returns null. The callback
    // counts close events alone, so any other event leaves closes as it is.
    PopReward* open(int entries) {
        std::vector<PopRewardItem*> items;
        for (int i = 0; i < entries; ++i) items.push_back(new CountedReward(&freed));
        return PopReward::create(
            items, [this](engine::Ref*, PopRewardEventType type) { closes += type == POP_REWARD_CLOSE ? 1 : 0; });
    }
    static std::vector<UIToolHeader*> icons(const PopReward* pop) {
        std::vector<UIToolHeader*> out;
        for (engine::Node* child : pop->getItemPanel()->getChildren()) {
            if (auto* icon = dynamic_cast<UIToolHeader*>(child)) out.push_back(icon);
        }
        return out;
    }
    // Icon x against the panel's centre.
    static std::vector<float> offsets(const PopReward* pop) {
        std::vector<float> out;
        for (const UIToolHeader* icon : icons(pop)) {
            // Positions relative to the centre make a page symmetric around 0 whatever the panel's
            // width.
            out.push_back(icon->getPosition().x - pop->getItemPanel()->getContentSize().width / 2);
        }
        return out;
    }
    // Gives up after 200 tries and returns false, so the result has to be asserted or a test would
    // go on in the wrong state.
    [[nodiscard]] static bool waitFor(const std::function<bool()>& done) {
        return runUntil(done, 200, [] { frame(); });
    }
    // Counts from the start of the recorded calls, so a test takes the number before a touch and
    // compares against it.
    static int rewardSounds() {
        int count = 0;
        for (const auto& call : engine::AudioEngine::getInstance()->calls()) {
            if (call.path == "Sound/effect/jiangli.ogg") ++count;
        }
        return count;
    }

    int freed = 0;
    int closes = 0;
};

TEST_F(PopRewardTest, FiveEntriesMakeAFullPageAndOneAlone) {
    PopReward* pop = open(5);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(inScene(pop));
    EXPECT_EQ(pop->getLocalZOrder(), PopReward::kZOrder);
    // Taken before any frame has run, when the banner is the last child of the root.
    auto* banner = dynamic_cast<engine::Armature*>(pop->getRoot()->getChildren().back());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getBone("TIHUAN_TEXT")->getDisplayName(), "Image/Icon/ActTip/img_gongxihuode.png");

    // Entries 0.08 s apart: four frames of 0.02 s.
    std::vector<int> appearedAt;
    // Runs until the touch hint shows that the page is complete, or for 100 frames at most. One
    // number is noted per frame at the most, so two icons arriving together would show up as a
    // wrong distance below.
    for (int frameCount = 0; frameCount < 100 && pop->getTouchHint() == nullptr; ++frameCount) {
        frame();
        if (icons(pop).size() > appearedAt.size()) appearedAt.push_back(frameCount);
    }
    ASSERT_EQ(appearedAt.size(), 4u);
    for (size_t i = 1; i < appearedAt.size(); ++i) EXPECT_EQ(appearedAt[i] - appearedAt[i - 1], 4) << i;
    // Four icons lie 146 apart: three gaps make 438, half of which is 219 on either side of the
    // centre.
    EXPECT_EQ(offsets(pop), (std::vector<float>{-219, -73, 73, 219}));

    tapOn(pop->getRoot());
    // The four icons of the first page have to be gone before the fifth counts as alone; a single
    // icon sits exactly in the centre.
    ASSERT_TRUE(waitFor([&] { return icons(pop).size() == 1; }));
    EXPECT_EQ(offsets(pop), std::vector<float>{0});
    // Lets the fifth entry finish popping in, since a touch before that would not close the
    // pop-up.
    frames(20);
    EXPECT_EQ(closes, 0);

    tapOn(pop->getRoot());
    tapOn(pop->getRoot());  // still there this frame: nothing more
    // The callback and the release of all five entries happen during the first tap. The node
    // itself leaves the scene only with the next frame, which is why a second tap can still reach
    // it.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(freed, 5);
    frame();
    EXPECT_FALSE(inScene(pop));
}

TEST_F(PopRewardTest, TouchesBeforeAPageIsCompleteDoNothing) {
    PopReward* pop = open(5);
    frames(16);  // the first entry is popping in
    const int sounds = rewardSounds();
    tapOn(pop->getRoot());
    // While the first page is still filling, a tap does not even sound.
    EXPECT_EQ(rewardSounds(), sounds);  // no handler yet

    ASSERT_TRUE(waitFor([&] { return pop->getTouchHint() != nullptr; }));
    frames(10);
    tapOn(pop->getRoot());
    frame();
    // The fifth is popping in: a touch only sounds.
    tapOn(pop->getRoot());
    // One sound for the tap that turned the page and one for the tap during the fifth entry's
    // pop-in.
    EXPECT_EQ(rewardSounds(), sounds + 2);
    EXPECT_EQ(icons(pop).size(), 1u);
    EXPECT_EQ(closes, 0);
}

TEST_F(PopRewardTest, FourEntriesCloseOnTheFirstTouchAfterThePage) {
    PopReward* pop = open(4);
    ASSERT_TRUE(waitFor([&] { return pop->getTouchHint() != nullptr; }));
    // Nothing is left for a second page, so the tap that would turn the page closes at once.
    tapOn(pop->getRoot());
    EXPECT_EQ(closes, 1);
    frame();
    EXPECT_FALSE(inScene(pop));
}

TEST_F(PopRewardTest, EnteringOffersItselfToTheTutorial) {
    // The recorder has to exist before the pop-up opens, because the tutorial is told as the
    // pop-up enters the scene.
    GuideHookRecorder tutorial;
    open(1);
    EXPECT_EQ(tutorial.now, std::vector<int>{10054});
    EXPECT_TRUE(tutorial.nextFrame.empty());
}

TEST_F(PopRewardTest, WithoutEntriesTheFirstTouchCloses) {
    PopReward* pop = open(0);
    // The hint appears even for an empty page, so such a pop-up can still be closed.
    ASSERT_TRUE(waitFor([&] { return pop->getTouchHint() != nullptr; }));
    tapOn(pop->getRoot());
    EXPECT_EQ(closes, 1);
    frame();
    EXPECT_FALSE(inScene(pop));
}

TEST_F(PopRewardTest, EachKindGetsItsIcon) {
    PopReward* pop = PopReward::create({new PopRewardItem_CangBao(7, 1), new PopRewardItem_FriendShip(2),
                                        new PopRewardItem_Tool(ItemTables::kUnlisted, 1), new PopRewardItem_Gold(9)},
                                       nullptr);
    ASSERT_TRUE(waitFor([&] { return pop->getTouchHint() != nullptr; }));
    const std::vector<UIToolHeader*> shown = icons(pop);
    ASSERT_EQ(shown.size(), 4u);  // an item without a row is an empty frame; the rest still pop in
    // The treasure's picture is found by its picture id, "cangbao7".
    EXPECT_EQ(shown[0]->getMainIcon()->getTextureName(), "Image/Icon/Small/cangbao7.png");
    EXPECT_EQ(shown[1]->getToolId(), ItemTables::kOre);  // tool-system row 10111
    EXPECT_EQ(shown[2]->getMainIcon(), nullptr);
    // Gold is shown as item 11001, with the entry's count on the icon.
    EXPECT_EQ(shown[3]->getToolId(), 11001);
    EXPECT_EQ(shown[3]->getNum(), 9);
}

// The pop-up owns its entries: freed once when it closes, when it goes without a final
// touch and when it cannot be made; callers never free them.
TEST_F(PopRewardTest, EntriesAreFreedExactlyOnceOnEveryPath) {
    PopReward* closed = open(2);
    ASSERT_TRUE(waitFor([&] { return closed->getTouchHint() != nullptr; }));
    tapOn(closed->getRoot());
    frame();
    EXPECT_EQ(freed, 2);

    freed = 0;
    PopReward* removed = open(3);
    frames(20);
    // Removed from outside, with no touch: the entries go with the node, but no close is reported,
    // so closes keeps the 1 from the first part.
    scene->removeChild(removed);
    EXPECT_EQ(freed, 3);
    EXPECT_EQ(closes, 1);

    freed = 0;
    // The scene is replaced before a frame has run, so the entry must be freed although the pop-up
    // never got to show it.
    PopReward::show({new CountedReward(&freed)}, nullptr);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frames(2);
    EXPECT_EQ(freed, 1);

    freed = 0;
    engine::Director::getInstance()->reset();
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    // Without a running scene there is nothing to attach to: create() gives null and has already
    // freed both entries.
    EXPECT_EQ(open(2), nullptr);
    EXPECT_EQ(freed, 2);
}

}  // namespace
