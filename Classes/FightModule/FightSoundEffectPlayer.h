#pragma once

// The sound events of skill animations: "cb_" followed by the sound's name.
class FightSoundEffectPlayer {
public:
    // Drops the first three characters, whatever they are.
    static void playFightEffect(const char* eventName);
};
