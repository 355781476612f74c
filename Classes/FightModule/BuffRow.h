#pragma once

#include "FightModule/MaskedThousandths.h"
#include "Utils/Crypto/MaskedValue.h"

class RowData;

// One row of the buff table as buffs hold it (masked where the buff masks), read once per
// fight: skills hand out buffs on almost every hit.
struct BuffRow {
    int onceEffectResId = 0;
    int constancyEffectResId = 0;
    bool circleFlip = false;
    bool onceFlip = false;
    MaskedValue<int> mainBuffType;
    MaskedValue<int> buffType;
    MaskedValue<float> chance;
    MaskedValue<int> maxRound;
    MaskedValue<int> gainType;
    MaskedValue<int> replacePriority;
    MaskedValue<int> quoteValueType;
    MaskedValue<int> quoteAttrType;
    MaskedValue<float> factorA;
    // Flat amounts run far beyond the float mask's reach.
    MaskedThousandths factorB;

    void readFrom(const RowData& row);
};
