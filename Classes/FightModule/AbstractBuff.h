#pragma once

#include "FightModule/BuffUpdateParam.h"
#include "FightModule/MaskedThousandths.h"
#include "Utils/MaskedValue.h"
#include "engine/Ref.h"

class Fighter;

// One buff or debuff on a fighter, made from one row of the buff table.
class AbstractBuff : public engine::Ref {
public:
    enum Type {
        BAN_ALL = 1, BAN_ACTIVE = 2, BAN_NORMAL = 3, BAN_RUSH = 4,
        ATK = 5, DEF = 6, MDEF = 7, CRIT = 8, DODGE = 9, BLOOD = 10,
        POISON = 11, CURE = 12, BLEED = 13, DAMAGE_UP = 14, DAMAGE_DOWN = 15, TYRANTS = 16,
        BOTH_DEF = 17, CRIT_RES = 18, HIT = 19, CRIT_COE = 20,
        BUFF_RESIST = 21, INVINCIBLE = 22, PHY_RESIST = 23, MAG_RESIST = 24,
    };

    // Autoreleased, or null when the id names no buff.
    static AbstractBuff* create(int id);
    // The same with the caller holding the only reference, so a buff that is never added
    // goes at once.
    static AbstractBuff* make(int id);

    virtual bool init(int id);

    int getBuffID() const { return mBuffId; }
    int getOnceEffectResId() const { return mOnceEffectResId; }
    int getConstancyEffectResId() const { return mConstancyEffectResId; }
    bool isCircleFlip() const { return mCircleFlip; }
    bool isOnceFlip() const { return mOnceFlip; }
    int getMainBuffType() const { return mMainBuffType.get(); }
    void setMainBuffType(int v) { mMainBuffType.set(v); }
    int getBuffType() const { return mBuffType.get(); }
    void setBuffType(int v) { mBuffType.set(v); }
    float getChance() const { return mChance.get(); }
    void setChance(float v) { mChance.set(v); }
    int getMaxRound() const { return mMaxRound.get(); }
    void setMaxRound(int v) { mMaxRound.set(v); }
    int getCurrentRound() const { return mCurrentRound.get(); }
    void setCurrentRound(int v) { mCurrentRound.set(v); }
    int getGainType() const { return mGainType.get(); }
    void setGainType(int v) { mGainType.set(v); }
    float getHarm() const { return mHarm.get(); }
    void setHarm(float v) { mHarm.set(v); }
    int getQuoteValueType() const { return mQuoteValueType.get(); }
    void setQuoteValueType(int v) { mQuoteValueType.set(v); }
    int getQuoteAttrType() const { return mQuoteAttrType.get(); }
    void setQuoteAttrType(int v) { mQuoteAttrType.set(v); }
    float getFactorA() const { return mFactorA.get(); }
    void setFactorA(float v) { mFactorA.set(v); }
    float getFactorB() const { return mFactorB.get(); }
    void setFactorB(float v) { mFactorB.set(v); }
    int getReplacePriority() const { return mReplacePriority.get(); }
    void setReplacePriority(int v) { mReplacePriority.set(v); }
    void setAttacker(Fighter* attacker) { mAttacker = attacker; }
    Fighter* getAttacker() const { return mAttacker; }
    Fighter* getOwner() const { return mOwner; }

    // Quoted attribute x factorA + factorB; 0 unless the quote names the attacker or owner.
    double doAttrAddition(int attr) const;
    double doAttrAddition() const { return doAttrAddition(getQuoteAttrType()); }

    double atkAddition() const;
    double defAddition() const;
    double mdefAddition() const;
    double critAddition() const;
    double dodgeAddition() const;
    double damageUpAddition() const;
    double damageDownAddition() const;
    double critResAddition() const;
    double hitAddition() const;
    double critCoeAddition() const;

    // A drain buff's heal after its bearer dealt `damage`; -1 for other buffs.
    int doBlood(int damage);
    // The HP change of a round-tick buff (it does not apply it); 0 for other buffs.
    int doRoundTick() const;
    // One round less; true when the buff has run out.
    bool decreaseRound();

    bool isBanAll() const { return getBuffType() == BAN_ALL; }
    bool isBanActive() const { return getBuffType() == BAN_ACTIVE; }
    bool isBanNormal() const { return getBuffType() == BAN_NORMAL; }
    bool isBanRush() const { return getBuffType() == BAN_RUSH; }
    bool isTyrants() const { return getBuffType() == TYRANTS; }
    bool isBuffResist() const { return getBuffType() == BUFF_RESIST; }
    bool isInvincible() const { return getBuffType() == INVINCIBLE; }
    bool isPhyResist() const { return getBuffType() == PHY_RESIST; }
    bool isMagResist() const { return getBuffType() == MAG_RESIST; }
    bool isDebuff() const { return getGainType() == 2; }

    BuffUpdateParam addToTarget(Fighter* target);

protected:
    AbstractBuff() = default;

private:
    double getFighterAttr(const Fighter* fighter, int attr) const;
    double logged(double value) const;

    Fighter* mAttacker = nullptr;
    Fighter* mOwner = nullptr;
    int mOnceEffectResId = 0;
    int mConstancyEffectResId = 0;
    bool mCircleFlip = false;
    bool mOnceFlip = false;
    int mBuffId = -1;
    MaskedValue<int> mMainBuffType;
    MaskedValue<int> mBuffType;
    MaskedValue<float> mChance;
    MaskedValue<int> mMaxRound;
    MaskedValue<int> mCurrentRound;
    MaskedValue<int> mGainType;
    // Damages and flat amounts run far beyond the float mask's reach.
    MaskedThousandths mHarm;
    MaskedValue<int> mQuoteValueType;
    MaskedValue<int> mQuoteAttrType;
    MaskedValue<float> mFactorA;
    MaskedThousandths mFactorB;
    MaskedValue<int> mReplacePriority;
};
