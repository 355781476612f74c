#pragma once

#include "engine/GameThread.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

// One worker thread that handles jobs one after another, in the order pushed. The handler
// runs on the worker and must not touch the queue. Declare the queue after everything
// the handler uses: its worker starts at construction and is joined at destruction. A job
// is awaited work (GameThread.h) from its push until its handler returns or it is dropped:
// the handler queues its result for the game thread.
template <typename Job>
class WorkerQueue {
public:
    explicit WorkerQueue(std::function<void(Job&)> handle) : handle_(std::move(handle)), worker_([this] { work(); }) {}
    ~WorkerQueue() { stop(); }
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    void push(Job job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back({std::move(job), AwaitedWork()});
        }
        wake_.notify_one();
    }

    // No job starts after this; the one under way runs to its end. Any thread.
    void requestStop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

    // Waits for the worker and gives back the jobs it never began, for their owner to
    // let go of. Later calls give nothing.
    std::deque<Job> stop() {
        requestStop();
        if (worker_.joinable()) worker_.join();
        std::deque<Job> undone;
        for (Entry& entry : std::exchange(jobs_, {})) undone.push_back(std::move(entry.job));
        return undone;
    }

private:
    struct Entry {
        Job job;
        AwaitedWork awaited;
    };

    void work() {
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            Entry entry = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            handle_(entry.job);
        }
    }

    std::function<void(Job&)> handle_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Entry> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
