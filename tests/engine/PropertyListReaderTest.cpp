/*
 * Checks that PropertyListReader turns property list text into a ValueMap with a matching Value
 * for each kind of element. A refused text returns false, leaves the map empty and sets an error
 * message.
 */
#include "engine/PropertyListReader.h"

#include <gtest/gtest.h>

using engine::PropertyListReader;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

TEST(PropertyListReader, ReadsEveryKindItKnows) {
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Example//DTD PLIST 1.0//EN" "http://example.invalid/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- a comment between elements -->
<dict>
    <key>name</key><string>a &lt;b&gt; &amp; &quot;c&quot; &apos;d&apos; &#20013;&#x6587;</string>
    <key>empty</key><string/>
    <key>count</key><integer> -42 </integer>
    <key>rate</key><real>2.5</real>
    <key>on</key><true/>
    <key>off</key><false></false>
    <key>list</key><array><integer>1</integer><string>two</string><dict/></array>
    <key>nested</key><dict><key>deep</key><array/></dict>
</dict>
</plist>
)";
    ValueMap map;
    std::string error;
    ASSERT_TRUE(PropertyListReader::readDictionary(text, map, error)) << error;

    // Named entities and numeric character references are decoded, the latter to UTF-8: decimal
    // 20013 is U+4E2D, the bytes E4 B8 AD, and hexadecimal 6587 becomes E6 96 87.
    EXPECT_EQ(map.at("name"), Value("a <b> & \"c\" 'd' \xE4\xB8\xAD\xE6\x96\x87"));
    EXPECT_EQ(map.at("empty"), Value(""));
    // The spaces around -42 in the text do not count as part of the number.
    EXPECT_EQ(map.at("count"), Value(-42));
    EXPECT_EQ(map.at("rate"), Value(2.5));
    EXPECT_EQ(map.at("on"), Value(true));
    EXPECT_EQ(map.at("off"), Value(false));
    EXPECT_EQ(map.at("list"), Value(ValueVector{Value(1), Value("two"), Value(ValueMap{})}));
    EXPECT_EQ(map.at("nested"), Value(ValueMap{{"deep", Value(ValueVector{})}}));
}

TEST(PropertyListReader, BareDictionaryIsARoot) {
    ValueMap map;
    std::string error;
    // The XML header and the plist element may both be left out.
    ASSERT_TRUE(PropertyListReader::readDictionary("<dict><key>k</key><integer>5</integer></dict>", map, error));
    EXPECT_EQ(map.at("k").asInt(), 5);
}

TEST(PropertyListReader, RefusesWhatIsNotAWellFormedDictionary) {
    std::string tooDeep;
    // The loop runs kMaxDepth + 1 times, so a limit of 4, for example, would give five open
    // arrays.
    for (int i = 0; i <= PropertyListReader::kMaxDepth; ++i) tooDeep += "<array>";
    // Nothing is salvaged from a bad text: 12a is not read as 12, an integer of twenty nines does
    // not fit in 64 bits, an array is no dictionary root, and a second root after the first is an
    // error.
    const char* const cases[] = {
        "",
        "just text",
        "<plist><array/></plist>",
        "<plist><dict><key>a</key><string>x</string></plist>",
        "<plist><dict><key>a</key><string>x</strin></dict></plist>",
        "<plist><dict><key>a</key><date>2020-01-01T00:00:00Z</date></dict></plist>",
        "<plist><dict><key>a</key><integer>12a</integer></dict></plist>",
        "<plist><dict><key>a</key><integer>99999999999999999999</integer></dict></plist>",
        "<plist><dict><key>a</key><real>abc</real></dict></plist>",
        "<plist><dict><key>a</key><string>&bogus;</string></dict></plist>",
        "<plist><dict><key>a</key><string>&#0;</string></dict></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>x</string></dict></plist>",
        "<plist><dict><key>a</key><true>yes</true></dict></plist>",
        "<plist><dict/></plist><dict/>",
        "<!-- never closed <plist><dict/></plist>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The old entry proves that a failed read clears the map; with an empty map to start from,
        // the check below would prove nothing.
        ValueMap map{{"stale", Value(1)}};
        std::string error;
        EXPECT_FALSE(PropertyListReader::readDictionary(text, map, error));
        EXPECT_TRUE(map.empty());
        EXPECT_FALSE(error.empty());
    }
    ValueMap map;
    std::string error;
    EXPECT_FALSE(PropertyListReader::readDictionary("<dict><key>a</key>" + tooDeep, map, error));
    // The arrays are left open, so the text is malformed as well. The exact message shows that the
    // depth limit stopped the reader, not the missing end tags.
    EXPECT_EQ(error, "nested too deeply");
}

}  // namespace
