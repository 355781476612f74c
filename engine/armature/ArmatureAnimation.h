#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/TimelineMark.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/MovementEventType.h"

namespace engine {

class Armature;
class Bone;

// Plays an armature's movements on the armature's clock. Nothing is reported from
// inside play(): events come from the armature's update, in time order. A looping
// movement reports START when its first loop begins (after the blend-in) and
// LOOP_COMPLETE at the end of every loop; a movement that does not loop reports only
// COMPLETE, at its end, and then holds its last frame. Frame events come at their frames
// of every loop. Callbacks may play, pause, stop, replace the callbacks or remove the
// armature; what they change takes effect at once and nothing more of the old movement
// is reported.
class ArmatureAnimation : public Ref {
public:
    static constexpr int kFramesPerSecond = 60;

    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;
    using FrameEventCallback =
        std::function<void(Bone* bone, const std::string& event, int originFrameIndex, int currentFrameIndex)>;

    // durationTo: blend-in frames, -1 for the movement's own; loop: -1 for the
    // movement's own, 0 no, above 0 yes. An unknown movement is logged and changes
    // nothing.
    void play(const std::string& movementID, int durationTo = -1, int loop = -1);
    // By position in the export file's movement list.
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    void pause();
    void resume();
    // Ends the movement without an event; nothing plays until the next play.
    void stop();

    bool isPlaying() const { return movement_ != nullptr && !paused_ && !complete_; }
    bool isPause() const { return paused_; }
    // A movement that does not loop has reached its end.
    bool isComplete() const { return complete_; }
    // The movement played last loops.
    bool isLooping() const { return loop_; }
    // The movement played last ("" before the first play).
    const std::string& getCurrentMovementID() const { return movementID_; }
    int getMovementCount() const;

    void setMovementEventCallFunc(MovementEventCallback callback) { movementCallback_ = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { frameCallback_ = std::move(callback); }

    // Multiplies the armature's clock (1 by default; 0.5 plays at half speed). Below 0
    // counts as 0: the movement holds.
    void setSpeedScale(float scale) { speedScale_ = scale; }
    float getSpeedScale() const { return speedScale_; }

    // The armature's clock: dt in seconds of (scaled) time.
    void update(float dt);

private:
    friend class Armature;

    ArmatureAnimation(Armature* armature, std::shared_ptr<const ArmatureData> data);
    void start(const MovementData& movement, int durationTo, int loop);
    // The first microsecond at which the frame has been reached.
    static int64_t frameTime(int64_t frame);
    bool interrupted(uint64_t generation) const;

    Armature* armature_;  // the owner
    std::shared_ptr<const ArmatureData> data_;
    const MovementData* movement_ = nullptr;
    std::string movementID_;
    int blendFrames_ = 0;
    bool loop_ = false;
    bool paused_ = false;
    bool complete_ = false;
    int64_t elapsed_ = 0;  // microseconds since play
    float speedScale_ = 1.0f;
    // The last thing reported; in a loop: START (first loop only), the frame events in
    // frame order, the loop's end.
    TimelineMark reported_ = TimelineMark::beforeAll();
    uint64_t generation_ = 0;
    MovementEventCallback movementCallback_;
    FrameEventCallback frameCallback_;
};

}  // namespace engine
