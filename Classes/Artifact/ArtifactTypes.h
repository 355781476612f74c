#pragma once

#include <string>

// The kind of an artifact's fight attribute; 1 to 4 are whole values, the rest rates.
enum AttriType {
    ATTRI_TYPE_NONE = 0,
    ATTRI_TYPE_ATK,
    ATTRI_TYPE_HP,
    ATTRI_TYPE_PDD,
    ATTRI_TYPE_MDD,
    ATTRI_TYPE_CRI_PRB,
    ATTRI_TYPE_CRI_RES,
    ATTRI_TYPE_CRI_COE,
    ATTRI_TYPE_COE_RES,
    ATTRI_TYPE_MISS,
    ATTRI_TYPE_HIT,
    ATTRI_TYPE_CTR_PRB,
};

// One fight attribute: its value, the table's maximum, and the change a refine result
// waiting for save or cancel carries.
struct FightAttri {
    float curValue = 0.0f;
    float maxValue = 0.0f;
    float addValue = 0.0f;
    std::string name;
    std::string key;  // the table column, also the key in replies
    AttriType type = ATTRI_TYPE_NONE;
};

// One activation condition.
struct Condition {
    bool hasLimit = false;  // counts heroes at or above `limitNum`
    int needNum = 0;
    int limitNum = 0;
    int curNum = 0;
    int index = 0;  // 1-based within its artifact
    bool showProgress = true;
    bool isReached = false;
    bool isStarLvl = false;  // `curNum` comes from the server's "starLvl"
    std::string desc;
};

struct CommonAttri {
    int order = 0;
    bool actived = false;
    bool refineAll = false;  // every attribute has reached its maximum
};

// The cost of one refine: stones (item 10008), coin for an ordinary one, gold for an
// advanced one.
struct RefineCost {
    int stoneNum = 0;
    int coinNum = 0;
    int goldNum = 0;
};
