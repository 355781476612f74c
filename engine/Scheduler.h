#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

// Timers and per-frame updates for any reference-counted target (the scheduler does not
// retain targets; a target that is deleted loses everything it had scheduled).
//
// Time: each pass takes the frame's dt times the time scale. A timer or update scheduled
// during a frame (or between frames k and k+1, where it counts as frame k) is first looked
// at by the pass of the next frame. A timer fires when the time summed over those passes
// reaches its delay (first call, when a delay is given) or its interval, at most once per
// pass, and gets the time summed since its previous call; the sum then starts again at 0.
// Interval 0 fires in every pass. repeat counts the calls after the first one
// (0 = once). Time is summed in whole microseconds, so N frames of dt reach N * dt exactly.
//
// One pass: timers in the order they were first scheduled, then updates by priority
// (lower first, equal ones in the order scheduled). Everything may be scheduled or
// unscheduled from inside a callback. Game thread only.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Scheduling a key the target already has keeps that timer (its callback, its time
    // so far and its place in the order) and only takes the new interval; from inside the
    // timer's own last call it schedules afresh. paused applies to a target the scheduler
    // does not know yet; a known target keeps its state.
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, Ref* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    // Scheduled in this frame and not looked at by a pass yet: its time has not begun, so
    // unscheduling and scheduling it again would change nothing.
    bool isPending(const std::string& key, const Ref* target) const;
    // True while the target, not paused, has a timer that ends by itself (a one-shot or a
    // counted repeat, not kRepeatForever), so a screen's entrance can be told over.
    bool hasEndingTimers(const Ref* target) const;
    // True while the target, not paused, has an endless repeat that has not been called yet
    // (a countdown before its first tick), so a screen can be shown once each has ticked.
    bool hasRepeatsBeforeTheirFirstCall(const Ref* target) const;

    // Member callbacks: the member function itself is the key.
    template <class T>
    void schedule(void (T::*selector)(float), T* target, float interval, unsigned repeat, float delay, bool paused) {
        schedule([target, selector](float dt) { (target->*selector)(dt); }, target, interval, repeat, delay, paused,
                 selectorKey(selector));
    }
    template <class T>
    void schedule(void (T::*selector)(float), T* target, float interval, bool paused) {
        schedule(selector, target, interval, kRepeatForever, 0.0f, paused);
    }
    template <class T>
    void unschedule(void (T::*selector)(float), T* target) {
        unschedule(selectorKey(selector), target);
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float), const T* target) const {
        return isScheduled(selectorKey(selector), target);
    }
    template <class T>
    static std::string selectorKey(void (T::*selector)(float)) {
        unsigned char bytes[sizeof(selector)];
        std::memcpy(bytes, &selector, sizeof(selector));
        return bytesKey(bytes, sizeof(bytes));
    }

    // One update per target, called every pass with the scaled dt; scheduling it again
    // only moves it to the new priority.
    void scheduleUpdate(Ref* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(Ref* target);

    // Timers and the update of the target.
    void unscheduleAllForTarget(Ref* target);
    // Everything (engine reset).
    void unscheduleAll();

    // A paused target's timers and update neither run nor count time. The state belongs
    // to what the target has scheduled: a target with nothing scheduled is not paused.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;
    // Pauses every running target and returns exactly those it paused (targets paused
    // before stay out of the set, so resuming the set wakes nothing that was asleep).
    std::set<Ref*> pauseAllTargets();
    void resumeTargets(const std::set<Ref*>& targets);

    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale_; }

    // Marks the start of a frame: what is scheduled from now on waits for the next
    // frame's pass. The director calls it first thing in every frame; update() calls it
    // when nobody did.
    void startFrame();
    // One pass.
    void update(float dt);

    // Called from the destructor of a target that had something scheduled.
    static void forgetDestroyedTarget(Ref* target);

private:
    struct Timer;
    struct UpdateEntry;
    struct TargetState;

    static std::string bytesKey(const unsigned char* bytes, size_t size);
    TargetState& stateFor(Ref* target, bool paused);
    const TargetState* findState(const Ref* target) const;
    bool isRunnable(const Ref* target, uint64_t addedInFrame) const;
    void fire(const std::shared_ptr<Timer>& timer, int64_t micros);
    void retireTimer(Timer& timer);
    void retireUpdate(UpdateEntry& entry);
    void dropStateIfIdle(const Ref* target);
    void compact();

    std::vector<std::shared_ptr<Timer>> timers_;         // in scheduling order
    std::vector<std::shared_ptr<UpdateEntry>> updates_;  // by priority
    std::unordered_map<const Ref*, std::unique_ptr<TargetState>> targets_;
    float timeScale_ = 1.0f;
    uint64_t frame_ = 0;
    uint64_t lastPassFrame_ = 0;
    bool inPass_ = false;
};

}  // namespace engine
