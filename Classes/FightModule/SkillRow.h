#pragma once

class RowData;

// One row of the skill table, read once per fight: every fighter's four skills come from a
// handful of rows. Table data, held as the table holds it; the skills mask what they take.
struct SkillRow {
    int id = -1;
    int skillType = -1;
    int targetType = -1;
    int rangeType = -1;
    int damageType = -1;
    int comboCount = -1;
    float damageCoe = -1.0f;
    int mBuffId = -1;
    int clearBuff = -1;
    int extraDamage = -1;
    int baseValueType = -1;
    int resId = -1;
    int extraTargetType = -1;
    int extraRangeType = -1;
    int extraBuffId = -1;
    int extraBuffPos = -1;
    // Active skills.
    int spCost = -1;
    int maxCD = -1;
    int enterCD = -1;
    int activeStateType = -1;
    // Buff skills.
    int buffSourceType = -1;
    // Normal skills.
    int normalStateType = -1;
    float multiComboCoe = -1.0f;
    float multiComboCount = -1.0f;
    // Rush skills.
    int preStateType = -1;
    int pstStateType = -1;
    // Trigger skills.
    int triggerType = -1;
    int triggerCount = -1;
    int changeId = -1;
    int changeSkin = -1;
    int effectId = -1;
    // A normal skill's multi-combo look.
    int comboEffectId = -1;

    void readFrom(const RowData& row);
};
