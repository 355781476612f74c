/*
 * Turns one buff-table row into a live buff and computes what it is worth to its bearer.
 * addToTarget binds the buff to a fighter, settling immunity and replacement, and returns the
 * changes for the caller to record. Each addition method answers for its own buff types and gives
 * 0 for others, and they share one formula, doAttrAddition, which reads the attacker or owner when
 * asked. Values are therefore not frozen when the buff lands but follow the quoted fighter.
 */
#include "FightModule/AbstractBuff.h"

#include <cmath>
#include <vector>

#include "FightModule/FightModel.h"
#include "FightModule/FightNumbers.h"
#include "FightModule/Fighter.h"
#include "engine/Log.h"

AbstractBuff* AbstractBuff::create(int id) {
    AbstractBuff* buff = make(id);
    if (buff != nullptr) buff->autorelease();
    return buff;
}

// The constructor copies the row, so setters called on this buff leave the row it came from
// unchanged.
AbstractBuff* AbstractBuff::make(int id) {
    const BuffRow* row = FightModel::getInstance()->getBuffRow(id);
    return row != nullptr ? new AbstractBuff(id, *row) : nullptr;
}

double AbstractBuff::getFighterAttr(const Fighter* fighter, int attr) const {
    if (fighter == nullptr) return 0.0;
    switch (attr) {
        case 1: return fighter->getAtk();
        case 2: return static_cast<double>(fighter->getCurrHP());
        case 3: return static_cast<double>(fighter->getMaxHP());
        case 4: return fighter->getPdd();
        case 5: return fighter->getCriPrb();
        // Quotes the damage last stored in this buff by doBlood, not a property of the fighter,
        // though a null fighter still gives 0.
        case 6: return std::fabs(static_cast<double>(getHarm()));
        case 7: return fighter->getDamCoe();
        case 8: return fighter->getDamRes();
        case 9: return fighter->getMdd();
        case 10: return fighter->getCriRes();
        case 11: return fighter->getHitPrb();
        case 12: return fighter->getCriCoe();
        default: return 0.0;
    }
}

double AbstractBuff::doAttrAddition(int attr) const {
    const Fighter* source = nullptr;
    switch (getQuoteValueType()) {
        case 1: source = mAttacker; break;
        case 2: source = mOwner; break;
        // Here factorB is dropped too. A named fighter that is null, or an unknown attribute,
        // still yields factorB alone.
        default: return 0.0;
    }
    // With a quoted 200, factorA 0.25 and factorB 10 the result is 60.
    return getFighterAttr(source, attr) * static_cast<double>(getFactorA()) + static_cast<double>(getFactorB());
}

double AbstractBuff::logged(double value) const {
    if (mOwner != nullptr) {
        ENGINE_LOG_DEBUG("buff add target[%d][%d] : targetId=%d, buffType=%d, value=%f", mOwner->getSide(),
                         mOwner->getIndex(), mOwner->getHeroID(), getBuffType(), value);
    }
    return value;
}

double AbstractBuff::atkAddition() const { return getBuffType() == ATK ? logged(doAttrAddition()) : 0.0; }

double AbstractBuff::defAddition() const {
    const int type = getBuffType();
    if (type == DEF) return logged(doAttrAddition());
    // A double-defence buff ignores its own quoted attribute: this method quotes 4 and
    // mdefAddition quotes 9, with the same factors.
    if (type == BOTH_DEF) return logged(doAttrAddition(4));
    return 0.0;
}

double AbstractBuff::mdefAddition() const {
    const int type = getBuffType();
    if (type == MDEF) return logged(doAttrAddition());
    if (type == BOTH_DEF) return logged(doAttrAddition(9));
    return 0.0;
}

double AbstractBuff::critAddition() const { return getBuffType() == CRIT ? logged(doAttrAddition()) : 0.0; }
double AbstractBuff::dodgeAddition() const { return getBuffType() == DODGE ? logged(doAttrAddition()) : 0.0; }
double AbstractBuff::damageUpAddition() const { return getBuffType() == DAMAGE_UP ? logged(doAttrAddition()) : 0.0; }
double AbstractBuff::damageDownAddition() const {
    return getBuffType() == DAMAGE_DOWN ? logged(doAttrAddition()) : 0.0;
}
double AbstractBuff::critResAddition() const { return getBuffType() == CRIT_RES ? logged(doAttrAddition()) : 0.0; }
double AbstractBuff::hitAddition() const { return getBuffType() == HIT ? logged(doAttrAddition()) : 0.0; }
double AbstractBuff::critCoeAddition() const { return getBuffType() == CRIT_COE ? logged(doAttrAddition()) : 0.0; }

int AbstractBuff::doBlood(int damage) {
    // Stored before the type check and before the formula runs, because attribute 6 reads it back.
    setHarm(static_cast<float>(damage));
    if (getBuffType() != BLOOD) return -1;
    // The absolute value keeps a heal from going negative, so -1 can only mean that this is no
    // drain buff.
    return fightnum::truncToInt(std::fabs(logged(doAttrAddition())));
}

int AbstractBuff::doRoundTick() const {
    const int type = getBuffType();
    if (type != POISON && type != CURE && type != BLEED) return 0;
    // The sign is kept, so the factors decide whether a tick takes or gives HP.
    return fightnum::truncToInt(logged(doAttrAddition()));
}

// Only counts down; removal is left to the caller. A buff of 2 rounds returns false, then true.
bool AbstractBuff::decreaseRound() {
    const int left = getCurrentRound() - 1;
    setCurrentRound(left);
    return left <= 0;
}

BuffUpdateParam AbstractBuff::addToTarget(Fighter* target) {
    BuffUpdateParam update;
    mOwner = target;
    if (target == nullptr || !target->isAlive()) return update;

    const int type = getBuffType();
    if (type == BUFF_RESIST || type == INVINCIBLE) {
        // Gathered first and removed in a second loop, so the fighter's list is not changed while
        // it is being walked.
        std::vector<AbstractBuff*> debuffs;
        for (AbstractBuff* buff : target->getVecBuff()) {
            if (buff != nullptr && buff->isDebuff()) debuffs.push_back(buff);
        }
        for (AbstractBuff* buff : debuffs) update.removed.push_back(target->removeBuff(buff));
    }
    if ((target->isBuffResist() || target->isInvincible()) && isDebuff()) return update;

    // Looked up before the buff is added, or it could match itself. At most one goes: priority 3
    // against a list of 5, 3, 1 replaces the 3 and leaves the 1. If all have higher priority, the
    // new buff joins them.
    AbstractBuff* replaced = nullptr;
    if (getMainBuffType() == 1) {
        for (AbstractBuff* buff : target->getVecBuff()) {
            if (buff != nullptr && buff->getMainBuffType() == 1 && getReplacePriority() >= buff->getReplacePriority()) {
                replaced = buff;
                break;
            }
        }
    }
    update.added.push_back(target->addBuff(this));
    if (replaced != nullptr) update.removed.push_back(target->removeBuff(replaced));
    return update;
}
