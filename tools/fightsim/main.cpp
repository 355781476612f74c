// fightsim: runs a fight headless from its fight-start reply, the battle's tables, the seed
// (or raw draws) and the player's launches, and prints one JSON object per line for every
// call the battle scene receives, then the settlement request the fight type sends.
//   fightsim --fight reply.json --tables DIR --settings settings.json [--type N] [--id N]
//            [--win-cond C,N] [--seed S | --draws FILE] [--auto on|off]
//            [--launch R:P]... [--toggle-auto R:on|off]...
// The reply is read as the game reads it; what the game says of it (a value bounded, a
// fighter left out) goes to standard error. Exit 0 when the fight ran to its end, 2 on bad
// input or a fight that would not end.
#include <cstdio>
#include <ctime>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/JsonReader.h"
#include "devkit/OutputPath.h"
#include "devkit/WholeFile.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/battle/FightRun.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "fightsim: %s\n", message.c_str());
    return 2;
}

// A whole decimal number, nothing before or after it.
bool parseLong(const std::string& text, long& out) {
    // stol would take a space or a plus before the digits too.
    const size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
    if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string::npos) return false;
    size_t used = 0;
    try {
        out = std::stol(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

bool parseInt(const std::string& text, int& out) {
    long value = 0;
    if (!parseLong(text, value) || value < -2147483647L || value > 2147483647L) return false;
    out = static_cast<int>(value);
    return true;
}

bool parseSwitch(const std::string& text, bool& out) {
    if (text != "on" && text != "off") return false;
    out = text == "on";
    return true;
}

// "A<sep>B" split once.
bool split(const std::string& text, char separator, std::string& first, std::string& second) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) return false;
    first = text.substr(0, at);
    second = text.substr(at + 1);
    return true;
}

bool readDraws(const std::string& path, std::vector<long>& draws) {
    std::string text;
    if (!readWholeFile(path, text, kMostInputBytes).empty()) return false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        long draw = 0;
        // Raw draws of the 48-bit generator: 31-bit, never negative.
        if (!parseLong(line, draw) || draw < 0 || draw > 2147483647L) return false;
        draws.push_back(draw);
    }
    return true;
}

// What the game says of the reply it reads (a value bounded, a fighter left out, a row its
// tables lack) goes to standard error as the game logs it, from the `said`-th line on; its
// other lines are no part of the output.
void passOnWhatTheGameSaid(const engine::LogCapture& log, size_t& said) {
    const std::vector<std::string> lines = log.lines();
    for (; said < lines.size(); ++said) {
        const std::string& line = lines[said];
        if (line.rfind("fight data: ", 0) == 0 || line.find(": missing table row ") != std::string::npos) {
            std::fprintf(stderr, "fightsim: %s\n", line.c_str());
        }
    }
}

// A round given for a launch or a switch that the fight never reaches; empty when it does.
std::string pastTheLastRound(const std::string& option, int round, const std::string& what, int rounds) {
    if (round <= rounds) return "";
    return option + " " + std::to_string(round) + ":" + what + " comes after the fight's last round, " +
           std::to_string(rounds);
}

// Every option takes a value.
const char* const kOptions[] = {"--fight", "--tables", "--settings", "--type",   "--id",          "--win-cond",
                                "--seed",  "--draws",  "--auto",     "--launch", "--toggle-auto"};

const char* const kUsage =
    "usage: fightsim --fight FILE --tables DIR --settings FILE [--type N] [--id N]\n"
    "                [--win-cond C,N] [--seed S | --draws FILE] [--auto on|off]\n"
    "                [--launch R:P]... [--toggle-auto R:on|off]...\n";

// After a line naming what is wrong with the command line.
int usage(const std::string& wrong) {
    std::fprintf(stderr, "fightsim: %s\n%s", wrong.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fightrun::Inputs inputs;
    std::string fightPath, tablesDir, settingsPath, drawsPath;
    bool seedGiven = false;
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        bool known = false;
        for (const char* name : kOptions) known = known || option == name;
        if (!known) return usage("unknown option " + option);
        if (i + 1 >= argc) return usage(option + " needs a value");
        // A launch and a switch of the automatic fight come once a round; the last of any other would win.
        if (option != "--launch" && option != "--toggle-auto" && !given.insert(option).second) {
            return usage(option + " is given twice");
        }
        const std::string value = argv[++i];
        // A path that is nothing, or the next option taken for it, would read as not given.
        const bool path = option == "--fight" || option == "--tables" || option == "--settings" || option == "--draws";
        const std::string unnamed = path ? OutputPath::refusal(option, value, {}) : "";
        if (!unnamed.empty()) return usage(unnamed);
        std::string a, b;
        if (option == "--fight") {
            fightPath = value;
        } else if (option == "--tables") {
            tablesDir = value;
        } else if (option == "--settings") {
            settingsPath = value;
        } else if (option == "--type") {
            if (!parseInt(value, inputs.type) || fightrun::fightStartCommand(inputs.type) == 0) {
                return fail("--type takes a fight type from 1 to 11, not \"" + value + "\"");
            }
        } else if (option == "--id") {
            // The settlement names the barrier, stage or boss by it: none is below 0.
            if (!parseInt(value, inputs.id) || inputs.id < 0) {
                return fail("--id takes a whole number from 0 to 2147483647, not \"" + value + "\"");
            }
        } else if (option == "--win-cond") {
            if (!split(value, ',', a, b) || !parseInt(a, inputs.winCond) || !parseInt(b, inputs.winCount)) {
                return fail("--win-cond takes C,N, not \"" + value + "\"");
            }
            inputs.winCondGiven = true;
        } else if (option == "--seed") {
            // A seed it prints (the time without one) is never negative: a negative one is a typo.
            if (!parseLong(value, inputs.seed) || inputs.seed < 0) {
                return fail("--seed takes a whole number from 0, not \"" + value + "\"");
            }
            seedGiven = true;
        } else if (option == "--draws") {
            drawsPath = value;
        } else if (option == "--auto") {
            if (!parseSwitch(value, inputs.storedAuto)) return fail("--auto takes on or off");
        } else if (option == "--launch") {
            int round = 0, position = 0;
            if (!split(value, ':', a, b) || !parseInt(a, round) || !parseInt(b, position) || round < 1 ||
                position < 0 || position > 8) {
                return fail("--launch takes ROUND:POSITION (round from 1, position 0 to 8), not \"" + value + "\"");
            }
            inputs.launches.emplace_back(round, position);
        } else if (option == "--toggle-auto") {
            int round = 0;
            bool on = false;
            if (!split(value, ':', a, b) || !parseInt(a, round) || !parseSwitch(b, on) || round < 1) {
                return fail("--toggle-auto takes ROUND:on or ROUND:off, not \"" + value + "\"");
            }
            inputs.autoToggles.emplace_back(round, on);
        }
    }
    if (fightPath.empty()) return usage("no --fight given");
    if (tablesDir.empty()) return usage("no --tables given");
    if (settingsPath.empty()) return usage("no --settings given");
    if (seedGiven && !drawsPath.empty()) return fail("--seed and --draws exclude each other");

    // The battle's log lines, to the last singleton's, are no part of the output.
    static engine::LogCapture quiet;
    std::string settings;
    if (!readWholeFile(settingsPath, settings, kMostInputBytes).empty() || !GameSettings::getInstance()->loadFromText(settings)) {
        return fail("cannot read the settings " + settingsPath);
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.begin(), tablesDir.back() == '/' ? tablesDir : tablesDir + "/");
    files->setSearchPaths(paths);

    std::string error;
    if (!fightrun::checkTables(error)) return fail(error);
    if (!drawsPath.empty()) {
        if (!readDraws(drawsPath, inputs.draws)) {
            return fail("cannot read the draws " + drawsPath + " (one number from 0 to 2147483647 a line)");
        }
        inputs.useDraws = true;
    } else if (!seedGiven) {
        inputs.seed = static_cast<long>(std::time(nullptr));
    }
    std::string fight;
    const std::string unread = readWholeFile(fightPath, fight, kMostInputBytes);
    if (!unread.empty()) return fail("the fight " + fightPath + " " + unread);
    size_t said = 0;
    const bool loaded = fightrun::loadFight(fight, inputs.type, error);
    passOnWhatTheGameSaid(quiet, said);
    if (!loaded) return fail(error);
    const int rounds = fightrun::maxRounds(inputs.type);
    for (const auto& launch : inputs.launches) {
        const std::string late = pastTheLastRound("--launch", launch.first, std::to_string(launch.second), rounds);
        if (!late.empty()) return fail(late);
    }
    for (const auto& toggle : inputs.autoToggles) {
        const std::string late = pastTheLastRound("--toggle-auto", toggle.first, toggle.second ? "on" : "off", rounds);
        if (!late.empty()) return fail(late);
    }

    if (!inputs.useDraws) {
        Json::Value seedLine;
        seedLine["call"] = "seed";
        seedLine["seed"] = Json::Int64(inputs.seed);
        std::printf("%s\n", reply::compact(seedLine).c_str());
    }
    const fightrun::Outcome outcome = fightrun::run(inputs);
    for (const std::string& line : outcome.lines) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    passOnWhatTheGameSaid(quiet, said);
    FightModel::destroyInstance();
    FightController::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    if (!outcome.error.empty()) return fail(outcome.error);
    return 0;
}
