#pragma once

#include "FightModule/BuffRow.h"
#include "FightModule/BuffUpdateParam.h"
#include "FightModule/MaskedThousandths.h"
#include "Utils/Crypto/MaskedValue.h"
#include "engine/Ref.h"

class Fighter;

// One buff or debuff on a fighter, made from one row of the buff table.
class AbstractBuff : public engine::Ref {
public:
    enum Type {
        BAN_ALL = 1,
        BAN_ACTIVE = 2,
        BAN_NORMAL = 3,
        BAN_RUSH = 4,
        ATK = 5,
        DEF = 6,
        MDEF = 7,
        CRIT = 8,
        DODGE = 9,
        BLOOD = 10,
        POISON = 11,
        CURE = 12,
        BLEED = 13,
        DAMAGE_UP = 14,
        DAMAGE_DOWN = 15,
        TYRANTS = 16,
        BOTH_DEF = 17,
        CRIT_RES = 18,
        HIT = 19,
        CRIT_COE = 20,
        BUFF_RESIST = 21,
        INVINCIBLE = 22,
        PHY_RESIST = 23,
        MAG_RESIST = 24,
    };

    // Autoreleased, or null when the id names no buff.
    static AbstractBuff* create(int id);
    // The same with the caller holding the only reference, so a buff that is never added
    // goes at once.
    static AbstractBuff* make(int id);

    int getBuffID() const { return mBuffId; }
    int getOnceEffectResId() const { return mRow.onceEffectResId; }
    int getConstancyEffectResId() const { return mRow.constancyEffectResId; }
    bool isCircleFlip() const { return mRow.circleFlip; }
    bool isOnceFlip() const { return mRow.onceFlip; }
    int getMainBuffType() const { return mRow.mainBuffType.get(); }
    void setMainBuffType(int v) { mRow.mainBuffType.set(v); }
    int getBuffType() const { return mRow.buffType.get(); }
    void setBuffType(int v) { mRow.buffType.set(v); }
    float getChance() const { return mRow.chance.get(); }
    void setChance(float v) { mRow.chance.set(v); }
    int getMaxRound() const { return mRow.maxRound.get(); }
    void setMaxRound(int v) { mRow.maxRound.set(v); }
    int getCurrentRound() const { return mCurrentRound.get(); }
    void setCurrentRound(int v) { mCurrentRound.set(v); }
    int getGainType() const { return mRow.gainType.get(); }
    void setGainType(int v) { mRow.gainType.set(v); }
    float getHarm() const { return mHarm.get(); }
    void setHarm(float v) { mHarm.set(v); }
    int getQuoteValueType() const { return mRow.quoteValueType.get(); }
    void setQuoteValueType(int v) { mRow.quoteValueType.set(v); }
    int getQuoteAttrType() const { return mRow.quoteAttrType.get(); }
    void setQuoteAttrType(int v) { mRow.quoteAttrType.set(v); }
    float getFactorA() const { return mRow.factorA.get(); }
    void setFactorA(float v) { mRow.factorA.set(v); }
    float getFactorB() const { return mRow.factorB.get(); }
    void setFactorB(float v) { mRow.factorB.set(v); }
    int getReplacePriority() const { return mRow.replacePriority.get(); }
    void setReplacePriority(int v) { mRow.replacePriority.set(v); }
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

private:
    AbstractBuff(int id, const BuffRow& row) : mBuffId(id), mRow(row), mCurrentRound(row.maxRound.get()) {}

    double getFighterAttr(const Fighter* fighter, int attr) const;
    double logged(double value) const;

    Fighter* mAttacker = nullptr;
    Fighter* mOwner = nullptr;
    int mBuffId = -1;
    BuffRow mRow;
    MaskedValue<int> mCurrentRound;
    // A damage: far beyond the float mask's reach.
    MaskedThousandths mHarm;
};
