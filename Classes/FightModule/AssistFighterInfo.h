#pragma once

#include "FightModule/FightSide.h"

// An assist fighter that came on the field.
struct AssistFighterInfo {
    FightSide side = kMySide;
    int index = -1;
};
