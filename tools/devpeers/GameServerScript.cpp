#include "GameServerScript.h"

#include "Utils/Text/JsonReader.h"
#include "devkit/JsonFaults.h"
#include "devkit/LoopbackGameServer.h"

#include <json/json.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

const char* const kKeys[] = {"extends", "answers", "follows", "heartbeat", "delayMs", "compression", "dropLink"};
const char* const kDropKeys[] = {"after", "refusedConnections"};

// Why not, naming the key and where it stands, when `object` has a key not in `known`.
template <size_t N>
bool knownKeys(const Json::Value& object, const char* const (&known)[N], const std::string& where,
               std::string& error) {
    for (const std::string& name : object.getMemberNames()) {
        bool found = false;
        for (const char* key : known) found = found || name == key;
        if (found) continue;
        std::string keys;
        for (const char* key : known) keys += std::string(keys.empty() ? "" : ", ") + "\"" + key + "\"";
        error = where + "key \"" + name + "\" is none of " + keys;
        return false;
    }
    return true;
}

// A request's command: 1 is the heartbeat's, which "heartbeat" answers. Only its decimal
// form, as the game names it: a sign or a leading zero would make two keys of one command.
bool commandNumber(const std::string& where, const std::string& name, int& command, std::string& error) {
    const bool decimal = !name.empty() && name.size() <= 10 && name[0] != '0' &&
                         name.find_first_not_of("0123456789") == std::string::npos;
    const long long number = decimal ? std::stoll(name) : 0;
    if (number < 2 || number > INT32_MAX) {
        error = where + " key \"" + name +
                "\" is no request's command number (a whole number from 2 to 2147483647 in decimal digits, without "
                "a sign or a leading zero)";
        return false;
    }
    command = static_cast<int>(number);
    return true;
}

// The game reads every reply as a JSON object; anything else would be read as an empty one.
bool isReply(const char* what, const std::string& name, const Json::Value& reply, std::string& error) {
    if (reply.isObject()) return true;
    error = std::string(what) + " \"" + name + "\" is no JSON object";
    return false;
}

// The server drops the link once, after it answered the command, and refuses the link's next
// attempts: a road plays the link lost. Connections it keeps are greeted, so that fast frames
// tell them from those it refuses.
bool applyDrop(const Json::Value& drop, LoopbackGameServer& server, std::string& error) {
    if (!knownKeys(drop, kDropKeys, "\"dropLink\" ", error)) return false;
    const Json::Value& after = drop["after"];
    const Json::Value& refusals = drop["refusedConnections"];
    if (!after.isIntegral() || !after.isInt() || reply::asInt(after) == 0) {
        error = "\"dropLink\" needs \"after\", the command whose answer drops the link";
        return false;
    }
    if (!refusals.isIntegral() || !refusals.isInt() || reply::asInt(refusals) < 0) {
        error = "\"dropLink\" needs \"refusedConnections\", a whole number from 0";
        return false;
    }
    server.refuseAfter(reply::asInt(after), reply::asInt(refusals));
    server.greetConnections(true);
    return true;
}

}  // namespace

bool GameServerScript::apply(const std::string& text, LoopbackGameServer& server, std::string& error) {
    Json::Value root;
    if (!reply::parse(text, root) || !root.isObject()) {
        error = "the script is not a JSON object";
        return false;
    }
    // The parse keeps a repeated answer's last value: the first would be dropped unseen.
    const std::string repeat = whereKeyRepeats(text);
    if (!repeat.empty()) {
        error = "the script gives a key twice: " + repeat;
        return false;
    }
    // A misspelt key would leave its default in place without a word.
    if (!knownKeys(root, kKeys, "", error)) return false;
    // A value of another type would be read as the default without a word.
    const struct {
        const char* name;
        bool (Json::Value::*is)() const;
        const char* type;
    } kTyped[] = {{"compression", &Json::Value::isString, "a text"},
                  {"heartbeat", &Json::Value::isBool, "true or false"},
                  {"delayMs", &Json::Value::isIntegral, "a whole number"},
                  {"answers", &Json::Value::isObject, "an object"},
                  {"follows", &Json::Value::isObject, "an object"},
                  {"dropLink", &Json::Value::isObject, "an object"}};
    for (const auto& typed : kTyped) {
        if (root.isMember(typed.name) && !(root[typed.name].*typed.is)()) {
            error = std::string("\"") + typed.name + "\" must be " + typed.type;
            return false;
        }
    }
    const double delay = reply::asDouble(root["delayMs"], 0.0);
    if (delay < 0 || delay > kMostDelayMs) {
        error = "\"delayMs\" must be a whole number from 0 to " + std::to_string(kMostDelayMs) +
                " (the host's fast frames wait 60 s of the wall clock for a reply of the dev world), not " +
                reply::compact(root["delayMs"]);
        return false;
    }
    const std::string compressionName = reply::toString(root, "compression", "zlib");
    if (compressionName != "zlib" && compressionName != "gzip") {
        error = "\"compression\" must be \"zlib\" or \"gzip\"";
        return false;
    }
    const BodyCompression compression = compressionName == "gzip" ? BodyCompression::Gzip : BodyCompression::Zlib;

    const Json::Value& answers = reply::object(root, "answers");
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    int command = 0;
    for (const std::string& name : answers.getMemberNames()) {
        if (!commandNumber("\"answers\"", name, command, error) || !isReply("answer", name, answers[name], error)) {
            return false;
        }
        server.answer(command, Json::writeString(writer, answers[name]), compression);
    }
    const Json::Value& follows = reply::object(root, "follows");
    for (const std::string& name : follows.getMemberNames()) {
        if (!commandNumber("\"follows\"", name, command, error)) return false;
        const Json::Value& pushes = follows[name];
        if (!pushes.isObject()) {
            error = "\"follows\" \"" + name + "\" must be an object of pushes by command";
            return false;
        }
        int pushCommand = 0;
        const std::string where = "\"follows\" \"" + name + "\"";
        for (const std::string& pushName : pushes.getMemberNames()) {
            if (!commandNumber(where, pushName, pushCommand, error) ||
                !isReply("push", pushName, pushes[pushName], error)) {
                return false;
            }
            server.follow(command, pushCommand, Json::writeString(writer, pushes[pushName]), compression);
        }
    }
    if (root.isMember("dropLink") && !applyDrop(root["dropLink"], server, error)) return false;
    server.answerHeartbeats(reply::toBool(root, "heartbeat", true));
    server.setReplyDelay(std::chrono::milliseconds(reply::toInt(root, "delayMs", 0)));
    return true;
}
