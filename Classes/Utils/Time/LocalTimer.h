#pragma once

#include <vector>

#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

class HourListener;
class TimeLocalListener;
class TimeStampListener;

// The game's "now": the server time from the role login, carried on by the device
// clock, and the once-a-second tick that drives every timed listener. Listeners may add
// or remove listeners from inside their calls; one removed is not called after that,
// one added is looked at from the next tick on.
class LocalTimer : public engine::Ref, public SingleInstance<LocalTimer> {
public:
    void startTimer(long serverTime);
    void stopTimer();
    int getCurServerTime() const { return mCurServerTime; }
    // True when the hour of now (device time zone) is `hour` or later.
    bool isTimeOut(int hour) const;

    void addHourListener(HourListener* listener);
    void removeHourListener(HourListener* listener);
    bool isHourListenerExist(HourListener* listener) const;
    void addTimeStampListener(TimeStampListener* listener);
    void removeTimeStampListener(TimeStampListener* listener);
    bool isTimeStampListenerExist(TimeStampListener* listener) const;
    void addLocalTimerListener(TimeLocalListener* listener);
    void removeLocalTimerListener(TimeLocalListener* listener);
    bool isLocalTimerListenerExist(TimeLocalListener* listener) const;

    void updateTime(float dt);

private:
    friend class SingleInstance<LocalTimer>;
    LocalTimer() = default;
    ~LocalTimer() override;

    std::vector<HourListener*> mHourListeners;
    std::vector<TimeStampListener*> mTimeStampListeners;
    std::vector<TimeLocalListener*> mTimeLocalListeners;
    int mSyncServerTime = 0;
    int mSyncLocalTime = 0;
    int mPrevServerTime = 0;
    int mCurServerTime = 0;
    // Removals during a tick null the entry; the tick compacts the lists at its end.
    bool mTicking = false;
};
