#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/TimelineMark.h"
#include "engine/spine/SkeletonData.h"

namespace engine::spine {

using StartListener = std::function<void(int trackIndex)>;
using EndListener = std::function<void(int trackIndex)>;
// loopCount: loops finished so far (1 at the end of an animation that does not loop).
using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
using EventListener = std::function<void(int trackIndex, const EventData& event)>;

// One animation set or queued on a track. The skeleton node holds it from setAnimation
// or addAnimation until its end has been reported (or, for one that never started, until
// it is dropped); retain it to keep it longer.
class TrackEntry : public Ref {
public:
    int getTrackIndex() const { return trackIndex_; }
    const std::string& getAnimationName() const { return animation_.name; }
    bool getLoop() const { return loop_; }
    float getDuration() const { return animation_.duration; }
    // Seconds since the entry began; negative while it waits out the delay it was queued
    // with on an empty track.
    float getTrackTime() const { return static_cast<float>(time_) / 1e6f; }

private:
    friend class AnimationTrack;
    friend class SkeletonAnimation;

    TrackEntry(int trackIndex, AnimationData animation, bool loop);

    int trackIndex_;
    AnimationData animation_;
    bool loop_;
    int64_t time_ = 0;  // microseconds
    // When it takes over from the entry before it in the queue, in that entry's time.
    int64_t due_ = 0;
    bool queuedDuringPass_ = false;
    bool started_ = false;
    // The last thing reported; in a loop: start (first loop only), the events in time
    // order, the loop's end.
    TimelineMark reported_ = TimelineMark::beforeAll();
    StartListener startListener_;
    EndListener endListener_;
    CompleteListener completeListener_;
    EventListener eventListener_;
};

}  // namespace engine::spine
