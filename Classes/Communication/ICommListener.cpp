#include "Communication/ICommListener.h"

#include "Communication/LinkHooks.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

bool ICommListener::throwException(const Json::Value& reply) {
    if (reply::toInt(reply, "result", 0) == 1) return false;
    const std::string msg = reply::toString(reply, "msg");
    LinkHooks::get()->showRefusal(msg);
    engine::log("-----recvMessage error: msg=%s-----", msg.c_str());
    return true;
}

bool ICommListener::acceptReply(const char* json, Json::Value& root) {
    if (json == nullptr || !reply::parse(json, root)) return false;
    if (!root.isObject()) {
        engine::log("-----recvMessage error: the reply is no JSON object-----");
        return false;
    }
    return !throwException(root);
}

std::string ICommListener::acceptedOrWhy(const char* json, Json::Value& root) {
    if (acceptReply(json, root)) return "";
    if (!root.isObject()) return "it is no JSON object";
    return "it is refused: \"result\" " + reply::compact(root["result"]) + ", \"msg\" \"" +
           reply::toString(root, "msg") + "\"";
}
