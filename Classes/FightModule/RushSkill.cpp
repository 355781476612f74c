/*
 * Strikes one enemy that an earlier hit left in a given state and moves it on to another state.
 * Skills chain this way: one that leaves state 2 opens the way for one whose pre-state is 2.
 */
#include "FightModule/RushSkill.h"

#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "FightModule/SkillCreate.h"
#include "FightModule/SkillRow.h"

RushSkill* RushSkill::create(int id) { return createSkill(new RushSkill(), id); }

void RushSkill::readKindColumns(const SkillRow& row) {
    setPreStateType(row.preStateType);
    setPstStateType(row.pstStateType);
}

bool RushSkill::onJudgeStart() {
    return AbstractSkill::onJudgeStart() && (getAttacker() == nullptr || !getAttacker()->isBanRush());
}

void RushSkill::onTargetSelect() {
    // Cleared first because selectStateTarget appends, and the side is set before the search
    // because the search reads it.
    clearResultParam();
    mResult.mTargetSide = oppositeSide(mResult.mAttackerSide);
    selectStateTarget(mResult.mVecTargetIndex);
}

void RushSkill::selectStateTarget(std::vector<int>& out) {
    const FightSide side = mResult.mTargetSide;
    for (int i = 0; i < kGridSize; ++i) {
        Fighter* fighter = mModel->getAliveFighter(side, i);
        if (fighter != nullptr && fighter->getState() == getPreStateType()) {
            out.push_back(i);
            return;
        }
    }
}

void RushSkill::onHarmModification(Fighter* target, int& value) {
    // Replaces whatever was computed, so 500 becomes 1.
    if (target->hasTyrants()) value = 1;
}

void RushSkill::onSkillEffect(Fighter* target, HarmParam& harm, float&) {
    harm.combo = getComboCount();
    // Overwrites the pre-state that made this fighter the target.
    target->setState(getPstStateType());
}
