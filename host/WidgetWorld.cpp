#include "WidgetWorld.h"

#include "Communication/SocketCommunicator.h"
#include "GameServerScript.h"
#include "OutsideWait.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/JsonReader.h"
#include "devkit/LoopbackGameServer.h"
#include "devkit/OutputPath.h"
#include "devkit/WholeFile.h"
#include "engine/Log.h"

#include <json/value.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// The answers of a script, each under its command's number.
Json::Value answersOf(const std::string& script) {
    Json::Value root;
    reply::parse(script, root);
    return reply::object(root, "answers");
}

// The answers of a script over those of the one it extends.
Json::Value answersOver(const std::string& script, const std::string& extended) {
    Json::Value answers = answersOf(extended);
    const Json::Value own = answersOf(script);
    for (const std::string& command : own.getMemberNames()) answers[command] = own[command];
    return answers;
}

// The texts of those answers, as the server sends them, under their commands; a key that is
// no command number is none of them.
std::map<int, std::string> textsOf(const Json::Value& answers) {
    std::map<int, std::string> texts;
    for (const std::string& command : answers.getMemberNames()) {
        if (command.empty() || command.find_first_not_of("0123456789") != std::string::npos || command.size() > 9) {
            continue;
        }
        texts[std::stoi(command)] = reply::compact(answers[command]);
    }
    return texts;
}

// The script at `path` and the one its "extends" names (`basePath`, empty when none), each
// whole; empty when both are read, otherwise why not, to follow "host: the dev world's game
// script ". One script extends one that extends none, so none is extended by itself.
std::string readScripts(const std::string& path, std::string& script, std::string& extended, std::string& basePath) {
    basePath.clear();
    std::string unread = readWholeFile(path, script, kMostInputBytes);
    if (!unread.empty()) return path + ": " + unread;
    Json::Value root;
    reply::parse(script, root);
    const std::string base = reply::toString(root, "extends", "");
    if (base.empty()) return "";
    basePath = besideFile(path, base);
    const std::string itself = OutputPath::refusal("\"extends\"", basePath, {{"game script", path}});
    if (!itself.empty()) return path + ": its " + itself;
    unread = readWholeFile(basePath, extended, kMostInputBytes);
    if (!unread.empty()) return basePath + ": " + unread;
    Json::Value extendedRoot;
    reply::parse(extended, extendedRoot);
    const std::string further = reply::toString(extendedRoot, "extends", "");
    if (further.empty()) return "";
    return path + " extends " + basePath + ", which extends " + further + " in turn; a game script extends one "
           "that extends none";
}

// A script read from `path` applied to the server; false, with a line naming why, when it
// cannot be.
bool applied(const std::string& path, const std::string& script, LoopbackGameServer& server) {
    std::string error;
    if (GameServerScript::apply(script, server, error)) return true;
    engine::log("host: the dev world's game script %s: %s", path.c_str(), error.c_str());
    return false;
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
    auto server = std::make_unique<LoopbackGameServer>(key);
    std::string script;
    std::string extended;
    std::string basePath;
    const std::string unread = readScripts(scriptPath, script, extended, basePath);
    if (!unread.empty()) {
        engine::log("host: the dev world's game script %s", unread.c_str());
        return nullptr;
    }
    if (!basePath.empty() && !applied(basePath, extended, *server)) return nullptr;
    if (!applied(scriptPath, script, *server)) return nullptr;
    if (!server->isListening()) {
        engine::log("host: the dev world's game server cannot listen");
        return nullptr;
    }
    std::unique_ptr<WidgetWorld> world(
        new WidgetWorld(std::move(server), LinkHooks::get(), answersOver(script, extended)));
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

WidgetWorld::WidgetWorld(std::unique_ptr<LoopbackGameServer> server, LinkHooks* game, Json::Value scriptAnswers)
    : server_(std::move(server)), game_(game), scriptAnswers_(std::move(scriptAnswers)), answers_(server_->answers()) {}

std::map<int, std::string> WidgetWorld::answerTexts() const { return textsOf(scriptAnswers_); }

std::map<int, std::string> WidgetWorld::answerTextsOf(const std::string& scriptPath) {
    std::string script;
    std::string extended;
    std::string basePath;
    if (!readScripts(scriptPath, script, extended, basePath).empty()) return {};
    return textsOf(answersOver(script, extended));
}

long long WidgetWorld::loginTime() const {
    // 0 when the login gives none, as the game's login would start its clock.
    const Json::Value& login = reply::object(scriptAnswers_, std::to_string(kRoleLogin).c_str());
    return std::max(0LL, reply::toInt64(reply::object(login, "data"), "timestamp"));
}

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
