#pragma once

#include "FightModule/AbstractSkill.h"

// A follow-up on the first enemy left in the skill's pre-state.
class RushSkill : public AbstractSkill {
public:
    static RushSkill* create(int id);

    bool onJudgeStart() override;
    using AbstractSkill::onTargetSelect;
    void onTargetSelect() override;
    void onHarmModification(Fighter* target, int& value) override;
    void onSkillEffect(Fighter* target, HarmParam& harm, float& damage) override;

    int getPreStateType() const { return mPreStateType.get(); }
    void setPreStateType(int v) { mPreStateType.set(v); }
    int getPstStateType() const { return mPstStateType.get(); }
    void setPstStateType(int v) { mPstStateType.set(v); }
    // Appends the first living target in the state this skill follows up on.
    void selectStateTarget(std::vector<int>& out);

protected:
    int kindType() const override { return RUSH; }
    void readKindColumns(const SkillRow& row) override;

private:
    RushSkill() = default;

    MaskedValue<int> mPreStateType;
    MaskedValue<int> mPstStateType;
};
