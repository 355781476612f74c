#include "engine/ui/TextMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

TEST(TextMetrics, HalfWidthForLatinFullWidthForTheRest) {
    struct Case {
        const char* text;
        float size;
        Size expected;
    };
    const Case cases[] = {
        {"", 20, {0, 0}},
        {"abc", 20, {30, 20}},
        {"Vi\xe1\xbb\x87t", 20, {40, 20}},           // Latin with a Vietnamese letter (U+1EC7)
        {"\xe4\xbd\xa0\xe5\xa5\xbd", 20, {40, 20}},  // two CJK characters
        {"ab\xe4\xbd\xa0", 10, {20, 10}},            // mixed
        {"ab\ncdef", 10, {20, 20}},                  // widest line by lines x size
        {"a\n", 10, {5, 20}},                        // a trailing newline is an empty line
        {"\xff\xfe", 10, {20, 10}},                  // each malformed byte is a wide replacement
        {"\xe4\xbd", 10, {20, 10}},                  // a cut-off sequence too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextMetrics::measure(c.text, c.size), c.expected);
    }
}

TEST(TextMetrics, WrapsAtTheLastSpaceThatFitsElseAtACharacter) {
    // Size 10: 5 per Latin letter, 10 per CJK character.
    EXPECT_EQ(TextMetrics::wrap("aaaa bbbb cc", 10, 50), (std::vector<std::string>{"aaaa bbbb", "cc"}));
    EXPECT_EQ(TextMetrics::wrap("aaaa bbbb cc", 10, 40), (std::vector<std::string>{"aaaa", "bbbb cc"}));
    EXPECT_EQ(TextMetrics::wrap("aaaa bbbb", 10, 20), (std::vector<std::string>{"aaaa", "bbbb"}));
    EXPECT_EQ(TextMetrics::wrap("abcdefgh", 10, 20), (std::vector<std::string>{"abcd", "efgh"}));
    EXPECT_EQ(TextMetrics::wrap("\xe4\xbd\xa0\xe5\xa5\xbd\xe5\x90\x97", 10, 25),
              (std::vector<std::string>{"\xe4\xbd\xa0\xe5\xa5\xbd", "\xe5\x90\x97"}));
    // Narrower than one character: one character a line.
    EXPECT_EQ(TextMetrics::wrap("\xe4\xbd\xa0\xe5\xa5\xbd", 10, 4),
              (std::vector<std::string>{"\xe4\xbd\xa0", "\xe5\xa5\xbd"}));
}

TEST(TextWidget, SizeFollowsTheTextAtOnceUnlessFixed) {
    Text* text = Text::create("abcd", "fonts/DEFAULT-FONT.TTF", 20);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getContentSize(), Size(40, 20));
    text->setString("\xe4\xbd\xa0\xe5\xa5\xbd\xe5\x90\x97");
    EXPECT_EQ(text->getContentSize(), Size(60, 20));
    text->setFontSize(10);
    EXPECT_EQ(text->getContentSize(), Size(30, 10));
    EXPECT_EQ(text->getStringLength(), 3u);

    // A custom size stays and the text wraps at its width.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(25, 40));
    text->setString("aaaa bbbb");
    EXPECT_EQ(text->getContentSize(), Size(25, 40));
    EXPECT_EQ(text->getLines(), (std::vector<std::string>{"aaaa", "bbbb"}));
    EXPECT_EQ(text->getVirtualRendererSize(), Size(20, 20));
    // A new width alone wraps the same text anew.
    text->setContentSize(Size(45, 40));
    EXPECT_EQ(text->getVirtualRendererSize(), Size(45, 10));
    text->setContentSize(Size(25, 40));
    EXPECT_EQ(text->getVirtualRendererSize(), Size(20, 20));

    text->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(text->getContentSize(), Size(45, 10));
    auto* copy = dynamic_cast<Text*>(text->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getContentSize(), Size(45, 10));
}

TEST(TextWidget, OutlineAndShadowAreKept) {
    Text* text = Text::create("a", "", 20);
    text->enableOutline(Color4B(119, 0, 0, 255), 2);
    text->enableShadow();
    EXPECT_TRUE(text->isOutlineEnabled());
    EXPECT_EQ(text->getOutlineColor(), Color4B(119, 0, 0, 255));
    EXPECT_EQ(text->getOutlineSize(), 2);
    EXPECT_TRUE(text->isShadowEnabled());
    Text* copy = dynamic_cast<Text*>(text->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getOutlineSize(), 2);
    text->disableEffect();
    EXPECT_FALSE(text->isOutlineEnabled());
    EXPECT_FALSE(text->isShadowEnabled());
}

}  // namespace
