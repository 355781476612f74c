/*
 * Decides when a trigger skill goes off. Each trigger method answers for one moment of the fight
 * and is false for another trigger type. Fight start, round start, round and before-attack fire
 * the skill themselves; the before-enemy, target-dead and hit-count methods only report that the
 * condition holds and leave the attack to the caller. onAttack sets mTriggered, and onRoundEnd
 * clears it for some types.
 */
#include "FightModule/TriggerSkill.h"

#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "FightModule/SkillCreate.h"
#include "FightModule/SkillRow.h"

TriggerSkill* TriggerSkill::create(int id) { return createSkill(new TriggerSkill(), id); }

void TriggerSkill::readKindColumns(const SkillRow& row) {
    setTriggerType(row.triggerType);
    setTriggerCount(row.triggerCount);
    setChangeId(row.changeId);
    setChangeSkin(row.changeSkin);
}

bool TriggerSkill::fire() {
    onTargetSelect();
    onAttack();
    return true;
}

void TriggerSkill::onAttack() {
    // Both values are read first, so nothing the attack does can alter which change follows.
    const int changeId = getChangeId();
    const int changeSkin = getChangeSkin();
    AbstractSkill::onAttack();
    mTriggered = true;
    Fighter* owner = getAttacker();
    // An id of 0 or below means no change, and the owner keeps its buffs.
    if (changeId > 0 && owner != nullptr) {
        owner->onChange(changeId);
        mResult.mChangeSkin = changeSkin;
        clearFighterBuff(owner, true);
    }
}

bool TriggerSkill::triggerFightStart() {
    // fire() stands last because it acts: it runs only once every test before it has passed.
    return getTriggerType() == FIGHT_START && !mTriggered && onJudgeStart() && fire();
}

bool TriggerSkill::triggerRoundStart() {
    return getTriggerType() == ROUND_START && !mTriggered && onJudgeStart() && fire();
}

bool TriggerSkill::triggerRound() {
    // The round must match exactly: a count of 3 fires in round 3 and not later.
    return getTriggerType() == ROUND && !mTriggered && mModel->getRoundCount() == getTriggerCount() && onJudgeStart() &&
           fire();
}

bool TriggerSkill::triggerBeforeAttack(AbstractSkill* current) {
    return getTriggerType() == BEFORE_ATTACK && current != nullptr && current->isNormalSkill() &&
           current->getAttacker() == getAttacker() && !mTriggered && onJudgeStart() && fire();
}

bool TriggerSkill::triggerRoundBeforeEnemy() {
    return getTriggerType() == ROUND_BEFORE_ENEMY && !mTriggered && mModel->getRoundCount() == getTriggerCount();
}

bool TriggerSkill::triggerTargetDead(AbstractSkill* current) {
    if (getTriggerType() != TARGET_DEAD || current == nullptr) return false;
    if (!current->isNormalSkill() && !current->isTriggerSkill()) return false;
    const SkillResultParam* last = current->getSkillResultParam();
    // Only a kill by that use counts; a target already dead as it began would fire for ever.
    if (last->mVecTargetIndex.empty() || !current->wasFirstTargetAlive()) return false;
    Fighter* first = mModel->getFighter(last->mTargetSide, last->mVecTargetIndex.front());
    // mTriggered is not asked, so each new kill can set it off again, but not the one that leaves
    // the side without living fighters.
    return first != nullptr && !first->isAlive() && !mModel->isAllFighterDead(last->mTargetSide) && onJudgeStart();
}

bool TriggerSkill::triggerHitCount() {
    if (mTriggered || getTriggerType() != HIT_COUNT) return false;
    const int count = mResult.mAttackerSide == kMySide ? mModel->getMyHitCount() : mModel->getEnemyHitCount();
    // Reaching or passing the count is enough: 12 hits satisfy a count of 10.
    return count >= getTriggerCount() && onJudgeStart();
}

void TriggerSkill::onRoundEnd() {
    switch (getTriggerType()) {
        case ROUND_START:
        case HIT_COUNT:
        case BEFORE_ATTACK:
        // These types may go off again next round; a fight-start or round skill stays spent.
        case ROUND_BEFORE_ENEMY: mTriggered = false; break;
        default: break;
    }
}
