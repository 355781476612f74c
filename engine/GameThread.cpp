#include "engine/GameThread.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {

std::mutex queueMutex;
std::deque<std::function<void()>> queue;

}  // namespace

void runOnGameThread(std::function<void()> function) {
    if (!function) return;
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back(std::move(function));
}

void drainGameThreadQueue() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        ready.swap(queue);
    }
    for (auto& function : ready) function();
}

void discardGameThreadQueue() {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.clear();
}

}  // namespace engine
