/*
 * Answers with a fresh std::random_device number, or with the pinned seed while the flag is set.
 */
#include "Utils/Numbers/DrawSeed.h"

#include <atomic>
#include <random>

namespace {

std::atomic<bool> fixed{false};
std::atomic<unsigned> fixedSeed{0};

}  // namespace

unsigned DrawSeed::next() { return fixed ? fixedSeed.load() : std::random_device{}(); }

void DrawSeed::fix(unsigned seed) {
    // Stored before the flag, so whoever sees the flag finds this seed.
    fixedSeed = seed;
    fixed = true;
}

void DrawSeed::release() { fixed = false; }
