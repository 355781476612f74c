#pragma once

#include <functional>

namespace engine {

// Functions queued from any thread run on the game thread, in order, at the start of
// the next frame (Director::mainLoop drains the queue).
void runOnGameThread(std::function<void()> function);

// Runs everything queued so far; what those functions queue runs in the next drain.
void drainGameThreadQueue();

// Drops what is queued without running it (engine reset in tests).
void discardGameThreadQueue();

}  // namespace engine
