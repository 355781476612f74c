/*
 * Keeps a fighter's skills, HP and buffs, and works out its stats with the buffs applied. The mask
 * mBuffTypes mirrors the types in mVecBuff so that queries can skip walking the list; code that
 * changes the list must update the mask too, or buffs are missed. HP changes from harm and healing
 * go through onHarm(), which also drops the buffs at 0 HP. onChange() turns the fighter into
 * another monster by reloading its stats and skills from a table row.
 */
#include "FightModule/Fighter.h"

#include "FightModule/AbstractBuff.h"
#include "FightModule/ActiveSkill.h"
#include "FightModule/BuffSkill.h"
#include "FightModule/FightNumbers.h"
#include "FightModule/NormalSkill.h"
#include "FightModule/RushSkill.h"
#include "FightModule/TriggerSkill.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "engine/Log.h"

namespace {

// A filled slot is initialised again in place, so pointers to the skill held elsewhere, such as
// the current skill of the battle, stay valid. A new skill enters the slot only if it could be
// created, and it is retained there until releaseSlot().
template <typename Kind>
void fillSlot(Fighter* owner, Kind*& slot, int id) {
    if (slot != nullptr) {
        if (slot->init(id)) slot->setAttacker(owner);
        return;
    }
    Kind* skill = Kind::create(id);
    if (skill == nullptr) return;
    skill->setAttacker(owner);
    skill->retain();
    slot = skill;
}

template <typename Kind>
void releaseSlot(Kind*& slot) {
    if (slot != nullptr) slot->release();
    slot = nullptr;
}

// Type 3 gives 1 << 3 = 8. Types outside 1 to 30 give 0, which tells hasBuffType() to search the
// list; bit 0 is taken by kQuotesHarm.
int typeBit(int buffType) { return buffType >= 1 && buffType <= 30 ? 1 << buffType : 0; }

// Bit 0 stands for a buff whose value quotes its own last harm, which every hit updates.
constexpr int kQuotesHarm = 1;

// A buff of type 4 that quotes attribute 6 gives 16 | 1 = 17.
int bitsOf(const AbstractBuff* buff) {
    return typeBit(buff->getBuffType()) | (buff->getQuoteAttrType() == 6 ? kQuotesHarm : 0);
}

int typeBits(std::initializer_list<int> types) {
    int bits = 0;
    for (const int type : types) bits |= typeBit(type);
    return bits;
}

// The values are copied out so that they can still be reported after the buff itself is released.
BuffInfo infoOf(const AbstractBuff* buff) {
    BuffInfo info;
    info.buffId = buff->getBuffID();
    info.buffType = buff->getBuffType();
    info.onceEffectResId = buff->getOnceEffectResId();
    info.constancyEffectResId = buff->getConstancyEffectResId();
    info.circleFlip = buff->isCircleFlip();
    info.onceFlip = buff->isOnceFlip();
    return info;
}

}  // namespace

Fighter* Fighter::create() {
    Fighter* fighter = new Fighter();
    fighter->autorelease();
    return fighter;
}

Fighter::~Fighter() {
    mVecBuff.clear();
    releaseSlot(mNormalSkill);
    releaseSlot(mActiveSkill);
    releaseSlot(mRushSkill);
    releaseSlot(mBuffSkill);
    releaseSlot(mTriggerSkill);
}

void Fighter::setNormalSkill(int id) { fillSlot(this, mNormalSkill, id); }
void Fighter::setActiveSkill(int id) { fillSlot(this, mActiveSkill, id); }
void Fighter::setRushSkill(int id) { fillSlot(this, mRushSkill, id); }
void Fighter::setBuffSkill(int id) { fillSlot(this, mBuffSkill, id); }
void Fighter::setTriggerSkill(int id) { fillSlot(this, mTriggerSkill, id); }

float Fighter::getPercentHP() const {
    const int64_t maxHP = getMaxHP();
    if (maxHP <= 0) return 0.0f;
    // The product is rounded to float before the division in double, so changing the order or the
    // types can change the last digits. 50 of 200 HP gives 25.
    const float scaled = static_cast<float>(getCurrHP()) * 100.0f;
    return static_cast<float>(static_cast<double>(scaled) / static_cast<double>(maxHP));
}

// The delta is signed: negative takes HP, positive heals. The result is held between 0 and the
// maximum, so 30 HP with -50 ends at 0 and clears the buffs.
void Fighter::onHarm(int delta) {
    const int64_t maxHP = getMaxHP();
    int64_t hp = fightnum::saturatingAdd(getCurrHP(), delta);
    if (hp < 0) hp = 0;
    if (hp > maxHP) hp = maxHP;
    setCurrHP(hp);
    if (hp <= 0) clearBuffs();
}

void Fighter::clearBuffs() {
    mVecBuff.clear();
    mBuffTypes.set(0);
}

// The mask is rebuilt rather than having one bit cleared, because another buff in the list may
// share that bit.
void Fighter::recountBuffTypes() {
    int bits = 0;
    for (const AbstractBuff* buff : mVecBuff) {
        if (buff != nullptr) bits |= bitsOf(buff);
    }
    mBuffTypes.set(bits);
}

int Fighter::onBlood(int damage) {
    int answer = -1;
    // kQuotesHarm is part of the test so that buffs quoting their last harm also get to see this
    // damage when no BLOOD buff is listed.
    if (!hasAnyType(typeBit(AbstractBuff::BLOOD) | kQuotesHarm)) return answer;
    for (AbstractBuff* buff : mVecBuff) {
        if (buff == nullptr) continue;
        answer = buff->doBlood(damage);
        if (answer >= 0) {
            // The first buff that answers 0 or more decides the amount. The loop must end here,
            // because onHarm() can empty the list it walks. If no buff answers, the method returns
            // -1 and the HP is unchanged.
            onHarm(answer);
            return answer;
        }
    }
    return answer;
}

BuffInfo Fighter::addBuff(AbstractBuff* buff) {
    mVecBuff.pushBack(buff);
    if (buff == nullptr) return BuffInfo();
    // Adding can only turn bits on, so no recount is needed.
    mBuffTypes.set(mBuffTypes.get() | bitsOf(buff));
    return infoOf(buff);
}

BuffInfo Fighter::removeBuff(AbstractBuff* buff) {
    // The record is taken first, because erasing may release the last reference to the buff.
    const BuffInfo info = buff != nullptr ? infoOf(buff) : BuffInfo();
    if (buff != nullptr) mVecBuff.eraseObject(buff);
    recountBuffTypes();
    return info;
}

bool Fighter::isBanAll() const { return hasBuffType(AbstractBuff::BAN_ALL); }
bool Fighter::isBanNormal() const { return hasBuffType(AbstractBuff::BAN_NORMAL); }
bool Fighter::isBanRush() const { return hasBuffType(AbstractBuff::BAN_RUSH); }
bool Fighter::isBanActive() const { return hasBuffType(AbstractBuff::BAN_ACTIVE); }
bool Fighter::hasTyrants() const { return hasBuffType(AbstractBuff::TYRANTS); }
bool Fighter::isBuffResist() const { return hasBuffType(AbstractBuff::BUFF_RESIST); }
bool Fighter::isInvincible() const { return hasBuffType(AbstractBuff::INVINCIBLE); }
bool Fighter::isPhyResist() const { return hasBuffType(AbstractBuff::PHY_RESIST); }
bool Fighter::isMagResist() const { return hasBuffType(AbstractBuff::MAG_RESIST); }

bool Fighter::hasBuffType(int buffType) const {
    const int bit = typeBit(buffType);
    // Types with a bit are answered from the mask alone; the walk below serves the others.
    if (bit != 0) return hasAnyType(bit);
    for (const AbstractBuff* buff : mVecBuff) {
        if (buff != nullptr && buff->getBuffType() == buffType) return true;
    }
    return false;
}

// The mask only decides whether the list is walked. Once one bit matches, the addition is asked of
// every buff, so a mask must name each type that can contribute. The sum is rounded to float after
// each buff, so the order of the list can affect the last digits.
template <typename Addition>
float Fighter::finalValue(float base, int typeMask, Addition addition) const {
    float value = base;
    if (!hasAnyType(typeMask)) return value;
    for (const AbstractBuff* buff : mVecBuff) {
        if (buff != nullptr) value = static_cast<float>(static_cast<double>(value) + addition(*buff));
    }
    return value;
}

float Fighter::getFinalAtk() const {
    const float value = finalValue(static_cast<float>(getAtk()), typeBits({AbstractBuff::ATK}),
                                   [](const AbstractBuff& b) { return b.atkAddition(); });
    // Attack never falls below 1: a base of 100 with -150 from buffs gives 1. The other stats have
    // no such floor here and can go negative.
    return value < 1.0f ? 1.0f : value;
}

float Fighter::getFinalPDef() const {
    // BOTH_DEF stands in this mask and the next one; without it, a fighter with only that buff
    // would show its base defence.
    return finalValue(static_cast<float>(getPdd()), typeBits({AbstractBuff::DEF, AbstractBuff::BOTH_DEF}),
                      [](const AbstractBuff& b) { return b.defAddition(); });
}

float Fighter::getFinalMDef() const {
    return finalValue(static_cast<float>(getMdd()), typeBits({AbstractBuff::MDEF, AbstractBuff::BOTH_DEF}),
                      [](const AbstractBuff& b) { return b.mdefAddition(); });
}

float Fighter::getFinalCrit() const {
    return finalValue(getCriPrb(), typeBits({AbstractBuff::CRIT}),
                      [](const AbstractBuff& b) { return b.critAddition(); });
}

float Fighter::getFinalDodge() const {
    return finalValue(getDodgePrb(), typeBits({AbstractBuff::DODGE}),
                      [](const AbstractBuff& b) { return b.dodgeAddition(); });
}

float Fighter::getFinalHitPrb() const {
    return finalValue(getHitPrb(), typeBits({AbstractBuff::HIT}),
                      [](const AbstractBuff& b) { return b.hitAddition(); });
}

float Fighter::getFinalCritRes() const {
    return finalValue(getCriRes(), typeBits({AbstractBuff::CRIT_RES}),
                      [](const AbstractBuff& b) { return b.critResAddition(); });
}

float Fighter::getFinalCritCoe() const {
    return finalValue(getCriCoe(), typeBits({AbstractBuff::CRIT_COE}),
                      [](const AbstractBuff& b) { return b.critCoeAddition(); });
}

float Fighter::getFinalDamCoe() const {
    return finalValue(getDamCoe(), typeBits({AbstractBuff::DAMAGE_UP}),
                      [](const AbstractBuff& b) { return b.damageUpAddition(); });
}

float Fighter::getFinalDamRes() const {
    return finalValue(getDamRes(), typeBits({AbstractBuff::DAMAGE_DOWN}),
                      [](const AbstractBuff& b) { return b.damageDownAddition(); });
}

void Fighter::decreaseBuffRound(std::map<int, BuffUpdateParam>& updates) {
    BuffUpdateParam update;
    // Each entry holds its own reference, so one dropped never frees a buff still listed.
    mVecBuff.eraseIf([&update](AbstractBuff* buff) {
        // A buff's round is counted down inside the test, so it must run exactly once per buff.
        // The record is copied before the entry is dropped.
        if (buff == nullptr || !buff->decreaseRound()) return false;
        update.removed.push_back(infoOf(buff));
        return true;
    });
    if (!update.removed.empty()) recountBuffTypes();
    // An entry is added even when no buff ended. emplace() keeps an entry already present, so
    // fighters that share an index, one on each side, need separate maps.
    updates.emplace(getIndex(), std::move(update));
}

void Fighter::onChange(int monsterId) {
    RowData* row =
        rowOrLog(DataManager::getInstance()->searchMonsterById(monsterId), "Fighter", DATA_MONSTER, monsterId);
    // Without a row the fighter keeps all its old stats and skills.
    if (row == nullptr) return;
    setTagType(row->getIntData("tagTyp"));
    setAtkType(row->getIntData("atkTyp"));
    setPdd(row->getIntData("pdd"));
    setAtk(row->getIntData("atk"));
    const int64_t hp = row->getLongData("hp");
    setMaxHP(hp);
    // The change refills HP to the new maximum; damage taken before it is not carried over.
    setCurrHP(hp);
    setInitialHp(hp);
    setMdd(row->getIntData("mdd"));
    setCriPrb(row->getFloatData("criPrb"));
    setCriCoe(row->getFloatData("criCoe"));
    setCtrPrb(row->getFloatData("ctrPrb"));
    setDodgePrb(row->getFloatData("miss"));
    setHitPrb(row->getFloatData("hit"));
    setCriRes(row->getFloatData("criRes"));
    // These two are reset instead of read from the row. The listed buffs are not touched, so the
    // final stats are the new base values plus the buffs still active.
    setDamCoe(0.0f);
    setDamRes(0.0f);

    const int normalId = row->getIntData("atkID");
    const int activeId = row->getIntData("a_sklID");
    const int rushId = row->getIntData("p1_sklID");
    const int triggerId = row->getIntData("p3_sklID");
    engine::log("onChange:%d, normalSkillId:%d, activeSkill:%d, rushSkill:%d, triggerSkillId:%d", monsterId, normalId,
                activeId, rushId, triggerId);
    // Four slots are set from the row; the buff skill keeps what it had.
    setNormalSkill(normalId);
    setActiveSkill(activeId);
    setRushSkill(rushId);
    setTriggerSkill(triggerId);
}
