#pragma once

#include <atomic>
#include <mutex>

// The one way to write a single instance: `class X : public SingleInstance<X>` with a
// private constructor and `friend class SingleInstance<X>;`. getInstance makes it on
// first use (safe from any thread); destroyInstance deletes it, so that the next
// getInstance starts afresh, as logout wants of every player store. One that must live
// for the whole process (it is registered with the link or the scheduler) hides
// destroyInstance with a private using-declaration.
//
// The link's two communicators are function statics instead: their destructors close
// the socket and stop its threads when the process exits.
template <class T>
class SingleInstance {
public:
    static T* getInstance() {
        T* instance = slot().load(std::memory_order_acquire);
        if (instance != nullptr) return instance;
        std::lock_guard<std::mutex> lock(creation());
        instance = slot().load(std::memory_order_relaxed);
        if (instance == nullptr) {
            instance = new T();
            slot().store(instance, std::memory_order_release);
        }
        return instance;
    }

    // Game thread only. While the destructor runs, getInstance still answers the old one.
    static void destroyInstance() {
        delete slot().load(std::memory_order_acquire);
        slot().store(nullptr, std::memory_order_release);
    }

    // The instance if there is one; never makes one.
    static T* existingInstance() { return slot().load(std::memory_order_acquire); }

protected:
    SingleInstance() = default;
    ~SingleInstance() = default;

private:
    static std::atomic<T*>& slot() {
        static std::atomic<T*> instance{nullptr};
        return instance;
    }
    static std::mutex& creation() {
        static std::mutex mutex;
        return mutex;
    }
};
