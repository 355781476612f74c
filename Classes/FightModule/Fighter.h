#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "FightModule/BuffInfo.h"
#include "FightModule/BuffUpdateParam.h"
#include "FightModule/FightSide.h"
#include "FightModule/RefList.h"
#include "Utils/Crypto/MaskedValue.h"
#include "engine/Ref.h"

class AbstractBuff;
class ActiveSkill;
class BuffSkill;
class NormalSkill;
class RushSkill;
class TriggerSkill;

// One unit on the battlefield: attributes (masked), four skill slots in use and a buff
// slot, the buffs lying on it and the result state the last hit left.
class Fighter : public engine::Ref {
public:
    // Result states a hit leaves on its target; rush skills follow up on 1, 2 and 3.
    using RESULT_STATE = int;

    static Fighter* create();
    ~Fighter() override;

    int getHeroID() const { return mHeroID; }
    void setHeroID(int id) { mHeroID = id; }
    int getResID() const { return mResID; }
    void setResID(int id) { mResID = id; }
    const std::string& getName() const { return mName; }
    void setName(const char* name) { mName = name != nullptr ? name : ""; }
    FightSide getSide() const { return mSide; }
    void setSide(FightSide side) { mSide = side; }
    int getIndex() const { return mIndex.get(); }
    void setIndex(int index) { mIndex.set(index); }
    int64_t getMaxHP() const { return mMaxHP.get(); }
    void setMaxHP(int64_t hp) { mMaxHP.set(hp); }
    int64_t getCurrHP() const { return mCurrHP.get(); }
    void setCurrHP(int64_t hp) { mCurrHP.set(hp); }
    int64_t getInitialHp() const { return mInitialHp.get(); }
    void setInitialHp(int64_t hp) { mInitialHp.set(hp); }
    int getTagType() const { return mTagType.get(); }
    void setTagType(int v) { mTagType.set(v); }
    int getAtkType() const { return mAtkType.get(); }
    void setAtkType(int v) { mAtkType.set(v); }
    int getJobTyp() const { return mJobTyp.get(); }
    void setJobTyp(int v) { mJobTyp.set(v); }
    int getSexTyp() const { return mSexTyp.get(); }
    void setSexTyp(int v) { mSexTyp.set(v); }
    int getAtk() const { return mAtk.get(); }
    void setAtk(int v) { mAtk.set(v); }
    int getPdd() const { return mPdd.get(); }
    void setPdd(int v) { mPdd.set(v); }
    int getMdd() const { return mMdd.get(); }
    void setMdd(int v) { mMdd.set(v); }
    float getCriPrb() const { return mCriPrb.get(); }
    void setCriPrb(float v) { mCriPrb.set(v); }
    float getCriCoe() const { return mCriCoe.get(); }
    void setCriCoe(float v) { mCriCoe.set(v); }
    float getCtrPrb() const { return mCtrPrb.get(); }
    void setCtrPrb(float v) { mCtrPrb.set(v); }
    float getDodgePrb() const { return mDodgePrb.get(); }
    void setDodgePrb(float v) { mDodgePrb.set(v); }
    float getHitPrb() const { return mHitPrb.get(); }
    void setHitPrb(float v) { mHitPrb.set(v); }
    float getCriRes() const { return mCriRes.get(); }
    void setCriRes(float v) { mCriRes.set(v); }
    float getDamCoe() const { return mDamCoe.get(); }
    void setDamCoe(float v) { mDamCoe.set(v); }
    float getDamRes() const { return mDamRes.get(); }
    void setDamRes(float v) { mDamRes.set(v); }
    RESULT_STATE getState() const { return mState; }
    void setState(RESULT_STATE state) { mState = state; }
    void clearState() { mState = 0; }

    const RefList<AbstractBuff>& getVecBuff() const { return mVecBuff; }
    // Releases every buff on the fighter.
    void clearBuffs();
    NormalSkill* getNormalSkill() const { return mNormalSkill; }
    ActiveSkill* getActiveSkill() const { return mActiveSkill; }
    RushSkill* getRushSkill() const { return mRushSkill; }
    BuffSkill* getBuffSkill() const { return mBuffSkill; }
    TriggerSkill* getTriggerSkill() const { return mTriggerSkill; }

    // An existing slot is re-initialised in place (a failure keeps it as it was); an empty
    // slot gets a new skill of its kind, or stays empty when there is none for the id.
    void setNormalSkill(int id);
    void setActiveSkill(int id);
    void setRushSkill(int id);
    void setBuffSkill(int id);
    void setTriggerSkill(int id);

    bool isAlive() const { return getCurrHP() > 0; }
    // 0 for a fighter without maximum HP, so HP sorts never meet a NaN.
    float getPercentHP() const;
    // Signed HP change, clamped to 0 and the maximum; a fighter that reaches 0 loses its buffs.
    void onHarm(int delta);
    // Life drain after dealing `damage`: the first buff that answers 0 or more heals by it.
    int onBlood(int damage);

    BuffInfo addBuff(AbstractBuff* buff);
    BuffInfo removeBuff(AbstractBuff* buff);

    bool isBanAll() const;
    bool isBanNormal() const;
    bool isBanRush() const;
    bool isBanActive() const;
    bool hasTyrants() const;
    bool isBuffResist() const;
    bool isInvincible() const;
    bool isPhyResist() const;
    bool isMagResist() const;
    // True when a buff of that type lies on the fighter.
    bool hasBuffType(int buffType) const;

    float getFinalAtk() const;
    float getFinalPDef() const;
    float getFinalMDef() const;
    float getFinalCrit() const;
    float getFinalDodge() const;
    float getFinalHitPrb() const;
    float getFinalCritRes() const;
    float getFinalCritCoe() const;
    float getFinalDamCoe() const;
    float getFinalDamRes() const;

    // End of round: every buff loses a round; those run out are removed and reported.
    void decreaseBuffRound(std::map<int, BuffUpdateParam>& updates);
    // Becomes another monster (full HP, its skills); an unknown id changes nothing.
    void onChange(int monsterId);

private:
    Fighter() = default;

    // Whether a buff of one of the types of `mask` (bit t for type t) lies on the fighter.
    bool hasAnyType(int mask) const { return (mBuffTypes.get() & mask) != 0; }
    void recountBuffTypes();
    template <typename Addition>
    float finalValue(float base, int typeMask, Addition addition) const;

    int mHeroID = -1;
    int mResID = -1;
    std::string mName;
    MaskedValue<int> mIndex;
    MaskedValue<long long> mMaxHP;
    MaskedValue<long long> mCurrHP;
    MaskedValue<long long> mInitialHp;
    MaskedValue<int> mTagType;
    MaskedValue<int> mAtkType;
    MaskedValue<int> mJobTyp;
    MaskedValue<int> mSexTyp;
    MaskedValue<int> mAtk;
    MaskedValue<int> mPdd;
    MaskedValue<int> mMdd;
    MaskedValue<float> mCriPrb;
    MaskedValue<float> mCriCoe;
    MaskedValue<float> mCtrPrb;
    MaskedValue<float> mDodgePrb;
    MaskedValue<float> mHitPrb;
    MaskedValue<float> mCriRes;
    MaskedValue<float> mDamCoe;
    MaskedValue<float> mDamRes;
    FightSide mSide = kMySide;
    RESULT_STATE mState = 0;
    NormalSkill* mNormalSkill = nullptr;
    ActiveSkill* mActiveSkill = nullptr;
    RushSkill* mRushSkill = nullptr;
    BuffSkill* mBuffSkill = nullptr;
    TriggerSkill* mTriggerSkill = nullptr;
    RefList<AbstractBuff> mVecBuff;
    // The buff types on the fighter as bits, so that the questions of every hit need not
    // walk the buffs.
    MaskedValue<int> mBuffTypes;
};
