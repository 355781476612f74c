#pragma once

#include <string>

#include "Utils/Model/SingleInstance.h"

// The one way the game plays music and effects, by short names. Keeps the player's two
// switches in the engine's settings ("isMusicOn", "isEffectOn", true when absent) and
// plays nothing at all while the build is marked as a submission build.
class SoundUtils : public SingleInstance<SoundUtils> {
public:
    static void playSoundMusic(const std::string& name);
    static void playSoundEffect(const std::string& name);

    // The same music asked again keeps playing.
    void playMusic(const std::string& name);
    void playEffect(const std::string& name);

    void setSoundMusicOn(bool on);
    void setSoundEffectOn(bool on);
    bool getSoundMusicOn() const { return mMusicOn; }
    bool getSoundEffectOn() const { return mEffectOn; }

    // Set by the update controller from every version reply ("isSubmit").
    void setSubmissionBuild(bool submission) { mSubmissionBuild = submission; }
    bool isSubmissionBuild() const { return mSubmissionBuild; }

private:
    friend class SingleInstance<SoundUtils>;
    using SingleInstance<SoundUtils>::destroyInstance;  // lives for the whole process
    SoundUtils();

    bool mMusicOn;
    bool mEffectOn;
    std::string mCurrentMusic;
    bool mSubmissionBuild = false;
};
