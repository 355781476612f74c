#include "SteadyRun.h"

#include "Communication/SocketClient.h"
#include "FightModule/FightRandom.h"
#include "Utils/Numbers/DrawSeed.h"
#include "engine/DeviceClock.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {

const unsigned kSeed = 1;
// Frame time played, for the clock's source, which any thread may call.
std::atomic<int64_t> playedMicros{0};

void setZone(const char* zone) {
    if (zone) {
        ::setenv("TZ", zone, 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

}  // namespace

SteadyRun::SteadyRun() {
    if (const char* zone = std::getenv("TZ")) {
        hadZone_ = true;
        zone_ = zone;
    }
    setZone("UTC0");
    playedMicros = 0;
    engine::DeviceClock::setSource([] {
        const int64_t micros = playedMicros;
        return engine::TimeValue{kStartSeconds + micros / 1000000, micros % 1000000};
    });
    std::srand(kSeed);
    DrawSeed::fix(kSeed);
    // A reply that comes while a frame runs waits for the next, however fast it came.
    SocketClient::holdArrivalsToFrames(true);
    // A fight seeds its draws from the time of day: they come from here instead.
    FightRandom::setSource([draws = std::mt19937(kSeed)]() mutable { return static_cast<long>(draws() >> 1); });
}

SteadyRun::~SteadyRun() {
    FightRandom::setSource(nullptr);
    DrawSeed::release();
    SocketClient::holdArrivalsToFrames(false);
    engine::DeviceClock::setSource(nullptr);
    setZone(hadZone_ ? zone_.c_str() : nullptr);
}

void SteadyRun::advance(double seconds) { playedMicros += static_cast<int64_t>(seconds * 1e6 + 0.5); }
