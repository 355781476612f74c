#pragma once

#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightSide.h"
#include "FightModule/Fighter.h"
#include "FightModule/HarmParam.h"
#include "FightModule/SkillResultParam.h"
#include "support/peers/FightTables.h"

#include <json/json.h>

// A fighter of the given side and place read from fight JSON with `cells` over the defaults,
// added to the fight model's line-up of its side.
inline Fighter* addFighter(FightSide side, int pos, const Json::Value& cells = Json::Value(Json::objectValue)) {
    Fighter* made = Fighter::create();
    made->setSide(side);
    FightController::getInstance()->parseFighter(fightjson::fighter(pos, cells), made);
    if (side == kMySide) {
        FightModel::getInstance()->addHero(made);
    } else {
        FightModel::getInstance()->addMonster(made);
    }
    return made;
}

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
