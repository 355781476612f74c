#include "GameServerScript.h"

#include "Utils/Text/JsonReader.h"
#include "support/peers/LoopbackGameServer.h"

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>

bool GameServerScript::apply(const std::string& text, LoopbackGameServer& server, std::string& error) {
    Json::Value root;
    if (!reply::parse(text, root) || !root.isObject()) {
        error = "the script is not a JSON object";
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
    for (const std::string& name : answers.getMemberNames()) {
        char* end = nullptr;
        const long command = std::strtol(name.c_str(), &end, 10);
        if (name.empty() || *end != '\0' || command < INT32_MIN || command > INT32_MAX) {
            error = "answer key \"" + name + "\" is not a command number";
            return false;
        }
        server.answer(static_cast<int>(command), Json::writeString(writer, answers[name]), compression);
    }
    server.answerHeartbeats(reply::toBool(root, "heartbeat", true));
    server.setReplyDelay(std::chrono::milliseconds(std::max(0, reply::toInt(root, "delayMs", 0))));
    return true;
}
