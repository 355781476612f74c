#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Headless sound: nothing is heard, every call is recorded with the file it concerns
// so tests can read what a player would have heard.
class AudioEngine {
public:
    struct Call {
        std::string op;    // the member function's name, e.g. "playEffect"
        std::string path;  // the file concerned; "" when none is
        bool loop = false;
        bool operator==(const Call& other) const { return op == other.op && path == other.path && loop == other.loop; }
    };

    static AudioEngine* getInstance();
    static void destroyInstance();

    // Music plays until stopped (the stand-in has no track length); pause keeps the
    // track, and a paused track does not count as playing.
    void playBackgroundMusic(const std::string& path, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    // Ids start at 1 and are never reused within a run; 0 is no effect.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    std::vector<Call> calls() const;
    void clearCalls();

private:
    AudioEngine() = default;
    void record(const char* op, const std::string& path, bool loop);

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    unsigned lastEffectId_ = 0;
    std::map<unsigned, std::string> effects_;
};

}  // namespace engine
