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
};
