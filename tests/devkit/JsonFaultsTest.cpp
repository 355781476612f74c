#include "devkit/JsonFaults.h"

#include <gtest/gtest.h>

#include <string>

// A file of one's own that is no JSON is refused with where its parse stopped; one that
// gives a key twice, or goes on after its value, with where it does so.
TEST(JsonFaults, NameTheLineAndColumnOfTheFirstFault) {
    struct Case {
        const char* text;
        const char* stops;
        const char* repeats;
        const char* follows;
    };
    const Case cases[] = {
        {"{\"a\": 1}\n", "", "", ""},
        {"{\n  \"a\": 1\n  \"b\": 2\n}", "line 3, column 3: Missing ',' or '}' in object declaration", "", ""},
        {"", "line 1, column 1: Syntax error: value, object or array expected.", "", ""},
        {"not json", "line 1, column 1: Syntax error: value, object or array expected.", "", ""},
        {"{\"a\": {\"b\": 1,\n \"b\": 2}}", "", "line 2, column 2: Duplicate key: 'b'", ""},
        {"{\"a\": 1, \"a\": 2", "line 1, column 16: Missing ',' or '}' in object declaration", "", ""},
        {"{\"a\": 1}\n{\"b\": 2}", "", "", "line 2, column 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(whereParseStops(c.text), c.stops);
        EXPECT_EQ(whereKeyRepeats(c.text), c.repeats);
        EXPECT_EQ(whereTextFollows(c.text), c.follows);
    }
    EXPECT_FALSE(whereParseStops(std::string(100000, '[')).empty());
}
