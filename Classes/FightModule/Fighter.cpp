#include "FightModule/Fighter.h"

#include "FightModule/AbstractBuff.h"
#include "FightModule/ActiveSkill.h"
#include "FightModule/BuffSkill.h"
#include "FightModule/FightNumbers.h"
#include "FightModule/NormalSkill.h"
#include "FightModule/RushSkill.h"
#include "FightModule/TriggerSkill.h"
#include "Utils/DataManager.h"
#include "engine/Log.h"

namespace {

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
    const float scaled = static_cast<float>(getCurrHP()) * 100.0f;
    return static_cast<float>(static_cast<double>(scaled) / static_cast<double>(maxHP));
}

void Fighter::onHarm(int delta) {
    int64_t hp = fightnum::saturatingAdd(getCurrHP(), delta);
    if (hp < 0) hp = 0;
    if (hp > getMaxHP()) hp = getMaxHP();
    setCurrHP(hp);
    if (!isAlive()) mVecBuff.clear();
}

int Fighter::onBlood(int damage) {
    int answer = -1;
    for (AbstractBuff* buff : mVecBuff) {
        if (buff == nullptr) continue;
        answer = buff->doBlood(damage);
        if (answer >= 0) {
            onHarm(answer);
            return answer;
        }
    }
    return answer;
}

BuffInfo Fighter::addBuff(AbstractBuff* buff) {
    mVecBuff.pushBack(buff);
    return infoOf(buff);
}

BuffInfo Fighter::removeBuff(AbstractBuff* buff) {
    const BuffInfo info = infoOf(buff);
    mVecBuff.eraseObject(buff);
    return info;
}

template <typename Predicate>
bool Fighter::anyBuff(Predicate predicate) const {
    for (const AbstractBuff* buff : mVecBuff) {
        if (buff != nullptr && predicate(*buff)) return true;
    }
    return false;
}

bool Fighter::isBanAll() const { return anyBuff([](const AbstractBuff& b) { return b.isBanAll(); }); }
bool Fighter::isBanNormal() const { return anyBuff([](const AbstractBuff& b) { return b.isBanNormal(); }); }
bool Fighter::isBanRush() const { return anyBuff([](const AbstractBuff& b) { return b.isBanRush(); }); }
bool Fighter::isBanActive() const { return anyBuff([](const AbstractBuff& b) { return b.isBanActive(); }); }
bool Fighter::hasTyrants() const { return anyBuff([](const AbstractBuff& b) { return b.isTyrants(); }); }
bool Fighter::isBuffResist() const { return anyBuff([](const AbstractBuff& b) { return b.isBuffResist(); }); }
bool Fighter::isInvincible() const { return anyBuff([](const AbstractBuff& b) { return b.isInvincible(); }); }
bool Fighter::isPhyResist() const { return anyBuff([](const AbstractBuff& b) { return b.isPhyResist(); }); }
bool Fighter::isMagResist() const { return anyBuff([](const AbstractBuff& b) { return b.isMagResist(); }); }

bool Fighter::hasBuffType(int buffType) const {
    return anyBuff([buffType](const AbstractBuff& b) { return b.getBuffType() == buffType; });
}

template <typename Addition>
float Fighter::finalValue(float base, Addition addition) const {
    float value = base;
    for (const AbstractBuff* buff : mVecBuff) {
        if (buff != nullptr) value = static_cast<float>(static_cast<double>(value) + addition(*buff));
    }
    return value;
}

float Fighter::getFinalAtk() const {
    const float value = finalValue(static_cast<float>(getAtk()), [](const AbstractBuff& b) { return b.atkAddition(); });
    return value < 1.0f ? 1.0f : value;
}

float Fighter::getFinalPDef() const {
    return finalValue(static_cast<float>(getPdd()), [](const AbstractBuff& b) { return b.defAddition(); });
}

float Fighter::getFinalMDef() const {
    return finalValue(static_cast<float>(getMdd()), [](const AbstractBuff& b) { return b.mdefAddition(); });
}

float Fighter::getFinalCrit() const {
    return finalValue(getCriPrb(), [](const AbstractBuff& b) { return b.critAddition(); });
}

float Fighter::getFinalDodge() const {
    return finalValue(getDodgePrb(), [](const AbstractBuff& b) { return b.dodgeAddition(); });
}

float Fighter::getFinalHitPrb() const {
    return finalValue(getHitPrb(), [](const AbstractBuff& b) { return b.hitAddition(); });
}

float Fighter::getFinalCritRes() const {
    return finalValue(getCriRes(), [](const AbstractBuff& b) { return b.critResAddition(); });
}

float Fighter::getFinalCritCoe() const {
    return finalValue(getCriCoe(), [](const AbstractBuff& b) { return b.critCoeAddition(); });
}

float Fighter::getFinalDamCoe() const {
    return finalValue(getDamCoe(), [](const AbstractBuff& b) { return b.damageUpAddition(); });
}

float Fighter::getFinalDamRes() const {
    return finalValue(getDamRes(), [](const AbstractBuff& b) { return b.damageDownAddition(); });
}

void Fighter::decreaseBuffRound(std::map<int, BuffUpdateParam>& updates) {
    std::vector<AbstractBuff*> expired;
    for (AbstractBuff* buff : mVecBuff) {
        if (buff != nullptr && buff->decreaseRound()) expired.push_back(buff);
    }
    BuffUpdateParam update;
    for (AbstractBuff* buff : expired) update.removed.push_back(removeBuff(buff));
    updates.emplace(getIndex(), std::move(update));
}

void Fighter::onChange(int monsterId) {
    RowData* row = DataManager::getInstance()->searchMonsterById(monsterId);
    if (row == nullptr) return;
    setTagType(row->getIntData("tagTyp"));
    setAtkType(row->getIntData("atkTyp"));
    setPdd(row->getIntData("pdd"));
    setAtk(row->getIntData("atk"));
    const int64_t hp = row->getLongData("hp");
    setMaxHP(hp);
    setCurrHP(hp);
    setInitialHp(hp);
    setMdd(row->getIntData("mdd"));
    setCriPrb(row->getFloatData("criPrb"));
    setCriCoe(row->getFloatData("criCoe"));
    setCtrPrb(row->getFloatData("ctrPrb"));
    setDodgePrb(row->getFloatData("miss"));
    setHitPrb(row->getFloatData("hit"));
    setCriRes(row->getFloatData("criRes"));
    setDamCoe(0.0f);
    setDamRes(0.0f);

    const int normalId = row->getIntData("atkID");
    const int activeId = row->getIntData("a_sklID");
    const int rushId = row->getIntData("p1_sklID");
    const int triggerId = row->getIntData("p3_sklID");
    engine::log("onChange:%d, normalSkillId:%d, activeSkill:%d, rushSkill:%d, triggerSkillId:%d", monsterId, normalId,
                activeId, rushId, triggerId);
    setNormalSkill(normalId);
    setActiveSkill(activeId);
    setRushSkill(rushId);
    setTriggerSkill(triggerId);
}
