#pragma once

#include "FightModule/AbstractSkill.h"

// A special attack launched by the player or the AI for skill points, with a cool-down;
// a launched skill acts at its side's next turn start.
class ActiveSkill : public AbstractSkill {
public:
    static ActiveSkill* create(int id);

    bool onJudgeStart() override;
    using AbstractSkill::onAttack;
    void onAttack() override;

    int getSpCost() const { return mSpCost.get(); }
    void setSpCost(int v) { mSpCost.set(v); }
    int getMaxCD() const { return mMaxCD.get(); }
    void setMaxCD(int v) { mMaxCD.set(v); }
    int getEnterCD() const { return mEnterCD.get(); }
    void setEnterCD(int v) { mEnterCD.set(v); }
    int getCurrentCD() const { return mCurrentCD.get(); }
    void setCurrentCD(int v) { mCurrentCD.set(v); }
    int getResultStateType() const { return mResultStateType.get(); }
    void setResultStateType(int v) { mResultStateType.set(v); }

    bool isActived() const { return mActived; }
    bool isSpEnough() const;
    bool isReady() const;
    // What the skill bar offers: ready, its fighter alive and not kept from it by a ban.
    bool isEnabledFor(const Fighter& fighter);
    // Marks the skill launched and pays its cost at once; nothing unless it is ready.
    void launchSkill();
    void decreaseCD();

protected:
    int kindType() const override { return ACTIVE; }
    void readKindColumns(const SkillRow& row) override;

private:
    ActiveSkill() = default;
    int sidePoints() const;

    MaskedValue<int> mSpCost;
    MaskedValue<int> mMaxCD;
    MaskedValue<int> mEnterCD;
    MaskedValue<int> mResultStateType;
    MaskedValue<int> mCurrentCD;
    bool mActived = false;
};
