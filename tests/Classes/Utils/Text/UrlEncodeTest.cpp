#include "Utils/Text/UrlEncode.h"

#include <gtest/gtest.h>

TEST(UrlEncode, EscapesByteByByte) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"a b", "a+b"},
        {"a+b", "a%2bb"},
        {"~._-", "~._-"},
        {"AZaz09", "AZaz09"},
        {"/", "%2f"},
        {"\xc3\xa9", "%c3%a9"},  // each byte of a two-byte character on its own
        {std::string("\0\n", 2), "%00%0a"},
        {"\xff", "%ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(UrlEncode::Encode(c.in), c.out);
    }
    EXPECT_EQ(UrlEncode::ToHex(9), '9');
    EXPECT_EQ(UrlEncode::ToHex(10), 'a');
    EXPECT_EQ(UrlEncode::ToHex(15), 'f');
}
