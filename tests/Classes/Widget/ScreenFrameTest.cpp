/*
 * Builds screens through ScreenFrame's chained setters and checks what addTo leaves on a plain
 * layer: the root panel, its size and background, and the node that ends up holding the head bar.
 * The fixture writes the layouts into the test's package folder first, so a case picks its outcome
 * by the file it names. The back button tests let the bar slide in and then go through press,
 * which injects the touches a frame apart and notes the click count between them. Cases run in a
 * loop clear the layer first, since headIn and the child counts read whatever is on it.
 */
#include "Widget/HeadInfo/ScreenFrame.h"

#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "VipModule/VipModel.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

namespace {

using support::layout::button;
using support::layout::panel;
using TouchType = engine::ui::Widget::TouchEventType;

// The fixture writes this layout with a root of 400 by 300 at (20, 30). Those numbers are how the
// tests tell a root left as its file has it from one fitted to the screen.
constexpr const char* kFile = "Image/FrameTest/FrameTest.ExportJson";
constexpr const char* kBackground = "Image/Bg/img_bg_quanping.jpg";
constexpr int kKind = 1;

// Gives each test an empty layer in the scene to build on, and destroys the three model singletons
// afterwards so that state held in them does not reach the next test.
class ScreenFrameTest : public WidgetTestScreen {
protected:
    ScreenFrameTest() {
        // The layouts are read as files, so they have to be in the package folder before a test
        // creates a widget that loads one.
        support::writeCommonWidgetLayouts(folder.packageRoot());
        layout(kFile, panel("Pnl_Root", 400, 300).at(20, 30));
        screen = engine::Layer::create();
        scene->addChild(screen);
    }
    ~ScreenFrameTest() override {
        MainModel::destroyInstance();
        VipModel::destroyInstance();
        ToolModel::destroyInstance();
    }

    // Looks at direct children only. With the bar on the root, headIn(screen) gives null although
    // the root is itself on the screen, and that is how the tests tell the two places apart.
    static LayerCommHeadInfo* headIn(const engine::Node* parent) {
        return support::childOfKindOrNull<LayerCommHeadInfo>(parent);
    }
    // The back button pressed, then released or cancelled, a frame delivering each.
    static void press(LayerCommHeadInfo* head, bool release) {
        engine::ui::Button* back = head->getBackButton();
        // The touch goes to the place the button has at this moment, so a bar still sliding would
        // be missed. Callers run 20 frames before they press.
        const engine::Vec2 point = support::aimAt(back);
        engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
        input->injectTouchBegan(0, point);
        frame();
        // Read between the two touches, once a frame has delivered the first. Read at the end, a
        // click on press would look the same as a click on release.
        pressedClicks = clicks();
        if (release) {
            input->injectTouchEnded(0, point);
        } else {
            input->injectTouchCancelled(0, point);
        }
        frame();
    }

    engine::Layer* screen = nullptr;
    // Holds the count from the latest press alone, as each call overwrites it. It is static
    // because press is.
    inline static int pressedClicks = 0;
};

TEST_F(ScreenFrameTest, AnUnreadableLayoutIsLoggedAndLeavesTheHeadBarOnTheLayerSoThePlayerCanLeave) {
    // This file exists and parses, but its root is a button and not a panel: the second way in
    // which a layout can be of no use as a screen.
    layout("Image/FrameTest/Button.ExportJson", button("Btn_Root"));
    struct Case {
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {"Image/FrameTest/Missing.ExportJson", "test screen: no layout Image/FrameTest/Missing.ExportJson"},
        {"Image/FrameTest/Button.ExportJson", "test screen: Image/FrameTest/Button.ExportJson has no panel at its root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Takes away the bar of the case before. With it still there the layer would have two
        // children, and headIn could return the old bar.
        screen->removeAllChildren();
        engine::LogCapture log;
        int left = 0;
        // The holder and the root are not there: the bar goes on the layer.
        EXPECT_EQ(ScreenFrame("test screen", c.file)
                      .background(kBackground)
                      .headBar(kKind, [&] { ++left; })
                      .headIn("Pnl_Head")
                      .headOrder(4)
                      .addTo(screen),
                  nullptr);
        EXPECT_TRUE(log.contains(c.logged));
        ASSERT_EQ(screen->getChildren().size(), 1u) << "the head bar alone";
        LayerCommHeadInfo* head = headIn(screen);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->getLocalZOrder(), 4);
        frames(20);  // the bar slides into view
        press(head, true);
        EXPECT_EQ(left, 1);
    }
}

TEST_F(ScreenFrameTest, AnUnreadableLayoutWithoutAHeadBarAddsNothing) {
    // The background is an image set on the root, so without a root there is nothing to carry it
    // and the layer stays empty.
    EXPECT_EQ(ScreenFrame("test screen", "Image/FrameTest/Missing.ExportJson").background(kBackground).addTo(screen),
              nullptr);
    EXPECT_TRUE(screen->getChildren().empty());
}

TEST_F(ScreenFrameTest, ALayoutLoadedOnItsOwnIsAddedNowhereAndAMissingOneIsLogged) {
    engine::LogCapture log;
    engine::ui::Widget* root = ScreenFrame::load("test cell", kFile);
    ASSERT_NE(root, nullptr);
    // load hands back a root without a parent, and adding it is left to the caller. It also keeps
    // the width of its file, 400, where addTo would have fitted it.
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getContentSize().width, 400);
    EXPECT_EQ(ScreenFrame::load("test cell", "Image/FrameTest/Missing.ExportJson"), nullptr);
    EXPECT_TRUE(log.contains("test cell: no layout Image/FrameTest/Missing.ExportJson"));
}

TEST_F(ScreenFrameTest, TheRootFillsTheVisibleScreenUnderItsBackgroundAndTheHeadBar) {
    engine::ui::Layout* root =
        ScreenFrame("test screen", kFile).background(kBackground).headBar(kKind, [] {}).addTo(screen);
    ASSERT_NE(root, nullptr);
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(root->getParent(), screen);
    // Fitting replaces both values from the file: 400 by 300 becomes the visible size, and (20,
    // 30) becomes the visible origin.
    EXPECT_EQ(root->getContentSize(), director->getVisibleSize());
    EXPECT_EQ(root->getPosition(), director->getVisibleOrigin());
    EXPECT_EQ(root->getBackGroundImageFileName(), kBackground);
    LayerCommHeadInfo* head = headIn(screen);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->getBackButton()->isVisible());
    // With neither headOnRoot nor headIn in the chain, the bar is a sibling of the root on the
    // layer and not its child.
    EXPECT_EQ(headIn(root), nullptr);
}

TEST_F(ScreenFrameTest, AnUnfittedRootKeepsItsLayoutAndTheOrdersAndPlaceGiven) {
    engine::ui::Layout* root = ScreenFrame("test screen", kFile)
                                   .unfitted()
                                   .rootOrder(2)
                                   .headBar(kKind, [] {})
                                   .headOnRoot()
                                   .headOrder(3)
                                   .addTo(screen);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), engine::Size(400, 300));
    EXPECT_EQ(root->getPosition(), engine::Vec2(20, 30));
    EXPECT_TRUE(root->getBackGroundImageFileName().empty());
    // The two orders apply under different parents and do not compete: 2 places the root among the
    // layer's children, 3 places the bar among the root's.
    EXPECT_EQ(root->getLocalZOrder(), 2);
    EXPECT_EQ(headIn(screen), nullptr);
    LayerCommHeadInfo* head = headIn(root);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getLocalZOrder(), 3);
}

TEST_F(ScreenFrameTest, AHeadBarGivenAPlaceStandsThereAndOtherwiseAtItsParentsOrigin) {
    // The place is in the coordinates of the bar's parent, which headOnRoot makes the root here.
    engine::ui::Layout* root =
        ScreenFrame("test screen", kFile).headBar(kKind, [] {}).headOnRoot().headAt(engine::Vec2(-12, 7)).addTo(screen);
    ASSERT_NE(root, nullptr);
    LayerCommHeadInfo* placed = headIn(root);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getPosition(), engine::Vec2(-12, 7));
    screen->removeAllChildren();
    ASSERT_NE(ScreenFrame("test screen", kFile).headBar(kKind, [] {}).addTo(screen), nullptr);
    LayerCommHeadInfo* unplaced = headIn(screen);
    ASSERT_NE(unplaced, nullptr);
    EXPECT_EQ(unplaced->getPosition(), engine::Vec2(0, 0));
}

TEST_F(ScreenFrameTest, AHeadBarGoesInTheLayoutsHolderNamedAndNoneWithoutTheHolder) {
    // Pnl_Head lies two levels down, inside Pnl_Box, so finding it shows that the holder is
    // searched for through the tree and not just among the root's own children.
    layout("Image/FrameTest/Holder.ExportJson",
           panel("Pnl_Root", 400, 300).add(panel("Pnl_Box", 200, 100).add(panel("Pnl_Head", 50, 50))));
    engine::ui::Layout* root = ScreenFrame("test screen", "Image/FrameTest/Holder.ExportJson")
                                   .headBar(kKind, [] {})
                                   .headIn("Pnl_Head")
                                   .headName("head")
                                   .headOrder(9)
                                   .addTo(screen);
    ASSERT_NE(root, nullptr);
    engine::Node* holder = support::widget<engine::ui::Widget>(root, "Pnl_Head");
    ASSERT_NE(holder, nullptr);
    LayerCommHeadInfo* head = headIn(holder);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getName(), "head");
    EXPECT_EQ(head->getLocalZOrder(), 9);
    EXPECT_EQ(headIn(screen), nullptr);
    screen->removeAllChildren();
    // A holder that is named but missing from a readable layout means no bar at all. That differs
    // from the unreadable layouts above, where the bar goes on the layer although a holder was
    // named.
    ASSERT_NE(ScreenFrame("test screen", kFile).headBar(kKind, [] {}).headIn("Pnl_Head").addTo(screen), nullptr);
    EXPECT_EQ(screen->getChildren().size(), 1u) << "only the root: its layout has no holder";
}

TEST_F(ScreenFrameTest, WithoutAHeadBarOnlyTheRootIsAdded) {
    ASSERT_NE(ScreenFrame("test screen", kFile).addTo(screen), nullptr);
    EXPECT_EQ(screen->getChildren().size(), 1u);
}

TEST_F(ScreenFrameTest, TheBackButtonClicksWhenTheScreenSaysAndLeavesOnlyOnRelease) {
    struct Case {
        ScreenFrame::Click click;
        bool release;
        int clicksOnPress;
        int clicks;
        int left;
    };
    // The click setting moves the sound and leaves the handler alone. A cancelled touch with
    // onPress has clicked by then, so it ends with 1 click and 0 leaves; with onRelease it ends
    // with 0 of both.
    const Case cases[] = {
        {ScreenFrame::Click::onPress, true, 1, 1, 1},
        {ScreenFrame::Click::onPress, false, 1, 1, 0},
        {ScreenFrame::Click::onRelease, true, 0, 1, 1},
        {ScreenFrame::Click::onRelease, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.click == ScreenFrame::Click::onPress ? "click on press" : "click on release") +
                     (c.release ? ", released" : ", cancelled"));
        screen->removeAllChildren();
        // clicks() counts what has been recorded since the last clearing. Without this the second
        // case would find the click of the first and read 2 where it expects 1.
        engine::AudioEngine::getInstance()->clearCalls();
        int left = 0;
        ScreenFrame("test screen", kFile)
            .headBar(
                kKind, [&] { ++left; }, c.click)
            .addTo(screen);
        LayerCommHeadInfo* head = headIn(screen);
        ASSERT_NE(head, nullptr);
        frames(20);  // the bar slides into view
        press(head, c.release);
        EXPECT_EQ(pressedClicks, c.clicksOnPress);
        EXPECT_EQ(clicks(), c.clicks);
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(ScreenFrameTest, AScreensOwnHandlerGetsTheBackButtonsTouches) {
    std::vector<TouchType> touches;
    ScreenFrame("test screen", kFile)
        .headBar(kKind, [&](engine::Ref*, TouchType type) { touches.push_back(type); })
        .addTo(screen);
    LayerCommHeadInfo* head = headIn(screen);
    ASSERT_NE(head, nullptr);
    frames(20);
    press(head, true);
    EXPECT_EQ(touches, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));
    EXPECT_EQ(clicks(), 0) << "the handler plays its own click";
}

}  // namespace
