// The desktop host: plays the Android activity around the game library.
#include "HostConfig.h"
#include "HostRunner.h"
#include "InputScript.h"
#include "WidgetScreen.h"
#include "devkit/OutputPath.h"
#include "devkit/StopSignals.h"
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <iostream>
#include <set>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace {

std::atomic<int> stopSignal{0};
// scripts/play passes on what it is sent, so one Ctrl-C may come twice, from the terminal and
// from the parent: a copy by the other road within this time is the same signal.
const long kPassedOnWithinNanoseconds = 1000000000L;
// How often the taker looks up from its wait to see whether the run is over.
const long kTakerLooksUpNanoseconds = 5000000L;

long nanosecondsSince(const timespec& then) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - then.tv_sec) * 1000000000L + (now.tv_nsec - then.tv_nsec);
}

// A closed terminal, or a hang-up sent by hand, ends the run as a termination does; unless
// the host was started to outlive hang-ups (nohup).
bool hangUpsIgnored = false;

sigset_t stopSignals() { return stopsignals::set(hangUpsIgnored); }

// The run ends at the next frame with its last line; a second signal stops the host at once.
// One thread at a time takes them all, so which came first is never a race between two.
class StopSignalTaker {
public:
    ~StopSignalTaker() { finish(); }

    // Before any other thread starts: each inherits the mask, so only the taker sees the
    // signals. Their own action, even where the host was started ignoring them, is what ends
    // it at the second.
    void start() {
        hangUpsIgnored = stopsignals::hangUpsIgnoredAtStart();
        const sigset_t signals = stopSignals();
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        if (!hangUpsIgnored) std::signal(SIGHUP, SIG_DFL);
        taker_ = std::thread([this] { takeUntilTheRunIsOver(); });
    }

    // The run is over: a signal still pending, sent while the host ended by the first, is
    // taken here, after the taker has stopped, so none is lost between the two.
    void finish() {
        if (!taker_.joinable()) return;
        over_ = true;
        taker_.join();
        const sigset_t signals = stopSignals();
        const timespec now{};
        siginfo_t info{};
        for (int signal; (signal = sigtimedwait(&signals, &info, &now)) > 0;) take(signal, info);
    }

private:
    void takeUntilTheRunIsOver() {
        const sigset_t signals = stopSignals();
        const timespec lookUp{0, kTakerLooksUpNanoseconds};
        while (!over_) {
            siginfo_t info{};
            const int signal = sigtimedwait(&signals, &info, &lookUp);
            if (signal > 0) take(signal, info);
        }
    }

    void take(int signal, const siginfo_t& info) {
        const bool fromParent = info.si_pid == getppid();
        if (stopSignal == 0) {
            firstFromParent_ = fromParent;
            clock_gettime(CLOCK_MONOTONIC, &firstAt_);
            stopSignal = signal;
            return;
        }
        if (!passedOn_ && fromParent != firstFromParent_ && nanosecondsSince(firstAt_) < kPassedOnWithinNanoseconds) {
            passedOn_ = true;
            return;
        }
        sigset_t taken;
        sigemptyset(&taken);
        sigaddset(&taken, signal);
        pthread_sigmask(SIG_UNBLOCK, &taken, nullptr);
        std::raise(signal);
    }

    std::thread taker_;
    std::atomic<bool> over_{false};
    bool firstFromParent_ = false;
    bool passedOn_ = false;
    timespec firstAt_{};
};

void usage(std::ostream& out) {
    out << "usage: vardel [--config file.json] [--script file|-] [--frames N] [--seconds S] [--fast] "
                 "[--sample-screen] [--widget NAME [--world FILE]]\n"
                 "              [--compact-dump] [--dump-folder DIR] [--settings file.json] [--list-widgets]\n"
                 "              [--no-checks] [--writable-folder DIR]\n"
                 "  --script -   read commands from standard input as they come\n"
                 "  --fast       run frames without waiting for real time\n"
                 "  --compact-dump  dumps as one node a line (name, kind, text, picture, screen box, shown)\n"
                 "  --dump-folder DIR  each dump also as a file of its own in DIR (made if it is the one\n"
                 "               folder of its path that is missing)\n"
                 "  --writable-folder DIR  the game's saved settings and downloads where the config names\n"
                 "               no \"writablePath\" (without either, writable/ in the build folder)\n"
                 "  --settings   keys the config does not give itself (a named central server needs\n"
                 "               \"socketKey\" and \"accountSignKey\")\n"
                 "  --sample-screen  a fixture screen (button, text, text field, scroll view) in place of the game\n"
                 "  --widget NAME    one widget or screen in place of the game, e.g. main-city, hero, buy-coin\n"
                 "  --world FILE     the game script that answers a --widget screen (without it, the dev\n"
                 "               world's tools/devpeers/game-script.json)\n"
                 "  --list-widgets   every --widget name with a line on what it shows\n"
                 "  --no-checks      no checks of the dumps, taps and touches (for exploring)\n";
}

const char* const kValued[] = {"--config",  "--settings", "--script",      "--frames",
                               "--seconds", "--widget",   "--dump-folder", "--writable-folder",
                               "--world"};
const char* const kFlags[] = {"--fast",      "--sample-screen", "--compact-dump",
                              "--list-widgets", "--no-checks"};

// What is wrong with an argument that matched no option.
std::string argumentError(const std::string& arg, bool hasValue) {
    for (const char* option : kValued) {
        if (arg == option && !hasValue) return arg + " needs a value";
    }
    return "unknown option " + arg;
}

// A refused input's line, written in one piece: the game's threads log to the same stream.
void refuse(const std::string& what) { std::cerr << ("vardel: " + what + "\n"); }

// False, with a line, for a folder to write in that is no path.
bool folderNamed(const std::string& option, const std::string& folder) {
    const std::string wrong = OutputPath::refusal(option, folder, {});
    if (!wrong.empty()) refuse(wrong);
    return wrong.empty();
}

// False, with a line, for a file to read that is no path: nothing, or an option taken for it.
bool fileNamed(const std::string& option, const std::string& path, const std::string& needs = "a file") {
    const std::string wrong = path.empty() ? option + " needs " + needs + ", not an empty path"
                                           : OutputPath::refusal(option, path, {});
    if (!wrong.empty()) refuse(wrong);
    return wrong.empty();
}

bool isOption(const std::string& arg) {
    for (const char* option : kValued) {
        if (arg == option) return true;
    }
    for (const char* option : kFlags) {
        if (arg == option) return true;
    }
    return false;
}

void listWidgets() {
    for (const WidgetScreen::Listed& widget : WidgetScreen::list()) {
        std::cout << widget.name << std::string(widget.name.size() < 26 ? 26 - widget.name.size() : 1, ' ')
                  << widget.about << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    StopSignalTaker signalTaker;
    signalTaker.start();
    HostConfig config;
    config.assetFolders.push_back(VARDEL_RESOURCES_DIR);
    // The sample tables the build enciphered from resources/tables/.
    config.assetFolders.push_back(VARDEL_GENERATED_DIR);
    InputScript script;
    HostRunner::RunOptions options;
    options.widgetWorld = VARDEL_DEV_WORLD_SCRIPT;
    std::string scriptPath;
    std::string settingsPath;
    std::string writableFolder;
    // The option that asked for a screen in place of the game, when one did.
    std::string screen;
    bool listing = false;
    std::set<std::string> given;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        std::string error;
        // The last of two would win without a word.
        if (isOption(arg) && !given.insert(arg).second) {
            refuse(arg + " is given twice");
            return 2;
        }
        if (arg == "--config" && hasValue) {
            const std::string path = argv[++i];
            if (!fileNamed(arg, path)) return 2;
            options.inputs.push_back({"config", path});
            if (!config.loadFile(path, error)) {
                refuse(error);
                return 2;
            }
            if (!config.settingsFilePath.empty()) {
                options.inputs.push_back({"config's settings file", config.settingsFilePath});
            }
        } else if (arg == "--settings" && hasValue) {
            settingsPath = argv[++i];
            if (!fileNamed(arg, settingsPath)) return 2;
            options.inputs.push_back({"settings file", settingsPath});
        } else if (arg == "--script" && hasValue) {
            scriptPath = argv[++i];
            if (!fileNamed(arg, scriptPath, "a file or -")) return 2;
            if (scriptPath != "-") options.inputs.push_back({"script", scriptPath});
        } else if (arg == "--writable-folder" && hasValue) {
            writableFolder = argv[++i];
            if (!folderNamed(arg, writableFolder)) return 2;
        } else if ((arg == "--frames" || arg == "--seconds") && hasValue) {
            const bool frames = arg == "--frames";
            const double most = frames ? ScriptCommand::kMostFrames : ScriptCommand::kMostSeconds;
            double amount = 0;
            if (!InputScript::parseAmount(argv[++i], arg, most, amount, error)) {
                refuse(error);
                return 2;
            }
            if (frames && amount != std::floor(amount)) {
                refuse("--frames counts whole frames, not " + std::string(argv[i]));
                return 2;
            }
            if (frames) {
                options.maxFrames = static_cast<long>(amount);
            } else {
                options.maxSeconds = amount;
            }
        } else if ((arg == "--sample-screen" || arg == "--widget") && !screen.empty()) {
            refuse(screen + " and " + arg + " each ask for a screen in place of the game; give one");
            return 2;
        } else if (arg == "--sample-screen") {
            options.sampleScreen = true;
            screen = arg;
        } else if (arg == "--widget" && hasValue) {
            options.widgetScreen = argv[++i];
            screen = arg;
            if (!WidgetScreen::has(options.widgetScreen)) {
                refuse("no widget screen \"" + options.widgetScreen + "\"");
                return 2;
            }
        } else if (arg == "--world" && hasValue) {
            options.widgetWorld = argv[++i];
            if (!fileNamed(arg, options.widgetWorld)) return 2;
            options.inputs.push_back({"world", options.widgetWorld});
        } else if (arg == "--list-widgets") {
            listing = true;
        } else if (arg == "--dump-folder" && hasValue) {
            options.dumpFolder = argv[++i];
            if (!folderNamed(arg, options.dumpFolder)) return 2;
        } else if (arg == "--compact-dump") {
            options.compactDumps = true;
        } else if (arg == "--no-checks") {
            options.checks = false;
        } else if (arg == "--fast") {
            options.realTime = false;
        } else if (arg == "--help") {
            usage(std::cout);
            return 0;
        } else {
            refuse(argumentError(arg, hasValue));
            usage(std::cerr);
            return 2;
        }
    }
    if (listing && !screen.empty()) {
        refuse("--list-widgets and " + screen + " exclude each other; give one");
        return 2;
    }
    if (given.count("--world") != 0 && screen != "--widget") {
        refuse("--world names the world of a --widget screen; give --widget too");
        return 2;
    }
    if (listing) {
        listWidgets();
        return 0;
    }
    // Without a folder named, the build's own, so that no two clones or builds share their settings.
    if (config.writablePath.empty()) config.writablePath = writableFolder.empty() ? VARDEL_WRITABLE_DIR : writableFolder;

    std::string error;
    // Under the config's own keys, whatever order the arguments came in.
    if (!settingsPath.empty() && !config.addSettingsFile(settingsPath, error)) {
        refuse(error);
        return 2;
    }

    std::thread standardInput;
    if (scriptPath == "-") {
        script.expectCommands();
        standardInput = std::thread([&script] {
            std::string text;
            int line = 0;
            bool tooLong = false;
            while (InputScript::readLine(std::cin, text, tooLong)) {
                ScriptCommand command;
                std::string error = tooLong ? InputScript::tooLongLine(++line) : "";
                if (!tooLong && InputScript::parseLine(text, ++line, command, error)) {
                    script.push(command);
                } else if (!error.empty()) {
                    // The run ends with status 2, as a script file with this line would.
                    refuse(error);
                    script.refuse(error);
                    return;
                }
            }
            script.markEnded();
        });
        standardInput.detach();
    } else if (!scriptPath.empty() && !script.loadFile(scriptPath, error)) {
        refuse(error);
        return 2;
    }

    HostRunner runner(config, script, std::cout);
    const int status = runner.run(options, stopSignal);
    // The run's line is the last: the link was torn down before it, and what the game's
    // single instances log again as the process ends need not be said.
    engine::setStandardErrorLogging(false);
    return script.refusal().empty() ? status : std::max(status, 2);
}
