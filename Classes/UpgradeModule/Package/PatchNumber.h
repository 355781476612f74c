#pragma once

#include <cstdint>
#include <optional>

// The patch's 8-byte numbers: least significant byte first, the top bit of the last byte
// the sign, the other 63 bits the magnitude. Magnitudes above 2^31-1 are refused, so every
// length and position stays far from overflow in 64-bit arithmetic.
constexpr int64_t kMaxPatchNumber = 0x7fffffff;
constexpr int kPatchNumberSize = 8;

std::optional<int64_t> decodePatchNumber(const unsigned char* bytes);
