#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/spine/AnimationTrack.h"
#include "engine/spine/SkeletonData.h"
#include "engine/spine/TrackEntry.h"

namespace engine::spine {

// A skeletal animation node: skins and named animations from a skeleton file, played on
// numbered tracks. Nothing is reported from inside the calls that set, queue or clear
// animations; everything comes from the node's own update, which runs only while the
// node is in the running scene and not paused, with dt times the node's time scale.
// The contract (when start, event, complete and end come, and in which order) is in
// engine/README.md. The colour set with setColor is the tint.
class SkeletonAnimation : public Node {
public:
    // A missing skeleton or atlas file is logged and gives an empty node: only the
    // "default" skin and no animation.
    static SkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                             float scale = 1.0f);
    virtual bool initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    const std::string& getSkeletonFile() const { return skeletonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getSkeletonScale() const { return skeletonScale_; }

    // False (logged) for a skin the file does not name; the skin stays.
    bool setSkin(const std::string& skinName);
    // "default" until another is set.
    const std::string& getSkin() const { return skin_; }

    // Replaces what the track plays and drops its queue. Null (logged) for an unknown
    // animation or a negative track; the track is then left as it was.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queues behind the track's last entry; on an empty track it plays at once, after
    // the delay. Null (logged) as setAnimation.
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    // The entry playing on the track (null when none).
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);

    // Below 0 counts as 0 (frozen).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Listeners for every entry of every track; an entry's own listener is called first.
    void setStartListener(StartListener listener) { startListener_ = std::move(listener); }
    void setEndListener(EndListener listener) { endListener_ = std::move(listener); }
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }
    // A null entry is ignored.
    void setTrackStartListener(TrackEntry* entry, StartListener listener);
    void setTrackEndListener(TrackEntry* entry, EndListener listener);
    void setTrackCompleteListener(TrackEntry* entry, CompleteListener listener);
    void setTrackEventListener(TrackEntry* entry, EventListener listener);

    void onEnter() override;
    void update(float dt) override;

protected:
    SkeletonAnimation() = default;

private:
    const AnimationData* findAnimation(int trackIndex, const std::string& name) const;
    AnimationTrack& track(int trackIndex);
    // Calls the listeners; false when the node has left the scene or was paused.
    bool dispatch(TrackEntry* entry, AnimationTrack::Report kind, const EventData* event, int loopCount);

    std::string skeletonFile_;
    std::string atlasFile_;
    float skeletonScale_ = 1.0f;
    SkeletonData data_;
    std::string skin_ = "default";
    std::map<int, std::unique_ptr<AnimationTrack>> tracks_;
    float timeScale_ = 1.0f;
    bool updating_ = false;
    StartListener startListener_;
    EndListener endListener_;
    CompleteListener completeListener_;
    EventListener eventListener_;
};

}  // namespace engine::spine
