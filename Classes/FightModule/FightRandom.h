#pragma once

#include <functional>

// The one source of every battle draw: raw non-negative 31-bit values, from the system's
// 48-bit generator in the game and from a script in tests. The battle converts the raw
// values itself, so scripted draws pass the same conversions as real ones.
class FightRandom {
public:
    using Source = std::function<long()>;

    // Seeds the system generator; the seed is logged at the fight start so that a reported
    // fight replays from its start data, its tables, this seed and the player's launches.
    static void seed(long value);
    static long getSeed();
    // Replaces the generator (an empty source restores it).
    static void setSource(Source source);

    static long draw();
    // A draw as a chance: raw / 2^31 in single precision, 0 to 1 inclusive.
    static float drawChance();
    // A damage's random factor: 0.95 + draw x (the float just below 0.1), 0.95 to about 1.05.
    static float drawFactor();
    // A draw as an index below count (count above 0).
    static int drawIndex(int count);
};
