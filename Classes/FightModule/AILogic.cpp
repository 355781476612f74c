/*
 * Launches the ready active skills of one side's living fighters. Calling start switches the logic
 * on and runs a pass at once; before that, execute does nothing.
 */
#include "FightModule/AILogic.h"

#include <algorithm>

#include "FightModule/ActiveSkill.h"
#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"

AILogic* AILogic::create(FightSide side) {
    AILogic* ai = new AILogic(side);
    ai->autorelease();
    return ai;
}

AILogic::AILogic(FightSide side) : mSide(side), mModel(FightModel::getInstance()) {}

void AILogic::start() {
    mRunning = true;
    execute();
}

void AILogic::execute() {
    if (!mRunning) return;
    // One slot per grid cell is enough, as each cell adds at most one skill.
    ActiveSkill* ready[kGridSize];
    int count = 0;
    for (int i = 0; i < kGridSize; ++i) {
        Fighter* fighter = mModel->getAliveFighter(mSide, i);
        ActiveSkill* skill = fighter != nullptr ? fighter->getActiveSkill() : nullptr;
        if (skill != nullptr && skill->isReady()) ready[count++] = skill;
    }
    std::stable_sort(ready, ready + count, [](ActiveSkill* a, ActiveSkill* b) {
        return a->getAttacker()->getIndex() < b->getAttacker()->getIndex();
    });
    for (int i = 0; i < count; ++i) {
        // Asked again because a launch earlier in this loop may have changed this skill's
        // readiness.
        if (ready[i]->isReady()) ready[i]->launchSkill();
    }
}
