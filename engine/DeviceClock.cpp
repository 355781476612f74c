/*
 * Reads the time from an installed source or, when none is set, from gettimeofday. A mutex guards
 * the one source shared by the callers, and nowSeconds takes the same path as now.
 */
#include "engine/DeviceClock.h"

#include <sys/time.h>

#include <mutex>

namespace engine {

namespace {

std::mutex sourceMutex;
std::function<TimeValue()> source;

TimeValue systemNow() {
    timeval now{};
    ::gettimeofday(&now, nullptr);
    return TimeValue{static_cast<int64_t>(now.tv_sec), static_cast<int64_t>(now.tv_usec)};
}

}  // namespace

TimeValue DeviceClock::now() {
    // The source is copied under the lock but called after its release, so a source that itself
    // calls setSource does not deadlock.
    std::function<TimeValue()> current;
    {
        std::lock_guard<std::mutex> lock(sourceMutex);
        current = source;
    }
    return current ? current() : systemNow();
}

int64_t DeviceClock::nowSeconds() { return now().seconds; }

void DeviceClock::setSource(std::function<TimeValue()> newSource) {
    std::lock_guard<std::mutex> lock(sourceMutex);
    source = std::move(newSource);
}

std::tm DeviceClock::localTime(int64_t seconds) {
    // localtime_r need not look at TZ again by itself.
    ::tzset();
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&time, &local);
    return local;
}

}  // namespace engine
