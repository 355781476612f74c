#pragma once

#include "engine/Director.h"

#include <chrono>
#include <functional>
#include <thread>

// What a wait for another thread (a reply over the loopback, an HTTP worker) may take on a
// loaded machine before it counts as never.
inline constexpr std::chrono::seconds kPumpTime{10};
// No count of frames: the wait is bounded by kPumpTime alone.
inline constexpr int kPumpFrames = -1;

// Runs frames until `done` holds, with a millisecond of real time after each so that the
// link's threads, the HTTP workers and the loopback peers get their turn. False once
// kPumpTime has passed without it, or, when `frames` is given, once that many frames have
// run (for what the frames alone decide: "at once", "not within ten frames"). A frame is
// the director's main loop with no simulated time unless the caller gives its own (one
// that moves a test clock, or none at all for a test of threads alone). Header only: the
// stand-in's suites use it too.
[[nodiscard]] inline bool runUntil(const std::function<bool()>& done, int frames = kPumpFrames,
                     const std::function<void()>& frame = {}) {
    const auto deadline = std::chrono::steady_clock::now() + kPumpTime;
    for (int i = 0; !done(); ++i) {
        if (frames >= 0 ? i == frames : std::chrono::steady_clock::now() >= deadline) return false;
        if (frame) {
            frame();
        } else {
            engine::Director::getInstance()->mainLoop(0.0f);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs that many frames as runUntil does, for what must not happen within them.
inline void runFrames(int frames, const std::function<void()>& frame = {}) {
    static_cast<void>(runUntil([] { return false; }, frames, frame));
}
