/*
 * Carries out a use on the positions chosen earlier: extra buffs that come first, then each living
 * target in order, then extra buffs that come last. Each target is hit, healed or only buffed
 * according to the damage type, and gets one entry in the result. Harm is signed: negative takes
 * HP, positive restores it. Buff changes are gathered per fighter in the same result, split by
 * side. setAttacker and target selection must have run before, since the side, positions and
 * attacker are read from what they stored.
 */
#include <algorithm>

#include "FightModule/AbstractBuff.h"
#include "FightModule/AbstractSkill.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightNumbers.h"
#include "FightModule/FightRandom.h"
#include "FightModule/Fighter.h"
#include "engine/Log.h"

void AbstractSkill::onAttack() {
    Fighter* attacker = mAttacker;
    if (attacker == nullptr) return;
    const FightSide side = mResult.mTargetSide;
    std::vector<int>& targets = mResult.mVecTargetIndex;
    // Taken before extra buffs run and before dead positions are erased, as either could change
    // what the front position stands for.
    mFirstTargetAlive = !targets.empty() && mModel->getAliveFighter(side, targets.front()) != nullptr;

    addExtraBuff(true);
    // A position without a living fighter (self range at the other side) is no target:
    // no draw, no hook, no number.
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [&](int p) { return mModel->getAliveFighter(side, p) == nullptr; }),
                  targets.end());
    for (const int position : targets) {
        // Looked up again because hooks and buffs of earlier targets have run since the list was
        // filtered.
        Fighter* target = mModel->getAliveFighter(side, position);
        if (target == nullptr) continue;
        HarmParam harm{position, side, HarmParam::HIT, 0, 0};
        // Debuffs go before the hit, so one that this skill hands out below is not wiped by its
        // own clearing.
        clearFighterBuff(target, true);
        switch (getDamageType()) {
            case 1: hitTarget(attacker, target, harm); break;
            case 2: healTarget(attacker, target, harm); break;
            case 0:
                harm.harmType = HarmParam::NONE;
                harm.combo = 1;
                target->setState(0);
                doBuff(getMBuffId(), &mResult, target, attacker);
                break;
            // An unknown damage type changes no HP but is still recorded, as a HIT of 0.
            default: break;
        }
        mResult.mVecHarmParam.push_back(harm);
    }
    addExtraBuff(false);
}

// One roll settles dodge, critical or plain hit. Dodge 0.1 against hit 0.95 gives 0.15, or 1500 in
// ten-thousandths; with a critical chance of 0.2, rolls below 1500 dodge, 1500 to 3499 are
// critical and the rest are plain hits.
void AbstractSkill::hitTarget(Fighter* attacker, Fighter* target, HarmParam& harm) {
    const float targetDodge = target->getFinalDodge();
    const float attackerHit = attacker->getFinalHitPrb();
    float dodge = targetDodge + 1.0f - attackerHit;
    // However large the gap between dodge and hit, at most 3800 of 10000 rolls miss.
    if (dodge >= 0.38f) dodge = 0.38f;
    const float scaledDodge = dodge * 10000.0f + 0.5f;
    const int finalDodge = scaledDodge < 0.0f ? 0 : fightnum::truncToInt(scaledDodge);
    float crit = attacker->getFinalCrit() - target->getFinalCritRes();
    if (!(crit > 0.0f)) crit = 0.0f;
    int finalCrit = fightnum::truncToInt(crit * 10000.0f + 0.5f);
    // Dodge has precedence: with 3800 for dodge, a critical chance of 9000 is cut to 6200. The sum
    // is widened so that it cannot overflow.
    if (static_cast<int64_t>(finalDodge) + finalCrit > 10000) finalCrit = 10000 - finalDodge;
    const int randNum = fightnum::truncToInt(FightRandom::drawChance() * 10000.0f);
    if (engine::isDebugLogging()) {
        engine::log("=====================================");
        engine::log("targetDodge=%f, attackerHit=%f", targetDodge, attackerHit);
        engine::log("finalDodge=%d, finalCrit=%d, randNum=%d", finalDodge, finalCrit, randNum);
        engine::log("=====================================");
    }

    // A dodge ends here: no hooks, no onHarm, no buff and no draw of the damage factor.
    if (randNum < finalDodge) {
        harm.harmType = HarmParam::DODGE;
        harm.harm = 0;
        harm.combo = getComboCount();
        target->setState(0);
        return;
    }

    const int atk = fightnum::truncToInt(attacker->getFinalAtk());
    const bool physical = attacker->getAtkType() == 1;
    const int def = fightnum::truncToInt(physical ? target->getFinalPDef() : target->getFinalMDef());
    const float atkF = static_cast<float>(atk);
    const float defF = static_cast<float>(def);
    // Attack 300 against defence 200 gives 300 - 100 = 200. Attack 200 against 400 gives 200 x 0.5
    // x 0.5 = 50. At equal values both branches give half the attack, so there is no jump between
    // them.
    const float base = static_cast<int64_t>(atk) - def > 0 ? atkF - defF / 2.0f : atkF * (atkF / defF) * 0.5f;
    float factor = 1.0f + attacker->getFinalDamCoe() - target->getFinalDamRes();
    // Resistance beyond the full amount brings damage to 0 instead of turning it into healing.
    if (factor < 0.0f) factor = 0.0f;
    float damage = base * factor;

    // Has to run before the lower bound below, since it sets harm.combo as well as scaling the
    // damage.
    onSkillEffect(target, harm, damage);
    if (isRestriction(attacker->getTagType(), target->getTagType())) {
        harm.harmType = HarmParam::RESTRICTION;
        damage *= 1.15f;
    }
    damage *= FightRandom::drawFactor();
    // Added after the random factor, so it does not vary, but a critical hit still multiplies it.
    damage += static_cast<float>(getExtraDamage());
    if (static_cast<int64_t>(randNum) < static_cast<int64_t>(finalDodge) + finalCrit) {
        // Replaces RESTRICTION as the recorded type, while the 1.15 stays in the damage.
        harm.harmType = HarmParam::CRITICAL;
        damage *= attacker->getFinalCritCoe();
    }
    int value = fightnum::truncToInt(damage);
    onHarmModification(target, value);
    // The hook sees a positive amount, and the bound follows it: a combo of 3 takes at least 3
    // even if the hook lowers the value to 0.
    value = std::max(value, harm.combo);
    harm.harm = fightnum::negated(value);

    // Immunity overrides that bound. The hooks and the buff below still run, with a harm of 0.
    if (target->isInvincible() || (physical && target->isPhyResist()) || (!physical && target->isMagResist())) {
        harm.harm = 0;
        harm.harmType = HarmParam::IMMUNE;
    }
    // Both hooks run before target->onHarm, so they see the target ahead of this hit's harm.
    onAttack(attacker, target, harm.harm);
    onBeaten(attacker, target, harm.harm);
    target->onHarm(harm.harm);
    doBuff(getMBuffId(), &mResult, target, attacker);
}

// Cannot miss or be critical, and calls none of the hooks, so it applies the coefficient itself.
// Max HP 1000, coefficient 0.25, factor 1 and extra 20 restore 270.
void AbstractSkill::healTarget(Fighter* attacker, Fighter* target, HarmParam& harm) {
    float base = getBaseValueType() == 1 ? attacker->getFinalAtk() : static_cast<float>(target->getMaxHP());
    base = base * getDamageCoe() * FightRandom::drawFactor() + static_cast<float>(getExtraDamage());
    harm.harmType = HarmParam::CURE;
    harm.harm = fightnum::truncToInt(base);
    harm.combo = getComboCount();
    target->setState(0);
    target->onHarm(harm.harm);
    doBuff(getMBuffId(), &mResult, target, attacker);
}

void AbstractSkill::onAttack(Fighter* attacker, Fighter*, int harm) {
    const int drain = attacker->onBlood(harm);
    if (drain < 0) return;
    HarmParam& self = mResult.mSelfHarmParam;
    self.index = attacker->getIndex();
    self.side = mResult.mAttackerSide;
    self.harmType = HarmParam::DRAIN;
    self.combo = 0;
    // Adds up across targets: drains of 30 and 45 are recorded as one 75.
    self.harm = fightnum::clampToInt(static_cast<int64_t>(self.harm) + drain);
}

void AbstractSkill::clearFighterBuff(Fighter* target, bool onlyDebuff) {
    if (getClearBuff() != 1 || target == nullptr) return;
    std::vector<AbstractBuff*> cleared;
    for (AbstractBuff* buff : target->getVecBuff()) {
        if (buff != nullptr && (!onlyDebuff || buff->isDebuff())) cleared.push_back(buff);
    }
    for (AbstractBuff* buff : cleared) {
        BuffInfo info = target->removeBuff(buff);
        addBuffUpdateInfo(&mResult, target, info, false);
    }
}

void AbstractSkill::doBuff(int buffId, SkillResultParam* result, Fighter* target, Fighter* attacker) {
    if (buffId < 0) return;
    // Most hits hand out no buff: the chance is drawn on the row, the buff made once it lands.
    const BuffRow* row = FightModel::getInstance()->getBuffRow(buffId);
    // A missing row costs no draw, and a roll equal to the chance lands.
    if (row == nullptr || !(FightRandom::drawChance() <= row->chance.get())) return;
    AbstractBuff* buff = AbstractBuff::make(buffId);
    if (buff == nullptr) return;
    BuffUpdateParam update = buff->addToTarget(target);
    addBuffUpdateInfo(result, target, update);
    buff->setAttacker(attacker);
    // Drops the reference held since make, so a buff the target refused is freed here. Nothing may
    // touch it afterwards.
    buff->release();
}

// onAttack calls this twice, and the buff position picks the call that acts: 1 before the hits, 2
// after them. Range type 0 counts as no extra buff here, although it means a single target in the
// main selection.
void AbstractSkill::addExtraBuff(bool before) {
    if (getExtraRangeType() < 1) return;
    const int when = getExtraBuffPos();
    if (!((when == 1 && before) || (when == 2 && !before))) return;
    const int type = getExtraTargetType();
    if (type != 1 && type != 2) return;
    const FightSide side = getTargetSide(type);
    // A separate list, because the main targets in the result are still needed.
    std::vector<int> targets;
    onTargetSelect(side, getExtraRangeType(), targets);
    for (const int position : targets) {
        Fighter* fighter = mModel->getAliveFighter(side, position);
        if (fighter != nullptr) doBuff(getExtraBuffId(), &mResult, fighter, mAttacker);
    }
}

namespace {

// Appends `from` to `to`, taking the list itself when `to` is still empty.
void append(std::vector<BuffInfo>& to, std::vector<BuffInfo>& from) {
    if (to.empty()) {
        to.swap(from);
    } else {
        to.insert(to.end(), from.begin(), from.end());
    }
}

}  // namespace

void AbstractSkill::addBuffUpdateInfo(SkillResultParam* result, Fighter* fighter, BuffUpdateParam& update) {
    if (update.added.empty() && update.removed.empty()) return;
    auto& updates = fighter->getSide() != kMySide ? result->mEnemyBuffUpdate : result->mMyBuffUpdate;
    // Several buffs on one fighter during a use are merged into the same entry.
    BuffUpdateParam& entry = updates[fighter->getIndex()];
    append(entry.added, update.added);
    append(entry.removed, update.removed);
}

void AbstractSkill::addBuffUpdateInfo(SkillResultParam* result, Fighter* fighter, BuffInfo& info, bool added) {
    auto& updates = fighter->getSide() != kMySide ? result->mEnemyBuffUpdate : result->mMyBuffUpdate;
    BuffUpdateParam& entry = updates[fighter->getIndex()];
    (added ? entry.added : entry.removed).push_back(info);
}
