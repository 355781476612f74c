/*
 * Checks how a value reads as other kinds and how containers behave when copied, assigned or
 * moved. The scalar test walks a table in which each row pairs one value with its four expected
 * readings. The container test nests a list inside a map, overwrites the source, then moves the
 * copy.
 */
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <climits>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

TEST(Value, ScalarReadingsConvertBetweenKinds) {
    struct Case {
        Value value;
        bool asBool;
        int asInt;
        double asDouble;
        std::string asString;
    };
    // A reading that does not fit is clamped or falls back to zero: 1 << 40 and 1e300 give
    // INT_MAX, 2.5 is cut to 2, "42abc" gives its leading 42. "text" is true although its number
    // is 0, and a filled list still reads as false.
    const Case cases[] = {
        {Value(), false, 0, 0.0, ""},
        {Value(true), true, 1, 1.0, "true"},
        {Value(-7), true, -7, -7.0, "-7"},
        {Value(int64_t(1) << 40), true, INT_MAX, 1099511627776.0, "1099511627776"},
        {Value(2.5), true, 2, 2.5, "2.5"},
        {Value(0.1), true, 0, 0.1, "0.1"},
        {Value(1e300), true, INT_MAX, 1e300, "1e+300"},
        {Value("42abc"), true, 42, 42.0, "42abc"},
        {Value("0"), false, 0, 0.0, "0"},
        {Value("false"), false, 0, 0.0, "false"},
        {Value("text"), true, 0, 0.0, "text"},
        {Value(ValueVector{Value(1)}), false, 0, 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, ContainersAreCopiedDeeplyAndOtherKindsReadEmpty) {
    Value original(ValueMap{{"list", Value(ValueVector{Value("a")})}});
    Value copy = original;
    // Dropping the source first means a copy sharing its storage could no longer produce the
    // nested "a".
    original = Value(3);
    ASSERT_EQ(copy.getType(), Value::Type::MAP);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().at(0).asString(), "a");
    EXPECT_TRUE(original.asValueMap().empty());
    EXPECT_TRUE(original.asValueVector().empty());

    Value moved = std::move(copy);
    EXPECT_EQ(moved.asValueMap().size(), 1u);
    // A moved-from value is null, never a container without its contents.
    EXPECT_TRUE(copy.isNull());
}

}  // namespace
