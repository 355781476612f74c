#include "GameServerScript.h"

#include "Utils/Text/JsonReader.h"
#include "devkit/JsonFaults.h"
#include "devkit/LoopbackGameServer.h"

#include <json/json.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace {

bool commandNumber(const std::string& name, int& command, std::string& error) {
    char* end = nullptr;
    const long number = std::strtol(name.c_str(), &end, 10);
    if (name.empty() || *end != '\0' || number < INT32_MIN || number > INT32_MAX) {
        error = "answer key \"" + name + "\" is not a command number";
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

// The server goes down once, after it answered the command: a road plays the link lost.
bool applyDrop(const Json::Value& drop, LoopbackGameServer& server, std::string& error) {
    const Json::Value& after = drop["after"];
    const Json::Value& downMs = drop["downMs"];
    if (!after.isIntegral() || !after.isInt() || reply::asInt(after) == 0) {
        error = "\"dropLink\" needs \"after\", the command whose answer drops the link";
        return false;
    }
    if (!downMs.isIntegral() || !downMs.isInt() || reply::asInt(downMs) < 0) {
        error = "\"dropLink\" needs \"downMs\", a whole number from 0";
        return false;
    }
    server.dropAfter(reply::asInt(after), std::chrono::milliseconds(reply::asInt(downMs)));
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
    if (reply::toInt(root, "delayMs", 0) < 0) {
        error = "\"delayMs\" must be a whole number from 0";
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
        if (!commandNumber(name, command, error) || !isReply("answer", name, answers[name], error)) return false;
        server.answer(command, Json::writeString(writer, answers[name]), compression);
    }
    const Json::Value& follows = reply::object(root, "follows");
    for (const std::string& name : follows.getMemberNames()) {
        if (!commandNumber(name, command, error)) return false;
        // Read as an object, any other value would push nothing without a word.
        if (!follows[name].isObject()) {
            error = "follows \"" + name + "\" is no JSON object of pushes";
            return false;
        }
        const Json::Value& pushes = follows[name];
        int pushCommand = 0;
        for (const std::string& pushName : pushes.getMemberNames()) {
            if (!commandNumber(pushName, pushCommand, error) || !isReply("push", pushName, pushes[pushName], error)) {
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
