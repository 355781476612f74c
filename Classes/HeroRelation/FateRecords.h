#pragma once

#include <string>

// One entry of a list read from a table cell: a hero template id (or an advance-level
// threshold) and its position in the cell, from 1.
struct fateHeroOrder {
    int id = 0;
    int order = 0;
};

// One relation as the screens show it.
struct fateAttri {
    int relationId = 0;
    int type = 0;
    int level = 0;
    int fateHero = 0;  // the partner's template id
    std::string targetName;
    float value = 0.0f;  // the attribute coefficient, a fraction
    bool isActive = false;
    bool isMaxLevel = false;
    std::string skillFirst;
    std::string skillLast;
    std::string attriKey;   // "hpCoe", "atkCoe" or "pddCoe"; empty when none
    std::string attriName;  // the attribute's label
    std::string dec;
    std::string nextDec;
    std::string name;
};
