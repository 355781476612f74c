#include "platform/LeadingInteger.h"

#include <gtest/gtest.h>

#include <climits>

using platform::JavaValue;
using platform::leadingDecimalInteger;

namespace {

TEST(LeadingDecimalInteger, ReadsTheNumberAtTheStartOfAText) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"35", 35},
        {"1001", 1001},
        {"  -12abc", -12},
        {"+7", 7},
        {"\t42\n", 42},
        {"3.9", 3},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"--5", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"0x1A", 0},
        {"007", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingDecimalInteger(std::string(c.text)), c.expected);
        EXPECT_EQ(leadingDecimalInteger(JavaValue(c.text)), c.expected);
    }
}

TEST(LeadingDecimalInteger, OtherAnswersGiveTheirValueOrZero) {
    EXPECT_EQ(leadingDecimalInteger(JavaValue()), 0);
    EXPECT_EQ(leadingDecimalInteger(JavaValue(35)), 35);
    EXPECT_EQ(leadingDecimalInteger(JavaValue(true)), 1);
    EXPECT_EQ(leadingDecimalInteger(JavaValue::ofLong(int64_t(1) << 40)), INT_MAX);
    EXPECT_EQ(leadingDecimalInteger(JavaValue(-2.7)), -2);
    EXPECT_EQ(leadingDecimalInteger(JavaValue::object(4)), 0);
}

}  // namespace
