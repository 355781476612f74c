/*
 * Runs the layout reader on real files and checks the widgets it builds, the documents it keeps
 * and the messages it logs. Most tests write a layout into a temporary folder, load it by a path
 * relative to the search path, and look widgets up by name to read their properties. The file
 * tools, the reader and the director are shared singletons, so search paths and kept documents
 * last until they are destroyed; the fixture sets them up and clears them around each of its
 * tests. The last test does the same by hand for a layout from the source tree.
 */
#include "engine/ui/LayoutReader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "support/TempFolder.h"
#include "support/fixtures/PictureFile.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A layout in the editor's export shape: a panel with two groups that both hold a
// "Lab_title", a button with pictures next to the layout, a scroll view with a child,
// a check box, a loading bar, a text field, a list and a page view.
const char* const kLayout = R"({
  "version": "1.6.0.0",
  "widgetTree": {
    "classname": "Panel",
    "options": {"name": "root", "width": 1280, "height": 720, "colorType": 1, "bgColorR": 10,
                "backGroundImageData": {"path": "bg.png", "resourceType": 0}, "clipAble": true},
    "children": [
      {"classname": "Panel", "options": {"name": "Pnl_left", "x": 10, "y": 20, "width": 300, "height": 400},
       "children": [{"classname": "Label", "options": {"name": "Lab_title", "text": "left", "fontSize": 20}}]},
      {"classname": "Panel", "options": {"name": "Pnl_right", "x": 700, "y": 20, "width": 300, "height": 400,
                                         "visible": false, "ZOrder": 3},
       "children": [{"classname": "Label", "options": {"name": "Lab_title", "text": "right", "fontSize": 20}},
                    {"classname": "Button", "options": {"name": "Btn_ok", "x": 150, "y": 50, "tag": 77,
                      "text": "OK", "fontSize": 24, "textColorR": 1, "textColorG": 2, "textColorB": 3,
                      "normalData": {"path": "ok_1.png", "resourceType": 0},
                      "pressedData": {"path": "ok_2.png", "resourceType": 0},
                      "disabledData": {"path": "frame_ok_3", "resourceType": 1}}}]},
      {"classname": "ScrollView", "options": {"name": "Scroll_items", "width": 200, "height": 100,
                                              "innerWidth": 200, "innerHeight": 500, "direction": 1,
                                              "bounceEnable": true},
       "children": [{"classname": "ImageView", "options": {"name": "Img_item", "x": 5, "y": 6,
                      "fileNameData": {"path": "item.png", "resourceType": 0}}}]},
      {"classname": "CheckBox", "options": {"name": "Cb_tab", "selectedState": true,
                      "backGroundBoxData": {"path": "tab_bg.png", "resourceType": 0}}},
      {"classname": "LoadingBar", "options": {"name": "Bar_hp", "percent": 140, "direction": 1}},
      {"classname": "TextField", "options": {"name": "TF_name", "placeHolder": "name", "maxLengthEnable": true,
                      "maxLength": 4, "passwordEnable": true, "text": "abcdef", "fontSize": 30}},
      {"classname": "ListView", "options": {"name": "List_rows", "width": 100, "height": 50, "direction": 1,
                      "itemMargin": 5},
       "children": [{"classname": "Panel", "options": {"name": "Row_a", "width": 100, "height": 40}},
                    {"classname": "Panel", "options": {"name": "Row_b", "width": 100, "height": 40,
                      "layoutParameter": {"type": 1, "gravity": 6, "marginLeft": 4, "marginDown": 2}}}]},
      {"classname": "PageView", "options": {"name": "Pages", "width": 300, "height": 200},
       "children": [{"classname": "Panel", "options": {"name": "Page_1"}},
                    {"classname": "Panel", "options": {"name": "Page_2"}}]},
      {"classname": "Sprite3D", "options": {"name": "Odd_kind"},
       "children": [{"classname": "Label", "options": {"name": "Lab_inside_odd", "text": "kept"}}]}
    ]
  }
})";

// Gives each test its own temporary folder as the search path, holding the large layout above and
// one of the pictures it names.
class LayoutFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        ASSERT_FALSE(folder_.path().empty());
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(folder_ / "ui/bag"));
        FileUtils::getInstance()->setSearchPaths({folder_.path() + "/"});
        write("ui/bag/Bag.ExportJson", kLayout);
        // No other picture from the layout is written, so Btn_ok can take its size from a file, 60
        // by 30, while Img_item ends at zero.
        ASSERT_TRUE(support::writePng(folder_ / "ui/bag/ok_1.png", 60, 30));
    }
    // Destroying the reader drops its kept documents, and destroying the file tools drops the
    // search path, which names this test's own folder.
    void TearDown() override {
        LayoutReader::destroyInstance();
        FileUtils::destroyInstance();
        Director::getInstance()->reset();
    }
    // Writes by full path under the temporary folder, while load finds the same name through the
    // search path. A failed ASSERT here ends this helper and marks the test as failed, but the
    // calling test runs on.
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, folder_ / name));
    }
    // Fetches the reader anew on each call, so it also works after a test has destroyed the
    // instance.
    static Widget* load(const std::string& name) { return LayoutReader::getInstance()->widgetFromJsonFile(name); }

    TempFolder folder_;
};

TEST_F(LayoutFiles, BuildsTheTreeWithEveryKindsProperties) {
    Widget* root = load("ui/bag/Bag.ExportJson");
    ASSERT_NE(root, nullptr);
    Layout* panel = dynamic_cast<Layout*>(root);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(1280, 720));
    // A plain picture file is named relative to its layout, so bg.png in ui/bag becomes
    // ui/bag/bg.png.
    EXPECT_EQ(panel->getBackGroundImageFileName(), "ui/bag/bg.png");
    EXPECT_EQ(panel->getBackGroundColorType(), Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(panel->getBackGroundColor().r, 10);
    EXPECT_TRUE(panel->isClippingEnabled());

    Layout* right = Helper::seekWidgetByName<Layout>(root, "Pnl_right");
    ASSERT_NE(right, nullptr);
    EXPECT_FALSE(right->isVisible());
    EXPECT_EQ(right->getLocalZOrder(), 3);
    EXPECT_EQ(right->getPosition(), Vec2(700, 20));

    Button* ok = Helper::seekWidgetByName<Button>(root, "Btn_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), 77);
    EXPECT_EQ(ok->getNormalTextureName(), "ui/bag/ok_1.png");
    EXPECT_EQ(ok->getPressedTextureName(), "ui/bag/ok_2.png");
    EXPECT_EQ(ok->getDisabledTextureName(), "frame_ok_3");  // a sprite frame keeps its name
    EXPECT_EQ(ok->getContentSize(), Size(60, 30));          // from the picture beside the layout
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getTitleColor(), Color3B(1, 2, 3));
    EXPECT_TRUE(ok->isTouchEnabled());

    ScrollView* scroll = Helper::seekWidgetByName<ScrollView>(root, "Scroll_items");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(200, 500));
    // The view is 100 high and the inner container 500, so showing the top puts the container's
    // lower edge at 100 - 500 = -400.
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -400));  // at the top
    EXPECT_TRUE(scroll->isBounceEnabled());
    ImageView* item = Helper::seekChildByName<ImageView>(scroll, "Img_item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getParent(), scroll->getInnerContainer());
    EXPECT_EQ(item->getTextureName(), "ui/bag/item.png");
    EXPECT_EQ(item->getContentSize(), Size::ZERO);  // no such picture

    CheckBox* tab = Helper::seekWidgetByName<CheckBox>(root, "Cb_tab");
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isSelected());
    LoadingBar* bar = Helper::seekWidgetByName<LoadingBar>(root, "Bar_hp");
    ASSERT_NE(bar, nullptr);
    // The layout says 140; the bar stops at 100.
    EXPECT_EQ(bar->getPercent(), 100.0f);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);
    TextField* field = Helper::seekWidgetByName<TextField>(root, "TF_name");
    ASSERT_NE(field, nullptr);
    // The layout's text abcdef is cut to the maximum of 4 letters. The password option changes
    // what is shown, one asterisk per letter, and not the stored text.
    EXPECT_EQ(field->getString(), "abcd");
    EXPECT_EQ(field->getShownText(), "****");
    EXPECT_EQ(field->getFontSize(), 30.0f);

    ListView* list = Helper::seekWidgetByName<ListView>(root, "List_rows");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItemsMargin(), 5.0f);
    auto* rowB = dynamic_cast<LinearLayoutParameter*>(list->getItem(1)->getLayoutParameter());
    ASSERT_NE(rowB, nullptr);
    EXPECT_EQ(rowB->getGravity(), LinearLayoutParameter::LinearGravity::CENTER_HORIZONTAL);
    // The order is left, top, right, bottom: marginLeft 4 and marginDown 2 are given, and the two
    // left out count as 0.
    EXPECT_EQ(rowB->getMargin(), Margin(4, 0, 0, 2));

    PageView* pages = Helper::seekWidgetByName<PageView>(root, "Pages");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->getPages().size(), 2u);
    // Page_2 has no size in the layout and takes the 300 by 200 of its page view.
    EXPECT_EQ(pages->getPage(1)->getContentSize(), Size(300, 200));
    EXPECT_EQ(pages->getCurPageIndex(), 0);

    // An unknown kind still carries its children.
    EXPECT_NE(Helper::seekWidgetByName<Text>(root, "Lab_inside_odd"), nullptr);
}

TEST_F(LayoutFiles, EveryLoadIsAFreshTree) {
    Widget* first = load("ui/bag/Bag.ExportJson");
    Widget* second = load("ui/bag/Bag.ExportJson");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Both trees come from the same file, so a label shared between them would show the changed
    // text in the second.
    Helper::seekWidgetByName<Text>(first, "Lab_title")->setString("changed");
    EXPECT_EQ(Helper::seekWidgetByName<Text>(second, "Lab_title")->getString(), "left");

    LayoutReader::destroyInstance();
    EXPECT_NE(load("ui/bag/Bag.ExportJson"), nullptr);  // a new reader after the old one went
}

// The reader keeps what it parsed; what it builds must still follow the file.
TEST_F(LayoutFiles, AKeptLayoutServesOnlyWhileItsFileHoldsWhatWasParsed) {
    // Builds a layout that is a single label with the given text, so titles of equal length give
    // files of equal size. The text goes in unescaped and must hold no quote or backslash.
    const auto titled = [](const char* title) {
        return std::string(R"({"widgetTree": {"classname": "Label", "options": {"name": "Lab_x", "text": ")") + title +
               "\"}}}";
    };
    const auto title = [](Widget* root) {
        Text* label = dynamic_cast<Text*>(root);
        return label != nullptr ? label->getString() : std::string("(none)");
    };
    write("ui/kept.ExportJson", titled("one"));
    EXPECT_EQ(title(load("ui/kept.ExportJson")), "one");
    EXPECT_EQ(title(load("ui/kept.ExportJson")), "one");

    // Rewritten at once with as many bytes, so no file time or size tells it apart.
    write("ui/kept.ExportJson", titled("two"));
    EXPECT_EQ(title(load("ui/kept.ExportJson")), "two");

    {
        // The load before succeeded, yet the file as it now stands decides: the cut-off text gives
        // null and not the label from before.
        write("ui/kept.ExportJson", "{\"widgetTree\": ");
        LogCapture log;
        EXPECT_EQ(load("ui/kept.ExportJson"), nullptr);
        EXPECT_TRUE(log.contains("not JSON"));
    }
    {
        ASSERT_TRUE(FileUtils::getInstance()->removeFile(folder_ / "ui/kept.ExportJson"));
        LogCapture log;
        EXPECT_EQ(load("ui/kept.ExportJson"), nullptr);
        EXPECT_TRUE(log.contains("cannot read layout ui/kept.ExportJson"));
    }

    // The same name found in another folder once the search paths change.
    write("ui/kept.ExportJson", titled("one"));
    EXPECT_EQ(title(load("ui/kept.ExportJson")), "one");
    TempFolder update;
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(update / "ui"));
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(titled("new"), update / "ui/kept.ExportJson"));
    // With true the new folder is searched before the fixture's, which still holds a file of the
    // same name with the text one. A document kept under the requested name alone would give that
    // old text here.
    FileUtils::getInstance()->addSearchPath(update.path(), true);
    EXPECT_EQ(title(load("ui/kept.ExportJson")), "new");

    // More layouts than the reader keeps, then the first again.
    for (int i = 0; i < 12; ++i) {
        const std::string name = "ui/many" + std::to_string(i) + ".ExportJson";
        write(name, titled(std::to_string(i).c_str()));
        EXPECT_EQ(title(load(name)), std::to_string(i));
    }
    // Whether its document is still kept or has to be parsed again, the layout must come out the
    // same, and still from the added folder.
    EXPECT_EQ(title(load("ui/kept.ExportJson")), "new");
    EXPECT_EQ(title(load("ui/many11.ExportJson")), "11");
}

// A screen lets go of its own layout only; the reader keeps the others.
TEST_F(LayoutFiles, ReleasingALayoutDropsOnlyItsKeptDocument) {
    write("ui/one.ExportJson", R"({"widgetTree": {"classname": "Panel", "options": {"name": "one"}}})");
    write("ui/two.ExportJson", R"({"widgetTree": {"classname": "Panel", "options": {"name": "two"}}})");
    ASSERT_NE(load("ui/one.ExportJson"), nullptr);
    ASSERT_NE(load("ui/two.ExportJson"), nullptr);
    LayoutReader* reader = LayoutReader::getInstance();
    EXPECT_TRUE(reader->isKept("ui/one.ExportJson"));
    reader->releaseLayout("ui/one.ExportJson");
    // Releasing a layout that was not loaded must do nothing, and in particular must leave
    // ui/two.ExportJson kept.
    reader->releaseLayout("ui/never.ExportJson");
    EXPECT_FALSE(reader->isKept("ui/one.ExportJson"));
    EXPECT_TRUE(reader->isKept("ui/two.ExportJson"));
    // A released layout can be loaded again, and that load keeps its document once more.
    Widget* again = load("ui/one.ExportJson");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getName(), "one");
    EXPECT_TRUE(reader->isKept("ui/one.ExportJson"));
}

TEST_F(LayoutFiles, MissingOrMalformedFilesGiveNull) {
    struct Case {
        const char* content;  // null: no file at all
        const char* logged;
    };
    // The cases go deeper step by step: no file, text that does not parse, valid JSON without a
    // tree object, and a tree whose classname is absent or not a string. Two of the messages serve
    // two cases each, so the trace alone does not tell those apart.
    const Case cases[] = {
        {nullptr, "cannot read layout"},
        {"{\"widgetTree\": ", "not JSON"},
        {"[1, 2]", "no \"widgetTree\" object"},
        {"{\"widgetTree\": 3}", "no \"widgetTree\" object"},
        {"{\"widgetTree\": {\"options\": {}}}", "without a \"classname\""},
        {"{\"widgetTree\": {\"classname\": 7}}", "without a \"classname\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        if (c.content != nullptr) write("ui/bad.ExportJson", c.content);
        FileUtils::getInstance()->purgeCachedEntries();
        LogCapture log;
        EXPECT_EQ(load(c.content != nullptr ? "ui/bad.ExportJson" : "ui/none.ExportJson"), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(LayoutFiles, ValuesOfTheWrongTypeCountAsAbsent) {
    write("ui/odd.ExportJson", R"({"widgetTree": {"classname": "Panel",
        "options": {"name": 5, "width": "wide", "height": 40, "visible": "no", "tag": 1e30, "opacity": 900,
                    "x": true, "anchorPointX": null},
        "children": [7, {"options": {}}, {"classname": "Button", "options": {"normalData": "b.png",
                     "pressedData": {"path": 3}, "ignoreSize": "no", "width": 90, "height": 30},
                     "children": {"not": "a list"}}]}})");
    LogCapture log;
    Widget* root = load("ui/odd.ExportJson");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "");
    // Options are judged one by one: the width is text and counts as 0, while the height of 40
    // beside it is taken.
    EXPECT_EQ(root->getContentSize(), Size(0, 40));
    EXPECT_TRUE(root->isVisible());
    // 1e30 is a number but does not fit an integer tag, so it counts as absent, just like a wrong
    // type.
    EXPECT_EQ(root->getTag(), Node::INVALID_TAG);
    // 900 lies above the range; the result is 255 and does not wrap round to 900 - 768 = 132.
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_EQ(root->getPosition(), Vec2(0, 0));
    ASSERT_EQ(root->getChildrenCount(), 1u);  // the two nodes without a class are left out
    Button* button = dynamic_cast<Button*>(root->getChildren()[0]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalTextureName(), "");
    EXPECT_TRUE(button->isIgnoreContentAdaptWithSize());  // a button follows its pictures unless told otherwise
    // The width of 90 and height of 30 are not used: a button that follows its pictures takes its
    // size from them, and here it has none.
    EXPECT_EQ(button->getContentSize(), Size::ZERO);
    // The two spaces in a row belong there: the button has no name, so nothing stands between
    // them.
    EXPECT_TRUE(log.contains("\"children\" of  is not a list"));
}

// A root sized in fractions of its parent takes them when it enters the stage, after the
// screen resized its children, and lays them out again at that size; one in points keeps them.
TEST_F(LayoutFiles, APercentSizedRootSpansItsParentOnEnteringTheStage) {
    write("ui/frame.ExportJson", R"({"widgetTree": {"classname": "Panel",
        "options": {"name": "root", "width": 1280, "height": 720, "layoutType": 3,
                    "sizeType": 1, "sizePercentX": 1, "sizePercentY": 0.5},
        "children": [{"classname": "Panel", "options": {"name": "Pnl_mid", "width": 1280, "height": 100,
                      "layoutParameter": {"type": 2, "align": 5}}}]}})");
    write("ui/fixed.ExportJson", R"({"widgetTree": {"classname": "Panel",
        "options": {"name": "root", "width": 1280, "height": 720}}})");
    Node* stage = Node::create();
    stage->setContentSize(Size(1440, 720));
    Widget* root = load("ui/frame.ExportJson");
    Widget* fixed = load("ui/fixed.ExportJson");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(fixed, nullptr);
    Widget* middle = Helper::seekWidgetByName<Widget>(root, "Pnl_mid");
    ASSERT_NE(middle, nullptr);
    // Resized before the root is on the stage; the position checked below depends on this width
    // being kept.
    middle->setContentSize(Size(1080, 100));
    stage->addChild(root);
    stage->addChild(fixed);
    // Entering is called by hand because the stage belongs to no running scene. The root takes its
    // share of the stage on entering, so the size and position checks have to come after this
    // call.
    stage->onEnter();
    EXPECT_EQ(root->getContentSize(), Size(1440, 360));
    // The root is now 1440 by 720 * 0.5 = 360, and the panel is centred in it: (1440 - 1080) / 2 =
    // 180 and (360 - 100) / 2 = 130. Placed by the written size of 1280 by 720 it would stand at
    // 100, 310.
    EXPECT_EQ(middle->getPosition(), Vec2(180, 130));
    EXPECT_EQ(fixed->getContentSize(), Size(1280, 720));
    stage->onExit();
}

// Reads a layout from the source tree and not from a temporary folder, so it uses no fixture and
// does the setting up and clearing itself. Renaming one of these widgets in that layout, or
// changing the number of list entries, breaks this test.
TEST(SampleScreenLayout, LoadsWithoutItsArt) {
    Director::getInstance()->reset();
    FileUtils::getInstance()->setSearchPaths({std::string(VARDEL_SOURCE_DIR) + "/resources/"});
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile("ui/sample/SampleScreen.ExportJson");
    ASSERT_NE(root, nullptr);
    Button* button = Helper::seekWidgetByName<Button>(root, "Btn_tap");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), Size(240, 80));  // its fixed size makes it tappable without pictures
    EXPECT_NE(Helper::seekWidgetByName<Text>(root, "Lab_message"), nullptr);
    ScrollView* list = Helper::seekWidgetByName<ScrollView>(root, "Scroll_list");
    ASSERT_NE(list, nullptr);
    // A scroll view counts the children of its inner container, so this is the number of entries
    // in the list.
    EXPECT_EQ(list->getChildrenCount(), 3u);
    LayoutReader::destroyInstance();
    FileUtils::destroyInstance();
    Director::getInstance()->reset();
}

}  // namespace
