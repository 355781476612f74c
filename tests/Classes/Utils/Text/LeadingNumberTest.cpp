#include "Utils/Text/LeadingNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

// Plain decimals take a quicker road than strtod: every text reads as strtod reads it.
TEST(LeadingNumber, FloatsReadAsStrtodReadsThem) {
    const char* const texts[] = {"0.25",  "-0.5",    ".5",     "-.5",     "12abc",  "1e3",     "1e",    "1.5e-3x",
                                 "0",     "-0",      "007",    " 2.5",    "+2.5",   "0x10",    "-0X1p3", "inf",
                                 "nan",   "1e300",   "-1e300", "1e-400",  "4e-320", "3.4028235e38", ".",  "-",
                                 "",      "abc",     "1.2.3",  "9007199254740993"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const double read = std::strtod(text, nullptr);
        const float expected = read > std::numeric_limits<float>::max()    ? std::numeric_limits<float>::infinity()
                               : read < -std::numeric_limits<float>::max() ? -std::numeric_limits<float>::infinity()
                                                                           : static_cast<float>(read);
        const float got = leading::toFloat(text);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(got, expected);
            EXPECT_EQ(std::signbit(got), std::signbit(expected));
        }
    }
}
