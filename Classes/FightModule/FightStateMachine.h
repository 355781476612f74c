#pragma once

#include "FightModule/FightSide.h"
#include "engine/Ref.h"

class AbstractSkill;
class AILogic;
class FightModel;
class IFightUI;
class TriggerSkill;
struct SkillResultParam;

// Runs one battle: rounds, the order of turns of both sides, the launches of trigger, rush,
// star and active skills between the normal turns, the round ends and the outcome. It tells
// the scene each step through IFightUI and keeps stepping until the scene makes it wait.
class FightStateMachine : public engine::Ref {
public:
    using E_SIDE = FightSide;
    enum STATE {
        FIGHT_START = 0,
        ROUND_BEFORE = 1,
        ROUND_START = 2,
        TURN_START = 3,
        JUDGE_START = 4,
        TARGET_SELECT = 5,
        ATTACK = 6,
        JUDGE_END = 7,
        TURN_END = 8,
        TURN_CHANGE = 9,
        ROUND_END = 10,
        FIGHT_END = 11,
        WAIT = 12,
    };
    static constexpr int kDefaultMaxRounds = 20;

    static FightStateMachine* create();
    ~FightStateMachine() override;

    void setFightUI(IFightUI* ui) { mFightUI = ui; }
    void setPVP(bool pvp) { mPvp = pvp; }
    void setMaxRoundCount(int rounds) { mMaxRoundCount = rounds; }
    // On: my side's AI runs at once and at every round start; off: it pauses.
    void setAutoFight(bool on);

    // State 0, then a step every frame.
    void start();
    void execute(float dt);
    // Steps until the machine waits or the fight has ended; nothing without a fight UI.
    void fightProcess();

    void setCurrentState(STATE state);
    STATE getCurrentState() const { return mCurrentState; }
    void wait();
    // Back to the state before the wait; a resume after the fight end changes nothing.
    void resume();
    void timerWait(float seconds);
    void timerResume(float dt);

    AbstractSkill* getCurrentSkill() const { return mCurrentSkill; }
    void setCurrentSkill(AbstractSkill* skill) { mCurrentSkill = skill; }
    int getCurrentIndex() const { return mCurrentIndex; }
    int getRoundCount() const { return mRoundCount; }
    FightSide getSideToMove() const { return mSideToMove; }

    bool launchedRushTurn(FightSide side, int index) const;
    void setRushTurn(FightSide side, int index);
    bool isAllMyTurnsDone() const;
    bool isAllEnemyTurnsDone() const;
    bool isAllMyTurnsUnDone() const;
    bool isAllEnemyTurnsUnDone() const;
    bool isTurnsDone(FightSide side) const;

    void notifyAttack(AbstractSkill* skill);
    void addHitCount(SkillResultParam* result);
    void clearHitCount();

private:
    FightStateMachine();

    void runStep();
    void fightStart();
    void roundBefore();
    void roundStart();
    void turnStart();
    void judgeStart();
    void targetSelect();
    void attack();
    void judgeEnd();
    void turnEnd();
    void turnChange();
    void roundEnd();
    void fightEnd();

    // The first alive fighter (first-moving side first, positions in order) whose trigger
    // skill answers yes.
    template <typename Ask>
    TriggerSkill* findTrigger(Ask ask) const;
    // The trigger skill of the living fighter that uses `skill` (by its result record).
    TriggerSkill* attackersTrigger(AbstractSkill* skill) const;
    bool launchBeforeAttack();
    bool launchDead();
    bool launchRush();
    bool launchHitCount();
    bool launchStarSprite();
    // Sets the outcome and state 11 when a side is all dead.
    bool endIfSideDead();
    bool allDone(const bool* done, FightSide side) const;
    bool allUndone(const bool* done, FightSide side) const;

    STATE mCurrentState = WAIT;
    STATE mPrevState = WAIT;
    int mLoseFlag = 1;
    FightSide mSideToMove = kMySide;
    int mCurrentIndex = -1;
    int mRoundCount = 0;
    bool mMyTurnsDone[kGridSize] = {};
    bool mEnemyTurnsDone[kGridSize] = {};
    bool mMyRushDone[kGridSize] = {};
    bool mEnemyRushDone[kGridSize] = {};
    IFightUI* mFightUI = nullptr;
    AbstractSkill* mCurrentSkill = nullptr;
    FightModel* mModel;
    AILogic* mEnemyAI;
    AILogic* mMyAI;
    bool mPvp = false;
    bool mChangeSideNotified = false;
    int mMaxRoundCount = kDefaultMaxRounds;
    bool mStepping = false;
    bool mEnded = false;
    bool mSeedLogged = false;
};
