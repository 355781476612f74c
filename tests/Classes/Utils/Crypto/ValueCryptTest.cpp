#include "Utils/Crypto/ValueCrypt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "Utils/Crypto/MaskedValue.h"

namespace {

constexpr int kMask = ValueCrypt::kMask;
constexpr int kOffset = ValueCrypt::kOffset;

float roundTrip(float value) {
    return ValueCrypt::decryptFloat(ValueCrypt::encryptFloat(value, kMask, kOffset), kMask, kOffset);
}

}  // namespace

TEST(ValueCrypt, ConstantsStayWithinTheirWidths) {
    EXPECT_GT(kMask, 0);
    EXPECT_LT(kMask, 1 << 22);
    EXPECT_GE(kOffset, 0);
    EXPECT_LT(kOffset, 1 << 8);
}

TEST(ValueCrypt, IntegersRoundTripExactly) {
    for (int v : {0, -1, 1, 123456, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(ValueCrypt::decryptInt(ValueCrypt::encryptInt(v, kMask, kOffset), kMask, kOffset), v);
    }
    for (long long v : {0LL, -1LL, 1LL << 40, static_cast<long long>(INT64_MIN), static_cast<long long>(INT64_MAX)}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(ValueCrypt::decryptLong(ValueCrypt::encryptLong(v, kMask, kOffset), kMask, kOffset), v);
    }
    EXPECT_EQ(ValueCrypt::encryptInt(0, kMask, kOffset), kMask + kOffset);
}

TEST(ValueCrypt, BattleFloatsReadBackWithinOneThousandth) {
    const float values[] = {0.0f,   0.001f,  0.003f, 0.012f, 0.05f,    0.1f,   0.15f,  0.251f,  0.333f,
                            0.5f,   0.999f,  1.0f,   1.5f,   2.3456f,  7.777f, 12.5f,  99.999f, 100.0f,
                            255.5f, -0.012f, -0.5f,  -1.25f, -2.3456f, -99.9f, -255.0f};
    for (float v : values) {
        SCOPED_TRACE(v);
        EXPECT_NEAR(roundTrip(v), v, 0.001f);
    }
}

TEST(ValueCrypt, EveryThreeDecimalValueOfTheRangeSurvivesExactly) {
    // The fixed-point integer must come back unchanged for the whole range the mask serves.
    int lost = 0;
    for (int n = -(1 << 20); n < (1 << 20); ++n) {
        const float v = static_cast<float>(n) / 1000.0f;
        const float stored = static_cast<float>(static_cast<int64_t>(v * 1000.0f)) / 1000.0f;
        if (roundTrip(v) != stored) ++lost;
    }
    EXPECT_EQ(lost, 0);
}

TEST(ValueCrypt, FloatsKeepThreeDecimalsCutTowardZero) {
    const auto masked = [](float v) { return ValueCrypt::encryptFloat(v, kMask, kOffset); };
    EXPECT_EQ(masked(2.3456f), masked(2.3451f));
    EXPECT_EQ(masked(0.251f), masked(0.250f));
    EXPECT_FLOAT_EQ(roundTrip(-2.3456f), -2.345f);
    EXPECT_NE(ValueCrypt::decryptFloat(0.0f, kMask, kOffset), 0.0f);  // a raw 0 is not a masked 0
}

TEST(ValueCrypt, GarbageFloatsDoNotMisbehave) {
    // Saturated, never undefined: what comes out is still a finite number.
    for (float v : {INFINITY, -INFINITY, NAN, 1e30f, -1e30f}) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(std::isfinite(roundTrip(v)));
        EXPECT_TRUE(std::isfinite(ValueCrypt::decryptFloat(v, kMask, kOffset)));
    }
}

TEST(MaskedValue, StartsAsMaskedZeroAndHoldsOnlyTheMaskedForm) {
    MaskedValue<int> i;
    MaskedValue<long long> l;
    MaskedValue<float> f;
    EXPECT_EQ(i.get(), 0);
    EXPECT_EQ(l.get(), 0);
    EXPECT_EQ(f.get(), 0.0f);

    i.set(-42);
    l.set(1LL << 50);
    f.set(0.125f);
    EXPECT_EQ(i.get(), -42);
    EXPECT_EQ(l.get(), 1LL << 50);
    EXPECT_FLOAT_EQ(f.get(), 0.125f);
    static_assert(sizeof(MaskedValue<int>) == sizeof(int), "only the masked form is stored");
}
