/*
 * Checks the helpers that outline labels, grey pictures and turn seconds into times and dates. An
 * outline is four child labels behind the text, so the outline tests look at a label's children or
 * compare them with those of a fresh label drawn by setTextAddStroke. The time tests replace what
 * the code would otherwise read from its surroundings: time zone, date words, channel and device
 * clock. The fixture restores the zone and resets channel and clock after a test.
 */
#include "Utils/Screen/CommonUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Utils/Tables/DataFileNames.h"
#include "engine/DeviceClock.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "platform/JavaSide.h"
#include "support/Outlines.h"
#include "support/peers/TableFolder.h"

namespace {

// Passes when the label's four outline copies are those of `want`, copy by copy: what
// setTextAddStroke draws around that text, font, size and box in that colour and width.
::testing::AssertionResult outlinedAs(const engine::ui::Text* label, const engine::ui::Text* want) {
    const std::vector<const engine::ui::Text*> copies = support::outlineCopies(label);
    const std::vector<const engine::ui::Text*> wanted = support::outlineCopies(want);
    // Both labels must have a full outline; without this, two labels with none would count as
    // alike.
    if (copies.size() != 4 || wanted.size() != 4) {
        return ::testing::AssertionFailure() << copies.size() << " copies where " << wanted.size() << " are wanted";
    }
    for (size_t i = 0; i < copies.size(); ++i) {
        const engine::ui::Text* got = copies[i];
        const engine::ui::Text* copy = wanted[i];
        // The lists are compared by index, so the copies must also come in the same order. The
        // draw order is checked against -1 itself, as a copy must lie behind its label's own text.
        const bool same = got->getName() == copy->getName() && got->getString() == copy->getString() &&
                          got->getFontName() == copy->getFontName() && got->getFontSize() == copy->getFontSize() &&
                          got->getTextHorizontalAlignment() == copy->getTextHorizontalAlignment() &&
                          got->getContentSize() == copy->getContentSize() &&
                          got->getTextColor() == copy->getTextColor() && got->getPosition() == copy->getPosition() &&
                          got->getLocalZOrder() == -1;
        // Names the first copy that differs; the two strings printed may be equal when the
        // difference lies in font, size, colour or position.
        if (!same) {
            return ::testing::AssertionFailure() << "the copy " << got->getName() << " \"" << got->getString()
                                                 << "\" differs from " << copy->getName() << " \""
                                                 << copy->getString() << "\"";
        }
    }
    return ::testing::AssertionSuccess();
}

// Local time fixed to UTC and the date words from the common texts.
class CommonUtilsTest : public ::testing::Test {
protected:
    CommonUtilsTest() {
        const char* tz = std::getenv("TZ");
        // An unset zone and an empty one are different states, so the flag is kept beside the text
        // and decides between restoring and unsetting.
        hadTz = tz != nullptr;
        savedTz = hadTz ? tz : "";
        setenv("TZ", "UTC", 1);
        // The words are marked with angle brackets, so a finished date shows which parts came from
        // the table and where they were put.
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10189,<month>\n10190,<day>\n");
        platform::JavaSide::getInstance()->reset();
    }
    ~CommonUtilsTest() override {
        platform::JavaSide::getInstance()->reset();
        // An empty source takes away the fixed clock of a test, so later tests do not read its
        // time.
        engine::DeviceClock::setSource({});
        if (hadTz) {
            setenv("TZ", savedTz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

    TableFolder folder;
    bool hadTz = false;
    std::string savedTz;
};

}  // namespace

TEST_F(CommonUtilsTest, StrokeIsReplacedNotStacked) {
    engine::ui::Text* text = engine::ui::Text::create("Hello", "fonts/a.ttf", 20.0f);
    // The test keeps its own reference, so the label lives until the release at the end.
    text->retain();
    setTextAddStroke(text, engine::Color3B{255, 0, 0}, 2.0f);
    setTextAddStroke(text, engine::Color3B{0, 0, 255}, 2.0f);
    // Eight children would be here if the second stroke were added to the first.
    EXPECT_EQ(text->getChildren().size(), 4u);
    EXPECT_EQ(outlineOf(text).copies, 4);

    const engine::Size size = text->getContentSize();
    auto* up = static_cast<engine::ui::Text*>(text->getChildByName("CHILD_UP"));
    auto* left = static_cast<engine::ui::Text*>(text->getChildByName("CHILD_LEFT"));
    EXPECT_EQ(up->getString(), "Hello");
    EXPECT_EQ(up->getLocalZOrder(), -1);
    // This is the blue of the second call; the red of the first has 0 here.
    EXPECT_EQ(up->getTextColor().b, 255);
    // The upward copy sits one stroke width above the middle of the label, and the left one a
    // stroke width to the left of it, in the label's own coordinates.
    EXPECT_FLOAT_EQ(up->getPositionY(), size.height / 2 + 2.0f);
    EXPECT_FLOAT_EQ(left->getPositionX(), size.width / 2 - 2.0f);
    text->release();
}

TEST_F(CommonUtilsTest, ZeroWidthStrokeSitsUnderTheText) {
    engine::ui::Text* text = engine::ui::Text::create("Hi", "fonts/a.ttf", 20.0f);
    text->retain();
    setTextAddStroke(text, engine::Color3B{0, 0, 0}, 0.0f);
    // A width of 0 still makes four copies, which then land on the middle of the label.
    ASSERT_EQ(support::outlineCopies(text).size(), 4u);
    for (const engine::ui::Text* copy : support::outlineCopies(text)) {
        SCOPED_TRACE(copy->getName());
        EXPECT_FLOAT_EQ(copy->getPositionX(), text->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(copy->getPositionY(), text->getContentSize().height / 2);
    }
    text->release();
}

// Whatever changed since the last outline, the label ends with the outline a fresh
// setTextAddStroke gives it, and with no more than four copies.
TEST_F(CommonUtilsTest, OutlineIfChangedFollowsEveryChange) {
    // One change between two outlines: change alters the label, while colour and width are what
    // the second call asks for. Rows with an empty change vary the outline alone, or nothing at
    // all.
    struct Case {
        const char* name;
        void (*change)(engine::ui::Text*);
        engine::Color3B colour;
        float width;
    };
    const Case cases[] = {
        {"nothing", [](engine::ui::Text*) {}, {255, 0, 0}, 2.0f},
        {"string", [](engine::ui::Text* t) { t->setString("Hello again"); }, {255, 0, 0}, 2.0f},
        {"font", [](engine::ui::Text* t) { t->setFontName("fonts/b.ttf"); }, {255, 0, 0}, 2.0f},
        {"size", [](engine::ui::Text* t) { t->setFontSize(30.0f); }, {255, 0, 0}, 2.0f},
        {"alignment", [](engine::ui::Text* t) { t->setTextHorizontalAlignment(engine::ui::TextHAlignment::RIGHT); },
         {255, 0, 0}, 2.0f},
        {"fixed box",
         [](engine::ui::Text* t) {
             // Automatic sizing goes off first so that the 200 by 40 box is kept rather than
             // fitted to the text.
             t->ignoreContentAdaptWithSize(false);
             t->setContentSize(engine::Size(200, 40));
         },
         {255, 0, 0}, 2.0f},
        {"colour", [](engine::ui::Text*) {}, {0, 0, 255}, 2.0f},
        {"width", [](engine::ui::Text*) {}, {255, 0, 0}, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ui::Text* text = engine::ui::Text::create("Hello", "fonts/a.ttf", 20.0f);
        text->retain();
        // This first outline gives the second call something to compare with. A missed change
        // would leave old copies behind, for example ones reading "Hello" under a label reading
        // "Hello again".
        outlineIfChanged(text, engine::Color3B{255, 0, 0}, 2.0f);
        c.change(text);
        outlineIfChanged(text, c.colour, c.width);

        // Gets the same change but a single, unconditional stroke, and so serves as the pattern
        // for the updated label.
        engine::ui::Text* fresh = engine::ui::Text::create("Hello", "fonts/a.ttf", 20.0f);
        fresh->retain();
        c.change(fresh);
        setTextAddStroke(fresh, c.colour, c.width);
        EXPECT_EQ(text->getChildren().size(), 4u);
        EXPECT_TRUE(outlinedAs(text, fresh));
        fresh->release();
        text->release();
    }
    outlineIfChanged(nullptr, engine::Color3B{0, 0, 0}, 2.0f);
}

// Every text a label is given through the helper is the text of its four copies; a plain
// text drops them.
TEST_F(CommonUtilsTest, SetTextOutlinedKeepsTheCopiesOnTheTextShown) {
    engine::ui::Text* text = engine::ui::Text::create("Rival 1", "fonts/a.ttf", 20.0f);
    text->retain();
    // Going from a text to none and back shows that an empty label keeps its four copies, with
    // empty text, and that they follow when the text returns.
    for (const char* shown : {"Rival 6", "", "Rival 6", "30000"}) {
        SCOPED_TRACE(shown);
        setTextOutlined(text, shown, engine::Color3B{0, 0, 0}, 2.0f);
        EXPECT_EQ(text->getString(), shown);
        EXPECT_EQ(text->getChildren().size(), 4u);
        EXPECT_EQ(outlineOf(text).copies, 4);
        for (const engine::Node* child : text->getChildren()) {
            const auto* copy = dynamic_cast<const engine::ui::Text*>(child);
            // A child that is not a label would make the next line read through null, so the test
            // stops here.
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->getString(), shown);
        }
    }
    setTextWithoutOutline(text, "No stone");
    EXPECT_EQ(text->getString(), "No stone");
    EXPECT_EQ(outlineOf(text).copies, 0);
    setTextOutlined(nullptr, "x", engine::Color3B{0, 0, 0}, 2.0f);
    setTextWithoutOutline(nullptr, "x");
    text->release();
}

// A label outlined elsewhere keeps that outline, colour and width, around a new text; a
// plain one stays plain.
TEST_F(CommonUtilsTest, SetTextKeepingOutlineDrawsTheOutlineItHasAgain) {
    engine::ui::Text* text = engine::ui::Text::create("Rival 1", "fonts/a.ttf", 20.0f);
    text->retain();
    setTextAddStroke(text, engine::Color3B{1, 2, 3}, 3.0f);
    // Passes no colour or width: both have to be read back from the copies already there.
    setTextKeepingOutline(text, "A longer rival");
    engine::ui::Text* fresh = engine::ui::Text::create("A longer rival", "fonts/a.ttf", 20.0f);
    fresh->retain();
    setTextAddStroke(fresh, engine::Color3B{1, 2, 3}, 3.0f);
    EXPECT_EQ(text->getString(), "A longer rival");
    EXPECT_EQ(text->getChildren().size(), 4u);
    EXPECT_TRUE(outlinedAs(text, fresh));
    // Without copies there is nothing to read back, so the next text must not gain an outline.
    setTextWithoutOutline(text, "");
    setTextKeepingOutline(text, "Plain");
    EXPECT_EQ(text->getString(), "Plain");
    EXPECT_EQ(outlineOf(text).copies, 0);
    setTextKeepingOutline(nullptr, "x");
    fresh->release();
    text->release();
}

// A text set plainly in between leaves the copies where the old text put them: the width is
// still the distance between them, not read against the new text's size.
TEST_F(CommonUtilsTest, TheKeptOutlineTakesItsWidthFromTheCopiesAlone) {
    engine::ui::Text* text = engine::ui::Text::create("Rival 1", "fonts/a.ttf", 20.0f);
    text->retain();
    setTextAddStroke(text, engine::Color3B{1, 2, 3}, 2.0f);
    EXPECT_FLOAT_EQ(outlineOf(text).width, 2.0f);
    // setString changes the label's size and so its middle, but not the copies, which stay 2 away
    // from the middle of the old text. Measured from the new middle the width would come out
    // wrong; measured between the copies it is still 2.
    text->setString("A rival with a much longer name than the first");
    setTextKeepingOutline(text, "Rival 2");
    const TextOutline outline = outlineOf(text);
    EXPECT_EQ(outline.copies, 4);
    EXPECT_FLOAT_EQ(outline.width, 2.0f);
    // The colour was given as three channels and comes back with full alpha.
    EXPECT_EQ(outline.colour, engine::Color4B(1, 2, 3, 255));
    EXPECT_EQ(outlineOf(nullptr).copies, 0);
    text->release();
}

TEST_F(CommonUtilsTest, GreyAndNull) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->retain();
    setSpriteGray(sprite, true);
    EXPECT_TRUE(sprite->isGrey());
    setSpriteGray(sprite, false);
    EXPECT_FALSE(sprite->isGrey());
    // Both helpers have to take a null picture without failing.
    setSpriteGray(nullptr, true);
    setImageGray(nullptr, true);
    sprite->release();
}

TEST_F(CommonUtilsTest, FormatTime) {
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
    EXPECT_EQ(formatTime(3725, ':'), "01:02:05");
    // Hours are neither wrapped at 24 nor cut to two digits.
    EXPECT_EQ(formatTime(360000, ':'), "100:00:00");
    EXPECT_EQ(formatTime(59, '-'), "00-00-59");
    EXPECT_EQ(formatTime(0, ':'), "00:00:00");
    // A negative time gives an empty text, while 0 still gives a full one.
    EXPECT_EQ(formatTime(-1, ':'), "");
}

TEST_F(CommonUtilsTest, DatesInBothOrders) {
    const long march5at0907 = 1709629620;  // 2024-03-05 09:07:00 UTC
    // The month stands without a leading zero, the day and the time with one.
    EXPECT_EQ(convertCurrDateBycSec(march5at0907), "3<month>05<day>09:07");
    // With channel 1006 the order is turned round: time first, then day, then month, and the words
    // come before their numbers.
    platform::JavaSide::getInstance()->setStaticMethod(
        "com/kestu/vardel/AppActivity", "getChannelId", "()Ljava/lang/String;",
        [](const std::vector<platform::JavaValue>&) { return platform::JavaValue("1006"); });
    EXPECT_EQ(convertCurrDateBycSec(march5at0907), "09:07<day>05<month>3");
}

TEST_F(CommonUtilsTest, DeviceClockReadings) {
    engine::DeviceClock::setSource([] { return engine::TimeValue{1709629620, 250000}; });
    EXPECT_EQ(secondNow(), 1709629620L);
    // Unlike a plain std::tm, which counts years from 1900 and months from 0, the result holds the
    // calendar year and counts months from 1.
    const std::tm now = getNowTime();
    EXPECT_EQ(now.tm_year, 2024);
    EXPECT_EQ(now.tm_mon, 3);
    EXPECT_EQ(now.tm_mday, 5);
    // A float keeps whole milliseconds only while the wrapped count is small.
    engine::DeviceClock::setSource([] { return engine::TimeValue{1000, 250000}; });
    // The clock gives seconds and microseconds, the result is in milliseconds: 1000 * 1000 +
    // 250000 / 1000 = 1000250, which is below 2^24 and so exact in a float.
    EXPECT_FLOAT_EQ(getCurrTime(), 1000250.0f);
}
