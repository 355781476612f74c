/*
 * Checks the JSON helpers in two steps: parse accepts or refuses a whole text through its return
 * value, and the lookups text, array and member read from a parsed root without failing on missing
 * or mistyped entries.
 */
#include "engine/JsonFile.h"

#include <gtest/gtest.h>

#include <string>

namespace jsonfile = engine::jsonfile;

namespace {

TEST(JsonFile, ParsesOnlyStrictJsonAndNeverThrows) {
    struct Case {
        const char* what;
        std::string text;
        bool parsed;
    };
    const Case cases[] = {
        {"object", R"({"a": [1, "b"]})", true},
        {"comment", "{} // note", false},
        {"trailing text", R"({"a": 1} x)", false},
        {"cut short", R"({"a": )", false},
        {"nesting deeper than the reader allows", std::string(100000, '[') + std::string(100000, ']'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json::Value root;
        EXPECT_EQ(jsonfile::parse(c.text, root), c.parsed);
    }
}

TEST(JsonFile, AValueOfTheWrongTypeCountsAsAbsent) {
    Json::Value root;
    ASSERT_TRUE(jsonfile::parse(R"({"name": "hero", "count": 3, "list": [1, 2], "data": {"name": 7}})", root));
    EXPECT_EQ(jsonfile::text(root, "name"), "hero");
    EXPECT_EQ(jsonfile::text(root, "count"), "");
    EXPECT_EQ(jsonfile::text(root, "missing"), "");
    EXPECT_EQ(jsonfile::text(jsonfile::member(root, "data"), "name"), "");
    EXPECT_EQ(jsonfile::array(root, "list").size(), 2u);
    // "data" is an object, so array gives an empty array rather than null, and a caller can loop
    // over the result unchecked.
    EXPECT_TRUE(jsonfile::array(root, "data").isArray());
    EXPECT_TRUE(jsonfile::array(root, "data").empty());
    // member does not filter by type as text and array do: the number 3 comes back as it is.
    EXPECT_EQ(jsonfile::member(root, "count"), Json::Value(3));
    EXPECT_TRUE(jsonfile::member(root["list"], "name").isNull());  // not an object
}

}  // namespace
