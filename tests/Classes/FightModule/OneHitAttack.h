#pragma once

#include "FightModule/HarmParam.h"
#include "FightModule/SkillResultParam.h"

// A skill result of one attack moment: one hit of `harm` on the first fighter of the target side.
inline SkillResultParam oneHitAttack(int attackerIndex, int skillType, int targetSide, int harm = -10) {
    SkillResultParam result;
    result.mSkillId = 1;
    result.mSkillType = skillType;
    result.mComboCount = 1;
    result.mAttackerIndex = attackerIndex;
    result.mTargetSide = targetSide;
    result.mVecTargetIndex = {0};
    HarmParam hit;
    hit.index = 0;
    hit.side = targetSide;
    hit.harm = harm;
    hit.combo = 1;
    result.mVecHarmParam = {hit};
    return result;
}
