#include "WidgetWorld.h"

#include "Communication/SocketCommunicator.h"
#include "GameServerScript.h"
#include "OutsideWait.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/JsonReader.h"
#include "devkit/LoopbackGameServer.h"
#include "devkit/WholeFile.h"
#include "engine/Log.h"

#include <json/value.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// The server time of the script's role login, 0 when it gives none (as the game's login
// would start its clock).
long long loginTimeOf(const std::string& script) {
    Json::Value root;
    reply::parse(script, root);
    const Json::Value& login = reply::object(reply::object(root, "answers"), "11000");
    return std::max(0LL, reply::toInt64(reply::object(login, "data"), "timestamp"));
}

// The loopback server answers on this machine in a few milliseconds; a link that has not
// connected after seconds on a loaded machine will not, and the screen does not play.
const std::chrono::seconds kConnectWithin{10};

}  // namespace

std::unique_ptr<WidgetWorld> WidgetWorld::start(const std::string& scriptPath) {
    GameSettings::Key key{};
    if (!GameSettings::parseKey(GameSettings::getInstance()->secret("socketKey"), key)) {
        engine::log("host: the settings hold no valid \"socketKey\" for the dev world's game server");
        return nullptr;
    }
    std::string script;
    auto server = std::make_unique<LoopbackGameServer>(key);
    std::string error = readWholeFile(scriptPath, script);
    if (!error.empty() || !GameServerScript::apply(script, *server, error)) {
        engine::log("host: the dev world's game script %s: %s", scriptPath.c_str(), error.c_str());
        return nullptr;
    }
    if (!server->isListening()) {
        engine::log("host: the dev world's game server cannot listen");
        return nullptr;
    }
    std::unique_ptr<WidgetWorld> world(new WidgetWorld(std::move(server), LinkHooks::get(), loginTimeOf(script)));
    LinkHooks::install(world.get());
    // Connected before the screen asks anything: a request sent while the connection is
    // under way goes out once with it and once more from the cache, and which of its
    // replies comes first would change the run.
    SocketCommunicator* link = SocketCommunicator::getInstance();
    link->startSocket();
    const auto due = std::chrono::steady_clock::now() + kConnectWithin;
    const OutsideWait outside(&world->answers());
    while (!outside.awaited().empty() && std::chrono::steady_clock::now() < due) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A greeting the world sends is taken by one pump, the connection by the next.
    for (int pump = 0; pump < 2 && !link->isConnected(); ++pump) link->update(0);
    if (!link->isConnected()) {
        engine::log("host: the link did not connect to the dev world's game server within %lld s",
                    static_cast<long long>(kConnectWithin.count()));
        return nullptr;
    }
    return world;
}

WidgetWorld::WidgetWorld(std::unique_ptr<LoopbackGameServer> server, LinkHooks* game, long long loginTime)
    : server_(std::move(server)), game_(game), loginTime_(loginTime), answers_(server_->answers()) {}

WidgetWorld::~WidgetWorld() {
    // The link lets go of the server before the server goes.
    SocketCommunicator::getInstance()->clear();
    LinkHooks::install(game_);
}

void WidgetWorld::showWaiting() { game_->showWaiting(); }

void WidgetWorld::hideWaiting() { game_->hideWaiting(); }

void WidgetWorld::askPlayer(int textId, bool withCancel, AnswerCallback onAnswer) {
    game_->askPlayer(textId, withCancel, std::move(onAnswer));
}

void WidgetWorld::showRefusal(const std::string& msg) { game_->showRefusal(msg); }

void WidgetWorld::onConnected() { SocketCommunicator::getInstance()->sendMsgCache(); }

LinkZone WidgetWorld::zone() { return {"127.0.0.1", std::to_string(server_->port())}; }
