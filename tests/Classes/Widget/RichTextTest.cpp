/*
 * Feeds one markup to both rich text widgets and compares what each builds from it. SimpleRichText
 * yields elements with tags and line breaks and treats picture markup as plain text; SuperRichText
 * yields a single row of text and picture widgets. The helpers turn both results into short
 * strings, so that a case can be read as one table row. The last test covers
 * RichMarkup::literal(), which keeps a name from being parsed as markup.
 */
#include "Widget/RichMarkup.h"
#include "Widget/SimpleRichText.h"
#include "Widget/SuperRichText.h"

#include "engine/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichElement.h"
#include "engine/ui/Text.h"
#include "support/FreshEngine.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const engine::Color3B kGrey(10, 20, 30);

std::string hex(const engine::Color3B& c) {
    // Six hex digits and the closing zero need 7 bytes; each colour part is one byte and never
    // takes more than two digits.
    char text[8];
    std::snprintf(text, sizeof(text), "%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

// "tag:colour:text" per text element, "/" per line break.
std::vector<std::string> elementsOf(const SimpleRichText& rich) {
    std::vector<std::string> out;
    for (const engine::ui::RichElement* element : rich.getElements()) {
        if (element->getType() == engine::ui::RichElement::Type::NEWLINE) {
            out.push_back("/");
        } else if (auto* text = dynamic_cast<const engine::ui::RichElementText*>(element)) {
            out.push_back(std::to_string(text->getTag()) + ":" + hex(text->getColor()) + ":" + text->getText());
        }
    }
    return out;
}

// "colour:text" per text run, "picture:path" per picture.
std::vector<std::string> runsOf(const SuperRichText& rich) {
    std::vector<std::string> out;
    for (const MyRichStruct& run : rich.getRuns()) {
        // The kind decides which widget type the pointer is cast to. The casts are unchecked, so
        // kind and widget must agree.
        if (run.kind == SuperRichText::kText) {
            auto* text = static_cast<engine::ui::Text*>(run.widget);
            const engine::Color4B& c = text->getTextColor();
            out.push_back(hex(engine::Color3B(c.r, c.g, c.b)) + ":" + text->getString());
        } else {
            out.push_back("picture:" + static_cast<engine::ui::ImageView*>(run.widget)->getTextureName());
        }
    }
    return out;
}

// The folder is a member, so it exists before the constructor's reset runs and is removed only
// after the destructor's reset.
class RichTextTest : public ::testing::Test {
protected:
    RichTextTest() { support::freshEngine(); }
    ~RichTextTest() override { support::freshEngine(); }

    TableFolder folder;
};

TEST_F(RichTextTest, MarkupGivesTheRunsOfBothWidgets) {
    struct Case {
        const char* markup;
        std::vector<std::string> simple;
        std::vector<std::string> super;
    };
    const std::string g = hex(kGrey);
    // The number in front is the index of the segment between bars. An empty segment is not shown
    // but uses up its index, so "a||b" gives tags 0 and 2, and both sides of a line break share
    // one tag. Only the first "::" parts colour from text, and an empty colour means black. A
    // segment with a colour is never a picture, and a picture count of 0 or x gives no picture at
    // all.
    const Case cases[] = {
        {"a|FF0000::b|c", {"0:" + g + ":a", "1:FF0000:b", "2:" + g + ":c"}, {g + ":a", "FF0000:b", g + ":c"}},
        {"a||b", {"0:" + g + ":a", "2:" + g + ":b"}, {g + ":a", g + ":b"}},
        {"x/ny", {"0:" + g + ":x", "/", "0:" + g + ":y"}, {g + ":x", g + ":y"}},
        {"a/n", {"0:" + g + ":a", "/"}, {g + ":a"}},
        {"a/n/nb", {"0:" + g + ":a", "/", "/", "0:" + g + ":b"}, {g + ":a", g + ":b"}},
        {"::black", {"0:000000:black"}, {"000000:black"}},
        {"00FF00::a::b", {"0:00FF00:a::b"}, {"00FF00:a::b"}},
        {"FFFFFF::a;;2", {"0:FFFFFF:a;;2"}, {"FFFFFF:a;;2"}},
        {"icon.png;;3", {"0:" + g + ":icon.png;;3"}, {"picture:icon.png", "picture:icon.png", "picture:icon.png"}},
        {"icon.png;;0|icon.png;;x", {"0:" + g + ":icon.png;;0", "1:" + g + ":icon.png;;x"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        // New widgets for each case, so that no runs are left over from the one before.
        SimpleRichText* simple = SimpleRichText::create();
        simple->setString(c.markup, 20, kGrey);
        EXPECT_EQ(elementsOf(*simple), c.simple);
        SuperRichText* super = SuperRichText::create();
        super->setString(c.markup, 20, kGrey);
        EXPECT_EQ(runsOf(*super), c.super);
    }
}

TEST_F(RichTextTest, EmptyTextKeepsWhatIsShownAndANewTextReplacesIt) {
    SimpleRichText* simple = SimpleRichText::create();
    simple->setString("a|b", 20, kGrey);
    // An empty text is ignored and does not clear the widget; both runs of the first text stay.
    simple->setString("", 20, kGrey);
    EXPECT_EQ(simple->getElements().size(), 2u);
    simple->setString("c", 20, kGrey);
    EXPECT_EQ(elementsOf(*simple), (std::vector<std::string>{"0:" + hex(kGrey) + ":c"}));

    SuperRichText* super = SuperRichText::create();
    super->setString("ab", 20, kGrey);
    super->setString("", 20, kGrey);
    EXPECT_EQ(runsOf(*super), (std::vector<std::string>{hex(kGrey) + ":ab"}));
    super->setString("cd", 20, kGrey);
    EXPECT_EQ(runsOf(*super), (std::vector<std::string>{hex(kGrey) + ":cd"}));
    // The old run must leave the node tree as well as the list, or both texts would be drawn on
    // top of each other.
    EXPECT_EQ(super->getChildrenCount(), 1u);
    // Two letters of 10 points each; the width of the replaced text is not added on.
    EXPECT_FLOAT_EQ(super->getWidth(), 20.0f);
}

TEST_F(RichTextTest, SimpleRichTextWrapsAtItsWidth) {
    SimpleRichText* simple = SimpleRichText::create();
    // Without this the widget would take its size from its content and the width set next would
    // not count.
    simple->ignoreContentAdaptWithSize(false);
    simple->setContentSize(engine::Size(45.0f, 100.0f));
    simple->setString("aaaa bbbb|FF0000::cc", 20, kGrey);  // 10 points a letter
    // Four letters take 40 of the 45 points. "cc" would bring the second line to 60, so it wraps
    // although it belongs to another segment. The space at the break is dropped.
    EXPECT_EQ(simple->getLineTexts(), (std::vector<std::string>{"aaaa", "bbbb", "cc"}));
}

TEST_F(RichTextTest, SuperRichTextPlacesItsRunsSideBySideOnItsMiddle) {
    ASSERT_TRUE(support::writePng(folder.packageRoot() + "icon.png", 30, 16));
    SuperRichText* super = SuperRichText::create();
    super->setContentSize(engine::Size(300.0f, 40.0f));
    super->setString("ab|icon.png;;2|cd", 20, kGrey);
    const std::vector<MyRichStruct>& runs = super->getRuns();
    ASSERT_EQ(runs.size(), 4u);
    struct Place {
        float x;
        float y;
    };
    // Each text run is 20 wide and each 30 wide picture is drawn at half size, 15, so the left
    // edges are 0, 20, 35 and 50. Text sits at 20, the middle of the height of 40, and pictures 2
    // above it.
    const Place places[] = {{0, 20}, {20, 22}, {35, 22}, {50, 20}};
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].widget->getParent(), super);
        // Anchored at the middle of the left edge, so the x checked below is where the run begins.
        EXPECT_EQ(runs[i].widget->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
        EXPECT_FLOAT_EQ(runs[i].widget->getPositionX(), places[i].x);
        EXPECT_FLOAT_EQ(runs[i].widget->getPositionY(), places[i].y);
    }
    EXPECT_FLOAT_EQ(runs[1].widget->getScale(), 0.5f);
    // ab + two half pictures + cd; the row keeps the size its caller gave.
    EXPECT_FLOAT_EQ(super->getWidth(), 20.0f + 15.0f + 15.0f + 20.0f);
    EXPECT_EQ(super->getContentSize(), engine::Size(300.0f, 40.0f));
}

TEST_F(RichTextTest, PicturesFromServerTextsAreBoundedAndStayInsideTheResources) {
    engine::LogCapture log;
    SuperRichText* super = SuperRichText::create();
    // The count comes from the text itself, so it is capped; otherwise one short message could
    // create 100000 widgets.
    super->setString("icon.png;;100000", 20, kGrey);
    EXPECT_EQ(super->getRuns().size(), static_cast<size_t>(RichMarkup::kMaxPictureCopies));

    // An absolute path, a parent step at the start and one hidden behind a valid folder.
    for (const char* markup : {"/etc/passwd;;1", "../secret.png;;1", "Image/../../x.png;;2"}) {
        SCOPED_TRACE(markup);
        SuperRichText* refused = SuperRichText::create();
        refused->setString(markup, 20, kGrey);
        EXPECT_TRUE(refused->getRuns().empty());
    }
    EXPECT_TRUE(log.contains("refused"));
}

TEST_F(RichTextTest, StrokeOutlinesTextRunsOnly) {
    SuperRichText* super = SuperRichText::create();
    super->setString("ab|icon.png;;1", 20, kGrey);
    // Taken before the stroke, since a picture widget may have children of its own.
    const size_t before = super->getRuns()[1].widget->getChildrenCount();
    super->setStroke(engine::Color3B(1, 2, 3), 2);
    EXPECT_GT(super->getRuns()[0].widget->getChildrenCount(), 0u);
    EXPECT_EQ(super->getRuns()[1].widget->getChildrenCount(), before);
}

}  // namespace

TEST(RichMarkupLiteral, ANameNeverBecomesMarkup) {
    struct Case {
        const char* name;
        const char* literal;
    };
    // Unlike safeText(), nothing is dropped: each of the separators | / : ; is exchanged for a
    // three-byte character. Some literals are split in two because a hex escape takes in every hex
    // digit that follows, so "b" or "9" right after one would become part of it.
    const Case cases[] = {
        {"Blade", "Blade"},
        {"", ""},
        {"a|b", "a\xEF\xBD\x9C" "b"},
        {"/nX", "\xEF\xBC\x8FnX"},
        {"FF0000::red", "FF0000\xEF\xBC\x9A\xEF\xBC\x9Ared"},
        {"img.png;;9", "img.png\xEF\xBC\x9B\xEF\xBC\x9B" "9"},
        {"\xE5\x90\x8D:", "\xE5\x90\x8D\xEF\xBC\x9A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichMarkup::literal(c.name), c.literal);
    }
    // Placed into a coloured segment, each name stays one text run of that colour.
    for (const Case& c : cases) {
        // With an empty name the colour's "::" and the closing ":" would meet as ":::", which is
        // not what this loop is about.
        if (*c.name == '\0') continue;
        SCOPED_TRACE(c.name);
        // The colon at the end would form "::" with a name that ends in a colon, had literal()
        // left that one as it was.
        const std::string markup = "00FF00::" + RichMarkup::literal(c.name) + ":";
        const std::vector<RichLine> lines = RichMarkup::parse(markup, kGrey, true);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].size(), 1u);
        EXPECT_EQ(lines[0][0].kind, RichSegment::Kind::TEXT);
        EXPECT_EQ(hex(lines[0][0].colour), "00FF00");
        EXPECT_EQ(lines[0][0].text, RichMarkup::literal(c.name) + ":");
    }
}
