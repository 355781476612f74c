#include "Utils/Device/SoundUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "support/WritableFolder.h"

namespace {

using Call = engine::AudioEngine::Call;

// The sound utility lives for the process: each test starts it from the same state.
class SoundUtilsTest : public ::testing::Test {
protected:
    SoundUtilsTest() {
        sound->setSubmissionBuild(false);
        sound->setSoundMusicOn(false);
        sound->setSoundMusicOn(true);
        sound->setSoundEffectOn(true);
        audio->clearCalls();
    }
    ~SoundUtilsTest() override { audio->clearCalls(); }

    WritableFolder folder;
    SoundUtils* sound = SoundUtils::getInstance();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
};

}  // namespace

TEST_F(SoundUtilsTest, SameMusicTwicePlaysOnce) {
    SoundUtils::playSoundMusic("main");
    SoundUtils::playSoundMusic("main");
    SoundUtils::playSoundMusic("fight");
    SoundUtils::playSoundEffect("dianji");
    SoundUtils::playSoundEffect("dianji");
    const std::vector<Call> expected = {
        {"playBackgroundMusic", "Sound/music/main.mp3", true},
        {"playBackgroundMusic", "Sound/music/fight.mp3", true},
        {"playEffect", "Sound/effect/dianji.ogg", false},
        {"playEffect", "Sound/effect/dianji.ogg", false},
    };
    EXPECT_EQ(audio->calls(), expected);
}

TEST_F(SoundUtilsTest, MusicOffStopsAndTheSameMusicStartsAgainLater) {
    SoundUtils::playSoundMusic("main");
    sound->setSoundMusicOn(false);
    SoundUtils::playSoundMusic("fight");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    sound->setSoundMusicOn(true);
    SoundUtils::playSoundMusic("main");
    const std::vector<Call> calls = audio->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], (Call{"playBackgroundMusic", "Sound/music/main.mp3", true}));
    EXPECT_EQ(calls[1].op, "stopBackgroundMusic");
    EXPECT_EQ(calls[2], (Call{"playBackgroundMusic", "Sound/music/main.mp3", true}));
}

TEST_F(SoundUtilsTest, SubmissionBuildPlaysNothing) {
    sound->setSubmissionBuild(true);
    SoundUtils::playSoundMusic("main");
    SoundUtils::playSoundEffect("dianji");
    EXPECT_TRUE(audio->calls().empty());
    sound->setSubmissionBuild(false);
    SoundUtils::playSoundMusic("main");  // the refused request did not become current
    EXPECT_EQ(audio->calls().size(), 1u);
}

TEST_F(SoundUtilsTest, EffectsOffPlaysNoEffect) {
    sound->setSoundEffectOn(false);
    SoundUtils::playSoundEffect("dianji");
    EXPECT_TRUE(audio->calls().empty());
    EXPECT_FALSE(sound->getSoundEffectOn());
}

TEST_F(SoundUtilsTest, SwitchesSurviveAReopenOfTheSettings) {
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("isMusicOn", false));
    sound->setSoundEffectOn(false);
    sound->setSoundMusicOn(false);
    WritableFolder::reopenSettings();
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isEffectOn", true));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isMusicOn", true));
}

// The sound utility reads the switches once per process: a fresh one shows the defaults.
TEST(SoundUtilsFreshInstall, MusicAndEffectsAreOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool on = false;
            {
                WritableFolder empty;
                SoundUtils* sound = SoundUtils::getInstance();
                on = sound->getSoundMusicOn() && sound->getSoundEffectOn();
            }
            std::exit(on ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
