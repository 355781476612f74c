#include "HostRunner.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"
#include "support/TempFolder.h"
#include "support/fixtures/FileWriter.h"

#include <gtest/gtest.h>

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

}  // namespace
