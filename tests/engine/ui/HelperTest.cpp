/*
 * Checks finding widgets by name and cloning them on one layout, built anew from JSON text for
 * each test. The layout repeats a name at different depths, so the text of the label that comes
 * back tells which one a search chose. The recursive search, the direct search and their typed
 * forms run on the same tree, and the clone test uses them to inspect its copies.
 */
#include "engine/ui/Helper.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// "Lab_name" three times: in the first group, in the second group, and under an image
// inside the second group; "Btn_go" inside a scroll view.
const char* const kLayout = R"({"widgetTree": {"classname": "Panel", "options": {"name": "root"}, "children": [
  {"classname": "Panel", "options": {"name": "Pnl_first"},
   "children": [{"classname": "Label", "options": {"name": "Lab_name", "text": "first"}}]},
  {"classname": "Panel", "options": {"name": "Pnl_second"},
   "children": [{"classname": "ImageView", "options": {"name": "Img_frame"},
                 "children": [{"classname": "Label", "options": {"name": "Lab_name", "text": "deep"}}]},
                {"classname": "Label", "options": {"name": "Lab_name", "text": "second"}}]},
  {"classname": "ScrollView", "options": {"name": "Scroll", "width": 100, "height": 100},
   "children": [{"classname": "Button", "options": {"name": "Btn_go", "text": "Go", "width": 40, "height": 20,
                 "ignoreSize": false}}]}
]}})";

class WidgetLookup : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        root_ = LayoutReader::getInstance()->widgetFromJsonText(kLayout, "");
        // A fatal failure in SetUp keeps the test body from running, so the tests use root_
        // without checking it.
        ASSERT_NE(root_, nullptr);
    }
    // The reader and the director are singletons that outlive a test, so both are cleared before
    // the next one.
    void TearDown() override {
        LayoutReader::destroyInstance();
        Director::getInstance()->reset();
    }
    // A null widget, or one that is not a Text, gives a marker string, so a failed lookup shows as
    // a mismatch instead of a crash.
    std::string textOf(Widget* widget) {
        Text* text = dynamic_cast<Text*>(widget);
        return text != nullptr ? text->getString() : "<none>";
    }

    Widget* root_ = nullptr;
};

TEST_F(WidgetLookup, RecursiveSearchTakesTheFirstInPreOrder) {
    EXPECT_EQ(textOf(Helper::seekWidgetByName(root_, "Lab_name")), "first");
    Widget* second = Helper::seekWidgetByName(root_, "Pnl_second");
    ASSERT_NE(second, nullptr);
    // Depth first: the label under the image comes before the later sibling.
    EXPECT_EQ(textOf(Helper::seekWidgetByName(second, "Lab_name")), "deep");
    // The recursive search starts with the widget it is given, not with its children.
    EXPECT_EQ(Helper::seekWidgetByName(root_, "root"), root_);
    // Through the scroll view's inner container.
    EXPECT_NE(Helper::seekWidgetByName<Button>(root_, "Btn_go"), nullptr);
}

TEST_F(WidgetLookup, DirectSearchLooksAtChildrenOnly) {
    Widget* second = Helper::seekWidgetByName(root_, "Pnl_second");
    EXPECT_EQ(textOf(Helper::seekChildByName(second, "Lab_name")), "second");
    EXPECT_EQ(Helper::seekChildByName(root_, "Lab_name"), nullptr);
    // Unlike the recursive search, this one leaves out the widget it is given.
    EXPECT_EQ(Helper::seekChildByName(root_, "root"), nullptr);
    // A scroll view's children are its inner container's.
    EXPECT_NE(Helper::seekChildByName<Button>(Helper::seekWidgetByName(root_, "Scroll"), "Btn_go"), nullptr);
}

TEST_F(WidgetLookup, TypedLookupRefusesAnotherKind) {
    // The name is found but belongs to a Text, so the typed form answers null.
    EXPECT_EQ(Helper::seekWidgetByName<Button>(root_, "Lab_name"), nullptr);
    EXPECT_EQ(Helper::seekWidgetByName<ImageView>(root_, "Lab_name"), nullptr);
    EXPECT_NE(Helper::seekWidgetByName<Text>(root_, "Lab_name"), nullptr);
    // An ImageView is a Widget, so asking for the base class succeeds.
    EXPECT_NE(Helper::seekWidgetByName<Widget>(root_, "Img_frame"), nullptr);
    EXPECT_EQ(Helper::seekWidgetByName<Button>(nullptr, "Btn_go"), nullptr);
}

// Three rounds make six failed lookups of the absent name, through both kinds of search, and three
// of the wrong kind, yet each message appears once. No other test here makes these failing
// lookups, so none of them can have logged the messages earlier.
TEST_F(WidgetLookup, AMissingNameIsLoggedOnce) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Helper::seekWidgetByName(root_, "Btn_absent_once"), nullptr);
        EXPECT_EQ(Helper::seekChildByName<Button>(root_, "Btn_absent_once"), nullptr);
        EXPECT_EQ(Helper::seekWidgetByName<Button>(root_, "Img_frame"), nullptr);
    }
    EXPECT_EQ(log.count("no widget named Btn_absent_once"), 1u);
    EXPECT_EQ(log.count("widget Img_frame is a ImageView"), 1u);
}

TEST_F(WidgetLookup, CloneCopiesTheWholeSubtree) {
    Widget* second = Helper::seekWidgetByName(root_, "Pnl_second");
    // These values are not in the layout, so the copy can get them only from the live widget and
    // not from the parsed text.
    second->setPosition(12, 34);
    second->setVisible(false);
    second->setContentSize(Size(300, 200));
    second->setSizePercent(Vec2(0.5f, 0.25f));
    Helper::seekWidgetByName<ImageView>(second, "Img_frame")->loadTexture("frame.png");

    Widget* copy = second->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->getName(), "Pnl_second");
    EXPECT_EQ(copy->getPosition(), Vec2(12, 34));
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(copy->getContentSize(), Size(300, 200));
    // A share of its parent, taken again where the copy enters.
    ASSERT_TRUE(copy->getSizePercent().has_value());
    EXPECT_EQ(*copy->getSizePercent(), Vec2(0.5f, 0.25f));
    EXPECT_EQ(copy->getParent(), nullptr);
    ASSERT_EQ(copy->getChildrenCount(), 2u);
    ImageView* frame = Helper::seekChildByName<ImageView>(copy, "Img_frame");
    ASSERT_NE(frame, nullptr);
    // A copy that shared its children with the original would pass the name checks and fail here.
    EXPECT_NE(frame, Helper::seekWidgetByName(second, "Img_frame"));
    EXPECT_EQ(frame->getTextureName(), "frame.png");
    EXPECT_EQ(textOf(Helper::seekChildByName(frame, "Lab_name")), "deep");
    EXPECT_EQ(textOf(Helper::seekChildByName(copy, "Lab_name")), "second");

    // The button sits in the scroll view's inner container, so the copy must fill a container of
    // its own for the direct search to find it.
    Widget* scrollCopy = Helper::seekWidgetByName(root_, "Scroll")->clone();
    Button* go = Helper::seekChildByName<Button>(scrollCopy, "Btn_go");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->getTitleText(), "Go");
    EXPECT_EQ(go->getContentSize(), Size(40, 20));
    EXPECT_TRUE(go->isTouchEnabled());
}

}  // namespace
