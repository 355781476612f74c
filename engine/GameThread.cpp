#include "engine/GameThread.h"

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

}  // namespace

void runOnGameThread(std::function<void()> function) {
    if (!function) return;
    GameThreadQueue& queue = gameThreadQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.functions.push_back(std::move(function));
}

void drainGameThreadQueue() {
    GameThreadQueue& queue = gameThreadQueue();
    std::unique_lock<std::mutex> lock(queue.mutex);
    // Most frames find nothing queued, and even an empty deque allocates.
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

}  // namespace engine
