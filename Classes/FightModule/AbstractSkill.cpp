/*
 * Loads a skill from its table rows and prepares the result that one use fills in. init must
 * succeed first, then setAttacker stamps the result with the fighter and the skill's data, and
 * onTargetSelect empties the last use's lists and picks the positions. The side aimed at derives
 * from the attacker's side held in that result, so this order matters. The remaining methods are
 * default hooks that a kind of skill can override.
 */
#include "FightModule/AbstractSkill.h"

#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "engine/Log.h"

AbstractSkill::AbstractSkill() : mModel(FightModel::getInstance()) {}

bool AbstractSkill::init(int id) {
    if (id < 0) return false;
    DataManager* data = DataManager::getInstance();
    const RowData* found = data->searchSkillById(id);
    if (found == nullptr) {
        logMissingRow("AbstractSkill", DATA_SKILL, id);
        return false;
    }
    FightModel* model = FightModel::getInstance();
    const SkillRow& row = model->getSkillRow(id, *found);
    const RowData* effectRow = data->searchSkillEffectById(row.effectId);
    if (effectRow == nullptr) {
        logMissingRow("AbstractSkill", DATA_SKILL_EFFECT, row.effectId, "the effect of skill " + std::to_string(id));
        return false;
    }
    // All checks precede the first setter, which is what keeps a rejected skill unchanged.
    if (row.skillType != kindType() || !acceptsRow(row)) return false;

    mSkillId = id;
    setSkillType(row.skillType);
    setTargetType(row.targetType);
    setRangeType(row.rangeType);
    setDamageType(row.damageType);
    setComboCount(row.comboCount);
    setDamageCoe(row.damageCoe);
    setMBuffId(row.mBuffId);
    setClearBuff(row.clearBuff);
    setExtraDamage(row.extraDamage);
    setBaseValueType(row.baseValueType);
    mSkillResId = row.resId;
    setExtraTargetType(row.extraTargetType);
    setExtraRangeType(row.extraRangeType);
    setExtraBuffId(row.extraBuffId);
    setExtraBuffPos(row.extraBuffPos);
    mEffect = model->getSkillEffect(row.effectId, *effectRow);
    readKindColumns(row);
    return true;
}

bool AbstractSkill::acceptsRow(const SkillRow&) { return true; }

void AbstractSkill::readKindColumns(const SkillRow&) {}

// Copies the id, type and combo count, so it belongs after init. A null attacker leaves the
// previous index and side in the result.
void AbstractSkill::setAttacker(Fighter* attacker) {
    mAttacker = attacker;
    if (attacker != nullptr) {
        mResult.mAttackerIndex = attacker->getIndex();
        mResult.mAttackerSide = attacker->getSide();
    }
    mResult.mSkillId = mSkillId;
    mResult.mSkillType = getSkillType();
    mResult.mComboCount = getComboCount();
    mResult.mChangeSkin = -1;
}

FightSide AbstractSkill::getTargetSide(int type) const {
    // Everything but 2 falls to the opposite side, so callers filter out other types themselves.
    return type == 2 ? mResult.mAttackerSide : oppositeSide(mResult.mAttackerSide);
}

void AbstractSkill::clearResultParam() {
    mResult.mVecTargetIndex.clear();
    mResult.mVecHarmParam.clear();
    mResult.mMyBuffUpdate.clear();
    mResult.mEnemyBuffUpdate.clear();
    // Drain is summed over the targets of a use, so it has to restart from 0 here; index -1 stays
    // if nothing is drained.
    mResult.mSelfHarmParam = HarmParam{-1, mResult.mAttackerSide, HarmParam::DRAIN, 0, 0};
}

// Without an attacker the judgement passes; onAttack then does nothing.
bool AbstractSkill::onJudgeStart() { return mAttacker == nullptr || !mAttacker->isBanAll(); }

void AbstractSkill::onTargetSelect() {
    clearResultParam();
    const int type = getTargetType();
    const FightSide side = getTargetSide(type);
    mResult.mTargetSide = side;
    // Target types other than 1 and 2 name no side.
    if (type == 1 || type == 2) onTargetSelect(side, getRangeType(), mResult.mVecTargetIndex);
}

void AbstractSkill::onBeaten(Fighter*, Fighter*, int) {}

void AbstractSkill::onHarmModification(Fighter*, int&) {}

void AbstractSkill::onSkillEffect(Fighter*, HarmParam& harm, float& damage) {
    // hitTarget later uses this count as the least damage of the hit, so an override should still
    // set it.
    harm.combo = getComboCount();
    damage *= getDamageCoe();
}

bool AbstractSkill::isRestriction(int attackerTag, int targetTag) {
    return (attackerTag == 1 && targetTag == 3) || (attackerTag == 2 && targetTag == 1) ||
           (attackerTag == 3 && targetTag == 2);
}
