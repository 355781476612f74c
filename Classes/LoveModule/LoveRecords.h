#pragma once

#include <vector>

// The events the affection store raises, as the id of its notice.
enum LOVE_EVENT_TYPE {
    LOVE_EVENT_HERO_LIST = 1,
    LOVE_EVENT_SEND_GIFT = 2,
    LOVE_EVENT_BUY_GIFT = 3,
    LOVE_EVENT_FINGER_GUESS = 4,
    LOVE_EVENT_PLAY_MAP = 5,
    LOVE_EVENT_CHOOSE_MAP = 6,
    LOVE_EVENT_MAP_EVENT = 7,
    LOVE_EVENT_GUESS_COUNT_INFO = 8,
    LOVE_EVENT_BUY_GUESS_COUNT = 9,
    LOVE_EVENT_ADD_ATTRIBUTE = 10,
    LOVE_EVENT_RESET_ATTRIBUTE = 11,
    LOVE_EVENT_CHANGE_GUESS = 12,
    LOVE_EVENT_GUESS_PRIZE = 13,
};

// The player's hand.
enum FINGER_ENTER_TYPE {
    FINGER_ENTER_ROCK = 1,
    FINGER_ENTER_SCISSORS = 2,
    FINGER_ENTER_PAPER = 3,
};

// The outcome of a guess as the reply gives it.
enum FINGER_ENTER_TYPE_RESULT {
    FINGER_RESULT_WIN = 1,
    FINGER_RESULT_LOSE = 2,
    FINGER_RESULT_DRAW = 3,
};

// The card the treasure board shows: the map's task, or how the run ended.
enum PLAY_MAP_RESULT_TYPE {
    PLAY_MAP_RESULT_INFO = 0,
    PLAY_MAP_RESULT_SUCCESS = 1,
    PLAY_MAP_RESULT_FAIL = 2,
};

// One hero's affection: goodwill, friendship, mini-game state and attribute rows.
struct LOVE_HERO_INFO {
    int petId = 0;
    int sort = 0;
    int oldLevel = 0;
    int level = 0;
    int goodWill = 0;
    int friendShip = 0;
    // 0 or below: the hero's affection is locked.
    int loveType = 0;
    int oldLoveType = 0;
    int playCount = 0;
    bool guessTyp = false;
    int guessCount = 0;
    int guessRcount = 0;
    // Indexes 0 to 4 of the finger-guess prizes already taken.
    std::vector<int> guessReward;
    int type1 = 0;
    int type2 = 0;
    int type3 = 0;
    int type4 = 0;
};

struct LOVE_GIFT_INFO {
    int templateId = 0;
    int amount = 0;
    int resCount = 0;
    int price = 0;
};

struct SEND_GIFT_REWARD {
    int patchItemId = 0;
    int patchAmount = 0;
};

struct PLAY_MAP {
    int id = 0;
    int flg = 0;
};

// One treasure-board cell: its kind and whether it is revealed (flg not 0).
struct PLAY_MAP_NODE_INFO {
    int event = 0;
    int flg = 0;
};
