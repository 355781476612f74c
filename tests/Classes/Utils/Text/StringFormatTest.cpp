#include "Utils/Text/StringFormat.h"

#include <gtest/gtest.h>

#include <utility>

#include "Utils/Tables/DataFileNames.h"
#include "support/peers/TableFolder.h"

namespace {

// Word texts as tokens, so a spelled-out number is easy to read in the expectations.
const char* const kWords =
    "id,context\n"
    "10150,<day>\n20013,<wan>\n"
    "20015,<0>\n20016,<1>\n20017,<2>\n20018,<3>\n20019,<4>\n"
    "20020,<5>\n20021,<6>\n20022,<7>\n20023,<8>\n20024,<9>\n"
    "20025,<ten>\n20026,<hundred>\n20027,<thousand>\n";

class StringFormatWords : public ::testing::Test {
protected:
    StringFormatWords() { folder.writePackageTable(DATA_COMMON_TEXT, kWords); }
    TableFolder folder;
};

}  // namespace

TEST(StringFormat, PipeListsOfInts) {
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"1|2|3", {1, 2, 3}}, {"-1", {}}, {"", {}}, {"1||2", {1}}, {"1|2|", {1, 2}}, {"|1", {}}, {"x|7", {0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> out = {99};
        StringFormat::parseCsvStringVec(c.text, out);
        std::vector<int> expected = {99};
        expected.insert(expected.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(out, expected);  // appended, never cleared
    }
}

TEST(StringFormat, OtherSeparatorsKeepMinusOne) {
    std::vector<int> du, semi;
    std::vector<float> floats;
    StringFormat::parseCsvStringVecByDu("-1", du);
    StringFormat::parseCsvStringVecBySemi("4;5", semi);
    StringFormat::parseCsvFloatVec("0.5|-1", floats);
    EXPECT_EQ(du, std::vector<int>{-1});
    EXPECT_EQ(semi, (std::vector<int>{4, 5}));
    EXPECT_EQ(floats, (std::vector<float>{0.5f, -1.0f}));

    std::vector<std::string> words;
    StringFormat::parseCsvStringVec("a;b;", words, ';');
    StringFormat::parseCsvStringVec("-1", words, ';');
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b"}));
}

TEST(StringFormat, MapsAndGroups) {
    std::map<int, int> pairs;
    StringFormat::parseCsvStringMap("1,10|2,20|1,30|5", pairs);
    EXPECT_EQ(pairs, (std::map<int, int>{{1, 10}, {2, 20}, {5, 5}}));
    EXPECT_EQ(StringFormat::parseNumberPair("1001;3", ';'), std::make_pair(1001, 3));
    EXPECT_EQ(StringFormat::parseNumberPair("100|60|5", '|'), std::make_pair(100, 60)) << "split at the first";
    EXPECT_EQ(StringFormat::parseNumberPair("7", ';'), std::make_pair(7, 7));
    EXPECT_EQ(StringFormat::parseNumberPair("x;", ';'), std::make_pair(0, 0));

    std::vector<std::vector<int>> groups;
    StringFormat::parseCsvStringVec("1,2|3,,4", groups);
    EXPECT_EQ(groups, (std::vector<std::vector<int>>{{1, 2}, {3, 0, 4}}));
    StringFormat::parseCsvStringVec("-1", groups);
    EXPECT_EQ(groups.size(), 2u);
}

TEST(StringFormat, SplitKeepsEmptyPieces) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a/nb", "/n", {"a", "b"}},
        {"a||b", "|", {"a", "", "b"}},
        {"", "|", {""}},
        {"a|", "|", {"a", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> out;
        StringFormat::split(out, c.text, c.separator);
        EXPECT_EQ(out, c.pieces);
    }
}

TEST(StringFormat, HexColours) {
    const engine::Color3B orange = StringFormat::parseCsvStringToColor("FF8000");
    EXPECT_EQ(orange.r, 255);
    EXPECT_EQ(orange.g, 128);
    EXPECT_EQ(orange.b, 0);
    const engine::Color3B hashed = StringFormat::parseCsvStringToColor("#ff8000");
    EXPECT_EQ(hashed.r, 255);
    EXPECT_EQ(hashed.g, 128);
    EXPECT_EQ(hashed.b, 0);
    EXPECT_EQ(StringFormat::hex2dec("1A"), 26);
    EXPECT_EQ(StringFormat::hex2dec("123456789"), 0x23456789);  // only the last eight digits count
    EXPECT_EQ(StringFormat::c2i('g'), -1);
}

TEST(StringFormat, NumbersAndChecks) {
    EXPECT_EQ(StringFormat::intToStr(-12), "-12");
    EXPECT_EQ(StringFormat::floatToStr(1.005f), "1.00");
    EXPECT_EQ(StringFormat::floatToStr(2.5f), "2.50");
    EXPECT_EQ(StringFormat::getDigit(0), 0);
    EXPECT_EQ(StringFormat::getDigit(305), 3);
    EXPECT_EQ(StringFormat::getDigit(-42), 2);
    EXPECT_TRUE(StringFormat::machGroupId(""));
    EXPECT_TRUE(StringFormat::machGroupId("0123"));
    EXPECT_FALSE(StringFormat::machGroupId("12a"));
    EXPECT_TRUE(StringFormat::machString_E_N_UNDERLINE("ab_1"));
    EXPECT_FALSE(StringFormat::machString_E_N_UNDERLINE("ab-1"));
    EXPECT_TRUE(StringFormat::machString_E_N_UNDERLINE(""));
}

TEST(StringFormat, DisplayLengthNeverPassesTheEnd) {
    struct Case {
        std::string text;
        int columns;
    };
    const Case cases[] = {
        {"abc\xe4\xb8\xad\xe6\x96\x87", 7},  // three ASCII letters, two Chinese characters
        {"\xc3\xa9t\xc3\xa9", 5},            // two-byte characters do not swallow the next one
        {"\xf0\x9f\x98\x80!", 3},            // a four-byte character
        {"ab\xe4", 4},                       // cut at the end
        {"\xe4\xb8", 2},
        {"\x80\x80x", 5},  // stray continuation bytes
        {"\xe4"
         "ab",
         4},  // a lead byte without its continuation
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An exact-size copy, so a step past the end shows under the sanitizer.
        EXPECT_EQ(StringFormat::getStringLenth(std::string(c.text.data(), c.text.size())), c.columns);
    }
}

TEST_F(StringFormatWords, AbbreviatedAmounts) {
    EXPECT_EQ(StringFormat::formatNumber(99999, false), "99999");
    EXPECT_EQ(StringFormat::formatNumber(100000, false), "10<wan>");
    EXPECT_EQ(StringFormat::formatNumber(999999, true), "999999");
    EXPECT_EQ(StringFormat::formatNumber(1234567, true), "123<wan>");
}

TEST_F(StringFormatWords, SpelledOutNumbers) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},
        {7, "<7>"},
        {10, "<ten>"},
        {15, "<1><ten><5>"},
        {305, "<3><hundred><0><ten><5>"},
        {9999, "<9><thousand><9><hundred><9><ten><9>"},
        {10000, "10000"},
        {-3, "-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StringFormat::intNumChangeToCh(c.value), c.text);
    }
}

TEST_F(StringFormatWords, Countdowns) {
    EXPECT_EQ(StringFormat::convertSecToFormatTime(3725), "01:02:05");
    EXPECT_EQ(StringFormat::convertSecToFormatTime(86400 + 3661), "1<day>01:01:01");
    EXPECT_EQ(StringFormat::convertSecToFormatTime(-5), "00:00:00");
    EXPECT_EQ(StringFormat::convertSecToFormatTime(0), "00:00:00");
}
