/*
 * Drives the battle as a loop over states: start() schedules execute() for the frames, and
 * fightProcess() then runs steps until the state is WAIT. Each step sets its follow-up state
 * before it calls skills or the scene, so a callback that calls wait() saves that follow-up in
 * mPrevState and resume() continues from it. A turn picks mCurrentSkill in turnStart(), then
 * judges it, selects targets and attacks. judgeEnd() can put another skill in mCurrentSkill and go
 * back to JUDGE_START, so follow-up attacks chain inside one turn. turnEnd() then chooses the side
 * to move, the end of the round or the end of the fight.
 */
#include "FightModule/FightStateMachine.h"

#include <algorithm>
#include <utility>

#include "FightModule/AILogic.h"
#include "FightModule/ActiveSkill.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightNumbers.h"
#include "FightModule/FightRandom.h"
#include "FightModule/Fighter.h"
#include "FightModule/IFightUI.h"
#include "FightModule/NormalSkill.h"
#include "FightModule/RushSkill.h"
#include "FightModule/StarSkill.h"
#include "FightModule/StarSprite.h"
#include "FightModule/TriggerSkill.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

// timerWait() and timerResume() must use the same key, or the timer would not be found when it is
// unscheduled.
constexpr const char* kTimerResumeKey = "FightStateMachine::timerResume";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

FightStateMachine* FightStateMachine::create() {
    FightStateMachine* machine = new FightStateMachine();
    machine->autorelease();
    return machine;
}

FightStateMachine::FightStateMachine()
    : mModel(FightModel::getInstance()), mEnemyAI(AILogic::create(kEnemySide)), mMyAI(AILogic::create(kMySide)) {
    // The AIs are kept as raw pointers, so each retain here is paired with a release in the
    // destructor.
    mEnemyAI->retain();
    mMyAI->retain();
    // My side starts under the player's control; setAutoFight(true) starts this AI.
    mMyAI->pause();
}

FightStateMachine::~FightStateMachine() {
    // The scheduled callbacks capture this, so they must be gone before the object is.
    scheduler()->unscheduleAllForTarget(this);
    mEnemyAI->release();
    mMyAI->release();
}

void FightStateMachine::setAutoFight(bool on) {
    if (on) {
        mMyAI->start();
    } else {
        mMyAI->pause();
    }
}

void FightStateMachine::start() {
    setCurrentState(FIGHT_START);
    scheduler()->scheduleUpdate(this, 0, false, [this](float dt) { execute(dt); });
}

void FightStateMachine::execute(float) { fightProcess(); }

void FightStateMachine::fightProcess() {
    // A scene callback that steps the machine again joins the loop already running.
    if (mFightUI == nullptr || mStepping) return;
    // The loop checks the UI and the state again before each step, so a callback may call wait()
    // or detach the UI in the middle of a step: that step still finishes, and then the loop ends.
    mStepping = true;
    while (mFightUI != nullptr && mCurrentState != WAIT) runStep();
    mStepping = false;
}

void FightStateMachine::runStep() {
    switch (mCurrentState) {
        case FIGHT_START: fightStart(); break;
        case ROUND_BEFORE: roundBefore(); break;
        case ROUND_START: roundStart(); break;
        case TURN_START: turnStart(); break;
        case JUDGE_START: judgeStart(); break;
        case TARGET_SELECT: targetSelect(); break;
        case ATTACK: attack(); break;
        case JUDGE_END: judgeEnd(); break;
        case TURN_END: turnEnd(); break;
        case TURN_CHANGE: turnChange(); break;
        case ROUND_END: roundEnd(); break;
        case FIGHT_END: fightEnd(); break;
        case WAIT: break;
    }
}

// Only one earlier state is remembered. When a step sets two states in a row, the last one wins,
// and a wait() after it saves that last one.
void FightStateMachine::setCurrentState(STATE state) {
    mPrevState = mCurrentState;
    mCurrentState = state;
}

void FightStateMachine::wait() {
    // A second wait() must not store WAIT in mPrevState, because resume() would then return to
    // WAIT and the battle would stay stuck.
    if (mCurrentState != WAIT) setCurrentState(WAIT);
}

void FightStateMachine::resume() {
    // This only switches the state; the steps go on with the next execute() or fightProcess(). The
    // mEnded check is needed because the state before the final wait is FIGHT_END, which would
    // otherwise run again and report the result twice.
    if (mCurrentState == WAIT && !mEnded) mCurrentState = mPrevState;
}

void FightStateMachine::timerWait(float seconds) {
    wait();
    scheduler()->schedule([this](float dt) { timerResume(dt); }, this, seconds, 0, 0.0f, false, kTimerResumeKey);
}

void FightStateMachine::timerResume(float) {
    // If the machine has already been resumed by another call, this changes nothing and only the
    // timer is removed.
    resume();
    scheduler()->unschedule(kTimerResumeKey, this);
}

bool FightStateMachine::launchedRushTurn(FightSide side, int index) const {
    if (index < 0 || index >= kGridSize) return false;
    return side == kMySide ? mMyRushDone[index] : mEnemyRushDone[index];
}

void FightStateMachine::setRushTurn(FightSide side, int index) {
    // Positions outside the grid are ignored here and read as not launched above, so a caller may
    // pass -1 for no fighter.
    if (index < 0 || index >= kGridSize) return;
    (side == kMySide ? mMyRushDone : mEnemyRushDone)[index] = true;
}

// Empty and dead positions count as done, so a side with no living fighter is done whatever its
// flags say. With fighters alive at 0 and 4 and only flag 0 set, position 4 makes the answer
// false.
bool FightStateMachine::allDone(const bool* done, FightSide side) const {
    for (int i = 0; i < kGridSize; ++i) {
        if (!done[i] && mModel->getAliveFighter(side, i) != nullptr) return false;
    }
    return true;
}

// This is not the negation of allDone(): a side halfway through its turns is neither, and a side
// with no living fighter is both.
bool FightStateMachine::allUndone(const bool* done, FightSide side) const {
    for (int i = 0; i < kGridSize; ++i) {
        if (done[i] && mModel->getAliveFighter(side, i) != nullptr) return false;
    }
    return true;
}

bool FightStateMachine::isAllMyTurnsDone() const { return allDone(mMyTurnsDone, kMySide); }
bool FightStateMachine::isAllEnemyTurnsDone() const { return allDone(mEnemyTurnsDone, kEnemySide); }
bool FightStateMachine::isAllMyTurnsUnDone() const { return allUndone(mMyTurnsDone, kMySide); }
bool FightStateMachine::isAllEnemyTurnsUnDone() const { return allUndone(mEnemyTurnsDone, kEnemySide); }
bool FightStateMachine::isTurnsDone(FightSide side) const {
    return side == kMySide ? isAllMyTurnsDone() : isAllEnemyTurnsDone();
}

// The hits are added before the scene is told, so onAttack() already sees the new totals in the
// model. Triggers for the fight start, the round start and before an attack come straight here
// without passing through the ATTACK state.
void FightStateMachine::notifyAttack(AbstractSkill* skill) {
    addHitCount(skill->getSkillResultParam());
    if (mFightUI != nullptr) mFightUI->onAttack(skill->getSkillResultParam(), skill->getSkillEffectParam());
}

void FightStateMachine::addHitCount(SkillResultParam* result) {
    // The sum is 64-bit and is clamped when stored, so large combos cannot overflow the int
    // counter.
    int64_t combos = 0;
    if (result->mSkillType != AbstractSkill::STAR) {
        for (const HarmParam& harm : result->mVecHarmParam) {
            if (harm.harmType == HarmParam::HIT || harm.harmType == HarmParam::CRITICAL ||
                harm.harmType == HarmParam::RESTRICTION) {
                // Only these three harm types count, each with its full combo: a HIT with combo 3
                // and a CRITICAL with combo 2 add 5. Star skills add nothing.
                combos += harm.combo;
            }
        }
    }
    if (result->mAttackerSide == kMySide) {
        mModel->setMyHitCount(fightnum::clampToInt(mModel->getMyHitCount() + combos));
    } else {
        mModel->setEnemyHitCount(fightnum::clampToInt(mModel->getEnemyHitCount() + combos));
    }
    // A normal attack calls addSpriteAG() once on its side's star skill, however many targets or
    // combos it had.
    if (result->mSkillType == AbstractSkill::NORMAL) {
        StarSprite* sprite = mModel->getStarSprite(result->mAttackerSide);
        if (sprite != nullptr && sprite->getStarSkill() != nullptr) sprite->getStarSkill()->addSpriteAG();
    }
}

void FightStateMachine::clearHitCount() {
    mModel->clearMyHitCount();
    mModel->clearEnemyHitCount();
}

// The question is put last, to living fighters whose trigger has not fired, and the first yes ends
// the search, so later triggers are not asked in that pass. Null means that nobody answered yes.
template <typename Ask>
TriggerSkill* FightStateMachine::findTrigger(Ask ask) const {
    const FightSide first = mModel->isMySideFirst() ? kMySide : kEnemySide;
    for (const FightSide side : {first, oppositeSide(first)}) {
        for (int i = 0; i < kGridSize; ++i) {
            Fighter* fighter = mModel->getFighter(side, i);
            TriggerSkill* trigger = fighter != nullptr ? fighter->getTriggerSkill() : nullptr;
            // Every question asked here says no once fired: that plain flag spares the masked HP.
            if (trigger == nullptr || trigger->isTrigger() || !fighter->isAlive()) continue;
            if (ask(trigger)) return trigger;
        }
    }
    return nullptr;
}

// The attacker is looked up again by side and index, so an attacker that has died by now gives
// null and launches nothing.
TriggerSkill* FightStateMachine::attackersTrigger(AbstractSkill* skill) const {
    if (skill == nullptr) return nullptr;
    const SkillResultParam* result = skill->getSkillResultParam();
    Fighter* attacker = mModel->getAliveFighter(result->mAttackerSide, result->mAttackerIndex);
    return attacker != nullptr ? attacker->getTriggerSkill() : nullptr;
}

void FightStateMachine::fightStart() {
    engine::log("Fight Start!");
    // This state is entered again after each trigger, so the flag keeps the seed to one log line.
    if (!mSeedLogged) {
        mSeedLogged = true;
        engine::log("Fight seed: %ld", FightRandom::getSeed());
    }
    setCurrentState(ROUND_BEFORE);
    if (TriggerSkill* trigger = findTrigger([](TriggerSkill* t) { return t->triggerFightStart(); })) {
        // Staying in FIGHT_START lets one trigger fire per step, with room for the scene to wait
        // between them. When findTrigger() finds no more, ROUND_BEFORE stands.
        setCurrentState(FIGHT_START);
        notifyAttack(trigger);
    }
}

void FightStateMachine::roundBefore() {
    ENGINE_LOG_DEBUG("Round Before!");
    setCurrentState(ROUND_START);
    mChangeSideNotified = false;
    // The count goes up before anything else, so the first round is 1 and the points, the assists
    // and the round limit all use the same number.
    ++mRoundCount;
    mModel->setRoundCount(mRoundCount);
    // Unspent points are not carried over.
    const int points = mRoundCount >= 5 ? 100 : 20 * mRoundCount;
    // Rounds 1 to 4 give 20, 40, 60 and 80 points; from round 5 on it is 100.
    mModel->setMyTotalSp(points);
    mModel->setEnemyTotalSp(points);
    mSideToMove = mModel->isMySideFirst() ? kMySide : kEnemySide;
    std::fill(std::begin(mMyTurnsDone), std::end(mMyTurnsDone), false);
    std::fill(std::begin(mEnemyTurnsDone), std::end(mEnemyTurnsDone), false);
    std::fill(std::begin(mMyRushDone), std::end(mMyRushDone), false);
    std::fill(std::begin(mEnemyRushDone), std::end(mEnemyRushDone), false);
    std::vector<AssistFighterInfo> entered;
    mModel->addAssistFighter(mRoundCount, entered);
    // The AIs run after the points are set and the assist fighters added, and before the scene
    // hears of the round.
    mEnemyAI->execute();
    mMyAI->execute();
    if (mFightUI != nullptr) mFightUI->onRoundStart(entered);
}

void FightStateMachine::roundStart() {
    ENGINE_LOG_DEBUG("Round Start!");
    // All fighters are asked triggerRound() before anyone is asked triggerRoundStart(). Each
    // launch repeats the state, so both questions are asked again from the first fighter until
    // neither finds a trigger.
    TriggerSkill* trigger = findTrigger([](TriggerSkill* t) { return t->triggerRound(); });
    if (trigger == nullptr) trigger = findTrigger([](TriggerSkill* t) { return t->triggerRoundStart(); });
    if (trigger != nullptr) {
        setCurrentState(ROUND_START);
        notifyAttack(trigger);
        return;
    }
    setCurrentState(TURN_START);
}

void FightStateMachine::turnStart() {
    ENGINE_LOG_DEBUG("Turn Start!");
    setCurrentState(JUDGE_START);
    mModel->clearAllFighterState();
    // If nothing below is found, the skill stays null and the following states pass through to
    // turnEnd(), which decides what comes next.
    mCurrentIndex = -1;
    mCurrentSkill = nullptr;
    for (int i = 0; i < kGridSize; ++i) {
        Fighter* fighter = mModel->getFighter(mSideToMove, i);
        ActiveSkill* active = fighter != nullptr ? fighter->getActiveSkill() : nullptr;
        // An activated skill goes ahead of the normal turns and sets no done flag, so its fighter
        // still keeps its normal turn. A skill that refuses onJudgeStart() is passed over here,
        // and judgeStart() asks the chosen one again.
        if (active != nullptr && active->isActived() && fighter->isAlive() && active->onJudgeStart()) {
            mCurrentSkill = active;
            mCurrentIndex = i;
            return;
        }
    }
    bool* done = mSideToMove == kMySide ? mMyTurnsDone : mEnemyTurnsDone;
    for (int i = 0; i < kGridSize; ++i) {
        if (done[i]) continue;
        // The flag is set even for an empty or dead position. With 0 empty, 1 dead and 2 alive,
        // one call marks all three and picks the normal skill of 2.
        done[i] = true;
        if (Fighter* fighter = mModel->getAliveFighter(mSideToMove, i)) {
            mCurrentIndex = i;
            mCurrentSkill = fighter->getNormalSkill();
            return;
        }
    }
}

void FightStateMachine::judgeStart() {
    ENGINE_LOG_DEBUG("Judge Start!");
    setCurrentState(TARGET_SELECT);
    // A refused skill leads to a new choice without a turn end. A normal skill's done flag is
    // already set, so its fighter loses that turn and the next position is tried.
    if (mCurrentSkill != nullptr && !mCurrentSkill->onJudgeStart()) setCurrentState(TURN_START);
}

void FightStateMachine::targetSelect() {
    ENGINE_LOG_DEBUG("Target Select!");
    setCurrentState(ATTACK);
    if (mCurrentSkill != nullptr) mCurrentSkill->onTargetSelect();
}

void FightStateMachine::attack() {
    ENGINE_LOG_DEBUG("Attack!");
    setCurrentState(JUDGE_END);
    // When a trigger goes first, the attack is put off, not dropped: mCurrentSkill stays and is
    // judged and aimed again, since the trigger may have changed the field.
    if (mCurrentSkill == nullptr || launchBeforeAttack()) return;
    mCurrentSkill->onAttack();
    notifyAttack(mCurrentSkill);
}

bool FightStateMachine::launchBeforeAttack() {
    TriggerSkill* trigger = attackersTrigger(mCurrentSkill);
    if (trigger == nullptr || !trigger->triggerBeforeAttack(mCurrentSkill)) return false;
    setCurrentState(JUDGE_START);
    notifyAttack(trigger);
    return true;
}

void FightStateMachine::judgeEnd() {
    ENGINE_LOG_DEBUG("Judge End");
    // The order is the priority, and evaluation stops at the first launch. A launched skill that
    // attacks comes back here, so the chain goes on until none of the four has anything to launch.
    if (launchDead() || launchRush() || launchHitCount() || launchStarSprite()) return;
    setCurrentState(TURN_END);
}

bool FightStateMachine::launchDead() {
    TriggerSkill* trigger = attackersTrigger(mCurrentSkill);
    if (trigger == nullptr || !trigger->triggerTargetDead(mCurrentSkill)) return false;
    setCurrentState(JUDGE_START);
    // From here on the trigger is the current skill, so later checks read the attacker from the
    // trigger's own result record.
    mCurrentSkill = trigger;
    return true;
}

bool FightStateMachine::launchRush() {
    const FightSide other = oppositeSide(mSideToMove);
    // The first living opponent in state 1, 2 or 3 decides which rush is wanted. With state 3 at
    // position 2 and state 1 at position 5, only rushes that need state 3 are considered.
    int state = 0;
    for (int i = 0; i < kGridSize && state == 0; ++i) {
        Fighter* fighter = mModel->getFighter(other, i);
        if (fighter != nullptr && fighter->getState() >= 1 && fighter->getState() <= 3 && fighter->isAlive()) {
            state = fighter->getState();
        }
    }
    if (state == 0) return false;
    // A rush qualifies when its fighter is alive, has not rushed this round and needs exactly the
    // state found above.
    auto rushOf = [&](int i) -> RushSkill* {
        Fighter* fighter = mModel->getAliveFighter(mSideToMove, i);
        RushSkill* rush = fighter != nullptr ? fighter->getRushSkill() : nullptr;
        if (rush == nullptr || launchedRushTurn(mSideToMove, i) || rush->getPreStateType() != state) return nullptr;
        return rush;
    };
    // The fighter that has just acted is preferred; otherwise the lowest position that qualifies
    // is taken.
    int rusher = mCurrentIndex >= 0 && rushOf(mCurrentIndex) != nullptr ? mCurrentIndex : -1;
    for (int i = 0; i < kGridSize && rusher < 0; ++i) {
        if (rushOf(i) != nullptr) rusher = i;
    }
    if (rusher < 0) return false;
    mCurrentSkill = rushOf(rusher);
    // The rush is marked at launch, before it is judged, so each fighter gets at most one per
    // round and the chain in judgeEnd() cannot repeat it.
    setRushTurn(mSideToMove, rusher);
    mCurrentIndex = rusher;
    setCurrentState(JUDGE_START);
    return true;
}

bool FightStateMachine::launchHitCount() {
    for (int i = 0; i < kGridSize; ++i) {
        Fighter* fighter = mModel->getFighter(mSideToMove, i);
        TriggerSkill* trigger = fighter != nullptr ? fighter->getTriggerSkill() : nullptr;
        // Only the moving side is asked. The current index is left alone, so a later rush still
        // prefers the fighter that held the turn.
        if (trigger != nullptr && trigger->triggerHitCount() && fighter->isAlive()) {
            setCurrentState(JUDGE_START);
            mCurrentSkill = trigger;
            return true;
        }
    }
    return false;
}

bool FightStateMachine::launchStarSprite() {
    StarSprite* sprite = mModel->getStarSprite(mSideToMove);
    StarSkill* star = sprite != nullptr ? sprite->getStarSkill() : nullptr;
    if (star == nullptr || !star->isReady()) return false;
    setCurrentState(JUDGE_START);
    mCurrentSkill = star;
    return true;
}

// My side is checked last, so when both sides are dead the fight counts as a loss.
bool FightStateMachine::endIfSideDead() {
    const bool enemyDead = mModel->isAllFighterDead(kEnemySide);
    const bool myDead = mModel->isAllFighterDead(kMySide);
    if (enemyDead) mLoseFlag = 0;
    if (myDead) mLoseFlag = 1;
    if (!enemyDead && !myDead) return false;
    setCurrentState(FIGHT_END);
    return true;
}

void FightStateMachine::turnEnd() {
    ENGINE_LOG_DEBUG("Turn End!");
    mModel->clearAllFighterState();
    if (endIfSideDead()) return;
    const bool myDone = isAllMyTurnsDone();
    const bool enemyDone = isAllEnemyTurnsDone();
    if (myDone && enemyDone) {
        setCurrentState(ROUND_END);
        return;
    }
    // TURN_START is the default; only a change of side outside PvP replaces it below.
    setCurrentState(TURN_START);
    const FightSide other = oppositeSide(mSideToMove);
    if (mPvp) {
        // In PvP the sides alternate while the other still has turns. With three of my fighters
        // against one enemy and my side first, the order is mine, enemy, mine, mine.
        if (!isTurnsDone(other)) {
            mSideToMove = other;
            if (mFightUI != nullptr) mFightUI->onChangeSide(other, true);
        }
        return;
    }
    // Outside PvP a side plays all its turns in a row. The change needs one side finished and no
    // living fighter of the other marked done.
    if ((myDone && isAllEnemyTurnsUnDone()) || (enemyDone && isAllMyTurnsUnDone())) {
        mSideToMove = other;
        setCurrentState(TURN_CHANGE);
        // The scene is told of the change at most once per round; roundBefore() clears the flag.
        if (!mChangeSideNotified) {
            mChangeSideNotified = true;
            if (mFightUI != nullptr) mFightUI->onChangeSide(other, false);
        }
    }
}

void FightStateMachine::turnChange() {
    setCurrentState(TURN_START);
    if (TriggerSkill* trigger = findTrigger([](TriggerSkill* t) { return t->triggerRoundBeforeEnemy(); })) {
        setCurrentState(JUDGE_START);
        // Unlike the triggers of the fight and round start, this one becomes the current skill and
        // goes through judging, targeting and attack.
        mCurrentSkill = trigger;
    }
}

void FightStateMachine::roundEnd() {
    ENGINE_LOG_DEBUG("Round End!");
    setCurrentState(ROUND_BEFORE);
    for (int i = 0; i < kGridSize; ++i) {
        for (const FightSide side : {kMySide, kEnemySide}) {
            Fighter* fighter = mModel->getAliveFighter(side, i);
            if (fighter == nullptr) continue;
            if (fighter->getActiveSkill() != nullptr) fighter->getActiveSkill()->decreaseCD();
            if (fighter->getTriggerSkill() != nullptr) fighter->getTriggerSkill()->onRoundEnd();
        }
    }
    clearHitCount();
    // Both buff steps write into this one record, which is then moved to the scene, so it must not
    // be read after that.
    RoundParam round;
    mModel->onBuffRoundTick(round);
    mModel->decreaseAllBuffRound(round);
    if (mFightUI != nullptr) mFightUI->onRoundEnd(std::move(round));
    // The result is not needed, because the round limit is checked either way and may change the
    // outcome.
    endIfSideDead();
    // The round limit overrides the dead checks: reaching it is a loss.
    if (mRoundCount >= mMaxRoundCount) {
        mLoseFlag = 1;
        setCurrentState(FIGHT_END);
    }
}

void FightStateMachine::fightEnd() {
    engine::log("FightEnd");
    // WAIT is set before the scene is told, so the loop stops after this step even if the callback
    // does nothing.
    setCurrentState(WAIT);
    mEnded = true;
    bool win = mLoseFlag == 0;
    const int count = mModel->getWinCondCount();
    if (win && count > 0) {
        // Kind 3 limits the rounds: with a count of 5, winning in round 5 passes and in round 6
        // fails. Kind 2 asks for at least that many of my fighters alive. Other kinds leave the
        // win as it is.
        if (mModel->getWinCond() == 3) win = count >= mRoundCount;
        if (mModel->getWinCond() == 2) win = mModel->getMyAliveFighterCount() >= count;
    }
    // A win gives 3 stars with no dead fighter, 2 with one and 1 with two or more; a loss gives 0.
    const int stars = win ? std::max(1, 3 - mModel->getMyDeadFighterCount()) : 0;
    if (mFightUI != nullptr) mFightUI->onFightEnd(win, stars);
}
