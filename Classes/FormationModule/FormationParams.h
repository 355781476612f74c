#pragma once

#include "FormationModule/SkillTypes.h"

#include <string>
#include <utility>
#include <vector>

// A battle slot, 0 to 8; kNoPos means no slot (nothing selected, hero not on the field).
using HERO_POS = int;
constexpr HERO_POS kNoPos = 9;
constexpr int kFormationPosCount = 9;

// What the line-up screen was opened for; only the trial changes what the store does.
enum Formation_Mode {
    FORMATION_MODE_NORMAL = 0,
    FORMATION_MODE_TOWER = 1,
    FORMATION_MODE_TRAIL = 2,
    FORMATION_MODE_BARRIER = 3,
    FORMATION_MODE_ACTIVITY = 4,
    FORMATION_MODE_ARENA = 5,
};

// The store's notification kinds; they stay below 10, apart from the hero and tactics
// stores' command numbers that the line-up screen hears too.
enum OBS_PARAM_TYPE_FM {
    OBS_PARAM_TYPE_FM_FORMATION = 0,
    OBS_PARAM_TYPE_FM_HERO_LIST = 1,
    OBS_PARAM_TYPE_FM_ON_FIELD = 2,
    OBS_PARAM_TYPE_FM_OFF_FIELD = 3,
    OBS_PARAM_TYPE_FM_SWAP = 4,
    OBS_PARAM_TYPE_FM_SELECTED = 5,
    OBS_PARAM_TYPE_FM_SKILL = 6,
    OBS_PARAM_TYPE_FM_COMBO = 7,
    OBS_PARAM_TYPE_FM_UPLOAD = 9,
};

// One hero row of the line-up screen.
struct tagUI_HERO_LIST_PARAM {
    int mode = 0;
    int heroId = -1;
    int picId = -1;
    int stars = 0;
    int level = 0;
    float hpPercent = 0.0f;  // trial only
    bool onField = false;
    HERO_POS pos = kNoPos;
    int preKind = 0;   // combo kind the rush skill needs
    int postKind = 0;  // combo kind it leaves
};

struct tagUI_FORMATION_PARAM {
    int fighting = 0;
    std::vector<int> slots;
    std::vector<tagUI_HERO_LIST_PARAM> rows;
};

struct tagUI_SWAP_FORMATION_PARAM {
    int fighting = 0;
    tagUI_HERO_LIST_PARAM first;
    tagUI_HERO_LIST_PARAM second;
};

// One hero's power in the trial line-up.
struct tagTrail_Formation_Attr {
    int heroId = -1;
    float battlePower = 0.0f;
};

// One skill row beside the line-up; owned false shows the skill the hero will get.
struct tagFORMATION_SKILL_PARAM {
    int skillId = -1;
    int picId = -1;
    int skillType = 0;
    std::string name;
    std::string caption;
    bool owned = false;
};

// One combo chain: its starter, its members with the states between them, and the
// members whose hits set off a trigger skill.
struct tagCombo_Skill_Param {
    tagCombo_Skill_Param() { clear(); }

    void clear();
    void addHero(int heroId, SkillTypes::SKILL_TYPE type, SkillTypes::RESULT_STATE in, SkillTypes::RESULT_STATE out);
    int getComboListCount() const { return static_cast<int>(heroIds.size()); }

    int starterIndex = 0;
    int comboCount = 0;
    SkillTypes::SKILL_TYPE startType = SkillTypes::NORMAL;
    std::vector<int> heroIds;
    std::vector<int> picIds;
    std::vector<int> triggerHeroIds;
    std::vector<std::pair<int, std::pair<SkillTypes::RESULT_STATE, SkillTypes::RESULT_STATE>>> states;
};
