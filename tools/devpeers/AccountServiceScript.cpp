#include "AccountServiceScript.h"
#include "ScriptedAnswer.h"

#include "Utils/Text/JsonReader.h"
#include "support/peers/LoopbackAccountService.h"

#include <json/json.h>

namespace {

bool onThisMachine(const Json::Value& zone) {
    const std::string ip = reply::toString(zone, "ip");
    return ip == "127.0.0.1" || ip == "localhost";
}

// A zone list's zones on this machine sent to the game server's port, whichever it took.
void moveLocalZones(Json::Value& answer, long gamePort) {
    // Looked into without adding members: a missing body stays missing.
    if (!answer.isObject() || !answer.isMember("body")) return;
    Json::Value& body = answer["body"];
    if (!body.isObject() || !body.isMember("data") || !body["data"].isArray()) return;
    for (Json::Value& zone : body["data"]) {
        if (zone.isObject() && zone.isMember("port") && onThisMachine(zone)) zone["port"] = Json::Int64(gamePort);
    }
}

}  // namespace

bool AccountServiceScript::apply(const std::string& text, long gamePort, LoopbackAccountService& service,
                                 std::string& error) {
    Json::Value root;
    if (!reply::parse(text, root) || !root.isObject()) {
        error = "the account script is not a JSON object";
        return false;
    }
    const Json::Value& answers = reply::object(root, "answers");
    for (const std::string& path : answers.getMemberNames()) {
        if (path.empty() || path[0] != '/') {
            error = "answer \"" + path + "\" needs a path starting with \"/\"";
            return false;
        }
        int status = 0;
        std::string body;
        std::string why;
        // A copy, because moveLocalZones() rewrites ports in it while the parsed script stays as
        // it was.
        Json::Value answer = answers[path];
        if (gamePort >= 0) moveLocalZones(answer, gamePort);
        if (!readScriptedAnswer(answer, status, body, why)) {
            error = "answer \"" + path + "\" " + why;
            return false;
        }
        // Answers are handed over one by one, so a later bad entry returns false with the earlier
        // ones already set.
        service.answer(path, status, body);
    }
    return true;
}

bool AccountServiceScript::zoneListPort(const std::string& text, long& port, std::string& error) {
    Json::Value root;
    if (!reply::parse(text, root) || !root.isObject()) {
        error = "the account script is not a JSON object";
        return false;
    }
    const Json::Value& answer = reply::object(reply::object(root, "answers"), "/userver/game/getSvrList");
    // A body given as a JSON text is read as that text.
    Json::Value body = reply::object(answer, "body");
    const std::string bodyText = reply::toString(answer, "body");
    // A text that does not parse counts as an empty object and ends in the "names no game server"
    // error below.
    if (!bodyText.empty() && !reply::parse(bodyText, body)) body = Json::Value(Json::objectValue);
    port = -1;
    for (const Json::Value& zone : reply::array(body, "data")) {
        if (!onThisMachine(zone)) continue;
        const long zonePort = reply::toInt(zone, "port", -1);
        // Local zones may repeat a port but not differ: 7001 and 7001 give 7001, while 7001 and
        // 7002 are refused. A zone without a port reads as -1 and is refused too. Use port only
        // after a true return, as a refusal can leave an earlier zone's value in it.
        if (zonePort < 0 || zonePort > 65535 || (port >= 0 && zonePort != port)) {
            error = "the zone list's zones on this machine name no single port from 0 to 65535";
            return false;
        }
        port = zonePort;
    }
    if (port < 0) {
        error = "the zone list names no game server on 127.0.0.1";
        return false;
    }
    return true;
}
