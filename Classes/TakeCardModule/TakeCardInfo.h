#pragma once

#include <string>

// One pool of the card drawing; plain integers so the whole record copies by value.
struct TAKE_CARD_ITEM_INFO {
    TAKE_CARD_ITEM_INFO() = default;

    int onecost = 0;
    int tencost = 0;
    int times = 0;
    int freeLimit = 0;
    int freecount = 0;
    int firstflag = 0;
    bool tenflag = false;
    int heroShow[4] = {0, 0, 0, 0};
    int flag = 0;
    int vipLimit = 0;
};

// The three pools, in the order coin, gold, mystery.
struct tag_TAKE_CARD_INFO {
    TAKE_CARD_ITEM_INFO coin;
    TAKE_CARD_ITEM_INFO gold;
    TAKE_CARD_ITEM_INFO mystery;
};

// One featured entry of the mystery pool, with what the tables say of it.
struct tagHeroInfo {
    int id = 0;
    int tagTyp = 0;
    int jobType = 0;
    std::string name;
    std::string itemInfo;
    int apt = 0;
    int stars = 0;
    bool hot = false;
};

// One drawn item; `transNeed` is the fragment item of a hero, 0 for anything else.
struct tag_New_Card_INFO {
    int id = 0;
    int amount = 0;
    int count2 = 0;
    int transNeed = 0;
};

// The pool and count of the last draw request.
struct TakeCardParam {
    int buyType = 0;
    int times = 0;
};
