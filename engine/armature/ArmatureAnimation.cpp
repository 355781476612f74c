/*
 * Moves a movement's clock forward and reports its events in time order. play() and
 * playWithIndex() only find the movement and hand it to start(), which resets the playing state;
 * the reporting is done in update(). Every event has a TimelineMark, and reported_ holds the last
 * one handed out, so the next update goes on behind it. start(), pause() and stop() raise
 * generation_, by which a running update() notices that a callback has changed the playing.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/armature/Armature.h"

namespace engine {

namespace {
constexpr int64_t kMicrosPerSecond = 1000000;
}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature, std::shared_ptr<const ArmatureData> data)
    : armature_(armature), data_(std::move(data)) {}

int ArmatureAnimation::getMovementCount() const {
    return data_ != nullptr ? static_cast<int>(data_->movements.size()) : 0;
}

void ArmatureAnimation::play(const std::string& movementID, int durationTo, int loop) {
    if (data_ != nullptr) {
        for (const MovementData& movement : data_->movements) {
            if (movement.name == movementID) {
                start(movement, durationTo, loop);
                return;
            }
        }
    }
    logTag("Armature", "armature %s has no movement %s%s", armature_->getName().c_str(), movementID.c_str(),
           data_ == nullptr ? " (no file describes it)" : "");
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    // Without a description the count is 0, so every index is refused before data_ is used.
    if (index < 0 || index >= getMovementCount()) {
        logTag("Armature", "armature %s has no movement %d%s", armature_->getName().c_str(), index,
               data_ == nullptr ? " (no file describes it)" : "");
        return;
    }
    start(data_->movements[static_cast<size_t>(index)], durationTo, loop);
}

void ArmatureAnimation::start(const MovementData& movement, int durationTo, int loop) {
    // The pointer stays valid because data_ shares ownership of the description that holds the
    // movement.
    movement_ = &movement;
    movementID_ = movement.name;
    blendFrames_ = durationTo < 0 ? movement.blendFrames : durationTo;
    loop_ = loop < 0 ? movement.loop : loop > 0;
    paused_ = false;
    complete_ = false;
    elapsed_ = 0;
    reported_ = TimelineMark::beforeAll();
    ++generation_;
}

void ArmatureAnimation::pause() {
    paused_ = true;
    // Raised so that a callback which pauses and resumes at once still ends the current walk.
    ++generation_;
}

void ArmatureAnimation::resume() { paused_ = false; }

void ArmatureAnimation::stop() {
    movement_ = nullptr;
    paused_ = false;
    complete_ = false;
    ++generation_;
}

int64_t ArmatureAnimation::frameTime(int64_t frame) {
    // Rounds up, so that turning the time back into a frame gives the same frame: frame 1 is 16667
    // microseconds, while 16666 would still count as frame 0.
    return (frame * kMicrosPerSecond + kFramesPerSecond - 1) / kFramesPerSecond;
}

bool ArmatureAnimation::interrupted(uint64_t generation) const {
    return generation != generation_ || !armature_->isRunning() ||
           Director::getInstance()->getScheduler()->isTargetPaused(armature_);
}

void ArmatureAnimation::update(float dt) {
    if (!isPlaying()) return;
    const MovementData& movement = *movement_;
    const int64_t target = elapsed_ + timelineMicros(static_cast<double>(dt) * speedScale_);
    const uint64_t generation = generation_;
    const int64_t events = static_cast<int64_t>(movement.frameEvents.size());
    const int64_t reachedFrame = target * kFramesPerSecond / kMicrosPerSecond;

    // Reports the marks after the last one reported, up to the target time; the walk
    // ends past the target or when a callback changed the playing.
    bool walking = true;
    auto visit = [&](const TimelineMark& mark, const std::function<void()>& call) {
        if (!walking || mark <= reported_) return;
        if (mark.time > target) {
            walking = false;
            elapsed_ = target;
            return;
        }
        // Both fields are set before the call: a callback that calls play() resets them, and
        // writing them afterwards would spoil the new movement's start.
        reported_ = mark;
        elapsed_ = mark.time;
        call();
        if (interrupted(generation)) walking = false;
    };
    auto movementEvent = [&](MovementEventType type) {
        // Works on a copy, since the callback may replace movementCallback_ while it is running.
        const MovementEventCallback callback = movementCallback_;
        if (callback) callback(armature_, type, movement.name);
    };

    // Begins at the loop of the last reported mark, so finished loops are not walked again.
    for (int64_t loop = std::max<int64_t>(0, reported_.loop); walking; ++loop) {
        // With a blend-in of 5 frames and a duration of 20, loop 2 starts at frame 5 + 2 * 20 =
        // 45.
        const int64_t loopStart = blendFrames_ + loop * movement.duration;
        if (loop_ && loop == 0) {
            visit(TimelineMark{frameTime(blendFrames_), 0, 0}, [&] { movementEvent(MovementEventType::START); });
        }
        for (int64_t i = 0; i < events; ++i) {
            const FrameEventData& event = movement.frameEvents[static_cast<size_t>(i)];
            visit(TimelineMark{frameTime(loopStart + event.frame), loop, 1 + i}, [&] {
                const FrameEventCallback callback = frameCallback_;
                // A late update reports the frame really reached, but never one beyond this loop.
                // With no blend-in, a duration of 30 and an event at frame 10, reaching frame 12
                // gives 12 and reaching frame 45 gives 30.
                const int64_t current = std::clamp<int64_t>(reachedFrame - loopStart, event.frame, movement.duration);
                if (callback) {
                    callback(armature_->getBone(event.bone), event.event, event.frame, static_cast<int>(current));
                }
            });
        }
        visit(TimelineMark{frameTime(loopStart + movement.duration), loop, 1 + events}, [&] {
            if (loop_) {
                movementEvent(MovementEventType::LOOP_COMPLETE);
            } else {
                // Set before the callback, so isComplete() is already true inside it and a play()
                // made there can clear it again.
                complete_ = true;
                movementEvent(MovementEventType::COMPLETE);
            }
        });
        // A movement that does not loop has one pass; without this the walk would go on into a
        // second one after COMPLETE.
        if (!loop_) walking = false;
    }
}

}  // namespace engine
