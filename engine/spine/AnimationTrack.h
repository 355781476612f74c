#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/spine/SkeletonData.h"
#include "engine/spine/TrackEntry.h"

namespace engine::spine {

// One track of a skeleton node: the entry playing, the entries queued behind it and the
// entries taken off whose end is still to be reported. It holds a reference on each.
class AnimationTrack {
public:
    enum class Report { START, EVENT, COMPLETE, END };
    // Called for everything the track reports; false stops the walk for this update
    // (the node left the scene or was paused).
    using Reporter = std::function<bool(TrackEntry* entry, Report kind, const EventData* event, int loopCount)>;

    explicit AnimationTrack(int index) : index_(index) {}
    ~AnimationTrack();
    AnimationTrack(const AnimationTrack&) = delete;
    AnimationTrack& operator=(const AnimationTrack&) = delete;

    // Replaces what the track plays and drops its queue. duringPass: set from a listener,
    // so it starts with the next update.
    TrackEntry* set(const AnimationData& animation, bool loop, bool duringPass);
    // Queues behind the last entry, or plays at once, after the delay, on an empty track.
    TrackEntry* add(const AnimationData& animation, bool loop, float delay, bool duringPass);
    void clear();
    TrackEntry* current() const { return current_; }

    // Reports the pending ends, then moves the track on by the step (microseconds).
    void advance(int64_t step, const Reporter& reporter);
    // Entries queued during the update may start from the next one.
    void endPass();

private:
    void takeOff(TrackEntry* entry);
    // Reports what lies up to the time; false when a report stopped the walk.
    bool walk(TrackEntry* entry, int64_t to, const Reporter& reporter, uint64_t generation);
    bool report(TrackEntry* entry, Report kind, const EventData* event, int loopCount, const Reporter& reporter,
                uint64_t generation);

    int index_;
    TrackEntry* current_ = nullptr;
    std::deque<TrackEntry*> queue_;
    std::vector<TrackEntry*> ended_;
    // Changes with set and clear, so that a walk learns a listener replaced its entry.
    uint64_t generation_ = 0;
};

}  // namespace engine::spine
