/*
 * Logs music and effect calls in calls_ and keeps just enough state to tell whether music is
 * playing and which effects were started and not yet stopped. Two locks are used: instanceMutex
 * guards creation and destruction of the shared object, mutex_ guards its contents. A playback
 * operation logs and makes any state change under one hold of mutex_, so log and state stay in
 * step.
 */
#include "engine/AudioEngine.h"

#include <memory>

namespace engine {

namespace {

std::mutex instanceMutex;
std::unique_ptr<AudioEngine> instance;

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance) instance.reset(new AudioEngine());
    return instance.get();
}

void AudioEngine::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    // Pointers handed out earlier dangle from here on; the next getInstance builds a new engine
    // with an empty log and ids from 1.
    instance.reset();
}

// The caller must already hold mutex_; std::mutex is not recursive, so it must not be locked again
// here.
void AudioEngine::record(const char* op, const std::string& path, bool loop) { calls_.push_back(Call{op, path, loop}); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    record("playBackgroundMusic", path, loop);
    musicPath_ = path;
    musicLoop_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
}

void AudioEngine::stopBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("stopBackgroundMusic", musicPath_, musicLoop_);
    musicPlaying_ = false;
    musicPaused_ = false;
}

void AudioEngine::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("pauseBackgroundMusic", musicPath_, musicLoop_);
    if (musicPlaying_) musicPaused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("resumeBackgroundMusic", musicPath_, musicLoop_);
    // Clears the pause flag alone, so resuming after a stop does not start the music again.
    musicPaused_ = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicPlaying_ && !musicPaused_;
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    record("playEffect", path, loop);
    const unsigned id = ++lastEffectId_;
    effects_[id] = path;
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto effect = effects_.find(id);
    // Logged before the erase because the path lives in the map entry; an unknown id logs an empty
    // path.
    record("stopEffect", effect == effects_.end() ? std::string() : effect->second, false);
    if (effect != effects_.end()) effects_.erase(effect);
}

void AudioEngine::pauseAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("pauseAllEffects", std::string(), false);
}

void AudioEngine::resumeAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("resumeAllEffects", std::string(), false);
}

void AudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("stopAllEffects", std::string(), false);
    // lastEffectId_ is left as it is: after ids 1 and 2 the next effect gets 3.
    effects_.clear();
}

std::vector<AudioEngine::Call> AudioEngine::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

void AudioEngine::clearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

}  // namespace engine
