#pragma once

#include <string>

// One held item or piece of equipment, keyed by its instance id in the item store.
struct tagTOOL_INFO {
    int advLvl = 0;
    int id = 0;         // instance id
    int warePetId = 0;  // the hero wearing it; 0 or less: nobody
    int templateId = 0;
    int stack = 0;
    int spare1 = 0;
    int spare2 = 0;
    std::string itemName;
    int resId = 0;
    int itemTyp = 0;
    int locat = 0;  // the bag tab; 2 is equipment
    int maxSta = 0;
    int itemQua = 0;
    int stars = 0;
    int partTyp = -1;
    int exp = 0;
    int level = 0;
};

// A held item a change list changed, as the equipment workshop reads it.
struct tagTOOL_Change_INFO {
    int id = 0;
    int templateId = 0;  // the new one
    int countChange = 0;
    int advLvlChange = 0;
    int reserved = 0;
};

// An item a reply gave, for the reward pop-ups.
struct tagTOOL_New_INFO {
    int id = 0;
    int templateId = 0;
    int count = 0;
};

// One reward of a chest or an exchange: an item template, or 11001 gold and 11002 coin.
struct BOX_TOOL_INFO {
    int id = 0;
    int amount = 0;
};
