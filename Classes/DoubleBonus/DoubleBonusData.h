#pragma once

#include "engine/Ref.h"

class DoubleBonusListener;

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

// One period, open from openTime up to endTime (server Unix seconds). Within 48 hours of
// its opening and while it runs it keeps an alarm for its next boundary; at the boundary
// it tells the model one frame later, outside the clock's walk over its alarms.
class DoubleBonusData : public engine::Ref {
public:
    enum State { kIdle = 0, kOpensSoon = 1, kRunning = 2 };

    DoubleBonusData() = default;
    ~DoubleBonusData() override;

    // By the clock's current server time.
    State getState() const;
    bool isValid() const { return getState() == kRunning; }

    // Arms the alarm of the next boundary; false when none is ahead within 48 hours.
    bool startListener();
    void resetListener();
    // The alarm rang.
    void onTimeOut();

    int periodId = -1;
    DOUBLE_BONUS_TYPE bonusType = DOUBLE_BONUS_NONE;
    int openTime = 0;
    int endTime = 0;
    int bonusValue = 0;  // extra attempts, or the purchases of the day that get the bonus

private:
    void onBoundary();

    DoubleBonusListener* mListener = nullptr;
    int mListenState = kIdle;  // the state the alarm was armed in
};
