#pragma once

#include "FightModule/FightSide.h"

// One damage or heal number of a skill use or a round tick.
struct HarmParam {
    enum Type {
        NONE = 0,  // the skill does no damage
        HIT = 1,
        DODGE = 2,
        CRITICAL = 3,
        RESTRICTION = 4,  // the attacker's tag type beats the target's
        BLEED = 5,
        DRAIN = 6,  // life drain heal of the attacker
        POISON = 7,
        CURE = 8,
        IMMUNE = 9,
    };

    int index = -1;
    FightSide side = kMySide;
    int harmType = HIT;
    int harm = 0;   // negative is damage, positive a heal
    int combo = 0;  // hits the number is shown in; a damaging hit does at least this much

    bool operator==(const HarmParam& o) const {
        return index == o.index && side == o.side && harmType == o.harmType && harm == o.harm && combo == o.combo;
    }
};
