#pragma once

#include <vector>

#include "FightModule/FightSide.h"
#include "FightModule/SkillResultParam.h"
#include "FightModule/tagSKILL_EFFECT.h"
#include "FormationModule/SkillTypes.h"
#include "Utils/Crypto/MaskedValue.h"
#include "engine/Ref.h"

class Fighter;
class FightModel;
class RowData;
struct SkillRow;

// The base of every skill: one row of the skill table, the fighter using it, how it looks,
// how it chooses its targets and the generic use that hits them (dodge, critical hit,
// counter advantage, damage or heal, buffs), recorded in its result for the views.
class AbstractSkill : public engine::Ref {
public:
    using SKILL_TYPE = SkillTypes::SKILL_TYPE;
    static constexpr SKILL_TYPE NORMAL = SkillTypes::NORMAL;
    static constexpr SKILL_TYPE ACTIVE = SkillTypes::ACTIVE;
    static constexpr SKILL_TYPE RUSH = SkillTypes::RUSH;
    static constexpr SKILL_TYPE BUFF = SkillTypes::BUFF;
    static constexpr SKILL_TYPE TRIGGER = SkillTypes::TRIGGER;
    static constexpr SKILL_TYPE STAR = SkillTypes::STAR;
    using RESULT_STATE = SkillTypes::RESULT_STATE;

    ~AbstractSkill() override = default;

    // Reads the skill row and its effect row; false (the skill unchanged) when either is
    // missing or the row is not of this kind.
    virtual bool init(int id);
    virtual bool onJudgeStart();
    virtual void onTargetSelect();
    virtual void onAttack();
    virtual void onJudgeEnd() {}
    // Per-target hooks of the generic use.
    virtual void onAttack(Fighter* attacker, Fighter* target, int harm);
    virtual void onBeaten(Fighter* attacker, Fighter* target, int harm);
    virtual void onHarmModification(Fighter* target, int& value);
    virtual void onSkillEffect(Fighter* target, HarmParam& harm, float& damage);

    void setAttacker(Fighter* attacker);
    Fighter* getAttacker() const { return mAttacker; }
    int getSkillId() const { return mSkillId; }
    int getSkillResId() const { return mSkillResId; }
    int getSkillType() const { return mSkillType.get(); }
    void setSkillType(int v) { mSkillType.set(v); }
    int getTargetType() const { return mTargetType.get(); }
    void setTargetType(int v) { mTargetType.set(v); }
    int getRangeType() const { return mRangeType.get(); }
    void setRangeType(int v) { mRangeType.set(v); }
    int getDamageType() const { return mDamageType.get(); }
    void setDamageType(int v) { mDamageType.set(v); }
    int getComboCount() const { return mComboCount.get(); }
    void setComboCount(int v) { mComboCount.set(v); }
    float getDamageCoe() const { return mDamageCoe.get(); }
    void setDamageCoe(float v) { mDamageCoe.set(v); }
    int getMBuffId() const { return mMBuffId.get(); }
    void setMBuffId(int v) { mMBuffId.set(v); }
    int getClearBuff() const { return mClearBuff.get(); }
    void setClearBuff(int v) { mClearBuff.set(v); }
    int getExtraDamage() const { return mExtraDamage.get(); }
    void setExtraDamage(int v) { mExtraDamage.set(v); }
    int getBaseValueType() const { return mBaseValueType.get(); }
    void setBaseValueType(int v) { mBaseValueType.set(v); }
    int getExtraTargetType() const { return mExtraTargetType.get(); }
    void setExtraTargetType(int v) { mExtraTargetType.set(v); }
    int getExtraRangeType() const { return mExtraRangeType.get(); }
    void setExtraRangeType(int v) { mExtraRangeType.set(v); }
    int getExtraBuffId() const { return mExtraBuffId.get(); }
    void setExtraBuffId(int v) { mExtraBuffId.set(v); }
    int getExtraBuffPos() const { return mExtraBuffPos.get(); }
    void setExtraBuffPos(int v) { mExtraBuffPos.set(v); }

    bool isNormalSkill() const { return getSkillType() == NORMAL; }
    bool isActiveSkill() const { return getSkillType() == ACTIVE; }
    bool isRushSkill() const { return getSkillType() == RUSH; }
    bool isBuffSkill() const { return getSkillType() == BUFF; }
    bool isTriggerSkill() const { return getSkillType() == TRIGGER; }
    bool isStarSkill() const { return getSkillType() == STAR; }

    tagSKILL_EFFECT* getSkillEffectParam() { return &mEffect; }
    SkillResultParam* getSkillResultParam() { return &mResult; }
    // Type 2 the attacker's own side, type 1 the other one.
    FightSide getTargetSide(int type) const;
    void clearResultParam();
    // The positions a use on that side with that range type hits, in hitting order, into
    // `out` (emptied first): the result's own list keeps its room from use to use.
    void onTargetSelect(FightSide side, int rangeType, std::vector<int>& out);
    // Whether the first target of the last use was alive as the use began.
    bool wasFirstTargetAlive() const { return mFirstTargetAlive; }

    // Each appends its targets to `out`.
    void selectSingleTarget(FightSide side, std::vector<int>& out);
    void selectRandomTarget(FightSide side, int count, std::vector<int>& out);
    void selectRowTarget(FightSide side, int rangeType, std::vector<int>& out);
    void selectColTarget(FightSide side, std::vector<int>& out);
    void selectMaxHpTarget(FightSide side, std::vector<int>& out);
    void selectMinHpTarget(FightSide side, int count, std::vector<int>& out);
    void selectAllTarget(FightSide side, int rangeType, std::vector<int>& out);
    void selectMySelfTarget(std::vector<int>& out);
    void selectMinPercentTarget(FightSide side, int count, std::vector<int>& out);

    void addExtraBuff(bool before);
    void clearFighterBuff(Fighter* target, bool onlyDebuff);
    void doBuff(int buffId, SkillResultParam* result, Fighter* target, Fighter* attacker);
    // Hands the changes on to the fighter's entry (none made for no change); `update` is used up.
    static void addBuffUpdateInfo(SkillResultParam* result, Fighter* fighter, BuffUpdateParam& update);
    static void addBuffUpdateInfo(SkillResultParam* result, Fighter* fighter, BuffInfo& info, bool added);
    // Tag 1 beats 3, 3 beats 2, 2 beats 1.
    static bool isRestriction(int attackerTag, int targetTag);

protected:
    AbstractSkill();

    // The skill type of the kind.
    virtual int kindType() const = 0;
    // A kind's own check of the row before anything is taken from it.
    virtual bool acceptsRow(const SkillRow& row);
    // A kind's own columns, read once the row is accepted.
    virtual void readKindColumns(const SkillRow& row);

    FightModel* mModel;
    SkillResultParam mResult;
    tagSKILL_EFFECT mEffect;

private:
    void hitTarget(Fighter* attacker, Fighter* target, HarmParam& harm);
    void healTarget(Fighter* attacker, Fighter* target, HarmParam& harm);
    void selectMinTargets(FightSide side, int count, bool byPercent, std::vector<int>& out);

    int mSkillId = -1;
    int mSkillResId = -1;
    MaskedValue<int> mSkillType;
    MaskedValue<int> mTargetType;
    MaskedValue<int> mRangeType;
    MaskedValue<int> mDamageType;
    MaskedValue<int> mComboCount;
    MaskedValue<float> mDamageCoe;
    MaskedValue<int> mMBuffId;
    MaskedValue<int> mClearBuff;
    MaskedValue<int> mExtraDamage;
    MaskedValue<int> mBaseValueType;
    MaskedValue<int> mExtraTargetType;
    MaskedValue<int> mExtraRangeType;
    MaskedValue<int> mExtraBuffId;
    MaskedValue<int> mExtraBuffPos;
    Fighter* mAttacker = nullptr;
    bool mFirstTargetAlive = false;
};
