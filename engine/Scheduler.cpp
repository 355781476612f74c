/*
 * Calls timers and per-frame updates for Ref targets. targets_ keeps one state per target for
 * lookup and pausing, while timers_ and updates_ hold the same entries in calling order. update()
 * fires the due timers first, then runs the updates by ascending priority. Unscheduling marks an
 * entry as not live, and compact() removes it from the lists outside the loops, so callbacks may
 * schedule and unschedule during a pass. A list of the existing schedulers lets a dying target be
 * withdrawn from each of them.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Ref.h"

namespace engine {

// Times are whole microseconds, so adding up many short frames gathers no floating-point drift.
struct Scheduler::Timer {
    Ref* target = nullptr;
    std::string key;
    Callback callback;
    int64_t interval = 0;
    int64_t delay = 0;
    // Calls after the first one: 2 means three calls in total.
    unsigned repeat = 0;
    unsigned calls = 0;
    // Time since the last call, or since scheduling before the first. It stands still while the
    // target is paused.
    int64_t elapsed = 0;
    uint64_t addedInFrame = 0;
    bool delayPending = false;
    // False once unscheduled; the timer may remain in timers_ until compact().
    bool live = true;
    bool firing = false;
    // Set before the callback runs, so schedule() can recognise a timer that is about to end.
    bool lastCall = false;
};

struct Scheduler::UpdateEntry {
    Ref* target = nullptr;
    int priority = 0;
    Callback callback;
    uint64_t addedInFrame = 0;
    bool live = true;
    bool running = false;
};

// One pause flag covers the target's timers and its update alike.
struct Scheduler::TargetState {
    bool paused = false;
    std::unordered_map<std::string, std::shared_ptr<Timer>> timers;
    std::shared_ptr<UpdateEntry> update;

    // The pause flag does not count: a paused target that loses its last entry also loses its
    // pause.
    bool idle() const { return timers.empty() && !update; }
};

namespace {

std::vector<Scheduler*>& liveSchedulers() {
    // Never destroyed: targets may die during static destruction.
    static auto* list = new std::vector<Scheduler*>();
    return *list;
}

int64_t toMicros(double seconds) {
    // Written as a negated comparison because NaN fails each ordered comparison.
    if (!(seconds > 0.0)) return 0;  // negative, zero and NaN
    const double micros = seconds * 1e6;
    // A year of game time is "never" as far as any frame is concerned.
    const double ceiling = 365.0 * 24 * 3600 * 1e6;
    // The ceiling also keeps an infinite or huge value away from llround(), whose result would not
    // fit.
    return micros >= ceiling ? static_cast<int64_t>(ceiling) : std::llround(micros);
}

}  // namespace

Scheduler::Scheduler() { liveSchedulers().push_back(this); }

Scheduler::~Scheduler() {
    auto& list = liveSchedulers();
    // Otherwise forgetDestroyedTarget() would later call into a destroyed scheduler.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Two hex digits per byte, high half first: the bytes 0x0a and 0xff give "selector:0aff".
std::string Scheduler::bytesKey(const unsigned char* bytes, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string key = "selector:";
    for (size_t i = 0; i < size; ++i) {
        key += digits[bytes[i] >> 4];
        key += digits[bytes[i] & 0x0f];
    }
    return key;
}

// `paused` matters only when the state is created; a target already known keeps its current pause
// flag. The mark on the target makes its destructor report to the schedulers.
Scheduler::TargetState& Scheduler::stateFor(Ref* target, bool paused) {
    std::unique_ptr<TargetState>& state = targets_[target];
    if (!state) {
        state = std::make_unique<TargetState>();
        state->paused = paused;
        target->knownToScheduler_ = true;
    }
    return *state;
}

const Scheduler::TargetState* Scheduler::findState(const Ref* target) const {
    const auto found = targets_.find(target);
    return found == targets_.end() ? nullptr : found->second.get();
}

// Scheduling a key that is already in use changes just the interval: the old callback, repeat
// count, delay and elapsed time stay, and the new callback is dropped.
void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    ENGINE_ASSERT(callback && target != nullptr && !key.empty(), "a timer needs a callback, a target and a key");
    if (!callback || target == nullptr || key.empty()) return;
    TargetState& state = stateFor(target, paused);
    const auto found = state.timers.find(key);
    if (found != state.timers.end()) {
        Timer& existing = *found->second;
        if (!(existing.firing && existing.lastCall)) {
            existing.interval = toMicros(interval);
            return;
        }
        // Scheduled again from inside its own last call: that is a new timer.
        retireTimer(existing);
    }
    // retireTimer() leaves the target's state in place, so `state` is still valid here even if
    // that was its last timer.
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = toMicros(interval);
    timer->delay = toMicros(delay);
    timer->delayPending = timer->delay > 0;
    timer->repeat = repeat;
    timer->addedInFrame = frame_;
    state.timers[key] = timer;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    const auto found = targets_.find(target);
    if (found == targets_.end()) return;
    const auto timer = found->second->timers.find(key);
    if (timer == found->second->timers.end()) return;
    // The reference outlives the erased map entry because timers_ still shares the timer.
    retireTimer(*timer->second);
    dropStateIfIdle(target);
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    const TargetState* state = findState(target);
    return state != nullptr && state->timers.count(key) != 0;
}

// Timers of a paused target do not count, as they make no progress.
bool Scheduler::hasEndingTimers(const Ref* target) const {
    const TargetState* state = findState(target);
    if (state == nullptr || state->paused) return false;
    for (const auto& entry : state->timers) {
        if (entry.second->live && entry.second->repeat != kRepeatForever) return true;
    }
    return false;
}

bool Scheduler::hasRepeatsBeforeTheirFirstCall(const Ref* target) const {
    const TargetState* state = findState(target);
    if (state == nullptr || state->paused) return false;
    for (const auto& entry : state->timers) {
        const Timer& timer = *entry.second;
        if (timer.live && timer.repeat == kRepeatForever && timer.calls == 0) return true;
    }
    return false;
}

bool Scheduler::isPending(const std::string& key, const Ref* target) const {
    const TargetState* state = findState(target);
    if (state == nullptr) return false;
    const auto found = state->timers.find(key);
    // True from scheduling until the frame number moves on, the span in which isRunnable() holds
    // the timer back.
    return found != state->timers.end() && found->second->addedInFrame == frame_;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, Callback callback) {
    ENGINE_ASSERT(callback && target != nullptr, "an update needs a callback and a target");
    if (!callback || target == nullptr) return;
    TargetState& state = stateFor(target, paused);
    if (state.update) {
        // Same priority: the existing entry and its callback stay, and the new callback is
        // dropped.
        if (state.update->priority == priority) return;
        retireUpdate(*state.update);
        state.update.reset();
    }
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->callback = std::move(callback);
    entry->addedInFrame = frame_;
    state.update = entry;
    // upper_bound places the entry after those of equal priority, so equals run in the order they
    // were scheduled. Adding a 0 to 0, 0, 5 puts it third.
    const auto place =
        std::upper_bound(updates_.begin(), updates_.end(), priority,
                         [](int value, const std::shared_ptr<UpdateEntry>& e) { return value < e->priority; });
    updates_.insert(place, std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    const auto found = targets_.find(target);
    if (found == targets_.end() || !found->second->update) return;
    retireUpdate(*found->second->update);
    found->second->update.reset();
    dropStateIfIdle(target);
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    const auto found = targets_.find(target);
    if (found == targets_.end()) return;
    TargetState& state = *found->second;
    std::unordered_map<std::string, std::shared_ptr<Timer>> timers;
    // Swapped out first, because retireTimer() erases from state.timers and would invalidate a
    // loop over it.
    timers.swap(state.timers);
    for (auto& entry : timers) retireTimer(*entry.second);
    if (state.update) retireUpdate(*state.update);
    state.update.reset();
    dropStateIfIdle(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) retireTimer(*timer);
    for (auto& entry : updates_) retireUpdate(*entry);
    targets_.clear();
    // During a pass the lists must keep their positions, since update() is indexing timers_; it
    // compacts them itself at the end.
    if (!inPass_) compact();
}

// A target without entries has no state, so pausing it has no effect on what is scheduled for it
// later.
void Scheduler::pauseTarget(Ref* target) {
    const auto found = targets_.find(target);
    if (found != targets_.end()) found->second->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    const auto found = targets_.find(target);
    if (found != targets_.end()) found->second->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    const TargetState* state = findState(target);
    return state != nullptr && state->paused;
}

// Returns just the targets paused by this call, so that resumeTargets() does not wake those that
// were paused before.
std::set<Ref*> Scheduler::pauseAllTargets() {
    std::set<Ref*> paused;
    for (auto& entry : targets_) {
        TargetState& state = *entry.second;
        if (state.paused) continue;
        state.paused = true;
        paused.insert(const_cast<Ref*>(entry.first));
    }
    return paused;
}

void Scheduler::resumeTargets(const std::set<Ref*>& targets) {
    for (Ref* target : targets) resumeTarget(target);
}

void Scheduler::setTimeScale(float scale) {
    ENGINE_ASSERT(scale >= 0.0f, "the time scale cannot be negative");
    // NaN fails the comparison as well and becomes 0.
    timeScale_ = scale >= 0.0f ? scale : 0.0f;
}

// Moves the frame number on once after each pass, however often it is called. After a pass in
// frame 7 the first call makes it 8 and further ones, including that in update(), keep 8. What is
// scheduled between that first call and the pass therefore waits for frame 9.
void Scheduler::startFrame() {
    if (lastPassFrame_ == frame_) ++frame_;
}

bool Scheduler::isRunnable(const Ref* target, uint64_t addedInFrame) const {
    if (addedInFrame == frame_) return false;
    // Looked up again for each entry, so a target paused by an earlier callback is skipped in the
    // same pass.
    const TargetState* state = findState(target);
    return state != nullptr && !state->paused;
}

void Scheduler::update(float dt) {
    // A callback that calls update() must not start a second pass inside the first.
    if (inPass_) return;
    startFrame();
    lastPassFrame_ = frame_;
    inPass_ = true;
    // A negative, infinite or NaN step counts as no time. The pass still runs, and timers with an
    // interval of 0 still fire.
    const float scaled = std::isfinite(dt) && dt > 0.0f ? dt * timeScale_ : 0.0f;
    const int64_t micros = toMicros(scaled);

    // Timers scheduled during the pass are appended and wait for the next frame; timers
    // unscheduled during it stay in the list, marked, until the pass ends.
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        // A copy of the pointer, since a callback that schedules may make timers_ reallocate.
        const std::shared_ptr<Timer> timer = timers_[i];
        if (timer->live && isRunnable(timer->target, timer->addedInFrame)) fire(timer, micros);
    }

    // Walks a copy because scheduleUpdate() can insert in the middle of updates_. Entries retired
    // by an earlier callback are still in the copy, hence the check of `live`.
    const std::vector<std::shared_ptr<UpdateEntry>> updates = updates_;
    for (const auto& entry : updates) {
        if (!entry->live || !isRunnable(entry->target, entry->addedInFrame)) continue;
        entry->running = true;
        entry->callback(scaled);
        entry->running = false;
        // retireUpdate() leaves a running closure alone, so it is released here after its call.
        if (!entry->live) entry->callback = nullptr;
    }

    inPass_ = false;
    compact();
}

// Calls the timer at most once per pass and drops any excess time. With an interval of 0.5 s and
// steps of 0.2 s, the third step reaches 0.6 s: the callback receives 0.6 and counting restarts at
// 0.
void Scheduler::fire(const std::shared_ptr<Timer>& timer, int64_t micros) {
    timer->elapsed += micros;
    if (timer->elapsed < (timer->delayPending ? timer->delay : timer->interval)) return;
    const float sinceLastCall = static_cast<float>(static_cast<double>(timer->elapsed) / 1e6);
    timer->elapsed = 0;
    timer->delayPending = false;
    ++timer->calls;
    // With a repeat of 2, calls 1 and 2 are not the last, while call 3 exceeds 2 and is.
    timer->lastCall = timer->repeat != kRepeatForever && timer->calls > timer->repeat;
    timer->firing = true;
    timer->callback(sinceLastCall);
    timer->firing = false;
    // The callback may have unscheduled the timer or destroyed its target. `live` is false then,
    // and the target is not touched again.
    if (timer->live && timer->lastCall) {
        retireTimer(*timer);
        dropStateIfIdle(timer->target);
    }
    if (!timer->live) timer->callback = nullptr;
}

// Leaves an empty target state behind; callers drop it when they no longer need it.
void Scheduler::retireTimer(Timer& timer) {
    if (!timer.live) return;
    timer.live = false;
    const auto found = targets_.find(timer.target);
    if (found != targets_.end()) {
        auto& timers = found->second->timers;
        const auto entry = timers.find(timer.key);
        // The comparison makes sure that a different timer under the same key is not erased.
        if (entry != timers.end() && entry->second.get() == &timer) timers.erase(entry);
    }
    // The closure being run must outlive its own call.
    if (!timer.firing) timer.callback = nullptr;
}

void Scheduler::retireUpdate(UpdateEntry& entry) {
    entry.live = false;
    if (!entry.running) entry.callback = nullptr;
}

void Scheduler::dropStateIfIdle(const Ref* target) {
    const auto found = targets_.find(target);
    if (found != targets_.end() && found->second->idle()) targets_.erase(found);
}

// remove_if keeps the order of what remains, so updates_ stays sorted by priority. Must not run
// while update() is looping.
void Scheduler::compact() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const std::shared_ptr<Timer>& timer) { return !timer->live; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const std::shared_ptr<UpdateEntry>& entry) { return !entry->live; }),
                   updates_.end());
}

// Called from the destructor of Ref, so the pointer serves as a lookup key and is not dereferenced
// on this path.
void Scheduler::forgetDestroyedTarget(Ref* target) {
    for (Scheduler* scheduler : liveSchedulers()) scheduler->unscheduleAllForTarget(target);
}

}  // namespace engine
