/*
 * Keeps a server-based clock and calls three lists of listeners from one scheduled tick.
 * startTimer stores a pair of server and device times, and updateTime derives each new "now" from
 * that pair, then serves the hour, per-second and one-shot lists in that order. The lists hold
 * plain pointers, so a listener must remove itself before it is destroyed. mTicking ties the
 * removals to the tick: while it is set, slots are emptied but not erased.
 */
#include "Utils/Time/LocalTimer.h"

#include <algorithm>

#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Time/HourListener.h"
#include "Utils/Time/TimeLocalListener.h"
#include "Utils/Time/TimeStampListener.h"
#include "engine/DeviceClock.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

const char* const kTickKey = "LocalTimer::startTimer";

template <typename T>
void addUnique(std::vector<T*>& list, T* listener) {
    if (listener == nullptr || std::find(list.begin(), list.end(), listener) != list.end()) return;
    list.push_back(listener);
}

// Erasing during a tick would shift later entries under the running index and skip one; an emptied
// slot keeps the positions fixed until compact runs.
template <typename T>
void removeFrom(std::vector<T*>& list, T* listener, bool ticking) {
    const auto found = std::find(list.begin(), list.end(), listener);
    if (found == list.end() || listener == nullptr) return;
    if (ticking) {
        *found = nullptr;
    } else {
        list.erase(found);
    }
}

template <typename T>
bool contains(const std::vector<T*>& list, T* listener) {
    return listener != nullptr && std::find(list.begin(), list.end(), listener) != list.end();
}

template <typename T>
void compact(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// Server times are 32-bit Unix seconds.
int deviceSeconds() { return static_cast<int>(engine::DeviceClock::nowSeconds()); }

}  // namespace

// The scheduled callback captures this, so it must be gone before the object is.
LocalTimer::~LocalTimer() { stopTimer(); }

void LocalTimer::startTimer(long serverTime) {
    mSyncServerTime = saturatedInt(serverTime);
    mSyncLocalTime = deviceSeconds();
    mPrevServerTime = mSyncServerTime;
    mCurServerTime = mSyncServerTime;
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateTime(dt); }, this, 1.0f,
                                                              engine::kRepeatForever, 0.0f, false, kTickKey);
}

void LocalTimer::stopTimer() { engine::Director::getInstance()->getScheduler()->unschedule(kTickKey, this); }

// Uses the time of the last tick, not the device clock at the moment of the call.
bool LocalTimer::isTimeOut(int hour) const { return engine::DeviceClock::localTime(mCurServerTime).tm_hour >= hour; }

void LocalTimer::updateTime(float) {
    mPrevServerTime = mCurServerTime;
    // Measured from the sync pair, so late ticks add no drift: server 1000 taken at device 500
    // gives 1007 at device 507. The sum is done in long long so that it cannot overflow before it
    // is narrowed.
    mCurServerTime = saturatedInt(static_cast<long long>(mSyncServerTime) + deviceSeconds() - mSyncLocalTime);
    // A device clock set back moves "now" back, but listeners never get a negative tick.
    const int elapsed = saturatedInt(std::max<long long>(0, static_cast<long long>(mCurServerTime) - mPrevServerTime));

    mTicking = true;
    const int prevHour = engine::DeviceClock::localTime(mPrevServerTime).tm_hour;
    const int curHour = engine::DeviceClock::localTime(mCurServerTime).tm_hour;
    // A jump over several hours gives one call with the latest hour: from 9 to 12 in one tick
    // calls hourTick(12) once.
    if (prevHour != curHour) {
        // The count is taken before the calls, so listeners they add to this list wait for the
        // next tick. Indexing is needed because such an addition may move the vector's storage.
        const size_t count = mHourListeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (mHourListeners[i] != nullptr) mHourListeners[i]->hourTick(curHour);
        }
    }

    const size_t perSecond = mTimeLocalListeners.size();
    for (size_t i = 0; i < perSecond; ++i) {
        TimeLocalListener* listener = mTimeLocalListeners[i];
        if (listener == nullptr) continue;
        // The end second itself still ticks: with an end of 100, the listener is called at 100 and
        // dropped without a call at 101.
        if (listener->getEndTimeStamp() < mCurServerTime) {
            mTimeLocalListeners[i] = nullptr;
        } else {
            listener->timeTick(elapsed);
        }
    }

    const size_t oneShot = mTimeStampListeners.size();
    for (size_t i = 0; i < oneShot; ++i) {
        TimeStampListener* listener = mTimeStampListeners[i];
        if (listener == nullptr || listener->getTimeStamp() > mCurServerTime) continue;
        listener->timeOut();
        // Still registered during the call, so adding itself again there changes nothing.
        mTimeStampListeners[i] = nullptr;
    }
    mTicking = false;

    // Compacting waits until all three loops are done, since a callback from one list may remove
    // entries from another.
    compact(mHourListeners);
    compact(mTimeLocalListeners);
    compact(mTimeStampListeners);
}

void LocalTimer::addHourListener(HourListener* listener) { addUnique(mHourListeners, listener); }
void LocalTimer::removeHourListener(HourListener* listener) { removeFrom(mHourListeners, listener, mTicking); }
bool LocalTimer::isHourListenerExist(HourListener* listener) const { return contains(mHourListeners, listener); }

void LocalTimer::addTimeStampListener(TimeStampListener* listener) { addUnique(mTimeStampListeners, listener); }
void LocalTimer::removeTimeStampListener(TimeStampListener* listener) {
    removeFrom(mTimeStampListeners, listener, mTicking);
}
bool LocalTimer::isTimeStampListenerExist(TimeStampListener* listener) const {
    return contains(mTimeStampListeners, listener);
}

void LocalTimer::addLocalTimerListener(TimeLocalListener* listener) { addUnique(mTimeLocalListeners, listener); }
void LocalTimer::removeLocalTimerListener(TimeLocalListener* listener) {
    removeFrom(mTimeLocalListeners, listener, mTicking);
}
bool LocalTimer::isLocalTimerListenerExist(TimeLocalListener* listener) const {
    return contains(mTimeLocalListeners, listener);
}
