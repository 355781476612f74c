/*
 * Masks and unmasks numbers with a mask and an offset, each decrypt undoing its encrypt in reverse
 * order. The integer forms work in unsigned arithmetic, where overflow wraps, so they are exact
 * for every input. The float forms go through a thousandths integer made by truncated.
 */
#include "Utils/Crypto/ValueCrypt.h"

#include <cmath>
#include <cstdint>

namespace {

// Two's complement wrapping without signed overflow.
int32_t wrap32(uint32_t bits) { return static_cast<int32_t>(bits); }
int64_t wrap64(uint64_t bits) { return static_cast<int64_t>(bits); }

// Truncation toward zero that stays defined for garbage input (huge or not a number).
int64_t truncated(float scaled) {
    // As a float this rounds to exactly 2^63, the first value int64_t cannot hold, so the cast
    // below only sees values in range.
    constexpr float kLimit = 9.2233720e18f;
    if (std::isnan(scaled)) return 0;
    if (scaled >= kLimit) return INT64_MAX;
    if (scaled <= -kLimit) return INT64_MIN;
    return static_cast<int64_t>(scaled);
}

}  // namespace

int ValueCrypt::encryptInt(int value, int mask, int offset) {
    // With the class constants, 5 becomes 0x29E4B2 after the XOR and 0x29E51F after adding 0x6D.
    return wrap32((static_cast<uint32_t>(value) ^ static_cast<uint32_t>(mask)) + static_cast<uint32_t>(offset));
}

int ValueCrypt::decryptInt(int masked, int mask, int offset) {
    return wrap32((static_cast<uint32_t>(masked) - static_cast<uint32_t>(offset)) ^ static_cast<uint32_t>(mask));
}

long long ValueCrypt::encryptLong(long long value, int mask, int offset) {
    // Sign extension makes a negative mask flip the upper 32 bits too; decryptLong must widen the
    // same way.
    const uint64_t m = static_cast<uint64_t>(static_cast<int64_t>(mask));
    const uint64_t o = static_cast<uint64_t>(static_cast<int64_t>(offset));
    return wrap64((static_cast<uint64_t>(value) ^ m) + o);
}

long long ValueCrypt::decryptLong(long long masked, int mask, int offset) {
    const uint64_t m = static_cast<uint64_t>(static_cast<int64_t>(mask));
    const uint64_t o = static_cast<uint64_t>(static_cast<int64_t>(offset));
    return wrap64((static_cast<uint64_t>(masked) - o) ^ m);
}

float ValueCrypt::encryptFloat(float value, int mask, int offset) {
    // 1.5 becomes 1500, and the XOR works on that integer, not on the float's bits.
    const int64_t fixed = truncated(value * 1000.0f) ^ static_cast<int64_t>(mask);
    return static_cast<float>(fixed) / 1000.0f + static_cast<float>(offset);
}

float ValueCrypt::decryptFloat(float masked, int mask, int offset) {
    const int64_t fixed = truncated((masked - static_cast<float>(offset)) * 1000.0f) ^ static_cast<int64_t>(mask);
    return static_cast<float>(fixed) / 1000.0f;
}
