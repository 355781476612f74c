#pragma once

#include <vector>

#include "FightModule/FightSide.h"
#include "FightModule/HarmParam.h"

class UIFighter;

// One attack as the views see it: held by the attacker's view and copied into each effect.
struct tagSKILL_PARAM {
    int mSkillId = -1;
    int mSkillType = -1;
    int mComboCount = 0;
    int mComboIndex = 0;
    UIFighter* mAttacker = nullptr;
    int mChangeSkin = -1;
    FightSide mTargetSide = kMySide;
    std::vector<UIFighter*> mVecTarget;
    std::vector<HarmParam> mVecHarmParam;
    HarmParam mSelfHarmParam;

    bool isFinalCombo() const { return mComboIndex >= mComboCount; }
    // The side is not compared.
    const HarmParam* getHarmParamForIndex(int index) const {
        for (const HarmParam& harm : mVecHarmParam) {
            if (harm.index == index) return &harm;
        }
        return nullptr;
    }
};
