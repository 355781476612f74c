/*
 * Sends widgets through a round trip: the builder describes one, its JSON text goes to the layout
 * reader, and the widget that comes back is checked through its getters. A table pairs each
 * description with its check, and one loop wraps the description in a root panel, reads it, finds
 * the widget by name and runs the check. The folder passed to the reader is ui/, which is why
 * plain picture files come back with that prefix.
 */
#include "support/fixtures/LayoutFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../RunningScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RelativeLayoutParameter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"

using namespace engine;
using namespace engine::ui;
using namespace support::layout;

namespace {

using LayoutWriter = RunningScene;

// Every class the reader knows, written by the builder and read back by the reader.
TEST_F(LayoutWriter, EveryWidgetClassReadsBackAsWritten) {
    // A widget as described, and the check for what the reader makes of it. The check returns void
    // because gtest's ASSERT macros need that.
    struct Case {
        support::LayoutWidget widget;
        std::function<void(Widget*)> check;
    };
    const Case cases[] = {
        {panel("Pnl", 300, 200).picture("backGroundImageData", "bg.png").option("colorType", 1).option("layoutType", 1),
         [](Widget* w) {
             auto* p = dynamic_cast<Layout*>(w);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->getContentSize(), Size(300, 200));
             // The builder got bg.png; the reader puts the layout's folder before it.
             EXPECT_EQ(p->getBackGroundImageFileName(), "ui/bg.png");
             EXPECT_EQ(p->getLayoutType(), Layout::Type::VERTICAL);
         }},
        {scrollView("Scroll", 100, 50, 100, 400, 2).option("bounceEnable", true),
         [](Widget* w) {
             auto* s = dynamic_cast<ScrollView*>(w);
             ASSERT_NE(s, nullptr);
             // The inner size of 100 by 400 is separate from the view's own 100 by 50. The
             // builder's last argument, 2, comes back as HORIZONTAL.
             EXPECT_EQ(s->getInnerContainerSize(), Size(100, 400));
             EXPECT_EQ(s->getDirection(), ScrollView::Direction::HORIZONTAL);
         }},
        {listView("List", 100, 300).option("itemMargin", 6).add(label("Row", "r")),
         [](Widget* w) {
             auto* l = dynamic_cast<ListView*>(w);
             ASSERT_NE(l, nullptr);
             EXPECT_EQ(l->getItemsMargin(), 6.0f);
             // The added row must count as an item of the list, not merely as a child node.
             EXPECT_EQ(l->getItems().size(), 1u);
         }},
        {pageView("Pages", 200, 100).add(panel("Page_1", 10, 10)),
         [](Widget* w) { EXPECT_EQ(dynamic_cast<PageView*>(w)->getPages().size(), 1u); }},
        {button("Btn", "n.png", "p.png", "d.png", true).text("Go").font("f.ttf", 30).textColour(1, 2, 3),
         [](Widget* w) {
             auto* b = dynamic_cast<Button*>(w);
             ASSERT_NE(b, nullptr);
             // The builder's last argument, true, marks the pictures as sprite frames, and a
             // frame's name takes no folder prefix: n.png stays n.png.
             EXPECT_EQ(b->getNormalTextureName(), "n.png");
             EXPECT_EQ(b->getNormalTextureResType(), Widget::TextureResType::PLIST);
             EXPECT_EQ(b->getTitleText(), "Go");
             EXPECT_EQ(b->getTitleFontSize(), 30.0f);
             EXPECT_TRUE(b->isTouchEnabled());
         }},
        {checkBox("Chk", "box.png", "cross.png", true),
         [](Widget* w) { EXPECT_TRUE(dynamic_cast<CheckBox*>(w)->isSelected()); }},
        {imageView("Img", "pic.png").scale9(80, 40, 1, 2, 3, 4),
         [](Widget* w) {
             auto* i = dynamic_cast<ImageView*>(w);
             ASSERT_NE(i, nullptr);
             EXPECT_EQ(i->getTextureName(), "ui/pic.png");
             EXPECT_TRUE(i->isScale9Enabled());
             // The first two numbers of the scale9 call are the size.
             EXPECT_EQ(i->getContentSize(), Size(80, 40));
         }},
        {label("Lab", "Hello").font("f.ttf", 24).option("hAlignment", 1),
         [](Widget* w) {
             auto* t = dynamic_cast<Text*>(w);
             ASSERT_NE(t, nullptr);
             EXPECT_EQ(t->getString(), "Hello");
             EXPECT_EQ(t->getFontSize(), 24.0f);
         }},
        {labelAtlas("Atlas", "123", "digits.png", 10, 20, "0"),
         [](Widget* w) {
             auto* a = dynamic_cast<TextAtlas*>(w);
             ASSERT_NE(a, nullptr);
             EXPECT_EQ(a->getString(), "123");
             // Three characters of 10 by 20 make 30 by 20.
             EXPECT_EQ(a->getContentSize(), Size(30, 20));
         }},
        {labelBMFont("Bm", "99", "num.fnt"),
         [](Widget* w) { EXPECT_EQ(dynamic_cast<TextBMFont*>(w)->getFntFile(), "ui/num.fnt"); }},
        {loadingBar("Bar", "bar.png", 40),
         [](Widget* w) { EXPECT_EQ(dynamic_cast<LoadingBar*>(w)->getPercent(), 40.0f); }},
        {slider("Slide", "bar.png", "ball.png", 70),
         [](Widget* w) { EXPECT_EQ(dynamic_cast<Slider*>(w)->getPercent(), 70); }},
        {textField("Txt", "Your name", "Ada").option("maxLengthEnable", true).option("maxLength", 2),
         [](Widget* w) {
             auto* f = dynamic_cast<TextField*>(w);
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->getPlaceHolder(), "Your name");
             // The limit of 2 also applies to the text that comes from the layout, so Ada is cut
             // to Ad, while the longer placeholder stays whole.
             EXPECT_EQ(f->getString(), "Ad");
         }},
        {widget("Plain")
             .at(5, 6)
             .size(7, 8)
             .anchor(0, 1)
             .tag(12)
             .hidden()
             .zOrder(3)
             .touchable(true)
             .scale(2, 3)
             .rotation(45)
             .colour(10, 20, 30)
             .opacity(99)
             .linear(2, 1, 2, 3, 4),
         [](Widget* w) {
             // Of several settings one part is read back: x of the position, y of the anchor, the
             // second scale and the green of the colour. The parts were given different values, so
             // swapped arguments would show.
             EXPECT_EQ(w->getPosition().x, 5.0f);
             EXPECT_EQ(w->getContentSize(), Size(7, 8));
             EXPECT_EQ(w->getAnchorPoint().y, 1.0f);
             EXPECT_EQ(w->getTag(), 12);
             EXPECT_FALSE(w->isVisible());
             EXPECT_EQ(w->getLocalZOrder(), 3);
             EXPECT_TRUE(w->isTouchEnabled());
             EXPECT_EQ(w->getScaleY(), 3.0f);
             EXPECT_EQ(w->getRotation(), 45.0f);
             EXPECT_EQ(w->getColor().g, 20);
             EXPECT_EQ(w->getOpacity(), 99);
             auto* linear = dynamic_cast<LinearLayoutParameter*>(w->getLayoutParameter());
             ASSERT_NE(linear, nullptr);
             // Gravity 2 comes back as TOP, and the last of the four margins, 4, is the bottom
             // one.
             EXPECT_EQ(linear->getGravity(), LinearLayoutParameter::LinearGravity::TOP);
             EXPECT_EQ(linear->getMargin().bottom, 4.0f);
         }},
        {widget("Placed").relative(9),
         [](Widget* w) {
             auto* relative = dynamic_cast<RelativeLayoutParameter*>(w->getLayoutParameter());
             ASSERT_NE(relative, nullptr);
             // The 9 given to the builder comes back as the lower right corner of the parent.
             EXPECT_EQ(relative->getAlign(), RelativeLayoutParameter::RelativeAlign::PARENT_RIGHT_BOTTOM);
         }},
    };
    for (const Case& c : cases) {
        // The name comes from the description itself. A new case needs a name other than Root,
        // because the search starts at the wrapping panel and would return that instead.
        const std::string name = c.widget.toJson()["options"]["name"].asString();
        SCOPED_TRACE(name);
        Widget* root = LayoutReader::getInstance()->widgetFromJsonText(
            support::layoutText(panel("Root", 1280, 720).add(c.widget)), "ui/");
        ASSERT_NE(root, nullptr);
        Widget* read = Helper::seekWidgetByName(root, name);
        ASSERT_NE(read, nullptr);
        // A failed ASSERT inside a check leaves that check only, and the loop goes on with the
        // next case.
        c.check(read);
    }
    LayoutReader::destroyInstance();
}

}  // namespace
