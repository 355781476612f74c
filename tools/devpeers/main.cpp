// Development peers for the desktop host: a loopback game server on a chosen port that
// answers from a JSON script, keyed from the same settings file the game reads, and, when
// asked, a loopback account service answering its own script (the host's
// "getCentralServer" then names 127.0.0.1 and that port), and a loopback update service
// answering the version check and serving packages from its script (point the host's
// "getCentralServer" at it to play an update).
//
//   devpeers --game-port 7001 --game-script game-script.json --settings settings.json
//            [--account-port 8080 --account-script account-script.json]
//            [--update-port 8081 --update-script update-script.json]

#include "AccountServiceScript.h"
#include "GameServerScript.h"
#include "UpdateServiceScript.h"
#include "WholeFile.h"

#include "Utils/Storage/GameSettings.h"
#include "support/peers/LoopbackAccountService.h"
#include "support/peers/LoopbackGameServer.h"
#include "support/peers/LoopbackUpdateService.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: devpeers --game-port <port> --game-script <file> --settings <file>"
                         " [--account-port <port> --account-script <file>]"
                         " [--update-port <port> --update-script <file>]\n");
    return 2;
}

// A whole decimal port number, 0 to 65535.
bool parsePort(const std::string& text, long& port) {
    char* end = nullptr;
    port = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && port >= 0 && port <= 65535;
}

// An optional peer's "--<name>-port" and "--<name>-script", which go together; the port
// stays -1 when the peer is not asked for. 0 when usable, else the exit code.
int readPeerOptions(std::map<std::string, std::string>& options, const std::string& name, long& port,
                    std::string& script) {
    port = -1;
    const std::string portOption = "--" + name + "-port";
    const std::string scriptOption = "--" + name + "-script";
    if (!options.count(portOption)) return 0;
    if (!parsePort(options[portOption], port) || !options.count(scriptOption)) return usage();
    if (!readWholeFile(options[scriptOption], script)) {
        std::fprintf(stderr, "devpeers: cannot read the %s script\n", name.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    if (argc % 2 == 0 || !options.count("--game-port") || !options.count("--game-script") ||
        !options.count("--settings")) {
        return usage();
    }
    long port = 0;
    if (!parsePort(options["--game-port"], port)) return usage();

    std::string settings;
    if (!readWholeFile(options["--settings"], settings) || !GameSettings::getInstance()->loadFromText(settings)) {
        std::fprintf(stderr, "devpeers: cannot read the settings file\n");
        return 1;
    }
    GameSettings::Key key{};
    if (!GameSettings::parseKey(GameSettings::getInstance()->secret("socketKey"), key)) {
        std::fprintf(stderr, "devpeers: the settings hold no valid \"socketKey\"\n");
        return 1;
    }
    std::string script;
    if (!readWholeFile(options["--game-script"], script)) {
        std::fprintf(stderr, "devpeers: cannot read the game script\n");
        return 1;
    }
    long accountPort = -1;
    std::string accountScript;
    if (const int failed = readPeerOptions(options, "account", accountPort, accountScript)) return failed;
    long updatePort = -1;
    std::string updateScript;
    if (const int failed = readPeerOptions(options, "update", updatePort, updateScript)) return failed;

    // The server's thread inherits this mask, so the signals reach sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    LoopbackGameServer server(key, static_cast<uint16_t>(port));
    if (!server.isListening()) {
        std::fprintf(stderr, "devpeers: cannot listen on 127.0.0.1:%ld\n", port);
        return 1;
    }
    std::string error;
    if (!GameServerScript::apply(script, server, error)) {
        std::fprintf(stderr, "devpeers: %s\n", error.c_str());
        return 1;
    }
    server.onRecord([](const LoopbackGameServer::Record& record) {
        std::printf("game: connection %d command %d, %zu bytes of JSON\n", record.connection, record.command,
                    record.json.size());
        std::fflush(stdout);
    });
    std::printf("game server listening on 127.0.0.1:%u\n", static_cast<unsigned>(server.port()));
    std::fflush(stdout);

    std::unique_ptr<LoopbackAccountService> accounts;
    if (accountPort >= 0) {
        accounts = std::make_unique<LoopbackAccountService>(static_cast<uint16_t>(accountPort));
        if (!accounts->isListening()) {
            std::fprintf(stderr, "devpeers: cannot listen on 127.0.0.1:%ld\n", accountPort);
            return 1;
        }
        if (!AccountServiceScript::apply(accountScript, *accounts, error)) {
            std::fprintf(stderr, "devpeers: %s\n", error.c_str());
            return 1;
        }
        std::printf("account service listening on %s\n", accounts->address().c_str());
        std::fflush(stdout);
    }

    std::unique_ptr<LoopbackUpdateService> updates;
    if (updatePort >= 0) {
        updates = std::make_unique<LoopbackUpdateService>(static_cast<uint16_t>(updatePort));
        if (!updates->isListening()) {
            std::fprintf(stderr, "devpeers: cannot listen on 127.0.0.1:%ld\n", updatePort);
            return 1;
        }
        const std::string& scriptPath = options["--update-script"];
        const size_t slash = scriptPath.rfind('/');
        const std::string scriptFolder = slash == std::string::npos ? std::string() : scriptPath.substr(0, slash + 1);
        if (!UpdateServiceScript::apply(updateScript, scriptFolder, *updates, error)) {
            std::fprintf(stderr, "devpeers: %s\n", error.c_str());
            return 1;
        }
        std::printf("update service listening on %s\n", updates->address().c_str());
        std::fflush(stdout);
    }

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}
