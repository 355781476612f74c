/*
 * Copies one row of the skill table into the plain fields of SkillRow, with no check or masking on
 * the way.
 */
#include "FightModule/SkillRow.h"

#include "Utils/Tables/RowData.h"

// Overwrites every field, so the -1 defaults last only until the first read. The column names are
// looked up as strings, which the compiler cannot check: keep spellings such as "addTpy", "moster"
// and "sRngmTyp" in step with the table.
void SkillRow::readFrom(const RowData& row) {
    id = row.getIntData("id");
    skillType = row.getIntData("sklTyp");
    targetType = row.getIntData("mTarTyp");
    rangeType = row.getIntData("mRngTyp");
    damageType = row.getIntData("dmgTyp");
    comboCount = row.getIntData("cmb");
    damageCoe = row.getFloatData("dmgCoe");
    mBuffId = row.getIntData("mBufID");
    clearBuff = row.getIntData("clearBuff");
    extraDamage = row.getIntData("dmg");
    baseValueType = row.getIntData("attrType");
    resId = row.getIntData("resId");
    extraTargetType = row.getIntData("sTarTyp");
    extraRangeType = row.getIntData("sRngmTyp");
    extraBuffId = row.getIntData("sBufID");
    extraBuffPos = row.getIntData("buffPos");
    spCost = row.getIntData("sp");
    maxCD = row.getIntData("skl_cd");
    enterCD = row.getIntData("ini_cd");
    activeStateType = row.getIntData("addTpy");
    buffSourceType = row.getIntData("orgTyp");
    normalStateType = row.getIntData("staTyp");
    // Both multi-combo values are read as floats, unlike the plain combo count, so a fraction in
    // the table is kept.
    multiComboCoe = row.getFloatData("cDmgCoe");
    multiComboCount = row.getFloatData("cCmb");
    preStateType = row.getIntData("preTyp");
    pstStateType = row.getIntData("pstTyp");
    triggerType = row.getIntData("triTyp");
    triggerCount = row.getIntData("triAmn");
    changeId = row.getIntData("moster");
    changeSkin = row.getIntData("skin");
    effectId = row.getIntData("actionId");
    comboEffectId = row.getIntData("effId");
}
