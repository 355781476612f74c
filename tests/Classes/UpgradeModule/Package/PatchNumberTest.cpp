#include "UpgradeModule/Package/PatchNumber.h"

#include <gtest/gtest.h>

#include "support/peers/BsdiffPatchWriter.h"

namespace {

std::optional<int64_t> decode(const std::string& bytes) {
    return decodePatchNumber(reinterpret_cast<const unsigned char*>(bytes.data()));
}

}  // namespace

TEST(PatchNumber, DecodesSignAndMagnitudeWithinBounds) {
    struct Case {
        int64_t value;
        bool accepted;
    };
    const Case cases[] = {
        {0, true},
        {1, true},
        {-1, true},
        {0x1234, true},
        {-0x7fffffff, true},
        {0x7fffffff, true},
        {0x80000000LL, false},
        {-0x80000000LL, false},
        // Low four bytes zero: only a full 64-bit read sees that this is not 0.
        {0x100000000LL, false},
        {0x100000005LL, false},
        {INT64_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto decoded = decode(BsdiffPatchWriter::number(c.value));
        ASSERT_EQ(decoded.has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(*decoded, c.value);
        }
    }
}

TEST(PatchNumber, NegativeZeroIsZero) {
    std::string bytes(8, '\0');
    bytes[7] = static_cast<char>(0x80);
    EXPECT_EQ(decode(bytes), std::optional<int64_t>(0));
}
