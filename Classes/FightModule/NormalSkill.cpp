/*
 * Runs an attack that takes one of two forms for each target hit: the plain form or the
 * multi-combo form. Reading the table row stores both effects, and onSkillEffect then draws a
 * chance and puts the matching one into mEffect along with its hit count and coefficient. The
 * state left on the target is what a RushSkill later searches for.
 */
#include "FightModule/NormalSkill.h"

#include "FightModule/FightModel.h"
#include "FightModule/FightNumbers.h"
#include "FightModule/FightRandom.h"
#include "FightModule/Fighter.h"
#include "FightModule/SkillCreate.h"
#include "FightModule/SkillRow.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "engine/Log.h"

NormalSkill* NormalSkill::create(int id) { return createSkill(new NormalSkill(), id); }

bool NormalSkill::init(int id) {
    if (AbstractSkill::init(id)) return true;
    // A row that exists but was refused by acceptsRow has already logged its reason, and a
    // negative id fails silently.
    if (id >= 0 && DataManager::getInstance()->searchSkillById(id) == nullptr) {
        logMissingRow("NormalSkill", DATA_SKILL, id);
    }
    return false;
}

bool NormalSkill::acceptsRow(const SkillRow& row) {
    const int effectId = row.comboEffectId;
    if (effectId > 0 && DataManager::getInstance()->searchSkillEffectById(effectId) == nullptr) {
        logMissingRow("NormalSkill", DATA_SKILL_EFFECT, effectId, "the combo of skill " + std::to_string(row.id));
        return false;
    }
    return true;
}

void NormalSkill::readKindColumns(const SkillRow& row) {
    mNormalEffect = mEffect;
    mMultiComboEffect = mEffect;
    setResultStateType(row.normalStateType);
    setMutiComboCoe(row.multiComboCoe);
    setMutiComboCount(fightnum::truncToInt(row.multiComboCount));
    const int effectId = row.comboEffectId;
    if (effectId > 0) {
        // The lookup is dereferenced unchecked because acceptsRow refuses a row whose positive
        // combo effect id has no entry.
        mMultiComboEffect = FightModel::getInstance()->getSkillEffect(
            effectId, *DataManager::getInstance()->searchSkillEffectById(effectId));
    }
}

bool NormalSkill::onJudgeStart() {
    return AbstractSkill::onJudgeStart() && (getAttacker() == nullptr || !getAttacker()->isBanNormal());
}

void NormalSkill::onSkillEffect(Fighter* target, HarmParam& harm, float& damage) {
    // Drawn even without an attacker, so each call uses up exactly one chance.
    const float chance = FightRandom::drawChance();
    if (getAttacker() != nullptr && chance <= getAttacker()->getCtrPrb()) {
        harm.combo = getMutiComboCount();
        // With a coefficient of 1.5, a damage of 200 becomes 300.
        damage *= getMutiComboCoe();
        mEffect = mMultiComboEffect;
        target->setState(getResultStateType());
    } else {
        harm.combo = getComboCount();
        damage *= getDamageCoe();
        // mEffect keeps its value between calls, so the plain effect has to be put back after a
        // combo.
        mEffect = mNormalEffect;
        target->setState(0);
    }
    mResult.mComboCount = harm.combo;
}
