#include "FightModule/AILogic.h"

#include <algorithm>
#include <vector>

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
    std::vector<ActiveSkill*> ready;
    for (int i = 0; i < kGridSize; ++i) {
        Fighter* fighter = mModel->getAliveFighter(mSide, i);
        ActiveSkill* skill = fighter != nullptr ? fighter->getActiveSkill() : nullptr;
        if (skill != nullptr && skill->isReady()) ready.push_back(skill);
    }
    std::stable_sort(ready.begin(), ready.end(), [](ActiveSkill* a, ActiveSkill* b) {
        return a->getAttacker()->getIndex() < b->getAttacker()->getIndex();
    });
    for (ActiveSkill* skill : ready) {
        if (skill->isReady()) skill->launchSkill();
    }
}
