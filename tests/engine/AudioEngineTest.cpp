/*
 * Drives the audio engine through its public calls and reads back the list it keeps of them. Each
 * recorded call carries its name, a path and a loop flag, and tests compare whole lists, so order
 * and repeats count too. The engine is a single shared instance, which the fixture destroys around
 * each test.
 */
#include "engine/AudioEngine.h"

#include <gtest/gtest.h>

using engine::AudioEngine;
using Call = engine::AudioEngine::Call;

namespace engine {

// Found by argument-dependent lookup, so failures show the calls readably.
static void PrintTo(const AudioEngine::Call& call, std::ostream* out) {
    *out << "{" << call.op << ", \"" << call.path << "\", " << (call.loop ? "loop" : "once") << "}";
}

}  // namespace engine

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    // Destroyed before as well as after, so a test also starts with an empty list when something
    // outside this fixture used the engine earlier.
    void SetUp() override { AudioEngine::destroyInstance(); }
    void TearDown() override { AudioEngine::destroyInstance(); }
    AudioEngine* audio() { return AudioEngine::getInstance(); }
};

TEST_F(AudioEngineTest, RecordsEveryCallWithItsPath) {
    audio()->playBackgroundMusic("music/login.mp3", true);
    audio()->pauseBackgroundMusic();
    audio()->pauseAllEffects();
    audio()->resumeBackgroundMusic();
    audio()->resumeAllEffects();
    // The id is kept to stop this one effect below; the record then has to name the path the id
    // was given for.
    const unsigned click = audio()->playEffect("sound/dianji.mp3");
    audio()->playEffect("sound/quanping.mp3", true);
    audio()->stopEffect(click);
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic();

    // Pausing, resuming and stopping music repeat the path and loop flag of the music last
    // started. Calls for all effects belong to no single file and so have an empty path.
    const std::vector<Call> expected{
        {"playBackgroundMusic", "music/login.mp3", true},
        {"pauseBackgroundMusic", "music/login.mp3", true},
        {"pauseAllEffects", "", false},
        {"resumeBackgroundMusic", "music/login.mp3", true},
        {"resumeAllEffects", "", false},
        {"playEffect", "sound/dianji.mp3", false},
        {"playEffect", "sound/quanping.mp3", true},
        {"stopEffect", "sound/dianji.mp3", false},
        {"stopAllEffects", "", false},
        {"stopBackgroundMusic", "music/login.mp3", true},
    };
    EXPECT_EQ(audio()->calls(), expected);

    audio()->clearCalls();
    EXPECT_TRUE(audio()->calls().empty());
}

TEST_F(AudioEngineTest, MusicPlaysUntilPausedOrStopped) {
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->playBackgroundMusic("music/main_1.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // Resuming what was stopped starts nothing.
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, EffectIdsAreDistinctAndUnknownOnesStopNothing) {
    const unsigned first = audio()->playEffect("a.mp3");
    const unsigned second = audio()->playEffect("a.mp3");
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);

    audio()->clearCalls();
    audio()->stopEffect(first);
    // The first stop forgets the id, so the second is recorded with an empty path, just like 0,
    // which no effect is ever given here.
    audio()->stopEffect(first);
    audio()->stopEffect(0);
    EXPECT_EQ(
        audio()->calls(),
        (std::vector<Call>{{"stopEffect", "a.mp3", false}, {"stopEffect", "", false}, {"stopEffect", "", false}}));
}

}  // namespace
