#pragma once

#include "engine/Director.h"

#include <chrono>
#include <functional>
#include <thread>

inline constexpr int kPumpFrames = 3000;

// Runs frames until `done` holds, with a millisecond of real time after each so that the
// link's threads, the HTTP workers and the loopback peers get their turn. False once
// `frames` frames have run without it. A frame is the director's main loop with no
// simulated time unless the caller gives its own (one that moves a test clock, or none
// at all for a test of threads alone). Header only: the stand-in's suites use it too.
inline bool runUntil(const std::function<bool()>& done, int frames = kPumpFrames,
                     const std::function<void()>& frame = {}) {
    for (int i = 0; !done(); ++i) {
        if (i == frames) return false;
        if (frame) {
            frame();
        } else {
            engine::Director::getInstance()->mainLoop(0.0f);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
