/*
 * Every conversion here consumes one raw value from draw(), so the order of calls decides which
 * value each caller gets.
 */
#include "FightModule/FightRandom.h"

#include <cstdlib>

namespace {

long gSeed = 0;
FightRandom::Source& source() {
    static FightRandom::Source current;
    return current;
}

}  // namespace

void FightRandom::seed(long value) {
    gSeed = value;
    srand48(value);
}

long FightRandom::getSeed() { return gSeed; }

void FightRandom::setSource(Source replacement) { source() = std::move(replacement); }

long FightRandom::draw() {
    const Source& current = source();
    return current ? current() : lrand48();
}

// Raw values from 2^31 - 64 upward round to 2^31 as a float, giving 1.0.
float FightRandom::drawChance() { return static_cast<float>(draw()) / 2147483648.0f; }

float FightRandom::drawFactor() { return 0.95f + drawChance() * 0.099999964f; }

int FightRandom::drawIndex(int count) { return static_cast<int>(draw() % count); }
