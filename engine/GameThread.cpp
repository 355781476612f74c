#include "engine/GameThread.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace engine {

namespace {

struct GameThreadQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> functions;
};

// Never destroyed: workers that are never joined (the HTTP client's, the texture loader's)
// still hand over what they finish while the process ends; it just never runs.
GameThreadQueue& gameThreadQueue() {
    static GameThreadQueue* const queue = new GameThreadQueue();
    return *queue;
}

std::atomic<uint64_t> begunFrames{0};

// Work under way off the game thread that still owes the queue its result.
std::atomic<int> awaitedWork{0};

}  // namespace

void runOnGameThread(std::function<void()> function) {
    if (!function) return;
    GameThreadQueue& queue = gameThreadQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.functions.push_back(std::move(function));
}

uint64_t framesBegun() { return begunFrames.load(); }

void countFrameBegun() { ++begunFrames; }

void drainGameThreadQueue() {
    GameThreadQueue& queue = gameThreadQueue();
    std::unique_lock<std::mutex> lock(queue.mutex);
    // Most frames have nothing queued, and even an empty deque allocates when made.
    if (queue.functions.empty()) return;
    std::deque<std::function<void()>> ready;
    ready.swap(queue.functions);
    lock.unlock();
    for (auto& function : ready) function();
}

void discardGameThreadQueue() {
    GameThreadQueue& queue = gameThreadQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.functions.clear();
}

AwaitedWork::AwaitedWork() { ++awaitedWork; }

AwaitedWork::~AwaitedWork() {
    if (held_) --awaitedWork;
}

AwaitedWork::AwaitedWork(AwaitedWork&& other) noexcept : held_(other.held_) { other.held_ = false; }

AwaitedWork& AwaitedWork::operator=(AwaitedWork&& other) noexcept {
    if (this != &other) {
        if (held_) --awaitedWork;
        held_ = other.held_;
        other.held_ = false;
    }
    return *this;
}

bool awaitsWorkOffGameThread() { return awaitedWork.load() > 0; }

}  // namespace engine
