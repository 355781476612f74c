/*
 * Loads hunt rounds into the guild store through a history reply, then opens the history window on
 * the running scene and checks its rows, scroll bar and close button frame by frame. The rounds
 * have to arrive before the window's first frame, because that is when the rows are built.
 * Positions are compared with values worked out from the sizes in the test layouts.
 */
#include "Classes/GroupModule/GuildWorld.h"
#include "GroupModule/Screens/MyGroupActivityHistory.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/CustomScrollBar.h"
#include "devkit/ScreenBox.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/fixtures/GuildLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The list view is 400 high, a row 120 (rows 600 wide, item cells 100).
class MyGroupActivityHistoryTest : public GuildTest {
protected:
    MyGroupActivityHistoryTest() {
        // The layouts must be in the package folder before a test creates the window. A
        // constructor cannot use the ASSERT macros, which return from the function, hence EXPECT.
        EXPECT_TRUE(support::writeGuildLayouts(folder.packageRoot()));
        connect();
    }
    // Takes a JSON array with one inner array of prizes per round; "[]" stands for no rounds.
    void history(const std::string& rounds) {
        exchange(MyGroupController::kHistory, R"({"result":1,"data":{"itemList":)" + rounds + "}}",
                 [] { commands()->sendXunlongHistory(); });
    }
    // Steps no frame itself, so a test can still look at the window before its rows exist.
    MyGroupActivityHistory* open() {
        MyGroupActivityHistory* window = support::present(MyGroupActivityHistory::create(), "MyGroupActivityHistory");
        engine::Director::getInstance()->getRunningScene()->addChild(window);
        return window;
    }
    // Counts over the whole sound log, so an expected count of 1 also means that nothing earlier
    // in the test clicked.
    static int clicks() {
        int count = 0;
        for (const auto& call : engine::AudioEngine::getInstance()->calls()) {
            if (call.path == "Sound/effect/dianji.ogg") ++count;
        }
        return count;
    }
    static std::vector<engine::Node*> rows(const MyGroupActivityHistory* window) {
        return window->getUi().scrollView->getChildren();
    }
};

TEST_F(MyGroupActivityHistoryTest, NoRoundsLeaveTheViewsOwnSizeAndAFullBar) {
    history("[]");
    MyGroupActivityHistory* window = open();
    frame();
    // With no rows the content keeps the view's 400 instead of shrinking to 0, and the thumb
    // therefore fills the bar.
    EXPECT_FLOAT_EQ(window->getUi().scrollView->getInnerContainerSize().height, 400.0f);
    EXPECT_TRUE(rows(window).empty());
    EXPECT_FLOAT_EQ(window->getUi().scrollBar->getThumbLength(), 400.0f);
    EXPECT_FALSE(window->getUi().rowTemplate->isVisible());
}

TEST_F(MyGroupActivityHistoryTest, ARoundsPrizesKeepTheirPlacesAndEmptyEntriesTakeNone) {
    history(R"([[{"itemId":3001,"amount":2},{"itemId":0},{"itemId":3001,"amount":7}]])");
    MyGroupActivityHistory* window = open();
    EXPECT_TRUE(rows(window).empty()) << "built on the first frame shown";
    frame();
    ASSERT_EQ(rows(window).size(), 1u);
    engine::Node* row = rows(window)[0];
    EXPECT_TRUE(row->isVisible());
    // x starts at (1 - 3) * 55 - 50 = -160; plus half the row's 600.
    engine::Node* first = row->getChildByName("Pnl_Item0");
    engine::Node* third = row->getChildByName("Pnl_Item2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    // The child's name keeps the entry's index in the reply, while its place counts the entries
    // that hold a prize. Places are 110 apart: entry 2 takes the second at 140 + 110 = 250, and
    // the one at 360 stays empty.
    EXPECT_EQ(row->getChildByName("Pnl_Item1"), nullptr);
    EXPECT_FLOAT_EQ(first->getPositionX(), 140.0f);
    EXPECT_FLOAT_EQ(third->getPositionX(), 250.0f) << "the second place; the third stays free";
    EXPECT_FLOAT_EQ(first->getPositionY(), 5.0f);
    ASSERT_EQ(first->getChildrenCount(), 1u);
    auto* icon = dynamic_cast<UIToolHeader*>(first->getChildren()[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.87f);
    EXPECT_EQ(row->getChildByName("Img_Round"), nullptr) << "replaced by the round's picture";
    // Half the row's height and a margin of 10 below the top edge: 330.
    EXPECT_FLOAT_EQ(row->getPositionY(), 400.0f - 60 - 10);
}

TEST_F(MyGroupActivityHistoryTest, MoreRoundsThanFitRunFromTheTopAndShrinkTheBar) {
    std::string rounds = "[";
    for (int i = 0; i < 5; ++i) rounds += std::string(i ? "," : "") + R"([{"itemId":3001,"amount":1}])";
    history(rounds + "]");
    MyGroupActivityHistory* window = open();
    frame();
    const engine::ui::ScrollView* view = window->getUi().scrollView;
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, 600.0f);
    ASSERT_EQ(rows(window).size(), 5u);
    // Five rows of 120 make the content 600 high. The centres then run down from 530 through 410,
    // 290 and 170 to 50, so the first round is at the top.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(rows(window)[i]->getPositionY(), 600.0f - 60 - 120.0f * i - 10) << i;
    // The thumb covers the visible share of the content, 400 of 600, or about 266.7; the tolerance
    // leaves room for rounding.
    EXPECT_NEAR(window->getUi().scrollBar->getThumbLength(), 400.0f * 400 / 600, 1.0f);
}

TEST_F(MyGroupActivityHistoryTest, TheScrollBarRunsAlongsideItsListInsideTheFrame) {
    history("[]");
    MyGroupActivityHistory* window = open();
    frame();
    const engine::Rect list = ScreenBox::of(support::present(window->getUi().scrollView, "the list"));
    const engine::Rect bar = ScreenBox::of(support::present(window->getUi().scrollBar, "the scroll bar"));
    EXPECT_FLOAT_EQ(bar.getMinY(), list.getMinY());
    EXPECT_FLOAT_EQ(bar.getMaxY(), list.getMaxY());
    // Together with the next check this puts the bar's right edge between 0 and 10 to the left of
    // the list.
    EXPECT_LE(bar.getMaxX(), list.getMinX()) << "beside the list, not over it";
    EXPECT_GE(bar.getMaxX(), list.getMinX() - 10.0f) << "close by";
    const engine::Rect frameBox = ScreenBox::of(support::widget<engine::ui::ImageView>(window->getUi().root, "Img_Bg"));
    for (const engine::Rect& box : {list, bar}) {
        EXPECT_TRUE(ScreenBox::within(box, frameBox)) << ScreenBox::text(box) << " in " << ScreenBox::text(frameBox);
    }
}

TEST_F(MyGroupActivityHistoryTest, TheCloseButtonRemovesTheWindowOnTheFrameAfterItsRelease) {
    history("[]");
    MyGroupActivityHistory* window = open();
    frame();
    engine::ui::Button* close = window->getUi().btnClose;
    engine::tap(support::aimAt(close));
    // Compares pointers without following them, since the window may already be destroyed when
    // this runs after its removal.
    const auto shown = [&] {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (child == window) return true;
        }
        return false;
    };
    frame();  // delivers the touch
    EXPECT_TRUE(shown());
    // The click sounds when the touch is delivered, one frame before the window goes.
    EXPECT_EQ(clicks(), 1);
    frame();
    EXPECT_FALSE(shown());
}

}  // namespace
