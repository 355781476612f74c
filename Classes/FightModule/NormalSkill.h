/*
 * Declares an attack that holds a second set of combo values beside the inherited ones. They are
 * filled from the skill row, and onSkillEffect picks between the two sets at each hit.
 */
#pragma once

#include "FightModule/AbstractSkill.h"

// A fighter's ordinary attack; with the fighter's ctrPrb a hit takes its multi-combo form.
class NormalSkill : public AbstractSkill {
public:
    static NormalSkill* create(int id);

    bool init(int id) override;
    bool onJudgeStart() override;
    void onSkillEffect(Fighter* target, HarmParam& harm, float& damage) override;

    int getResultStateType() const { return mResultStateType.get(); }
    void setResultStateType(int v) { mResultStateType.set(v); }
    float getMutiComboCoe() const { return mMutiComboCoe.get(); }
    void setMutiComboCoe(float v) { mMutiComboCoe.set(v); }
    int getMutiComboCount() const { return mMutiComboCount.get(); }
    void setMutiComboCount(int v) { mMutiComboCount.set(v); }

protected:
    int kindType() const override { return NORMAL; }
    bool acceptsRow(const SkillRow& row) override;
    void readKindColumns(const SkillRow& row) override;

private:
    // Private, so that instances come from create, which also initialises them.
    NormalSkill() = default;

    MaskedValue<int> mResultStateType;
    MaskedValue<float> mMutiComboCoe;
    MaskedValue<int> mMutiComboCount;
    // Equals mNormalEffect when the row names no combo effect.
    tagSKILL_EFFECT mMultiComboEffect;
    tagSKILL_EFFECT mNormalEffect;
};
