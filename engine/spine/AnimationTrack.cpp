/*
 * Plays one entry at a time on a microsecond clock and reports what the clock passes. advance
 * first reports entries taken off earlier, then walks the current entry up to the step's end or to
 * the moment the next queued one is due, and repeats with that one. A listener may call set, add
 * or clear from inside a report: generation_ tells the walk that its entry is gone, and
 * queuedDuringPass_ holds new entries back until endPass.
 */
#include "engine/spine/AnimationTrack.h"

#include <algorithm>

#include "engine/TimelineMark.h"

namespace engine::spine {

AnimationTrack::~AnimationTrack() {
    if (current_ != nullptr) current_->release();
    for (TrackEntry* entry : queue_) entry->release();
    for (TrackEntry* entry : ended_) entry->release();
}

TrackEntry* AnimationTrack::set(const AnimationData& animation, bool loop, bool duringPass) {
    clear();
    current_ = new TrackEntry(index_, animation, loop);
    current_->queuedDuringPass_ = duringPass;
    return current_;
}

TrackEntry* AnimationTrack::add(const AnimationData& animation, bool loop, float delay, bool duringPass) {
    TrackEntry* entry = new TrackEntry(index_, animation, loop);
    entry->queuedDuringPass_ = duringPass;
    if (current_ == nullptr) {
        // The clock starts below zero: a delay of 0.5 s gives -500000, and START is reported once
        // it reaches 0.
        entry->time_ = -timelineMicros(delay);
        current_ = entry;
        return entry;
    }
    // A delay above 0 counts from the start of the entry before; otherwise the entry
    // follows that one's end (for a looping one playing now, the end of the loop under
    // way), earlier by the delay's size.
    const TrackEntry* previous = queue_.empty() ? current_ : queue_.back();
    const int64_t duration = timelineMicros(previous->getDuration());
    int64_t end = duration;
    if (previous == current_ && previous->loop_ && duration > 0) {
        end = (std::max<int64_t>(previous->time_, 0) / duration + 1) * duration;
    }
    // due_ is a time on the previous entry's clock. A 1 s loop now at 2.3 s ends its pass at 3 s,
    // so a delay of -0.2 gives 2.8 s.
    entry->due_ = delay > 0.0f ? timelineMicros(delay) : std::max<int64_t>(0, end - timelineMicros(-delay));
    queue_.push_back(entry);
    return entry;
}

void AnimationTrack::clear() {
    ++generation_;
    // Queued entries never started, so they are dropped without a report.
    for (TrackEntry* entry : queue_) entry->release();
    queue_.clear();
    if (current_ != nullptr) takeOff(current_);
    current_ = nullptr;
}

void AnimationTrack::takeOff(TrackEntry* entry) {
    // An entry that never started reports nothing, not even its end.
    if (entry->started_) {
        ended_.push_back(entry);
    } else {
        entry->release();
    }
}

void AnimationTrack::endPass() {
    if (current_ != nullptr) current_->queuedDuringPass_ = false;
    for (TrackEntry* entry : queue_) entry->queuedDuringPass_ = false;
}

bool AnimationTrack::report(TrackEntry* entry, Report kind, const EventData* event, int loopCount,
                            const Reporter& reporter, uint64_t generation) {
    entry->retain();
    const bool goOn = reporter(entry, kind, event, loopCount);
    entry->release();
    return goOn && generation == generation_;
}

void AnimationTrack::advance(int64_t step, const Reporter& reporter) {
    while (!ended_.empty()) {
        TrackEntry* entry = ended_.front();
        // Taken out before the call, as a listener that clears the track appends to ended_.
        ended_.erase(ended_.begin());
        const bool goOn = reporter(entry, Report::END, nullptr, 0);
        entry->release();
        if (!goOn) return;
    }
    const uint64_t generation = generation_;
    int64_t remaining = step;
    while (current_ != nullptr && !current_->queuedDuringPass_) {
        TrackEntry* entry = current_;
        const int64_t target = entry->time_ + remaining;
        TrackEntry* next = queue_.empty() ? nullptr : queue_.front();
        // Time left after the switch goes to the next entry: at 0.95 s, with a step of 0.1 s and a
        // switch due at 1 s, the next one plays 0.05 s.
        const int64_t switchAt = next != nullptr ? std::max(next->due_, entry->time_) : INT64_MAX;
        if (!walk(entry, std::min(target, switchAt), reporter, generation)) return;
        if (next == nullptr || switchAt > target || next->queuedDuringPass_) return;
        queue_.pop_front();
        // Switched before END is reported, so a listener asking for the current entry gets the new
        // one.
        current_ = next;
        remaining = target - switchAt;
        const bool goOn = report(entry, Report::END, nullptr, 0, reporter, generation);
        entry->release();
        if (!goOn) return;
    }
}

bool AnimationTrack::walk(TrackEntry* entry, int64_t to, const Reporter& reporter, uint64_t generation) {
    const int64_t duration = timelineMicros(entry->getDuration());
    const std::vector<EventData>& events = entry->animation_.events;
    const int64_t eventCount = static_cast<int64_t>(events.size());
    // Reports one mark unless it was reported already or lies beyond the walk; false
    // when the report stopped the walk.
    auto visit = [&](const TimelineMark& mark, Report kind, const EventData* event, int loopCount) {
        if (mark <= entry->reported_ || mark.time > to) return true;
        // Noted before the call, so a stopped walk resumes after this mark and does not report it
        // twice.
        entry->reported_ = mark;
        entry->time_ = mark.time;
        if (kind == Report::START) entry->started_ = true;
        return report(entry, kind, event, loopCount, reporter, generation);
    };
    for (int64_t loop = std::max<int64_t>(0, entry->reported_.loop);; ++loop) {
        // Stays 0 for an animation of no length, so the break below is what ends the walk of a
        // looping one.
        const int64_t loopStart = loop * duration;
        if (loopStart > to) break;
        if (loop == 0 && !visit(TimelineMark{0, 0, 0}, Report::START, nullptr, 0)) return false;
        for (int64_t i = 0; i < eventCount; ++i) {
            const EventData& event = events[static_cast<size_t>(i)];
            if (!visit(TimelineMark{loopStart + timelineMicros(event.time), loop, 1 + i}, Report::EVENT, &event, 0)) {
                return false;
            }
        }
        // A looping animation of no length has no end to report.
        if (entry->loop_ && duration == 0) break;
        const int loopCount = static_cast<int>(std::min<int64_t>(loop + 1, INT32_MAX));
        // A 1 s loop walked to 2.5 s completes with counts 1 and 2; the mark at 3 s waits. An
        // entry that does not loop completes once and stays current until it is followed or
        // replaced.
        if (!visit(TimelineMark{loopStart + duration, loop, 1 + eventCount}, Report::COMPLETE, nullptr, loopCount)) {
            return false;
        }
        if (!entry->loop_) break;
    }
    entry->time_ = to;
    return true;
}

}  // namespace engine::spine
