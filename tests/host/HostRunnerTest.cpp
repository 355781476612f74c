#include "HostRunner.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"
#include "support/SampleWorld.h"
#include "support/TempFolder.h"
#include "support/fixtures/FileWriter.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <sstream>

namespace {

// The runner with no frames: the platform prepared, the screen made, nothing played.
class HostRunnerTest : public ::testing::Test {
protected:
    int runNoFrames(bool sampleScreen) {
        HostRunner::Limits limits;
        limits.maxFrames = 0;
        limits.realTime = false;
        limits.sampleScreen = sampleScreen;
        std::atomic<bool> interrupted{false};
        InputScript script;
        std::ostringstream dumps;
        return HostRunner(config, script, dumps).run(limits, interrupted);
    }

    // The fixture screen played by that script; the dumps' text.
    std::string playSample(const std::string& commands, long maxFrames, bool compact, const std::string& dumpFolder) {
        HostRunner::Limits limits;
        limits.maxFrames = maxFrames;
        limits.realTime = false;
        limits.sampleScreen = true;
        limits.compactDumps = compact;
        limits.dumpFolder = dumpFolder;
        std::atomic<bool> interrupted{false};
        InputScript script;
        std::istringstream in(commands);
        std::string error;
        EXPECT_TRUE(script.loadAll(in, error)) << error;
        config.writablePath = folder / "writable/";
        std::ostringstream dumps;
        EXPECT_EQ(HostRunner(config, script, dumps).run(limits, interrupted), 0);
        return dumps.str();
    }

    ~HostRunnerTest() override {
        delete engine::Application::getInstance();
        engine::Director::getInstance()->setExitHook(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({});
        support::freshEngine();
    }

    TempFolder folder{"vardel-host-runner"};
    HostConfig config;
};

TEST_F(HostRunnerTest, TheConfigsFoldersOverrideTheAssets) {
    const std::string own = folder / "own";
    const std::string assets = folder / "assets";
    ASSERT_TRUE(support::writeFile(own + "/ui/panel.json", "own"));
    ASSERT_TRUE(support::writeFile(assets + "/ui/panel.json", "asset"));
    ASSERT_TRUE(support::writeFile(assets + "/ui/other.json", "asset"));
    config.writablePath = folder / "writable/";
    config.resourceFolders = {own};
    config.assetFolders = {assets};
    ASSERT_EQ(runNoFrames(true), 0);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_EQ(files->getStringFromFile("ui/panel.json"), "own");
    EXPECT_EQ(files->getStringFromFile("ui/other.json"), "asset");
}

// The development keys on the search paths serve the bundled peers only: a named central
// server needs its link keys from the config.
TEST_F(HostRunnerTest, ANamedCentralServerWithoutALinkKeyDoesNotStart) {
    struct Case {
        std::map<std::string, std::string> settings;
        const char* missing;
    };
    const Case cases[] = {
        {{}, "socketKey"},
        {{{"socketKey", "0123456789abcdef0123456789abcdef"}}, "accountSignKey"},
    };
    config.activityAnswers["getCentralServer"] = "127.0.0.1:9";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        config.settings = c.settings;
        engine::LogCapture logs;
        EXPECT_EQ(runNoFrames(false), 2);
        EXPECT_TRUE(logs.contains(std::string("host: no \"") + c.missing + "\" for the central server 127.0.0.1:9"));
        EXPECT_FALSE(logs.contains("0123456789abcdef"));
        EXPECT_EQ(engine::Application::getInstance(), nullptr) << "the game was launched";
    }
}

// Each dump says why and when it was taken, is kept as a file when asked, and the run's last
// line counts them and names the line of the quit.
TEST_F(HostRunnerTest, DumpsAreHeadedKeptAndCountedByTheRunsLastLine) {
    const std::string kept = folder / "dumps";
    engine::LogCapture logs;
    const std::string dumps = playSample("wait 3\ndump\nquit\n", -1, true, kept);
    EXPECT_EQ(dumps.rfind("# dump 1: new scene, frame 1, 0.02 s\n- Scene ", 0), 0u) << dumps;
    EXPECT_NE(dumps.find("# dump 2: dump at script line 2, frame 3, 0.05 s\n- Scene "), std::string::npos) << dumps;
    EXPECT_TRUE(logs.contains("host: run over after 3 frames (0.05 s): 2 dumps; reached quit at line 3"));
    EXPECT_EQ(support::fileText(kept + "/dump-001.txt") + "\n" + support::fileText(kept + "/dump-002.txt") + "\n",
              dumps);
}

TEST_F(HostRunnerTest, ARunStoppedBeforeItsQuitSaysSo) {
    engine::LogCapture logs;
    const std::string dumps = playSample("wait 10\nquit\n", 4, false, "");
    Json::Value dump;
    ASSERT_TRUE(Json::Reader().parse(dumps, dump)) << dumps;
    EXPECT_EQ(dump["dump"]["number"], 1);
    EXPECT_EQ(dump["dump"]["why"], "new scene");
    EXPECT_EQ(dump["dump"]["frame"], 1);
    EXPECT_EQ(dump["scene"]["kind"], "Scene");
    EXPECT_TRUE(
        logs.contains("host: run over after 4 frames (0.07 s): 1 dump; the script did not reach quit (the "
                      "frame limit)"));
}

}  // namespace
