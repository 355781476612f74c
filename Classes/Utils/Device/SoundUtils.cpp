/*
 * Turns short sound names into resource paths and hands them to the audio engine when the switches
 * allow it. The static calls forward to the single instance, which reads both switches from the
 * settings once, when it is made. After that the setters change the member and the stored value
 * together.
 */
#include "Utils/Device/SoundUtils.h"

#include "Utils/Screen/ResourceUtils.h"
#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"

namespace {

const char* const kMusicKey = "isMusicOn";
const char* const kEffectKey = "isEffectOn";

}  // namespace

SoundUtils::SoundUtils()
    : mMusicOn(engine::UserDefault::getInstance()->getBoolForKey(kMusicKey, true)),
      mEffectOn(engine::UserDefault::getInstance()->getBoolForKey(kEffectKey, true)) {}

void SoundUtils::playSoundMusic(const std::string& name) { getInstance()->playMusic(name); }

void SoundUtils::playSoundEffect(const std::string& name) { getInstance()->playEffect(name); }

void SoundUtils::playMusic(const std::string& name) {
    // A refused request is not remembered, so the same name can start later.
    if (mSubmissionBuild || !mMusicOn || name == mCurrentMusic) return;
    mCurrentMusic = name;
    engine::AudioEngine::getInstance()->playBackgroundMusic(ResourceUtils::getSoundMusicPath(name), true);
}

void SoundUtils::playEffect(const std::string& name) {
    if (mSubmissionBuild || !mEffectOn) return;
    engine::AudioEngine::getInstance()->playEffect(ResourceUtils::getSoundEffectPath(name), false);
}

void SoundUtils::setSoundMusicOn(bool on) {
    mMusicOn = on;
    engine::UserDefault::getInstance()->setBoolForKey(kMusicKey, on);
    if (!on) {
        // Without this, asking for the same track after switching music back on would count as
        // already playing and stay silent.
        mCurrentMusic.clear();
        engine::AudioEngine::getInstance()->stopBackgroundMusic();
    }
}

void SoundUtils::setSoundEffectOn(bool on) {
    mEffectOn = on;
    engine::UserDefault::getInstance()->setBoolForKey(kEffectKey, on);
}
