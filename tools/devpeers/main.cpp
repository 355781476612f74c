// Development peers for the desktop host: a loopback game server that answers from a JSON
// script, keyed from the same settings the game reads, and, when asked, a loopback account
// service and update service answering their own scripts. When both are on one port they
// share one listener, as the central server the host's "getCentralServer" names.
//
//   devpeers --settings settings.json --game-script game-script.json [--game-port 7001]
//            [--account-port 8080 --account-script account-script.json]
//            [--update-port 8080 --update-script update-script.json]
//            [--host-config host.json [--write-host-config used.json]] [--log requests.log]
//
// Port 0 takes a free one; each peer says where it listens. Without --game-port the game
// server listens at the port the account script's zone list names; the zone lists' zones on
// this machine are answered with the port it took. --host-config reads the central server
// (and the keys, when it holds "settings" or names a "settingsFile") from the host's config:
// on this machine, the account and update services listen at its port unless their own
// options name another; on another, nothing is started. --write-host-config then writes
// that config with the central server where they listen and, as "devWorld", what the game
// server answers, for the host to play with.
// --log writes every request received, secrets masked, marking those the world leaves
// unanswered.
// A game script's "extends" names another, one that extends none, whose answers it keeps
// unless it gives its own. Under nohup it outlives hang-ups, as the host does.

#include "AccountServiceScript.h"
#include "GameServerScript.h"
#include "UpdateServiceScript.h"

#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LogMask.h"
#include "devkit/JsonFaults.h"
#include "devkit/LoopbackGameServer.h"
#include "devkit/OutputFolder.h"
#include "devkit/OutputPath.h"
#include "devkit/StopSignals.h"
#include "devkit/WholeFile.h"
#include "support/peers/LoopbackAccountService.h"
#include "support/peers/LoopbackHttpListener.h"
#include "support/peers/LoopbackUpdateService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

const char* const kOptions[] = {"--settings",      "--game-script",   "--game-port",   "--account-port",
                               "--account-script", "--update-port",   "--update-script", "--host-config",
                               "--write-host-config", "--log"};
// The options that name a file it writes.
const char* const kOutputs[] = {"--write-host-config", "--log"};

// The files it read, which no file it writes may be.
using ReadFiles = std::vector<OutputPath::Input>;

// An input it cannot use (an option, a file, a value of a script) is refused with a line
// naming it and this status; a peer that cannot listen, or a file it cannot write, ends it
// with 1.
constexpr int kRefused = 2;

// Asked for, to standard output with 0; for a bad command line, to standard error after a
// line naming what is wrong, with status 2.
int usage(FILE* to, const std::string& wrong = "") {
    if (!wrong.empty()) std::fprintf(to, "devpeers: %s\n", wrong.c_str());
    std::fprintf(to,
                 "usage: devpeers --settings <file> --game-script <file> [--game-port <port>]"
                 " [--account-port <port> --account-script <file>]"
                 " [--update-port <port> --update-script <file>]"
                 " [--host-config <file> [--write-host-config <file>]] [--log <file>]\n");
    return to == stderr ? kRefused : 0;
}

int badArguments(const std::string& wrong) { return usage(stderr, wrong); }

// Every option takes a value. 0 when the command line is usable, else the exit code.
int readOptions(int argc, char** argv, std::map<std::string, std::string>& options) {
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        bool known = false;
        for (const char* option : kOptions) known = known || name == option;
        if (!known) return badArguments("unknown option " + name);
        if (i + 1 >= argc) return badArguments(name + " needs a value");
        // The last would win without a word over a value meant to be used.
        if (!options.emplace(name, argv[i + 1]).second) return badArguments(name + " is given twice");
        // Not yet against the files it reads: an option or nothing in place of a file.
        const bool port = name.size() > 5 && name.compare(name.size() - 5, 5, "-port") == 0;
        const std::string unnamed = port ? "" : OutputPath::refusal(name, argv[i + 1], {});
        if (!unnamed.empty()) return badArguments(unnamed);
    }
    for (const char* required : {"--settings", "--game-script"}) {
        if (!options.count(required)) return badArguments(std::string("no ") + required + " given");
    }
    if (options.count("--write-host-config") && !options.count("--host-config")) {
        return badArguments("--write-host-config needs --host-config");
    }
    // A script no peer would answer from; with a host config, its central server is the port.
    for (const char* peer : {"account", "update"}) {
        const std::string script = std::string("--") + peer + "-script";
        const std::string port = std::string("--") + peer + "-port";
        if (options.count(script) && !options.count(port) && !options.count("--host-config")) {
            return badArguments(script + " needs " + port + " or --host-config");
        }
    }
    return 0;
}

// The text and value of a file that must hold a JSON object; false, with a line naming the
// file and what is wrong with it, when it does not.
bool readJsonObject(const std::string& what, const std::string& path, std::string& text, Json::Value& root,
                    ReadFiles& read) {
    read.push_back({what, path});
    const std::string unread = readWholeFile(path, text, kMostInputBytes);
    if (!unread.empty()) {
        std::fprintf(stderr, "devpeers: the %s %s %s\n", what.c_str(), path.c_str(), unread.c_str());
        return false;
    }
    if (!reply::parse(text, root)) {
        std::fprintf(stderr, "devpeers: the %s %s is no JSON: %s\n", what.c_str(), path.c_str(),
                     whereParseStops(text).c_str());
        return false;
    }
    if (!root.isObject()) {
        std::fprintf(stderr, "devpeers: the %s %s is not a JSON object\n", what.c_str(), path.c_str());
        return false;
    }
    return true;
}

// A whole decimal port number, 0 to 65535.
bool parsePort(const std::string& text, long& port) {
    // strtol would take a space or a sign before the digits too.
    if (text.find_first_not_of("0123456789") != std::string::npos) return false;
    char* end = nullptr;
    port = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && port >= 0 && port <= 65535;
}

// An optional peer's "--<name>-port" and "--<name>-script", which go together; the port
// stays -1 when the peer is not asked for. 0 when usable, else the exit code.
int readPeerOptions(std::map<std::string, std::string>& options, const std::string& name, long& port,
                    std::string& script, ReadFiles& read) {
    port = -1;
    const std::string portOption = "--" + name + "-port";
    const std::string scriptOption = "--" + name + "-script";
    if (!options.count(portOption)) return 0;
    if (!parsePort(options[portOption], port)) {
        return badArguments(portOption + " takes a port from 0 to 65535, not \"" + options[portOption] + "\"");
    }
    if (!options.count(scriptOption)) return badArguments(portOption + " needs " + scriptOption);
    Json::Value root;
    return readJsonObject(name + " script", options[scriptOption], script, root, read) ? 0 : kRefused;
}

// An IPv4 address in four decimal numbers, or a host name: labels of letters, digits and
// inner hyphens, one to 63 long, that are not all numbers.
bool isAddress(const std::string& host) {
    if (host.find_first_not_of("0123456789.") == std::string::npos) {
        in_addr address{};
        return inet_pton(AF_INET, host.c_str(), &address) == 1;
    }
    if (host.empty() || host.size() > 253) return false;
    size_t start = 0;
    while (start <= host.size()) {
        size_t end = host.find('.', start);
        if (end == std::string::npos) end = host.size();
        const std::string label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-' ||
            label.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-") !=
                std::string::npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Takes the central server's port (when it is on this machine) and the keys from the
// host's config, as the host does: its "settings" over those of its "settingsFile", over
// the settings file given. 0 when usable, else the exit code; `elsewhere` when it names
// another host.
int readHostConfig(std::map<std::string, std::string>& options, GameSettings& keys, Json::Value& root,
                   bool& elsewhere, ReadFiles& read) {
    elsewhere = false;
    const std::string& path = options["--host-config"];
    std::string text;
    if (!readJsonObject("host config", path, text, root, read)) return kRefused;
    const std::string settingsFile = reply::toString(root, "settingsFile", "");
    if (!settingsFile.empty()) {
        std::string settings;
        Json::Value ignored;
        if (!readJsonObject("host config's settings file", besideFile(path, settingsFile), settings, ignored, read)) {
            return kRefused;
        }
        keys.loadFromText(settings);
    }
    const Json::Value& hostSettings = reply::object(root, "settings");
    if (!hostSettings.empty()) keys.loadFromText(reply::compact(hostSettings));
    const std::string central = reply::toString(reply::object(root, "activity"), "getCentralServer");
    const size_t colon = central.rfind(':');
    const std::string host = central.substr(0, colon == std::string::npos ? central.size() : colon);
    if (central.empty()) {
        std::fprintf(stderr,
                     "devpeers: the host config names no central server (\"activity\": {\"getCentralServer\": "
                     "\"HOST:PORT\"})\n");
        return kRefused;
    }
    if (!isAddress(host)) {
        std::fprintf(stderr,
                     "devpeers: the host config's central server \"%s\" names no address (four numbers from 0 to 255, "
                     "or a host name)\n",
                     central.c_str());
        return kRefused;
    }
    const bool here = host == "127.0.0.1" || host == "localhost";
    // Elsewhere, the game's requests may go to the web's own port.
    long port = -1;
    if ((here || colon != std::string::npos) &&
        (colon == std::string::npos || !parsePort(central.substr(colon + 1), port) || port == 0)) {
        std::fprintf(stderr, "devpeers: the host config's central server \"%s\" names no port from 1 to 65535\n",
                     central.c_str());
        return kRefused;
    }
    if (!here) {
        std::printf("devpeers: the central server \"%s\" is not on this machine; no peers started\n", central.c_str());
        elsewhere = true;
        return 0;
    }
    options.emplace("--account-port", std::to_string(port));
    if (options.count("--update-script")) options.emplace("--update-port", std::to_string(port));
    return 0;
}

// A listener that could not start, named with why when its port is taken and with what to do.
int cannotListen(long port, const std::string& otherPort) {
    std::string why;
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        why = errno == EADDRINUSE ? ": the port is taken (another program or another run's peers listen there); "
                                    "stop that one, or " +
                                        otherPort
                                  : std::string(": ") + std::strerror(errno);
    }
    if (probe >= 0) ::close(probe);
    std::fprintf(stderr, "devpeers: cannot listen on 127.0.0.1:%ld%s\n", port, why.c_str());
    return 1;
}

// The host config read, with its central server where the account service listens and what
// the game server answers; a settings file it names stays found from the config's own folder.
bool writeHostConfig(const std::string& path, const std::string& configPath, Json::Value config,
                     const std::string& central, const WorldAnswers& answers) {
    config["activity"]["getCentralServer"] = central;
    // So that fast frames wait for what this world answers, and for nothing else.
    config["devWorld"] = answers.toJson();
    const std::string settingsFile = reply::toString(config, "settingsFile", "");
    if (!settingsFile.empty()) {
        config["settingsFile"] = std::filesystem::absolute(besideFile(configPath, settingsFile)).string();
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Json::writeString(writer, config) << "\n";
    if (out.flush()) return true;
    std::fprintf(stderr, "devpeers: cannot write the host config %s\n", path.c_str());
    return false;
}

// The request log: one line a request, secrets masked; written from the peers' threads.
class RequestLog {
public:
    bool open(const std::string& path) {
        mFile.open(path, std::ios::out | std::ios::trunc);
        return mFile.is_open();
    }
    void write(const std::string& peer, const std::string& what, const std::string& json,
               const std::string& note = "") {
        if (!mFile.is_open()) return;
        // A heartbeat carries no JSON.
        const std::string masked = LogMask::masked(json);
        std::lock_guard<std::mutex> lock(mMutex);
        mFile << peer << " " << what << (masked.empty() ? "" : " " + masked) << note << std::endl;
    }

private:
    std::mutex mMutex;
    std::ofstream mFile;
};

// The game script, and the one its "extends" names (found from its folder), whose answers
// it overrides: a second account of the dev world differs from the first in a few answers.
// One script extends one that extends none, so that no script is extended by itself.
bool readGameScript(const std::string& path, std::string& script, std::string& extended, std::string& extendedPath,
                    ReadFiles& read) {
    extended.clear();
    Json::Value root;
    if (!readJsonObject("game script", path, script, root, read)) return false;
    const std::string base = reply::toString(root, "extends", "");
    extendedPath = base.empty() ? std::string() : besideFile(path, base);
    if (base.empty()) return true;
    const std::string itself =
        OutputPath::refusal("the game script's \"extends\"", extendedPath, {{"game script", path}});
    if (!itself.empty()) {
        std::fprintf(stderr, "devpeers: %s\n", itself.c_str());
        return false;
    }
    if (!readJsonObject("extended game script", extendedPath, extended, root, read)) return false;
    const std::string further = reply::toString(root, "extends", "");
    if (further.empty()) return true;
    std::fprintf(stderr,
                 "devpeers: the extended game script %s extends %s in turn; a game script extends one that extends "
                 "none\n",
                 extendedPath.c_str(), further.c_str());
    return false;
}

// The JSON an account request carries after "data=".
std::string accountJson(const std::string& body) { return body.rfind("data=", 0) == 0 ? body.substr(5) : body; }

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help") return usage(stdout);
    }
    std::map<std::string, std::string> options;
    if (const int bad = readOptions(argc, argv, options)) return bad;

    ReadFiles read;
    std::string settings;
    Json::Value ignored;
    if (!readJsonObject("settings file", options["--settings"], settings, ignored, read)) return kRefused;
    GameSettings* keys = GameSettings::getInstance();
    keys->loadFromText(settings);
    // Where a taken central port came from, for what to do about it.
    const std::string centralGivenBy = options.count("--account-port") || !options.count("--host-config")
                                           ? "give another --account-port (0 takes a free one)"
                                           : "name another port in the host config's \"getCentralServer\"";
    Json::Value hostConfig;
    if (options.count("--host-config")) {
        const bool accountPortGiven = options.count("--account-port") > 0;
        bool elsewhere = false;
        if (const int failed = readHostConfig(options, *keys, hostConfig, elsewhere, read)) return failed;
        if (elsewhere) return 0;
        if (!accountPortGiven && !options.count("--account-script")) {
            return badArguments("--host-config needs --account-script, for the account service at its central server");
        }
    }
    GameSettings::Key key{};
    if (!GameSettings::parseKey(keys->secret("socketKey"), key)) {
        std::fprintf(stderr, "devpeers: the settings hold no valid \"socketKey\"\n");
        return kRefused;
    }
    std::string script;
    std::string extended;
    std::string extendedPath;
    if (!readGameScript(options["--game-script"], script, extended, extendedPath, read)) return kRefused;
    long accountPort = -1;
    std::string accountScript;
    if (const int failed = readPeerOptions(options, "account", accountPort, accountScript, read)) return failed;
    long updatePort = -1;
    std::string updateScript;
    if (const int failed = readPeerOptions(options, "update", updatePort, updateScript, read)) return failed;
    // A file it writes must not take the place of one it reads, nor of the other it writes.
    for (const char* output : kOutputs) {
        if (!options.count(output)) continue;
        const std::string unwritable = OutputPath::fileRefusal(output, options[output], read);
        if (!unwritable.empty()) return badArguments(unwritable);
        read.push_back({output, options[output]});
    }

    long port = 0;
    std::string error;
    if (options.count("--game-port")) {
        if (!parsePort(options["--game-port"], port)) {
            return badArguments("--game-port takes a port from 0 to 65535, not \"" + options["--game-port"] + "\"");
        }
    } else if (accountPort < 0 || !AccountServiceScript::zoneListPort(accountScript, port, error)) {
        std::fprintf(stderr, "devpeers: no --game-port, and %s\n",
                     accountPort < 0 ? "no account script to take it from" : error.c_str());
        return kRefused;
    }

    // Of a file's folders only the last may be missing; it is then made.
    for (const char* output : kOutputs) {
        const std::string unusable = options.count(output) ? OutputFolder::prepareFor(options[output]) : "";
        if (!unusable.empty()) {
            std::fprintf(stderr, "devpeers: cannot write the %s %s: %s\n", output, options[output].c_str(),
                         unusable.c_str());
            return 1;
        }
    }
    RequestLog log;
    if (options.count("--log") && !log.open(options["--log"])) {
        std::fprintf(stderr, "devpeers: cannot write the log file %s\n", options["--log"].c_str());
        return 1;
    }

    // The server's thread inherits this mask, so the signals reach sigwait below. Started to
    // outlive hang-ups, it outlives them as the host does.
    const sigset_t stopSignals = stopsignals::set(stopsignals::hangUpsIgnoredAtStart());
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    LoopbackGameServer server(key, static_cast<uint16_t>(port));
    if (!server.isListening()) {
        return cannotListen(port, options.count("--game-port") ? "give another --game-port (0 takes a free one)"
                                                               : "give --game-port 0 for a free one");
    }
    if (!extended.empty() && !GameServerScript::apply(extended, server, error)) {
        std::fprintf(stderr, "devpeers: the extended game script %s: %s\n", extendedPath.c_str(), error.c_str());
        return kRefused;
    }
    if (!GameServerScript::apply(script, server, error)) {
        std::fprintf(stderr, "devpeers: the game script %s: %s\n", options["--game-script"].c_str(), error.c_str());
        return kRefused;
    }
    server.onRecord([&log](const LoopbackGameServer::Record& record) {
        std::printf("game: connection %d command %d, %zu bytes of JSON\n", record.connection, record.command,
                    record.json.size());
        std::fflush(stdout);
        // What the world has no answer for keeps the game waiting: the log says so.
        const std::string unanswered =
            record.answered ? ""
            : record.command == 1
                ? " (unanswered: the world answers no heartbeat)"
                : " (unanswered: the world has no answer for " + std::to_string(record.command) + ")";
        log.write("game", std::to_string(record.command), record.json, unanswered);
    });

    // One listener for both when they share a port, as one central server.
    std::unique_ptr<LoopbackHttpListener> central;
    if (accountPort >= 0 && accountPort == updatePort) central = std::make_unique<LoopbackHttpListener>();

    std::unique_ptr<LoopbackAccountService> accounts;
    if (accountPort >= 0) {
        accounts = central ? std::make_unique<LoopbackAccountService>(*central)
                           : std::make_unique<LoopbackAccountService>(static_cast<uint16_t>(accountPort));
        if (!AccountServiceScript::apply(accountScript, server.port(), *accounts, error)) {
            std::fprintf(stderr, "devpeers: %s\n", error.c_str());
            return kRefused;
        }
        accounts->checkSigns(keys->secret("accountSignKey"));
        accounts->onRecord([&log](const LoopbackAccountService::Record& record) {
            log.write("account", record.path, accountJson(record.body));
        });
    }

    std::unique_ptr<LoopbackUpdateService> updates;
    if (updatePort >= 0) {
        updates = central ? std::make_unique<LoopbackUpdateService>(*central)
                          : std::make_unique<LoopbackUpdateService>(static_cast<uint16_t>(updatePort));
        const std::string& scriptPath = options["--update-script"];
        const size_t slash = scriptPath.rfind('/');
        const std::string scriptFolder = slash == std::string::npos ? std::string() : scriptPath.substr(0, slash + 1);
        if (!UpdateServiceScript::apply(updateScript, scriptFolder, *updates, error)) {
            std::fprintf(stderr, "devpeers: %s\n", error.c_str());
            return kRefused;
        }
        updates->onRecord(
            [&log](const LoopbackUpdateService::Record& record) { log.write("update", record.path, record.data); });
    }

    if (central && !central->start(static_cast<uint16_t>(accountPort))) return cannotListen(accountPort, centralGivenBy);
    if (accounts && !accounts->isListening()) return cannotListen(accountPort, centralGivenBy);
    if (updates && !updates->isListening()) {
        return cannotListen(updatePort, "give another --update-port (0 takes a free one)");
    }
    // Written before the peers say they listen, so that whoever waits for those lines finds
    // it. With a host config the account service always runs: its port is the central server's.
    if (accounts && options.count("--write-host-config") &&
        !writeHostConfig(options["--write-host-config"], options["--host-config"], hostConfig, accounts->address(),
                         server.answers())) {
        return 1;
    }
    // Said once every script is taken, so that a refused one leaves no line that a peer runs.
    std::printf("game server listening on 127.0.0.1:%u\n", static_cast<unsigned>(server.port()));
    if (accounts) std::printf("account service listening on %s\n", accounts->address().c_str());
    if (updates) std::printf("update service listening on %s\n", updates->address().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}
