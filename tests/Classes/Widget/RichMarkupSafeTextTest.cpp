/*
 * Checks that safeText() strips a player's text of what the rich text parser would read as markup,
 * first by its result and then by parsing that result inside a coloured segment.
 */
#include "Widget/RichMarkup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RichMarkupSafeText, APlayersTextNeverMakesMarkup) {
    struct Case {
        const char* text;
        const char* safe;
    };
    // A lone separator inside the text is kept, as in 12:30, but none may stay at either end.
    // Removing one mark must not join two others: "a:|:b" ends as "a:b", not "a::b".
    const Case cases[] = {
        {"Ann", "Ann"},
        {"", ""},
        {"a|b", "ab"},
        {"a::b", "a:b"},
        {"a:|:b", "a:b"},
        {"pic;;9999", "pic;9999"},
        {"up/nand", "up/and"},
        {"//nn", ""},
        {":lead", "lead"},
        {";;lead", "lead"},
        {"trail:", "trail"},
        {"trail;", "trail"},
        {"trail/", "trail"},
        {"12:30 a;b n/m", "12:30 a;b n/m"},
        {"\xe4\xb8\xad|\xe6\x96\x87", "\xe4\xb8\xad\xe6\x96\x87"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichMarkup::safeText(c.text), c.safe) << c.text;
    }
    // Between a colour and the next segment, any name stays one run of text.
    const engine::Color3B white(255, 255, 255);
    for (const Case& c : cases) {
        const std::string markup = "0xf5fe00::" + RichMarkup::safeText(c.text) + "|next";
        const auto lines = RichMarkup::parse(markup, white, true);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        // The empty name keeps a segment of its own too, so "next" is at index 1 in each case.
        ASSERT_EQ(lines[0].size(), 2u) << c.text;
        EXPECT_EQ(lines[0][0].text, c.safe);
        EXPECT_EQ(lines[0][1].text, "next");
    }
}

}  // namespace
