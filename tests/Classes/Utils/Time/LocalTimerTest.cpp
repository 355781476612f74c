#include "Utils/Time/LocalTimer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Utils/Time/HourListener.h"
#include "Utils/Time/TimeLocalListener.h"
#include "Utils/Time/TimeStampListener.h"
#include "engine/DeviceClock.h"
#include "engine/Director.h"

namespace {

constexpr int kT = 1709647198;  // 2024-03-05 13:59:58 UTC

struct Calls {
    std::vector<std::string> lines;
};

class Ticker : public TimeLocalListener {
public:
    explicit Ticker(Calls& calls) : mCalls(calls) {}
    void timeTick(int elapsed) override { mCalls.lines.push_back("tick " + std::to_string(elapsed)); }

private:
    Calls& mCalls;
};

class Alarm : public TimeStampListener {
public:
    explicit Alarm(Calls& calls) : mCalls(calls) {}
    void timeOut() override {
        mCalls.lines.push_back("timeOut");
        if (onTimeOut) onTimeOut();
    }
    std::function<void()> onTimeOut;

private:
    Calls& mCalls;
};

class Chime : public HourListener {
public:
    explicit Chime(Calls& calls) : mCalls(calls) {}
    void hourTick(int hour) override { mCalls.lines.push_back("hour " + std::to_string(hour)); }

private:
    Calls& mCalls;
};

// The device clock is injected; each step moves it on and runs one one-second frame.
class LocalTimerTest : public ::testing::Test {
protected:
    LocalTimerTest() {
        const char* tz = std::getenv("TZ");
        savedTz = tz != nullptr ? tz : "";
        hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        engine::Director::getInstance()->reset();
        engine::DeviceClock::setSource([this] { return engine::TimeValue{device, 0}; });
        LocalTimer::destroyInstance();
        timer = LocalTimer::getInstance();
    }
    ~LocalTimerTest() override {
        LocalTimer::destroyInstance();
        engine::DeviceClock::setSource({});
        engine::Director::getInstance()->reset();
        if (hadTz) {
            setenv("TZ", savedTz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

    void step(int seconds = 1) {
        device += seconds;
        engine::Director::getInstance()->mainLoop(1.0f);
    }

    int64_t device = 500000000;  // the device clock differs from the server's
    LocalTimer* timer = nullptr;
    Calls calls;
    std::string savedTz;
    bool hadTz = false;
};

}  // namespace

TEST_F(LocalTimerTest, NothingBeforeTheSync) {
    Ticker ticker(calls);
    Alarm alarm(calls);
    timer->addLocalTimerListener(&ticker);
    timer->addTimeStampListener(&alarm);
    step();
    step();
    EXPECT_EQ(timer->getCurServerTime(), 0);
    EXPECT_TRUE(calls.lines.empty());
}

TEST_F(LocalTimerTest, ListenersAcrossTheHour) {
    Ticker ticker(calls);
    ticker.setEndTimeStamp(kT + 2);
    Alarm alarm(calls);
    alarm.setTimeStamp(kT + 1);
    Chime chime(calls);
    timer->addLocalTimerListener(&ticker);
    timer->addLocalTimerListener(&ticker);
    timer->addTimeStampListener(&alarm);
    timer->addHourListener(&chime);
    timer->startTimer(kT);
    EXPECT_EQ(timer->getCurServerTime(), kT);

    step();  // 13:59:59
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"tick 1", "timeOut"}));
    EXPECT_FALSE(timer->isTimeStampListenerExist(&alarm));
    EXPECT_FALSE(timer->isTimeOut(14));

    calls.lines.clear();
    step();  // 14:00:00
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"hour 14", "tick 1"}));
    EXPECT_TRUE(timer->isTimeOut(14));
    EXPECT_FALSE(timer->isTimeOut(15));

    calls.lines.clear();
    step();  // past the end: dropped without a call
    EXPECT_TRUE(calls.lines.empty());
    EXPECT_FALSE(timer->isLocalTimerListenerExist(&ticker));
    EXPECT_TRUE(timer->isHourListenerExist(&chime));
}

TEST_F(LocalTimerTest, HoursAreTheDevicesLocalHours) {
    // Five and a half hours east of UTC: the local hour turns at half past the UTC hour.
    setenv("TZ", "XST-5:30", 1);
    Chime chime(calls);
    timer->addHourListener(&chime);
    timer->startTimer(kT + 30 * 60);  // 14:29:58 UTC, 19:59:58 local
    EXPECT_FALSE(timer->isTimeOut(20));
    EXPECT_TRUE(timer->isTimeOut(19));
    step();
    EXPECT_TRUE(calls.lines.empty());
    step();  // 20:00:00 local
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"hour 20"}));
    EXPECT_TRUE(timer->isTimeOut(20));
    EXPECT_FALSE(timer->isTimeOut(21));
}

TEST_F(LocalTimerTest, UnsetTimesAndReAddFromTimeOut) {
    Ticker noEnd(calls);
    Alarm noStamp(calls);
    noStamp.onTimeOut = [&] { timer->addTimeStampListener(&noStamp); };
    timer->addLocalTimerListener(&noEnd);
    timer->addTimeStampListener(&noStamp);
    timer->startTimer(kT);
    step();
    EXPECT_EQ(calls.lines, std::vector<std::string>{"timeOut"});
    EXPECT_FALSE(timer->isLocalTimerListenerExist(&noEnd));
    EXPECT_FALSE(timer->isTimeStampListenerExist(&noStamp));
    step();
    EXPECT_EQ(calls.lines.size(), 1u);
}

TEST_F(LocalTimerTest, CatchUpAfterTheFrameLoopStopped) {
    Ticker ticker(calls);
    ticker.setEndTimeStamp(kT + 10000);
    Alarm first(calls), second(calls), later(calls);
    first.setTimeStamp(kT + 100);
    second.setTimeStamp(kT + 500);
    later.setTimeStamp(kT + 700);
    timer->addLocalTimerListener(&ticker);
    timer->addTimeStampListener(&first);
    timer->addTimeStampListener(&second);
    timer->addTimeStampListener(&later);
    timer->startTimer(kT);

    engine::Director::getInstance()->stopAnimation();
    device += 600;
    engine::Director::getInstance()->mainLoop(1.0f);  // a stopped loop runs nothing
    EXPECT_TRUE(calls.lines.empty());
    engine::Director::getInstance()->startAnimation();
    step(0);
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"tick 600", "timeOut", "timeOut"}));
    EXPECT_TRUE(timer->isTimeStampListenerExist(&later));
}

TEST_F(LocalTimerTest, ClockSetBackGivesAZeroTick) {
    Ticker ticker(calls);
    ticker.setEndTimeStamp(kT + 100);
    timer->addLocalTimerListener(&ticker);
    timer->startTimer(kT);
    step();
    step(-5);
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"tick 1", "tick 0"}));
    EXPECT_EQ(timer->getCurServerTime(), kT - 4);  // "now" follows the device clock back
}

// A reply can carry any stamp: the last second of the range stays there instead of wrapping.
TEST_F(LocalTimerTest, AServerTimeAtTheEndOfTheRangeStaysThere) {
    Ticker ticker(calls);
    ticker.setEndTimeStamp(std::numeric_limits<int>::max());
    timer->addLocalTimerListener(&ticker);
    timer->startTimer(std::numeric_limits<int>::max());
    step();
    EXPECT_EQ(timer->getCurServerTime(), std::numeric_limits<int>::max());
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"tick 0"}));
}

TEST_F(LocalTimerTest, ListenersRemovedDuringATickAreNotCalled) {
    Ticker second(calls);
    second.setEndTimeStamp(kT + 100);
    struct Remover : TimeLocalListener {
        std::function<void()> action;
        void timeTick(int) override { action(); }
    } first;
    first.setEndTimeStamp(kT + 100);
    first.action = [&] {
        timer->removeLocalTimerListener(&second);
        timer->removeLocalTimerListener(&first);
    };
    timer->addLocalTimerListener(&first);
    timer->addLocalTimerListener(&second);
    timer->startTimer(kT);
    step();
    EXPECT_TRUE(calls.lines.empty());
    EXPECT_FALSE(timer->isLocalTimerListenerExist(&first));
}

TEST_F(LocalTimerTest, ResyncKeepsOneTick) {
    Ticker ticker(calls);
    ticker.setEndTimeStamp(kT + 10000);
    timer->addLocalTimerListener(&ticker);
    timer->startTimer(kT);
    timer->startTimer(kT + 50);
    step();
    EXPECT_EQ(calls.lines, std::vector<std::string>{"tick 1"});
    EXPECT_EQ(timer->getCurServerTime(), kT + 51);
    LocalTimer::destroyInstance();
    step();
    EXPECT_EQ(calls.lines.size(), 1u);
}
