/*
 * Gates an active skill by cool-down and skill points. launchSkill spends the side's points and
 * sets mActived; onAttack later clears it and restarts the cool-down, so the skill cannot be paid
 * for twice in between. The points live in FightModel and are shared by the whole side.
 */
#include "FightModule/ActiveSkill.h"

#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "FightModule/SkillCreate.h"
#include "FightModule/SkillRow.h"

ActiveSkill* ActiveSkill::create(int id) { return createSkill(new ActiveSkill(), id); }

void ActiveSkill::readKindColumns(const SkillRow& row) {
    setSpCost(row.spCost);
    setMaxCD(row.maxCD);
    setEnterCD(row.enterCD);
    setResultStateType(row.activeStateType);
    // A negative enter cool-down means the full one: max 3 with enter -1 starts at 3, while enter
    // 0 passes the cool-down check at once.
    setCurrentCD(getEnterCD() < 0 ? getMaxCD() : getEnterCD());
    mActived = false;
}

bool ActiveSkill::onJudgeStart() {
    return AbstractSkill::onJudgeStart() && (getAttacker() == nullptr || !getAttacker()->isBanActive());
}

int ActiveSkill::sidePoints() const {
    switch (mResult.mAttackerSide) {
        case kMySide: return mModel->getMyTotalSp();
        case kEnemySide: return mModel->getEnemyTotalSp();
        default: return 0;
    }
}

bool ActiveSkill::isSpEnough() const { return sidePoints() >= getSpCost(); }

bool ActiveSkill::isReady() const { return getCurrentCD() == 0 && isSpEnough() && !mActived; }

bool ActiveSkill::isEnabledFor(const Fighter& fighter) { return isReady() && fighter.isAlive() && onJudgeStart(); }

void ActiveSkill::launchSkill() {
    if (!isReady()) return;
    mActived = true;
    // isReady has already compared the points with the cost, so the subtraction does not overdraw
    // them.
    const int left = sidePoints() - getSpCost();
    if (mResult.mAttackerSide == kMySide) {
        mModel->setMyTotalSp(left);
    } else {
        mModel->setEnemyTotalSp(left);
    }
}

void ActiveSkill::decreaseCD() {
    if (getCurrentCD() > 0) setCurrentCD(getCurrentCD() - 1);
}

void ActiveSkill::onAttack() {
    // Just one living target takes the state, the one with the lowest life; on a tie the first
    // listed keeps it.
    if (getResultStateType() > 0) {
        Fighter* weakest = nullptr;
        for (const int position : mResult.mVecTargetIndex) {
            Fighter* target = mModel->getAliveFighter(mResult.mTargetSide, position);
            if (target != nullptr && (weakest == nullptr || target->getCurrHP() < weakest->getCurrHP()))
                weakest = target;
        }
        if (weakest != nullptr) weakest->setState(getResultStateType());
    }
    AbstractSkill::onAttack();
    setCurrentCD(getMaxCD());
    mActived = false;
}
