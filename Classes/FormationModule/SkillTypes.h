#pragma once

// The kinds of skill and the state a hit leaves its target in: the battle's skills are of
// these kinds, and the line-up predicts its combo chains with them.
struct SkillTypes {
    enum SKILL_TYPE { NORMAL = 1, ACTIVE = 2, RUSH = 3, BUFF = 4, TRIGGER = 5, STAR = 6 };
    // 0 none, or one of the states 1 to 3.
    using RESULT_STATE = int;
};
