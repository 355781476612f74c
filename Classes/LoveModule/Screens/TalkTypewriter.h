#pragma once

#include <algorithm>
#include <string>

// How many bytes of `text` a typed bubble shows after one more tick, `shown` shown so far:
// a byte in 1 to 126 is one step, any other starts a three-byte character taken whole; the
// step past the end (length + 1) marks the sentence as finished.
inline int nextTypedLength(const std::string& text, int shown) {
    const int n = static_cast<int>(text.size());
    if (shown >= n) return n + 1;
    const signed char b = static_cast<signed char>(text[shown]);
    return b >= 1 && b <= 126 ? shown + 1 : std::min(shown + 3, n + 1);
}
