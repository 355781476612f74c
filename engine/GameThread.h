#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Functions queued from any thread run on the game thread, in order, at the start of
// the next frame (Director::mainLoop drains the queue).
void runOnGameThread(std::function<void()> function);

// Frames begun so far: Director::mainLoop counts each before it runs the queue, so work
// finished off the game thread can tell a frame under way from one not yet begun. Any thread.
uint64_t framesBegun();
void countFrameBegun();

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

// Whether the game waits on work off its thread: some is under way that has yet to queue
// its result. Frames that wait for it wait for all of it, so that what it hands back lands
// in the same frame however fast each piece comes. Any thread.
bool awaitsWorkOffGameThread();

}  // namespace engine
