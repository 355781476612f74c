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

// Held while work handed off the game thread is under way and the game waits for what it
// queues here (an HTTP request, a picture read, a download): taken on the game thread when
// the work is handed over, let go once its result is queued. Movable, any thread.
class AwaitedWork {
public:
    AwaitedWork();
    ~AwaitedWork();
    AwaitedWork(AwaitedWork&& other) noexcept;
    AwaitedWork& operator=(AwaitedWork&& other) noexcept;
    AwaitedWork(const AwaitedWork&) = delete;
    AwaitedWork& operator=(const AwaitedWork&) = delete;

private:
    bool held_ = true;
};

// Whether the game waits on work off its thread: some is under way and nothing handed back
// waits in the queue, so the next frame would have nothing new to run. Any thread.
bool awaitsWorkOffGameThread();

}  // namespace engine
