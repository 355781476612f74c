#include "HostRunner.h"

#include "Communication/LinkHooks.h"
#include "Communication/SocketCommunicator.h"
#include "ScreenEntrance.h"
#include "UpgradeModule/Package/UpdateStore.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Storage/GameSettings.h"
#include "devkit/ScreenBox.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/View.h"
#include "support/FreshEngine.h"
#include "support/SampleWorld.h"
#include "support/TempFolder.h"
#include "support/fixtures/FileWriter.h"
#include "support/fixtures/LayoutFile.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

namespace {

// A world that answers the role a widget shows and nothing it asks.
std::string roleOnlyWorld() {
    const Json::Value dev = support::devPeerScript();
    Json::Value world;
    for (const char* command : {"11000", "10005", "12001"}) world["answers"][command] = dev["answers"][command];
    return Json::writeString(Json::StreamWriterBuilder(), world);
}

// A compact dump stream that stands for a signal sent as the dump of that number is written:
// the run is where that dump puts it by then, however fast the machine is.
class SignalOnDump : public std::streambuf {
public:
    SignalOnDump(std::atomic<int>& signal, int dump = 1, int sent = SIGINT)
        : signal_(signal), header_("# dump " + std::to_string(dump) + ":"), sent_(sent) {}

    // Whether the run has written a dump yet, as another thread sees it.
    bool wroteOne() const { return wroteOne_; }

protected:
    int overflow(int c) override {
        take(std::string(1, static_cast<char>(c)));
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        take(std::string(text, static_cast<size_t>(count)));
        return count;
    }

private:
    void take(const std::string& text) {
        written_ += text;
        wroteOne_ = true;
        if (written_.find(header_) != std::string::npos) signal_ = sent_;
    }

    std::atomic<int>& signal_;
    const std::string header_;
    const int sent_;
    std::string written_;
    std::atomic<bool> wroteOne_{false};
};

// The runner with no frames: the platform prepared, the screen made, nothing played.
class HostRunnerTest : public ::testing::Test {
protected:
    // As in a new process, whatever an earlier test left.
    HostRunnerTest() { endRun(); }

    int runNoFrames(bool sampleScreen) {
        HostRunner::RunOptions options;
        options.maxFrames = 0;
        options.realTime = false;
        options.sampleScreen = sampleScreen;
        std::atomic<int> stopSignal{0};
        InputScript script;
        std::ostringstream dumps;
        return HostRunner(config, script, dumps).run(options, stopSignal);
    }

    // The sample screen played by a script, in fast frames.
    int runScript(const std::string& text, HostRunner::RunOptions options = HostRunner::RunOptions()) {
        std::istringstream in(text);
        InputScript script;
        std::string error;
        EXPECT_TRUE(script.loadAll(in, error)) << error;
        return runSampleScreen(script, options);
    }

    int runSampleScreen(InputScript& script, HostRunner::RunOptions options) {
        options.realTime = false;
        options.sampleScreen = true;
        config.writablePath = folder / "writable/";
        config.assetFolders = {std::string(VARDEL_SOURCE_DIR) + "/resources"};
        std::atomic<int> stopSignal{0};
        std::ostringstream dumps;
        // As in a new process: no scene runs yet.
        engine::Director::getInstance()->reset();
        return HostRunner(config, script, dumps).run(options, stopSignal);
    }

    // A screen of the host's own with no script, as in a new process.
    int runWithoutScript(const HostRunner::RunOptions& options, std::ostringstream& dumps) {
        InputScript none;
        std::atomic<int> stopSignal{0};
        engine::Director::getInstance()->reset();
        return HostRunner(config, none, dumps).run(options, stopSignal);
    }

    // A widget screen over the dev world (or the game script given) played by a script in
    // fast frames, as in a new process; its dumps compact.
    int runWidgetScript(const std::string& widget, const std::string& text, std::ostringstream& dumps,
                        const std::string& world = support::sourcePath("tools/devpeers/game-script.json")) {
        std::istringstream in(text);
        InputScript script;
        std::string error;
        EXPECT_TRUE(script.loadAll(in, error)) << error;
        HostRunner::RunOptions options;
        options.realTime = false;
        options.compactDumps = true;
        options.widgetScreen = widget;
        options.widgetWorld = world;
        std::atomic<int> stopSignal{0};
        engine::Director::getInstance()->reset();
        return HostRunner(config, script, dumps).run(options, stopSignal);
    }

    // The fixture screen played by that script; the dumps' text.
    std::string playSample(const std::string& commands, long maxFrames, bool compact, const std::string& dumpFolder,
                           int status = 0) {
        HostRunner::RunOptions options;
        options.maxFrames = maxFrames;
        options.realTime = false;
        options.sampleScreen = true;
        options.compactDumps = compact;
        options.dumpFolder = dumpFolder;
        std::atomic<int> stopSignal{0};
        InputScript script;
        std::istringstream in(commands);
        std::string error;
        EXPECT_TRUE(script.loadAll(in, error)) << error;
        config.writablePath = folder / "writable/";
        std::ostringstream dumps;
        EXPECT_EQ(HostRunner(config, script, dumps).run(options, stopSignal), status);
        return dumps.str();
    }

    // The application and the engine as they were before a run.
    void endRun() {
        delete engine::Application::getInstance();
        // The link waits for no request that a screen sent.
        SocketCommunicator::getInstance()->clear();
        engine::Director::getInstance()->setExitHook(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({});
        // The game's link hooks go with it: a later test's link gives up without its pop-up.
        LinkHooks::install(nullptr);
        // The settings file is read once: the next run reads its own search paths'.
        GameSettings::destroyInstance();
        support::freshEngine();
    }

    ~HostRunnerTest() override { endRun(); }

    // The dev world's link key, whichever settings file an earlier run of this process read.
    static std::string devWorldKey() {
        return reply::toString(
            support::parsed(support::fileText(support::sourcePath("resources/config/settings.json"))), "socketKey");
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

// As the activity launches it writes its package's version, which the login screen and the
// update check read.
TEST_F(HostRunnerTest, TheGameLearnsThePackagesVersionAsItLaunches) {
    config.writablePath = folder / "writable/";
    config.packageVersion = "2.3.4";
    ASSERT_EQ(runNoFrames(true), 0);
    CLocalData* store = CLocalData::getInstance();
    EXPECT_EQ(store->getStringForKeyValue(UpdateStore::kInstalledVersionKey, ""), "2.3.4");
    EXPECT_EQ(store->getStringForKeyValue(UpdateStore::kCurrentVersionKey, ""), "2.3.4");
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

// A cipher key that is not 32 hexadecimal digits stops the host before anything runs, on a
// widget's screen too: the tables would read as missing and the link would not start.
TEST_F(HostRunnerTest, AMalformedCipherKeyStopsTheHost) {
    struct Case {
        std::map<std::string, std::string> settings;
        bool sampleScreen;
        const char* named;
    };
    const Case cases[] = {
        {{{"tableKey", "0123456789abcdef"}}, true, "tableKey"},
        {{{"socketKey", "0123456789abcdef0123456789abcdeg"}, {"accountSignKey", "k"}}, false, "socketKey"},
    };
    config.activityAnswers["getCentralServer"] = "127.0.0.1:9";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        config.settings = c.settings;
        engine::LogCapture logs;
        EXPECT_EQ(runNoFrames(c.sampleScreen), 2);
        EXPECT_TRUE(logs.contains(std::string("host: \"") + c.named + "\" is not 32 hexadecimal digits"));
        EXPECT_FALSE(logs.contains("0123456789abcdef"));
        EXPECT_EQ(engine::Application::getInstance(), nullptr) << "the game was launched";
    }
}

// The status tells how the script went: a command on a node that is not there fails it, as
// a run limit that stops it before its end does, each with the line; a script that reaches
// quit, or its last line without one, passes.
TEST_F(HostRunnerTest, TheExitStatusSaysHowTheScriptWent) {
    struct Case {
        const char* script;
        long maxFrames;
        double maxSeconds;
        int status;
        const char* logLine;
    };
    const Case cases[] = {
        {"wait 2\ntap Btn_tap\nwait 2\nquit\n", -1, -1, 0, "reached quit at line 4"},
        {"wait 2\ntap Btn_none\nquit\n", -1, -1, 1, "host: script line 2: tap Btn_none: no such node"},
        {"type Txt_none Ada\nquit\n", -1, -1, 1, "host: script line 1: type Txt_none: no such node"},
        {"# first\nreturn Txt_none\nquit\n", -1, -1, 1, "host: script line 2: return Txt_none: no such node"},
        {"wait 2\ntype Btn_tap Ada\nquit\n", -1, -1, 1, "host: script line 2: Btn_tap is no text field or edit box"},
        {"wait 5\nwait 50\nquit\n", 20, -1, 1, "host: script line 2: stopped by --frames before the script's end"},
        {"wait 100s\nquit\n", -1, 0.5, 1, "host: script line 1: stopped by --seconds before the script's end"},
        {"wait 3\ntap Btn_tap\n", 100000, -1, 0, "host: the script ended without quit"},
        {"", 100000, -1, 0, "host: the script ended without quit"},
        {"# only a comment\n\n", 100000, -1, 0, "host: the script ended without quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        HostRunner::RunOptions options;
        options.maxFrames = c.maxFrames;
        options.maxSeconds = c.maxSeconds;
        engine::LogCapture logs;
        EXPECT_EQ(runScript(c.script, options), c.status);
        EXPECT_TRUE(logs.contains(c.logLine));
        endRun();
    }
}

// Commands typed on standard input end the run when their input ends, and a limit is no
// failure for a run without a script.
TEST_F(HostRunnerTest, TypedCommandsEndWithTheirInputAndNoScriptMeansNoFailure) {
    InputScript typed;
    typed.expectCommands();
    std::string error;
    ScriptCommand command;
    ASSERT_TRUE(InputScript::parseLine("wait 2", 1, command, error));
    typed.push(command);
    typed.markEnded();
    HostRunner::RunOptions options;
    options.maxFrames = 100000;
    engine::LogCapture logs;
    EXPECT_EQ(runSampleScreen(typed, options), 0);
    EXPECT_TRUE(logs.contains("host: the script ended without quit"));
    endRun();

    InputScript none;
    options.maxFrames = 5;
    EXPECT_EQ(runSampleScreen(none, options), 0);
}

// A waitfor in fast frames runs out at its frame time, not after spinning frames for its
// seconds on the wall clock, and dumps the screen it failed on; fast frames do not spin
// while the script waits for lines someone types.
TEST_F(HostRunnerTest, FastFramesEndAWaitforAtItsFrameTimeAndWaitForTypedLines) {
    using Clock = std::chrono::steady_clock;
    engine::LogCapture logs;
    const std::string dumps = playSample("waitfor Lab_never 0.4\nquit\n", -1, true, "", 1);
    EXPECT_TRUE(logs.contains("script line 1: waitfor Lab_never: no such node after 0.4 s"));
    EXPECT_NE(dumps.find(": waitfor at script line 1 ran out, frame "), std::string::npos) << dumps;
    // 0.4 s at the director's 60 frames a second.
    EXPECT_TRUE(logs.contains("host: run over after 24 frames") || logs.contains("host: run over after 25 frames"));
    endRun();

    InputScript typed;
    typed.expectCommands();
    HostRunner::RunOptions options;
    options.maxFrames = 30;
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(runSampleScreen(typed, options), 1);
    // 30 frames at the director's 60 a second.
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), 0.4);
    EXPECT_TRUE(logs.contains("host: stopped by --frames before the script's first command"));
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

// A dump the folder does not take (here a folder stands in the file's place) fails the run,
// though the script reached its quit.
TEST_F(HostRunnerTest, ADumpTheFolderDoesNotTakeFailsTheRun) {
    const std::string kept = folder / "dumps";
    std::filesystem::create_directories(kept + "/dump-002.txt");
    engine::LogCapture logs;
    playSample("wait 3\ndump\nquit\n", -1, true, kept, 1);
    EXPECT_TRUE(logs.contains("host: cannot write the dump " + kept + "/dump-002.txt")) << kept;
    EXPECT_TRUE(logs.contains("; reached quit at line 3; a dump not written fails the run"));
}

// The checks of what a screen shows fail the run, as a tap or touch no finger could make fails
// its line; without them (--no-checks) the same scripts play through.
TEST_F(HostRunnerTest, TheChecksFailARunAndCanBeTurnedOff) {
    using namespace support::layout;
    const std::string own = folder / "own";
    ASSERT_TRUE(support::writeLayout(own + "/ui/sample/SampleScreen.ExportJson",
                                     panel("Pnl_root", 1280, 720)
                                         .add(button("Btn_high").size(80, 80).at(40, 1300))
                                         .add(button("Btn_gone", "gone.png").size(50, 50).at(300, 300))
                                         .add(button("Btn_hidden").size(50, 50).at(500, 500).hidden())));
    config.resourceFolders = {own};
    struct Case {
        const char* script;
        bool checks;
        int status;
        std::vector<std::string> logLines;
    };
    const Case cases[] = {
        {"wait 2\ndump\nquit\n",
         true,
         1,
         {"host: check off-frame-touch: Scene/Pnl_root/Btn_high takes touches at (0, 1260) 80x80, wholly outside "
          "the 1280x720 frame",
          "host: check missing-picture: Scene/Pnl_root/Btn_gone shows ui/sample/gone.png, which no search path holds",
          "reached quit at line 3; 2 findings of the checks fail the run"}},
        // The screen is also checked once its entrance has played, dump or not; one left before
        // its first frame is not.
        {"wait 100\nquit\n", true, 1, {"reached quit at line 2; 2 findings of the checks fail the run"}},
        {"quit\n", true, 0, {"reached quit at line 1"}},
        {"wait 2\ntap Btn_hidden\nquit\n",
         true,
         1,
         {"host: script line 2: tap Btn_hidden: no shown node of that name: Scene/Pnl_root/Btn_hidden is hidden"}},
        {"wait 2\ntap Btn_high\nquit\n",
         true,
         1,
         {"host: script line 2: tap Btn_high: nothing of it is seen: (0, 1260) 80x80 lies outside the 1280x720 "
          "frame"}},
        {"wait 2\ntouch 2000 10\nquit\n",
         true,
         1,
         {"host: script line 2: touch at (2000, 10) lies outside the 1280x720 frame"}},
        {"wait 2\ndrag 100 100 100 900\nquit\n",
         true,
         1,
         {"host: script line 2: drag at (100, 900) lies outside the 1280x720 frame"}},
        {"wait 2\ndump\ntap Btn_high\ntouch 2000 10\ndrag 100 100 100 900\nwait 100\nquit\n",
         false,
         0,
         {"reached quit at line 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        HostRunner::RunOptions options;
        options.checks = c.checks;
        engine::LogCapture logs;
        EXPECT_EQ(runScript(c.script, options), c.status);
        for (const std::string& line : c.logLines) EXPECT_TRUE(logs.contains(line)) << line;
        if (c.status == 0) {
            EXPECT_FALSE(logs.contains("findings of the checks"));
        }
        endRun();
    }
}

// The script's finders see what a player sees: shown nodes only, one of a name, or one by a
// path of names or its place among those shown.
TEST_F(HostRunnerTest, TheFindersSeeShownNodesAndRefuseANameSeveralHold) {
    using namespace support::layout;
    const std::string own = folder / "own";
    ASSERT_TRUE(support::writeLayout(
        own + "/ui/sample/SampleScreen.ExportJson",
        panel("Pnl_root", 1280, 720)
            .add(panel("Pnl_a", 300, 300).at(100, 100).add(button("Btn_same").size(50, 50).at(100, 100)))
            .add(panel("Pnl_b", 300, 300).at(600, 100).add(button("Btn_same").size(50, 50).at(100, 100)))
            .add(panel("Pnl_pop", 300, 300).at(300, 400).hidden().add(button("Btn_close").size(50, 50)))));
    config.resourceFolders = {own};
    const std::string twoShown =
        "2 shown nodes hold that name: Scene/Pnl_root/Pnl_a/Btn_same, Scene/Pnl_root/Pnl_b/Btn_same; a path of "
        "names that ends one of them picks it, or its place among them (Btn_same[2] for the second)";
    struct Case {
        const char* script;
        int status;
        std::string logLine;
    };
    const Case cases[] = {
        {"waitfor Btn_close 0.3\nquit\n", 1,
         "host: script line 1: waitfor Btn_close: no shown node of that name after 0.3 s: "
         "Scene/Pnl_root/Pnl_pop/Btn_close is not shown: Scene/Pnl_root/Pnl_pop is hidden"},
        {"wait 2\ntap Btn_same\nquit\n", 1, "host: script line 2: tap Btn_same: " + twoShown},
        // A wait is for a state: one shown of several will do.
        {"waitfor Btn_same\ntap Btn_same[2]\nquit\n", 0, "reached quit at line 3"},
        {"wait 2\ntap Btn_same[3]\nquit\n", 1,
         "host: script line 2: tap Btn_same[3]: only 2 shown nodes hold that name: Scene/Pnl_root/Pnl_a/Btn_same, "
         "Scene/Pnl_root/Pnl_b/Btn_same"},
        {"waitfor Pnl_b/Btn_same\ntap Pnl_b/Btn_same\nwaitgone Btn_close 1\nquit\n", 0, "reached quit at line 4"},
        {"wait 2\nwaitgone Pnl_a/Btn_same 0.3\nquit\n", 1,
         "host: script line 2: waitgone Pnl_a/Btn_same: still shown after 0.3 s: Scene/Pnl_root/Pnl_a/Btn_same"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        engine::LogCapture logs;
        EXPECT_EQ(runScript(c.script), c.status);
        EXPECT_TRUE(logs.contains(c.logLine)) << c.logLine;
        endRun();
    }
}

// A pop-up that closes is waited for until it has gone: the hero screen's attribute button
// hides once its panel shows, and that panel is hidden until then.
TEST_F(HostRunnerTest, AWaitForAHiddenPanelRunsOutAndAWaitGoneSeesAButtonHide) {
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    struct Case {
        const char* script;
        int status;
        const char* logLine;
    };
    const Case cases[] = {
        {"waitfor Panel_shuxing 1\nquit\n", 1,
         "host: script line 1: waitfor Panel_shuxing: no shown node of that name after 1 s: "
         "WidgetStage/LayerHero/UIArray/Panel_xiangqing/Panel_shuxing is hidden"},
        {"waitfor Button_shuxing\ntap Button_shuxing\nwaitgone Button_shuxing 5\nwaitfor Panel_shuxing 5\nwait 1s\nquit\n",
         0, "reached quit at line 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::ostringstream dumps;
        engine::LogCapture logs;
        EXPECT_EQ(runWidgetScript("hero", c.script, dumps), c.status);
        EXPECT_TRUE(logs.contains(c.logLine)) << c.logLine;
        endRun();
    }
}

// The run's end is checked too: a greeting that lands on a note after the last dump fails it.
TEST_F(HostRunnerTest, WhatTheScreenShowsAtTheRunsEndIsChecked) {
    using namespace support::layout;
    const std::string own = folder / "own";
    ASSERT_TRUE(support::writeLayout(own + "/ui/sample/SampleScreen.ExportJson",
                                     panel("Pnl_root", 1280, 720)
                                         .add(textField("Txt_name", "Your name").size(300, 40).at(640, 400))
                                         .add(label("Lab_note", "Welcome").at(640, 200))));
    config.resourceFolders = {own};
    // The greeting comes half a second after the return: a quit before it waits for the
    // screen to settle, and the greeting is judged where it lands.
    for (const char* script : {"wait 2\ndump\ntype Txt_name Ann\nreturn Txt_name\nwait 1s\nquit\n",
                               "wait 2\ntype Txt_name Ann\nreturn Txt_name\nquit\n"}) {
        SCOPED_TRACE(script);
        engine::LogCapture logs;
        EXPECT_EQ(runScript(script), 1);
        EXPECT_TRUE(logs.contains("host: check piled-texts: Scene/Lab_greeting \"Hello Ann\" lies on "
                                  "Scene/Pnl_root/Lab_note \"Welcome\""));
        endRun();
    }
}

// The hero screen's card slides in from off the frame: a dump while it moves finds nothing
// of it, and the run's end judges it once it has come to rest.
TEST_F(HostRunnerTest, ANodeStillMovingIsJudgedWhereItComesToRest) {
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    std::ostringstream dumps;
    engine::LogCapture logs;
    EXPECT_EQ(runWidgetScript("hero", "waitfor Button_shuxing\ndump\nquit\n", dumps), 0);
    EXPECT_FALSE(logs.contains("host: check ")) << dumps.str();
    EXPECT_TRUE(logs.contains("reached quit at line 3"));
    endRun();
}

// The dev world's server goes down for good once it answered the gold activity: once the
// waiting mask has gone, the draw's request finds no link, the three attempts fail and the
// run ends under the give-up pop-up, which leaves the player nowhere to go. The wait for it
// ends before the draw's time-out pop-up could stand in for it.
TEST_F(HostRunnerTest, ARunEndingUnderTheLinksGiveUpPopUpFails) {
    Json::Value world = support::devPeerScript();
    world["dropLink"]["after"] = 10029;
    world["dropLink"]["refusedConnections"] = 3;
    ASSERT_TRUE(support::writeFile(folder / "down.json", Json::writeString(Json::StreamWriterBuilder(), world)));
    std::ostringstream dumps;
    engine::LogCapture logs;
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    EXPECT_EQ(runWidgetScript("gold-activity",
                              "waitfor Btn_Play\nwaitgone LayerWaiting\ntap Btn_Play\nwaitfor Pnl_Custom_Pop/Btn_OK\nquit\n",
                              dumps, folder / "down.json"),
              1);
    EXPECT_TRUE(logs.contains("reached quit at line 5")) << dumps.str();
    EXPECT_TRUE(logs.contains("host: check under-give-up: WidgetStage/CustomPop shows the link's give-up pop-up over "))
        << dumps.str();
    endRun();
}

// The program itself turns the checks off: a touch off the frame fails a run, and passes
// with --no-checks.
TEST_F(HostRunnerTest, TheProgramTakesNoChecks) {
    ASSERT_TRUE(support::writeFile(folder / "off.txt", "wait 2\ntouch 2000 10\nquit\n"));
    ASSERT_TRUE(support::writeFile(folder / "config.json",
                                   "{ \"writablePath\": \"" + (folder / "writable/") + "\" }"));
    const std::string run = std::string("'") + VARDEL_HOST_PROGRAM + "' --fast --sample-screen --config '" +
                            (folder / "config.json") + "' --script '" + (folder / "off.txt") + "' 2>/dev/null";
    for (const bool checks : {true, false}) {
        SCOPED_TRACE(checks);
        const int status = std::system((run + (checks ? "" : " --no-checks")).c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), checks ? 1 : 0);
    }
}

TEST_F(HostRunnerTest, ARunStoppedBeforeItsQuitSaysSo) {
    engine::LogCapture logs;
    // A limit that stops the script before its end fails it.
    const std::string dumps = playSample("wait 10\nquit\n", 4, false, "", 1);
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

// Without a script or a limit, a screen of the host's own ends once its entrance has played,
// with its dump; one whose entrance plays past the time given fails, naming what still plays.
TEST_F(HostRunnerTest, AScreenWithoutAScriptOrLimitEndsOnceItsEntranceHasPlayed) {
    struct Case {
        const char* widget;  // "" for the sample screen
        double entranceSeconds;
        int status;
        const char* logLine;
    };
    const Case cases[] = {
        {"", 60, 0, "2 dumps; no script, stopped by the entrance played"},
        // The story armature's movement plays two seconds.
        {"tutorial-animation", 60, 0, "2 dumps; no script, stopped by the entrance played"},
        {"tutorial-animation", 0.5, 1,
         "host: the screen's entrance still plays after 0.5 s: a movement of WidgetStage/AnimationLayer/AniStorySample"},
    };
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.widget) + " " + std::to_string(c.entranceSeconds));
        HostRunner::RunOptions options;
        options.realTime = false;
        options.compactDumps = true;
        options.sampleScreen = *c.widget == '\0';
        options.widgetScreen = c.widget;
        if (!options.sampleScreen) options.widgetWorld = support::sourcePath("tools/devpeers/game-script.json");
        options.entranceSeconds = c.entranceSeconds;
        std::ostringstream dumps;
        engine::LogCapture logs;
        EXPECT_EQ(runWithoutScript(options, dumps), c.status);
        EXPECT_TRUE(logs.contains(c.logLine));
        // The last dump is the entrance's, once nothing that ends plays any more.
        const bool played = ScreenEntrance::stillPlaying().empty();
        EXPECT_EQ(played, c.status == 0);
        EXPECT_EQ(dumps.str().find("entrance played") != std::string::npos, played) << dumps.str();
        endRun();
    }
}

// A widget lies on the design area the launch gives the frame, and the checks judge what of
// it the screen shows.
TEST_F(HostRunnerTest, AWidgetLiesOnTheDesignAreaTheLaunchGivesItsFrame) {
    struct Case {
        engine::Size frame;
        engine::Size design;
        engine::ResolutionPolicy fit;
        engine::Rect visible;
        const char* sceneLine;
    };
    const Case cases[] = {
        {{1280, 720}, {1280, 720}, engine::ResolutionPolicy::NO_BORDER, {0, 0, 1280, 720},
         "- MainCityScene (0, 0) 1280x720 shown"},
        {{960, 640}, {1280, 720}, engine::ResolutionPolicy::NO_BORDER, {100, 0, 1080, 720},
         "- MainCityScene (0, 0) 1280x720 shown"},
        {{2160, 1080}, {1440, 720}, engine::ResolutionPolicy::FIXED_HEIGHT, {0, 0, 1440, 720},
         "- MainCityScene (0, 0) 1440x720 shown"},
        {{2436, 1125}, {1559.04f, 720}, engine::ResolutionPolicy::SHOW_ALL, {0, 0, 1559.04f, 720},
         "- MainCityScene (0, 0) 1559.04x720 shown"},
    };
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        config.frameWidth = c.frame.width;
        config.frameHeight = c.frame.height;
        HostRunner::RunOptions options;
        options.realTime = false;
        options.compactDumps = true;
        options.checks = false;
        // The stage enters in the first frame; the city it makes replaces it in the second.
        options.maxFrames = 2;
        options.widgetScreen = "main-city";
        options.widgetWorld = support::sourcePath("tools/devpeers/game-script.json");
        std::ostringstream dumps;
        runWithoutScript(options, dumps);
        const engine::View* view = engine::Director::getInstance()->getView();
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, c.design.width);
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, c.design.height);
        EXPECT_EQ(view->getResolutionPolicy(), c.fit);
        const engine::Rect visible = ScreenBox::visibleFrame();
        EXPECT_FLOAT_EQ(visible.origin.x, c.visible.origin.x);
        EXPECT_FLOAT_EQ(visible.size.width, c.visible.size.width);
        EXPECT_FLOAT_EQ(visible.size.height, c.visible.size.height);
        EXPECT_NE(dumps.str().find(c.sceneLine), std::string::npos) << dumps.str().substr(0, 400);
        endRun();
    }
}

// A widget is made on a running stage, as the game opens a window or a screen: the friends
// window, which asks for its list as it is made and observes its store from its entrance,
// shows the dev world's answer, on the stage and inside a scene of its own.
TEST_F(HostRunnerTest, AWidgetObservingFromItsEntranceHearsTheReplyToWhatItAskedAsItWasMade) {
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    config.settings["socketKey"] = devWorldKey();
    for (const char* name : {"friends", "friends-scene"}) {
        SCOPED_TRACE(name);
        HostRunner::RunOptions options;
        options.realTime = false;
        options.compactDumps = true;
        options.checks = false;
        options.widgetScreen = name;
        options.widgetWorld = support::sourcePath("tools/devpeers/game-script.json");
        std::ostringstream dumps;
        EXPECT_EQ(runWithoutScript(options, dumps), 0);
        // The dev world's one friend, Cora, and the gifts of power taken of the most a day.
        EXPECT_NE(dumps.str().find(R"(Label_name ui::Text "Cora")"), std::string::npos) << dumps.str();
        EXPECT_NE(dumps.str().find(R"(Label_number_1 ui::Text "0/60")"), std::string::npos);
        endRun();
    }
}

TEST_F(HostRunnerTest, AWidgetScreensRequestsWaitForTheDevWorldWithoutGivingUp) {
    struct Case {
        const char* world;  // the game script, below the source tree or of this test
        double entranceSeconds;
        int status;
        const char* logLine;
    };
    ASSERT_TRUE(support::writeFile(folder / "silent.json", roleOnlyWorld()));
    ASSERT_TRUE(support::writeFile(folder / "misspelt.json", R"({"answers": {}, "delayMS": 5})"));
    ASSERT_TRUE(support::writeFile(folder / "negative.json", R"({"answers": {"-7": {}}})"));
    const std::string silent = folder / "silent.json";
    const std::string missing = folder / "missing.json";
    const std::string misspelt = folder / "misspelt.json";
    const std::string negative = folder / "negative.json";
    const Case cases[] = {
        {"tools/devpeers/game-script.json", 60, 0, "receive msg:id=14009"},
        // Unanswered, the request keeps the screen waiting on the connected link, never reconnecting.
        {silent.c_str(), 1, 1, "host: the screen's entrance still plays after 1 s: the reply to request 14009"},
        // A world that does not start fails the run before the screen is made.
        {missing.c_str(), 60, 1, "missing.json: cannot be read"},
        // So does one with a key it does not know, or an answer to no request.
        {misspelt.c_str(), 60, 1, "misspelt.json: key \"delayMS\" is none of \"extends\", \"answers\""},
        {negative.c_str(), 60, 1, "negative.json: \"answers\" key \"-7\" is no request's command number"},
    };
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        HostRunner::RunOptions options;
        options.realTime = false;
        options.compactDumps = true;
        options.widgetScreen = "arena";
        options.widgetWorld = c.world[0] == '/' ? c.world : support::sourcePath(c.world);
        options.entranceSeconds = c.entranceSeconds;
        std::ostringstream dumps;
        engine::LogCapture logs;
        EXPECT_EQ(runWithoutScript(options, dumps), c.status);
        EXPECT_TRUE(logs.contains(c.logLine));
        EXPECT_FALSE(logs.contains("reconnection:"));
        EXPECT_EQ(dumps.str().find("CustomPop"), std::string::npos) << dumps.str();
        endRun();
    }
}

// The dev world's replies are waited for however late they come: a widget screen whose world
// answers three seconds late plays the same frames, and its entrance's dump is the same.
TEST_F(HostRunnerTest, AWidgetScreenPlaysTheSameFramesHoweverLateItsWorldAnswers) {
    Json::Value late = support::devPeerScript();
    late["delayMs"] = 3000;
    ASSERT_TRUE(support::writeFile(folder / "late.json", Json::writeString(Json::StreamWriterBuilder(), late)));
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    std::string played[2];
    const std::string worlds[2] = {support::sourcePath("tools/devpeers/game-script.json"), folder / "late.json"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(worlds[i]);
        HostRunner::RunOptions options;
        options.realTime = false;
        options.compactDumps = true;
        options.widgetScreen = "arena";
        options.widgetWorld = worlds[i];
        std::ostringstream dumps;
        EXPECT_EQ(runWithoutScript(options, dumps), 0);
        played[i] = dumps.str();
        endRun();
    }
    EXPECT_NE(played[0].find("entrance played"), std::string::npos) << played[0];
    EXPECT_EQ(played[1], played[0]);
}

// Each scene the script leaves again before any dump of its own is checked all the same, once
// it has settled: the affection screen, opened from the city once that has settled, with its
// dialogue line moved across the right edge, fails a run that goes back to the city.
TEST_F(HostRunnerTest, AScenePlayedBetweenTwoDumpsIsCheckedOnceSettled) {
    const std::string layout = "Image/UIqingyuan/UIqingyuan.ExportJson";
    std::string text = support::fileText(support::sourcePath("resources/" + layout));
    const size_t line = text.find("\"name\" : \"Lab_duibai\"");
    ASSERT_NE(line, std::string::npos);
    const std::string left = "\"x\" : 300.0";
    const size_t x = text.find(left, line);
    ASSERT_NE(x, std::string::npos);
    text.replace(x, left.size(), "\"x\" : 1250.0");
    const std::string own = folder / "own";
    ASSERT_TRUE(support::writeFile(own + "/" + layout, text));
    config.resourceFolders = {own};
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    config.settings["socketKey"] = devWorldKey();
    // A fresh device: the city's arrival pop-ups close first.
    const std::string script =
        "waitfor Pnl_Sign 20\nwait 1s\ntap Pnl_Sign/Image_di/Button_Close\nwaitgone Pnl_Sign\n"
        "waitfor Pnl_FirstRecharge 20\nwait 1s\ntap Pnl_FirstRecharge/Pnl_Recharge/Btn_Close\n"
        "waitgone Pnl_FirstRecharge\nwait 1s\ntap b18\nwaitfor List_hero 20\nwait 3s\ntap back\n"
        "waitfor btn_zhenxing 20\nwait 1s\nquit\n";
    std::ostringstream dumps;
    engine::LogCapture logs;
    EXPECT_EQ(runWidgetScript("main-city", script, dumps), 1);
    EXPECT_TRUE(logs.contains("host: check off-frame-text: LoveScene/LoveLayer/UIqingyuan/Img_duibai/Lab_duibai "));
    EXPECT_TRUE(logs.contains("reached quit at line 16; 1 finding of the checks fail the run"));
}

// The run's end settles the screen within the run's own limits: the hero screen's list still
// scrolls in at them, and is judged as it stands, its last line saying so.
TEST_F(HostRunnerTest, TheEndSettlesTheScreenWithinTheRunsLimits) {
    struct Case {
        long maxFrames;
        double maxSeconds;
        const char* ran;  // the last line up to its dumps
    };
    const std::string moving = ", judged before the screen settled (a scroll of "
                               "WidgetStage/LayerHero/UIArray/Panel_liebiao/Pnl_HeroList2/ScrollView_liebiao): ";
    const Case cases[] = {
        {5, -1, "host: run over after 5 frames (0.08 s)"},
        {-1, 0.1, "host: run over after 6 frames (0.10 s)"},
        {-1, -1, "host: run over after 60 frames (1.00 s): "},
    };
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    config.settings["socketKey"] = devWorldKey();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ran);
        std::istringstream in("wait 2\nquit\n");
        InputScript script;
        std::string error;
        ASSERT_TRUE(script.loadAll(in, error)) << error;
        HostRunner::RunOptions options;
        options.realTime = false;
        options.widgetScreen = "hero";
        options.widgetWorld = support::sourcePath("tools/devpeers/game-script.json");
        options.maxFrames = c.maxFrames;
        options.maxSeconds = c.maxSeconds;
        std::atomic<int> stopSignal{0};
        std::ostringstream dumps;
        engine::LogCapture logs;
        engine::Director::getInstance()->reset();
        EXPECT_EQ(HostRunner(config, script, dumps).run(options, stopSignal), 0);
        const bool limited = c.maxFrames >= 0 || c.maxSeconds >= 0;
        EXPECT_TRUE(logs.contains(std::string(c.ran) + (limited ? moving : "") + "1 dump; reached quit at line 2"));
        endRun();
    }
}

// A signal ends a run in real time at its next frame, without settling the screen: here the
// waiting mask of a request the world never answers, which would play on for most of a minute.
TEST_F(HostRunnerTest, ASignalEndsARealTimeRunWithoutSettlingTheScreen) {
    ASSERT_TRUE(support::writeFile(folder / "silent.json", roleOnlyWorld()));
    std::istringstream in("wait 600s\nquit\n");
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.loadAll(in, error)) << error;
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    HostRunner::RunOptions options;
    options.widgetScreen = "arena";
    options.widgetWorld = folder / "silent.json";
    options.compactDumps = true;
    std::atomic<int> stopSignal{0};
    SignalOnDump signalling(stopSignal);
    std::ostream dumps(&signalling);
    engine::LogCapture logs;
    engine::Director::getInstance()->reset();
    EXPECT_EQ(HostRunner(config, script, dumps).run(options, stopSignal), 128 + SIGINT);
    EXPECT_TRUE(logs.contains("host: run over after 1 frames (0.02 s), judged before the screen settled ("));
    EXPECT_TRUE(logs.contains("1 dump; the script did not reach quit (an interrupt, SIGINT)"));
}

// A signal, whatever the run is doing as it comes, is the run's status and its last line's
// word: before the first frame, in a wait, in --fast's wait for a world's late reply, as a
// dump is checked, as the end settles and as the end is judged after quit.
TEST_F(HostRunnerTest, ASignalAtAnyMomentIsTheStatusAndTheLastLinesWord) {
    Json::Value late = support::devPeerScript();
    // The longest delay a world may give: the signal must end the wait, not the reply.
    late["delayMs"] = 59999;
    ASSERT_TRUE(support::writeFile(folder / "late.json", Json::writeString(Json::StreamWriterBuilder(), late)));
    const std::string term = "a termination, SIGTERM";
    struct Case {
        const char* moment;
        const char* widget;  // empty: the sample screen
        bool late;           // the world answers after ten minutes
        const char* script;
        // The signal comes as it is written; 0: before the run starts; -1: a second after the
        // first dump, from another thread, as the run waits.
        int dump;
        std::string says;
    };
    const Case cases[] = {
        {"before the first frame", "", false, "wait 2\nquit\n", 0,
         "host: run over after 0 frames (0.00 s): 0 dumps; the script did not reach quit (" + term + ")"},
        {"as the first scene comes", "", false, "wait 5\ndump\nquit\n", 1,
         "1 dump; the script did not reach quit (" + term + ")"},
        {"as a dump is checked, a wait following", "", false, "wait 2\ndump\nwait 600s\nquit\n", 2,
         "2 dumps; the script did not reach quit (" + term + ")"},
        {"in a waitfor", "", false, "wait 2\ndump\nwaitfor Lab_never 600\nquit\n", 2,
         "2 dumps; the script did not reach quit (" + term + ")"},
        {"in --fast's wait for a late reply", "friends", true, "wait 600s\nquit\n", -1,
         "1 dump; the script did not reach quit (" + term + ")"},
        {"as the end settles", "hero", false, "wait 2\ndump\nquit\n", 2,
         "2 dumps; reached quit at line 3, then stopped by " + term},
        {"as the end is judged after quit", "", false, "wait 2\ndump\nquit\n", 2,
         "2 dumps; reached quit at line 3, then stopped by " + term},
    };
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    config.settings["socketKey"] = devWorldKey();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        std::istringstream in(c.script);
        InputScript script;
        std::string error;
        ASSERT_TRUE(script.loadAll(in, error)) << error;
        HostRunner::RunOptions options;
        options.realTime = false;
        options.compactDumps = true;
        options.sampleScreen = std::string(c.widget).empty();
        options.widgetScreen = c.widget;
        options.widgetWorld = c.late ? folder / "late.json" : support::sourcePath("tools/devpeers/game-script.json");
        std::atomic<int> stopSignal{c.dump == 0 ? SIGTERM : 0};
        SignalOnDump signalling(stopSignal, c.dump, SIGTERM);
        std::ostream dumps(&signalling);
        engine::LogCapture logs;
        engine::Director::getInstance()->reset();
        std::thread later;
        // A run over without a dump frees the thread too, and fails the case.
        std::atomic<bool> over{false};
        if (c.dump < 0) {
            later = std::thread([&stopSignal, &signalling, &over] {
                while (!signalling.wroteOne() && !over) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                std::this_thread::sleep_for(std::chrono::seconds(1));
                stopSignal = SIGTERM;
            });
        }
        EXPECT_EQ(HostRunner(config, script, dumps).run(options, stopSignal), 128 + SIGTERM);
        over = true;
        if (later.joinable()) later.join();
        const std::vector<std::string> lines = logs.lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(c.says), std::string::npos) << lines.back();
        endRun();
    }
}

// A world that answers no heartbeat leaves the link's heartbeats unanswered: --fast plays on
// past them, as it does past a request the world has no answer for, and never waits for a
// reply that cannot come.
TEST_F(HostRunnerTest, FastFramesWaitForNoHeartbeatsReplyFromAWorldThatAnswersNone) {
    Json::Value silent = support::devPeerScript();
    silent["heartbeat"] = false;
    ASSERT_TRUE(support::writeFile(folder / "silent.json", Json::writeString(Json::StreamWriterBuilder(), silent)));
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    config.settings["socketKey"] = devWorldKey();
    HostRunner::RunOptions options;
    options.realTime = false;
    options.widgetScreen = "friends";
    options.widgetWorld = folder / "silent.json";
    // Past the link's first heartbeat, within the misses it allows.
    options.maxSeconds = SocketCommunicator::kHeartbeatSeconds * 1.6;
    std::ostringstream dumps;
    engine::LogCapture logs;
    EXPECT_EQ(runWithoutScript(options, dumps), 0);
    EXPECT_FALSE(logs.contains("--fast waited")) << dumps.str();
    EXPECT_TRUE(logs.contains("host: run over after 480 frames (8.00 s)"));
}

// In --fast, frames wait for nothing while nothing from outside is awaited: half a minute of
// frames plays in far less than half a minute, even under a sanitizer on a loaded machine.
TEST_F(HostRunnerTest, FastFramesDoNotFollowTheClockWhileNothingIsAwaited) {
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources")};
    HostRunner::RunOptions options;
    options.realTime = false;
    options.sampleScreen = true;
    options.maxSeconds = 30;
    std::ostringstream dumps;
    engine::LogCapture logs;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runWithoutScript(options, dumps), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_TRUE(logs.contains("host: run over after 1800 frames (30.00 s): "));
}

// In --fast what a widget asks is awaited before the next frame: a world that answers late
// plays the same frames, and the same dumps, as one that answers at once.
TEST_F(HostRunnerTest, FastFramesPlayTheSameHoweverLateTheWorldAnswers) {
    Json::Value late = support::devPeerScript();
    late["delayMs"] = 300;
    ASSERT_TRUE(support::writeFile(folder / "late.json", Json::writeString(Json::StreamWriterBuilder(), late)));
    config.writablePath = folder / "writable/";
    config.assetFolders = {support::sourcePath("resources"), support::generatedFolder()};
    config.settings["socketKey"] = devWorldKey();
    for (const char* widget : {"friends", "arena"}) {
        SCOPED_TRACE(widget);
        std::string played[2];
        const std::string worlds[2] = {support::sourcePath("tools/devpeers/game-script.json"), folder / "late.json"};
        for (int world = 0; world < 2; ++world) {
            HostRunner::RunOptions options;
            options.realTime = false;
            options.compactDumps = true;
            options.widgetScreen = widget;
            options.widgetWorld = worlds[world];
            std::ostringstream dumps;
            EXPECT_EQ(runWithoutScript(options, dumps), 0);
            played[world] = dumps.str();
            endRun();
        }
        EXPECT_NE(played[0].find("entrance played"), std::string::npos) << played[0];
        EXPECT_EQ(played[0], played[1]);
    }
}

}  // namespace
