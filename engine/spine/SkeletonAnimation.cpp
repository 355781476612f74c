/*
 * Loads a skeleton description and plays its animations on numbered tracks, each made on first
 * use. setAnimation and addAnimation look a name up in data_ and hand the animation to a track.
 * update turns the frame time into microseconds and advances the tracks in turn; their reports
 * come back through dispatch, which calls the entry's listener and then the node's. Listeners may
 * change tracks, pause the node or remove it meanwhile: updating_ marks the entries they add, so
 * that those wait for the next update.
 */
#include "engine/spine/SkeletonAnimation.h"

#include <algorithm>
#include <vector>

#include "engine/CreateHelper.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/TimelineMark.h"
#include "engine/spine/SkeletonFileParser.h"

namespace engine::spine {

namespace {
constexpr const char* kTag = "Skeleton";
}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                     float scale) {
    return createInitialisedWith(new SkeletonAnimation(), [&](SkeletonAnimation& node) {
        return node.initWithFile(skeletonFile, atlasFile, scale);
    });
}

bool SkeletonAnimation::initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    if (!Node::init()) return false;
    skeletonFile_ = skeletonFile;
    atlasFile_ = atlasFile;
    skeletonScale_ = scale;
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = skeletonFile.empty() ? std::string() : files->fullPathForFilename(skeletonFile);
    // Missing files do not fail the init: it still returns true, with data_ parsed from an empty
    // text. The atlas is only checked for existence here, not read.
    if (fullPath.empty() || atlasFile.empty() || !files->isFileExist(atlasFile)) {
        logTag(kTag, "skeleton %s or atlas %s not found, the animation stays empty", skeletonFile.c_str(),
               atlasFile.c_str());
        data_ = SkeletonFileParser::parse(std::string(), skeletonFile);
        return true;
    }
    data_ = SkeletonFileParser::parse(files->getStringFromFile(fullPath), skeletonFile);
    return true;
}

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    // An unknown name leaves the current skin in place.
    if (std::find(data_.skins.begin(), data_.skins.end(), skinName) == data_.skins.end()) {
        logTag(kTag, "%s has no skin %s", skeletonFile_.c_str(), skinName.c_str());
        return false;
    }
    skin_ = skinName;
    return true;
}

// The pointer leads into data_, so it is good only while data_ is unchanged. On null the callers
// never reach track(), so a refused request creates no track.
const AnimationData* SkeletonAnimation::findAnimation(int trackIndex, const std::string& name) const {
    const auto found = data_.animations.find(name);
    if (trackIndex < 0 || found == data_.animations.end()) {
        logTag(kTag, "%s: no animation %s for track %d", skeletonFile_.c_str(), name.c_str(), trackIndex);
        return nullptr;
    }
    return &found->second;
}

AnimationTrack& SkeletonAnimation::track(int trackIndex) {
    std::unique_ptr<AnimationTrack>& slot = tracks_[trackIndex];
    // Held by pointer, so the returned reference stays good when the map gains tracks.
    if (!slot) slot = std::make_unique<AnimationTrack>(trackIndex);
    return *slot;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const AnimationData* animation = findAnimation(trackIndex, name);
    // The reference belongs to the track, which lets go of the entry after its end; a caller that
    // keeps the entry longer must retain it.
    return animation != nullptr ? track(trackIndex).set(*animation, loop, updating_) : nullptr;
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    const AnimationData* animation = findAnimation(trackIndex, name);
    return animation != nullptr ? track(trackIndex).add(*animation, loop, delay, updating_) : nullptr;
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    const auto found = tracks_.find(trackIndex);
    return found != tracks_.end() ? found->second->current() : nullptr;
}

void SkeletonAnimation::clearTracks() {
    // The tracks stay in the map, and started entries report their end in the next update, not
    // here.
    for (auto& entry : tracks_) entry.second->clear();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    const auto found = tracks_.find(trackIndex);
    if (found != tracks_.end()) found->second->clear();
}

void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, StartListener listener) {
    // A null entry is ignored, so the result of a refused setAnimation can be passed on unchecked.
    if (entry != nullptr) entry->startListener_ = std::move(listener);
}

void SkeletonAnimation::setTrackEndListener(TrackEntry* entry, EndListener listener) {
    if (entry != nullptr) entry->endListener_ = std::move(listener);
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, CompleteListener listener) {
    if (entry != nullptr) entry->completeListener_ = std::move(listener);
}

void SkeletonAnimation::setTrackEventListener(TrackEntry* entry, EventListener listener) {
    if (entry != nullptr) entry->eventListener_ = std::move(listener);
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Clean-up drops the update; entering again brings it back.
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    // A listener may remove the node and drop the last other reference to it.
    retain();
    updating_ = true;
    // A frame of 0.016 s at a time scale of 2 gives 32000.
    const int64_t step = timelineMicros(static_cast<double>(dt) * timeScale_);
    std::vector<int> indices;
    // Collected beforehand, because a listener may add a track while the loop runs; the new track
    // is first advanced in the next update.
    for (const auto& entry : tracks_) indices.push_back(entry.first);
    using Report = AnimationTrack::Report;
    const AnimationTrack::Reporter reporter = [this](TrackEntry* entry, Report kind, const EventData* event,
                                                     int loopCount) { return dispatch(entry, kind, event, loopCount); };
    for (int index : indices) {
        tracks_[index]->advance(step, reporter);
        // A listener may have removed or paused the node; the remaining tracks then stand still
        // for this update.
        if (!isRunning() || getScheduler()->isTargetPaused(this)) break;
    }
    // Runs after a break too, and for tracks made meanwhile: advance does not play a marked entry,
    // so the marks must go before the next update.
    for (auto& entry : tracks_) entry.second->endPass();
    updating_ = false;
    release();
}

bool SkeletonAnimation::dispatch(TrackEntry* entry, AnimationTrack::Report kind, const EventData* event,
                                 int loopCount) {
    const int index = entry->getTrackIndex();
    // Copies, so that a listener may replace itself.
    switch (kind) {
        case AnimationTrack::Report::START: {
            const StartListener own = entry->startListener_;
            if (own) own(index);
            // Copied after the entry's own listener has run, so a node-wide listener set there is
            // already used here.
            const StartListener all = startListener_;
            if (all) all(index);
            break;
        }
        case AnimationTrack::Report::EVENT: {
            const EventListener own = entry->eventListener_;
            if (own) own(index, *event);
            const EventListener all = eventListener_;
            if (all) all(index, *event);
            break;
        }
        case AnimationTrack::Report::COMPLETE: {
            const CompleteListener own = entry->completeListener_;
            if (own) own(index, loopCount);
            const CompleteListener all = completeListener_;
            if (all) all(index, loopCount);
            break;
        }
        case AnimationTrack::Report::END: {
            const EndListener own = entry->endListener_;
            if (own) own(index);
            const EndListener all = endListener_;
            if (all) all(index);
            break;
        }
    }
    // False leaves the marks not yet reported for a later update.
    return isRunning() && !getScheduler()->isTargetPaused(this);
}

}  // namespace engine::spine
