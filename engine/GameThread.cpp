#include "engine/GameThread.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {

// Never destroyed: a worker thread (an HTTP transfer in flight) may still post while the
// process exits, after static destruction would have freed them.
std::mutex& queueMutex() {
    static std::mutex* const mutex = new std::mutex;
    return *mutex;
}

std::deque<std::function<void()>>& queue() {
    static std::deque<std::function<void()>>* const functions = new std::deque<std::function<void()>>;
    return *functions;
}

}  // namespace

void runOnGameThread(std::function<void()> function) {
    if (!function) return;
    std::lock_guard<std::mutex> lock(queueMutex());
    queue().push_back(std::move(function));
}

void drainGameThreadQueue() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(queueMutex());
        ready.swap(queue());
    }
    for (auto& function : ready) function();
}

void discardGameThreadQueue() {
    std::lock_guard<std::mutex> lock(queueMutex());
    queue().clear();
}

}  // namespace engine
