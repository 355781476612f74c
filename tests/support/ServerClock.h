#pragma once

#include "Utils/Time/LocalTimer.h"
#include "engine/DeviceClock.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace support {

// The client clock on an injected device clock, in UTC so that hours are the server
// time's own: start(t) starts it at server time t, set(t) moves the device clock so that
// the next tick reads t. Put back when it goes.
class ServerClock {
public:
    ServerClock() {
        const char* tz = std::getenv("TZ");
        mHadTz = tz != nullptr;
        mSavedTz = mHadTz ? tz : "";
        setenv("TZ", "UTC", 1);
        engine::DeviceClock::setSource([this] { return engine::TimeValue{mDevice, 0}; });
    }
    ~ServerClock() {
        engine::DeviceClock::setSource({});
        if (mHadTz) {
            setenv("TZ", mSavedTz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }
    ServerClock(const ServerClock&) = delete;
    ServerClock& operator=(const ServerClock&) = delete;

    void start(int64_t serverTime) {
        mDevice = serverTime;
        LocalTimer::getInstance()->startTimer(static_cast<long>(serverTime));
    }
    void set(int64_t serverTime) { mDevice = serverTime; }
    // One tick of the clock at that time, without a frame.
    void tickAt(int64_t serverTime) {
        set(serverTime);
        LocalTimer::getInstance()->updateTime(1.0f);
    }

private:
    int64_t mDevice = 0;
    bool mHadTz = false;
    std::string mSavedTz;
};

}  // namespace support
