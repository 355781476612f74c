#pragma once

#include <map>
#include <vector>

#include "FightModule/BuffUpdateParam.h"
#include "FightModule/HarmParam.h"

// The outcome of one use of a skill, read by the views until the skill's next use.
// A plain value, so that whoever shows it may keep a copy.
struct SkillResultParam {
    int mSkillId = -1;
    int mSkillType = -1;
    int mComboCount = 0;
    FightSide mAttackerSide = kMySide;
    FightSide mTargetSide = kMySide;
    int mAttackerIndex = -1;
    std::vector<int> mVecTargetIndex;
    std::vector<HarmParam> mVecHarmParam;
    HarmParam mSelfHarmParam;
    std::map<int, BuffUpdateParam> mMyBuffUpdate;
    std::map<int, BuffUpdateParam> mEnemyBuffUpdate;
    int mChangeSkin = -1;
};
