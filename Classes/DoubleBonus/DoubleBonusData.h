#pragma once

// The kinds of double-bonus periods, from the server's "dataTyp" codes 30 to 36.
enum DOUBLE_BONUS_TYPE {
    DOUBLE_BONUS_NONE = 0,
    DOUBLE_BONUS_BARRIER_EASY = 1,
    DOUBLE_BONUS_BARRIER_HARD = 2,
    DOUBLE_BONUS_ACTIVITY_1 = 3,
    DOUBLE_BONUS_ACTIVITY_2 = 4,
    DOUBLE_BONUS_ACTIVITY_3 = 5,
    DOUBLE_BONUS_BUY_COIN = 6,
    DOUBLE_BONUS_BUY_POWER = 7,
};

// The notification ids of the model: a period opened or ended.
enum DOUBLE_BONUS_LISTENER_TIME_OUT_TYPE {
    DOUBLE_BONUS_OPENED = 1001,
    DOUBLE_BONUS_ENDED = 1002,
};

// One period: open from openTime up to endTime (server Unix seconds).
struct DoubleBonusData {
    int periodId = -1;
    DOUBLE_BONUS_TYPE bonusType = DOUBLE_BONUS_NONE;
    int openTime = 0;
    int endTime = 0;
    int bonusValue = 0;  // extra attempts, or the purchases of the day that get the bonus

    // Running at the given server time.
    bool isValid(int now) const { return openTime <= now && now < endTime; }
};
