#pragma once

#include <string>
#include <vector>

// A formation row; on the wire a row is numbered from 1 (the type plus one). Both
// enumerations are int-based, so any number converts and is refused where it is used.
enum eRowType : int {
    ROW_TYPE_FRONT = 0,
    ROW_TYPE_MIDDLE = 1,
    ROW_TYPE_BACK = 2,
};
constexpr int kRowCount = 3;

// The attribute a tactics raises; tactics number i raises attribute i.
enum ATTR_TYPE : int {
    ATTR_TYPE_HP = 0,
    ATTR_TYPE_PDD = 1,
    ATTR_TYPE_ATK = 2,
    ATTR_TYPE_CRI = 3,
    ATTR_TYPE_HIT = 4,
    ATTR_TYPE_MISS = 5,
    ATTR_TYPE_CTR = 6,
};
constexpr int kTacticsCount = 7;
constexpr int kTopTacticsLevel = 16;

struct attriName {
    std::string key;  // the tactics-table column that holds the value
    std::string name;
    std::string icon;
};

// One row at its current level.
struct curRowData {
    int exp = 0;  // gathered within the level
    int rowNo = 0;
    int rowId = 0;     // the tactics-table entry of the level
    int levelCap = 0;  // -1 when unknown
    int level = 0;
    int hp = 0;
    int atk = 0;
    int pdd = 0;
    int mdd = 0;
    int expNeed = 0;  // to complete the level; -1 at the top
};

// One tactics at its current level (its level-1 entry while not activated).
struct tacticsData {
    int id = 0;
    std::string name;
    int resId = 0;
    std::vector<int> rowLevelNeed;  // front, middle, back
    int level = 0;
    attriName attri;
    int attrType = 0;
    float attrValue = 0.0f;  // a fraction, shown as a percentage
    float nextAddValue = 0.0f;
    int mat1Id = 0;
    int amount1 = 0;
    int sysValue = 0;  // the common refine material, the same for every tactics
    int costCoin = 0;
    bool isActived = false;
    bool isUsing = false;
};

// A material rows accept, and its coins per unit fed.
struct rowUpMaterialPrice {
    int id = 0;
    int price = 0;
};

struct rowUpMaterial {
    int amount = 0;
    int id = 0;
};
