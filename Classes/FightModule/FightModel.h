#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "FightModule/AssistFighterInfo.h"
#include "FightModule/BuffRow.h"
#include "FightModule/FightSide.h"
#include "FightModule/Fighter.h"
#include "FightModule/RefList.h"
#include "FightModule/RoundParam.h"
#include "FightModule/SkillRow.h"
#include "FightModule/tagSKILL_EFFECT.h"
#include "Utils/Crypto/MaskedValue.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

class StarSprite;

// The running fight: both line-ups, the assist fighters still to come, skill points,
// combo counters, the round, star sprites, win condition, background and the totals the
// settlement reports. Observers hear once the fight data is in.
class FightModel : public Observable, public SingleInstance<FightModel> {
public:
    void addHero(Fighter* fighter);
    void addMonster(Fighter* fighter);
    void addAssist(Fighter* fighter);
    void clearHero();
    void clearMonster();
    void clearAssist();
    RefList<Fighter>& getHeroList() { return mHeroList; }
    RefList<Fighter>& getMonsterList() { return mMonsterList; }
    RefList<Fighter>& getAssistList() { return mAssistList; }

    // Lookups by position, alive or not unless said; null when nobody stands there. A
    // fighter's position is taken as it joins its side (the first to join a position holds it).
    Fighter* getHeroByIndex(int index) const;
    Fighter* getMonsterByIndex(int index) const;
    Fighter* getFighter(FightSide side, int index) const {
        return index >= 0 && index < kGridSize ? mGrid[side == kMySide ? 0 : 1][index] : nullptr;
    }
    Fighter* getAliveFighter(FightSide side, int index) const {
        Fighter* fighter = getFighter(side, index);
        return fighter != nullptr && fighter->isAlive() ? fighter : nullptr;
    }
    Fighter* getAssistFighter(FightSide side, int index) const;
    void getAllAliveFighter(FightSide side, std::vector<Fighter*>& out) const;
    int getMyAliveFighterCount() const;
    int getMyDeadFighterCount() const;
    // Sides 0 and 1 only (any other answers true); an empty side answers true to both.
    bool isAllFighterDead(FightSide side) const;
    bool isAllFighterAlive(FightSide side) const;
    int64_t getTotalHp(FightSide side) const;
    int64_t getTotalMaxHp(FightSide side) const;
    int getTotalMaxSp() const { return 100; }
    void clearAllFighterState();

    int getMyTotalSp() const { return mMyTotalSp.get(); }
    void setMyTotalSp(int v) { mMyTotalSp.set(v); }
    int getEnemyTotalSp() const { return mEnemyTotalSp.get(); }
    void setEnemyTotalSp(int v) { mEnemyTotalSp.set(v); }
    int getRoundCount() const { return mRoundCount.get(); }
    void setRoundCount(int v) { mRoundCount.set(v); }
    int getMyFirstValue() const { return mMyFirstValue.get(); }
    void setMyFirstValue(int v) { mMyFirstValue.set(v); }
    int getEnemyFirstValue() const { return mEnemyFirstValue.get(); }
    void setEnemyFirstValue(int v) { mEnemyFirstValue.set(v); }
    int getAssistSide() const { return mAssistSide.get(); }
    void setAssistSide(int v) { mAssistSide.set(v); }
    int getAssistEnterRound() const { return mAssistEnterRound.get(); }
    void setAssistEnterRound(int v) { mAssistEnterRound.set(v); }
    int getWinCond() const { return mWinCond.get(); }
    void setWinCond(int v) { mWinCond.set(v); }
    int getWinCondCount() const { return mWinCondCount.get(); }
    void setWinCondCount(int v) { mWinCondCount.set(v); }
    void setWinCondAndCount(int cond, int count) {
        setWinCond(cond);
        setWinCondCount(count);
    }
    int getBgResId() const { return mBgResId; }
    void setBgResId(int v) { mBgResId = v; }
    int getChangeBgCond() const { return mChangeBgCond; }
    void setChangeBgCond(int v) { mChangeBgCond = v; }
    int getChangeBgRound() const { return mChangeBgRound; }
    void setChangeBgRound(int v) { mChangeBgRound = v; }
    int getChangeBgResId() const { return mChangeBgResId; }
    void setChangeBgResId(int v) { mChangeBgResId = v; }
    void setSkipFlag(int v) { mSkipFlag = v; }
    bool canSkip() const { return mSkipFlag == 1; }

    int getMyHitCount() const { return mMyHitCount.get(); }
    void setMyHitCount(int v) { mMyHitCount.set(v); }
    void addMyHitCount(int n) { setMyHitCount(getMyHitCount() + n); }
    void clearMyHitCount() { setMyHitCount(0); }
    int getEnemyHitCount() const { return mEnemyHitCount.get(); }
    void setEnemyHitCount(int v) { mEnemyHitCount.set(v); }
    void addEnemyHitCount(int n) { setEnemyHitCount(getEnemyHitCount() + n); }
    void clearEnemyHitCount() { setEnemyHitCount(0); }

    StarSprite* getStarSprite(FightSide side) const { return side == kMySide ? mMyStarSprite : mEnemyStarSprite; }
    void setStarSprite(StarSprite* sprite, FightSide side);

    // A tie goes to my side.
    bool isMySideFirst() const { return getMyFirstValue() >= getEnemyFirstValue(); }
    void addAssistFighter(int round, std::vector<AssistFighterInfo>& entered);
    void onBuffRoundTick(RoundParam& round);
    void decreaseAllBuffRound(RoundParam& round);

    // The buff table's row of that id, read on its first use in this fight; null when none.
    const BuffRow* getBuffRow(int id);
    // The skill and skill-effect rows of that id, read from `row` (the table's row of that
    // id) on their first use in this fight.
    const SkillRow& getSkillRow(int id, const RowData& row);
    const tagSKILL_EFFECT& getSkillEffect(int id, const RowData& row);

    // Settlement totals over the enemy side, summed in 64 bits and kept within the int range.
    int getTotalDamage() const;
    int getBossDamage() const;
    // 0 to 100; 0 without monsters.
    float getCompletionPercent() const;

private:
    friend class SingleInstance<FightModel>;
    FightModel();
    ~FightModel();

    const RefList<Fighter>& listOf(FightSide side) const { return side == kMySide ? mHeroList : mMonsterList; }
    // Where each side's fighters stand, kept with the lists: lookups by position are the
    // battle's most frequent question.
    void placeOnGrid(FightSide side, Fighter* fighter);
    void rebuildGrid(FightSide side);
    void tickSide(FightSide side, std::map<int, std::vector<HarmParam>>& harms);

    RefList<Fighter> mHeroList;
    RefList<Fighter> mMonsterList;
    MaskedValue<int> mMyTotalSp;
    MaskedValue<int> mEnemyTotalSp;
    MaskedValue<int> mMyHitCount;
    MaskedValue<int> mEnemyHitCount;
    MaskedValue<int> mRoundCount;
    int mSkipFlag = 0;
    StarSprite* mMyStarSprite = nullptr;
    StarSprite* mEnemyStarSprite = nullptr;
    MaskedValue<int> mWinCond{1};
    MaskedValue<int> mWinCondCount{-1};
    MaskedValue<int> mMyFirstValue;
    MaskedValue<int> mEnemyFirstValue;
    MaskedValue<int> mAssistSide;
    MaskedValue<int> mAssistEnterRound{-1};
    RefList<Fighter> mAssistList;
    Fighter* mGrid[2][kGridSize] = {};
    std::unordered_map<int, std::unique_ptr<BuffRow>> mBuffRows;
    std::unordered_map<int, SkillRow> mSkillRows;
    std::unordered_map<int, tagSKILL_EFFECT> mSkillEffects;
    int mBgResId = -1;
    int mChangeBgResId = -1;
    int mChangeBgCond = -1;
    int mChangeBgRound = 0;
};
