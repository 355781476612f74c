/*
 * Plays the sound named after an event's prefix; null or shorter names play nothing.
 */
#include "FightModule/FightSoundEffectPlayer.h"

#include <cstring>

#include "Utils/Device/SoundUtils.h"

void FightSoundEffectPlayer::playFightEffect(const char* eventName) {
    if (eventName == nullptr || std::strlen(eventName) <= 3) return;
    SoundUtils::playSoundEffect(eventName + 3);
}
