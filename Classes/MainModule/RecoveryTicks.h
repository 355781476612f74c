#pragma once

class Observable;

// The stamina and energy countdowns of the player record tell one hub above this store
// (the player information screens') of every tick, by these ids with no data. The hub
// sets itself here while it lives; without one the ticks go untold.
class RecoveryTicks {
public:
    static constexpr int kPowerLeftTime = 101;
    static constexpr int kEnergyLeftTime = 102;
    static constexpr int kPower = 103;
    static constexpr int kEnergy = 104;

    // Null when the hub goes away.
    static void setHub(Observable* hub);
    static void tell(int id);
};
