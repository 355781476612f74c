// The host program as a person starts it: what it refuses before anything plays, and the
// status and last line of a run a signal stopped before its first frame.
#include "support/TempFolder.h"
#include "support/peers/ChildProgram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kHost = VARDEL_HOST_PROGRAM;
// Far more than a refusal or a few frames take: a case that plays on where it should be
// refused is named, and the rest of the table still runs.
const std::chrono::seconds kTimeLimit{60};

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string lastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

class HostProgram : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    // The host's status; its standard error is kept in `err`. A shell line runs as it is.
    int run(const std::vector<std::string>& args, const std::string& shell = "") {
        std::vector<std::string> argv = {kHost};
        argv.insert(argv.end(), args.begin(), args.end());
        if (!shell.empty()) argv = {"sh", "-c", shell};
        const ChildProgramResult result = runChildProgram(argv, folder / "out.txt", folder / "err.txt", kTimeLimit);
        EXPECT_TRUE(result.started);
        EXPECT_FALSE(result.ranPastLimit) << "ran past " << kTimeLimit.count() << " s";
        err = fileText(folder / "err.txt");
        return result.exitStatus;
    }

    TempFolder folder{"vardel-host-program"};
    std::string err;
};

// Every number the host takes is written in decimal digits, and no time limit or wait is
// longer than the frame limit's most frames take: each is refused in one line before the run.
TEST_F(HostProgram, EveryNumberIsDecimalAndBoundedAsTheFrameLimit) {
    const std::string digits = "takes a number in decimal digits (as 12 or 1.5), not ";
    int scripts = 0;
    auto script = [&](const std::string& line) {
        const std::string name = "s" + std::to_string(++scripts) + ".txt";
        return std::vector<std::string>{"--sample-screen", "--fast", "--script", write(name, line + "\nquit\n")};
    };
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--sample-screen", "--fast", "--seconds", "1e308"}, "vardel: --seconds " + digits + "1e308"},
        {{"--sample-screen", "--fast", "--seconds", "3e9"}, "vardel: --seconds " + digits + "3e9"},
        {{"--sample-screen", "--fast", "--seconds", "3000000000"},
         "vardel: --seconds out of range: 3000000000 (at most 35791394)"},
        {{"--sample-screen", "--fast", "--seconds", "-0"}, "vardel: --seconds takes no negative number: -0"},
        {{"--sample-screen", "--fast", "--seconds", "1e-400"}, "vardel: --seconds " + digits + "1e-400"},
        {{"--sample-screen", "--fast", "--frames", "1e3"}, "vardel: --frames " + digits + "1e3"},
        {{"--sample-screen", "--fast", "--frames", "2147483648"},
         "vardel: --frames out of range: 2147483648 (at most 2147483647)"},
        {script("wait 1e308s"), "vardel: script line 1: wait " + digits + "1e308"},
        {script("wait 35791395s"), "vardel: script line 1: wait out of range: 35791395 (at most 35791394)"},
        {script("wait 1e3s"), "vardel: script line 1: wait " + digits + "1e3"},
        {script("wait +5"), "vardel: script line 1: wait " + digits + "+5"},
        {script("tap Btn_tap[4294967297]"),
         "vardel: script line 1: tap Btn_tap[4294967297]: a place among shown nodes is a whole number from 1, not "
         "4294967297"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(run(c.args), 2) << err;
        EXPECT_EQ(err, c.says + "\n");
    }
    // The longest of each is taken.
    EXPECT_EQ(run({"--sample-screen", "--fast", "--seconds", "35791394", "--script", write("s.txt", "wait 2\nquit\n")}),
              0)
        << err;
}

// No file the run reads is written: not by the game's own settings, which it keeps in the
// writable folder with its downloads, nor by a dump, which lies in no folder of an input
// and apart from the writable folder. Each is refused before the run in one line.
TEST_F(HostProgram, NoInputLiesWhereTheRunWrites) {
    const std::string writable = folder / "writable";
    const std::string script = write("writable/UserDefault.json", "wait 2\nquit\n");
    const std::string inside = write("writable/roads/road.txt", "wait 2\nquit\n");
    const std::string config = write("config/UserDefault.json", "{}");
    const std::string beside = write("own/host.json", "{\"settingsFile\": \"../writable/keys.json\"}");
    const std::string keys = write("writable/keys.json", "{}");
    const std::string road = write("world/road.txt", "wait 2\nquit\n");
    const std::vector<std::string> inputs = {script, inside, config, beside, keys, road};
    std::vector<std::string> kept;
    for (const std::string& input : inputs) kept.push_back(fileText(input));
    const std::vector<std::string> sample = {"--sample-screen", "--fast", "--writable-folder", writable};
    auto with = [&](const std::vector<std::string>& more) {
        std::vector<std::string> args = sample;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const std::string game = " is its game's own settings file; give another";
    const std::string writes = ", where the game writes; give another";
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {with({"--script", script}), "D/vardel: host: the script " + script + game},
        {{"--sample-screen", "--fast", "--settings", folder / "config/./UserDefault.json", "--writable-folder",
          folder / "config"},
         "D/vardel: host: the settings file " + folder / "config/./UserDefault.json" + game},
        {{"--sample-screen", "--fast", "--config", config, "--writable-folder", folder / "config"},
         "D/vardel: host: the config " + config + game},
        {with({"--script", inside}),
         "D/vardel: host: the script " + inside + " lies in the writable folder " + writable + writes},
        {with({"--config", beside}),
         "D/vardel: host: the config's settings file " + folder / "own/../writable/keys.json" +
             " lies in the writable folder " + writable + writes},
        {with({"--script", road, "--dump-folder", folder / "world/"}),
         "D/vardel: host: the dump folder " + folder / "world/" + " is its script's folder; give another"},
        {with({"--dump-folder", writable + "/"}),
         "D/vardel: host: the dump folder " + writable + "/ is the writable folder " + writable + writes},
        {with({"--dump-folder", writable + "/dumps"}),
         "D/vardel: host: the dump folder " + writable + "/dumps lies in the writable folder " + writable + writes},
        {{"--sample-screen", "--fast", "--writable-folder", writable + "/game", "--dump-folder", writable},
         "D/vardel: host: the dump folder " + writable + " holds the writable folder " + writable + "/game" + writes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(run(c.args), 2) << err;
        EXPECT_EQ(err, c.says + "\n");
        for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(fileText(inputs[i]), kept[i]) << inputs[i];
        EXPECT_FALSE(std::filesystem::exists(writable + "/dumps"));
    }
    // A road's dumps beside its world's folder, in a folder of their own, are taken.
    EXPECT_EQ(run(with({"--script", road, "--dump-folder", folder / "world/dumps"})), 0) << err;
}

// scripts/play keeps its world folder, whose scripts its peers read, apart from what the run
// writes: neither the dumps nor the game's writable folder go there, by any road to it.
TEST_F(HostProgram, PlayWritesNothingIntoItsWorldFolder) {
    const std::string play = std::string(VARDEL_SOURCE_DIR) + "/scripts/play";
    const std::string world = folder / "world";
    std::filesystem::create_directories(world + "/sub");
    for (const char* option : {"--dump-folder", "--writable-folder"}) {
        for (const std::string& given : {world, world + "/sub/../"}) {
            SCOPED_TRACE(std::string(option) + " " + given);
            const std::string shell = "'" + play + "' --arguments-only '" + VARDEL_BINARY_DIR + "' '" + world + "' " +
                                      option + " '" + given + "' --sample-screen";
            EXPECT_EQ(run({}, shell), 2) << err;
            const std::string what = std::string(option) == "--dump-folder" ? "dump folder" : "writable folder";
            EXPECT_EQ(err, "play: the " + what + " " + given +
                               " is the world folder, whose scripts the peers read; give another\n");
        }
    }
    EXPECT_EQ(run({}, "'" + play + "' --arguments-only '" + VARDEL_BINARY_DIR + "' '" + world +
                          "' --dump-folder '" + world + "/sub' --sample-screen"),
              0)
        << err;
}

// What would fail unseen as the run plays is refused before it: a central server without
// its port (the game would try 80), a writable folder that takes no file (every save would
// fail), and a script or config that never ends, typed lines too.
TEST_F(HostProgram, WhatWouldFailUnseenIsRefusedBeforeTheRun) {
    int configs = 0;
    auto config = [&](const std::string& server) {
        const std::string name = "c" + std::to_string(++configs) + ".json";
        return std::vector<std::string>{
            "--config", write(name, "{\"activity\": {\"getCentralServer\": \"" + server + "\"}}")};
    };
    const std::string noPort = "names no host and port from 1 to 65535, as \"127.0.0.1:8080\"";
    // As root every folder takes files, but /proc takes none from anyone.
    const std::string locked = getuid() == 0 ? "/proc" : folder / "locked";
    if (getuid() != 0) {
        std::filesystem::create_directory(locked);
        chmod(locked.c_str(), 0555);
    }
    struct Case {
        std::vector<std::string> args;
        std::string shell;
        std::string says;  // in the last line
    };
    const Case cases[] = {
        {config("127.0.0.1:"), "", "\"activity\" member \"getCentralServer\" \"127.0.0.1:\" " + noPort},
        {config("127.0.0.1"), "", "\"getCentralServer\" \"127.0.0.1\" " + noPort},
        {config("127.0.0.1:0"), "", "\"getCentralServer\" \"127.0.0.1:0\" " + noPort},
        {config("127.0.0.1:+80"), "", "\"getCentralServer\" \"127.0.0.1:+80\" " + noPort},
        {config(":8080"), "", "\"getCentralServer\" \":8080\" " + noPort},
        {{"--sample-screen", "--fast", "--writable-folder", locked}, "",
         "host: the writable folder " + locked + " takes no file ("},
        {{"--sample-screen", "--fast", "--script", "/dev/zero"}, "",
         "vardel: /dev/zero goes on past 16777216 bytes; no input is that long"},
        {{"--sample-screen", "--fast", "--config", "/dev/zero"}, "",
         "vardel: /dev/zero goes on past 16777216 bytes; no input is that long"},
        {{}, "'" + kHost + "' --sample-screen --fast --script - < /dev/zero",
         "the script did not reach quit (a bad line, script line 1 goes on past 65536 bytes; no command is that "
         "long)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(run(c.args, c.shell), 2) << err;
        EXPECT_NE(lastLine(err).find(c.says), std::string::npos) << err;
    }
    std::vector<std::string> ported = config("127.0.0.1:65535");
    ported.insert(ported.end(), {"--sample-screen", "--fast", "--frames", "2"});
    EXPECT_EQ(run(ported), 0) << err;
}

// A signal that came before the host started its first frame (here one pending as it starts)
// ends the run at once: its status and its last line name it.
TEST_F(HostProgram, ASignalBeforeTheFirstFrameIsTheStatusAndTheLastLinesWord) {
    const std::string script = write("s.txt", "wait 600s\nquit\n");
    const std::string errPath = folder / "err.txt";
    const pid_t host = fork();
    ASSERT_GE(host, 0);
    if (host == 0) {
        sigset_t terminations;
        sigemptyset(&terminations);
        sigaddset(&terminations, SIGTERM);
        sigprocmask(SIG_BLOCK, &terminations, nullptr);
        kill(getpid(), SIGTERM);
        const int errFile = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(errFile, 2);
        dup2(nothing, 1);
        execl(kHost.c_str(), kHost.c_str(), "--sample-screen", "--fast", "--script", script.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(host, &status, 0), host);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_EQ(lastLine(fileText(errPath)),
              "D/vardel: host: run over after 0 frames (0.00 s): 0 dumps; the script did not reach quit (a "
              "termination, SIGTERM)");
}

}  // namespace
