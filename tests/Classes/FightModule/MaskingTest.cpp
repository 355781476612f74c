/*
 * Each test masks a float, reads it back with get() and compares the two. The first walks the
 * range where the float mask is accurate. The second takes larger numbers, where that mask drifts
 * while MaskedThousandths still returns the right thousandth.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FightModule/MaskedThousandths.h"
#include "Utils/Crypto/MaskedValue.h"

TEST(BattleMasking, FloatMaskKeepsRatesChancesAndCoefficients) {
    // The core-services constants serve every battle float in -10..10 to a thousandth.
    EXPECT_EQ(ValueCrypt::kMask, 0x29E4B7);
    EXPECT_EQ(ValueCrypt::kOffset, 0x6D);
    const float values[] = {0.0f, 0.001f, 0.05f,  0.2f,  0.38f,   0.999f, 1.0f,  1.15f,
                            1.5f, 2.5f,   9.999f, 10.0f, -0.001f, -0.3f,  -1.5f, -10.0f};
    for (const float value : values) {
        SCOPED_TRACE(value);
        EXPECT_NEAR(MaskedValue<float>(value).get(), value, 0.001f);
    }
    // The stride of 7 tries 2858 values, from -10.0 up to 9.999, and ASSERT ends the test at the
    // first miss instead of reporting thousands.
    for (int thousandths = -10000; thousandths <= 10000; thousandths += 7) {
        const float value = static_cast<float>(thousandths) / 1000.0f;
        ASSERT_NEAR(MaskedValue<float>(value).get(), value, 0.001f) << value;
    }
}

TEST(BattleMasking, WideDecimalsKeepDamagesAndFlatAmounts) {
    struct Case {
        float value;
        float floatMaskReads;  // what the float mask makes of it
    };
    const Case cases[] = {{52829.0f, 54125.754f}, {1320.119f, 1334.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The first number comes back almost 1297 too high, the second about 14.
        EXPECT_NEAR(MaskedValue<float>(c.value).get(), c.floatMaskReads, 1.0f);
        EXPECT_NEAR(MaskedThousandths(c.value).get(), c.value, 0.001f);
    }
    EXPECT_FLOAT_EQ(MaskedThousandths(-2000000.5f).get(), -2000000.5f);
    EXPECT_FLOAT_EQ(MaskedThousandths(0.0019f).get(), 0.001f);  // cut toward zero
    EXPECT_EQ(MaskedThousandths(NAN).get(), 0.0f);
}
