/*
 * Converts a world's answers to JSON and back. Reading checks names, then presence, then types,
 * and assigns the caller's object only at the end, so a refused value leaves it as it was.
 */
#include "devkit/WorldAnswers.h"

namespace {

const char* const kMembers[] = {"answers", "heartbeats", "greetsConnections"};

}  // namespace

Json::Value WorldAnswers::toJson() const {
    Json::Value root(Json::objectValue);
    Json::Value& list = root["answers"] = Json::Value(Json::arrayValue);
    for (int command : commands) list.append(command);
    root["heartbeats"] = heartbeats;
    root["greetsConnections"] = greetsConnections;
    return root;
}

std::string WorldAnswers::read(const Json::Value& value, WorldAnswers& answers) {
    if (!value.isObject()) return "must be an object";
    // Unknown names are looked for before missing ones, so a misspelt "heartbeat" is reported
    // itself rather than as a missing "heartbeats".
    for (const std::string& name : value.getMemberNames()) {
        bool known = false;
        for (const char* member : kMembers) known = known || name == member;
        if (!known) return "has no member \"" + name + "\"";
    }
    for (const char* member : kMembers) {
        if (!value.isMember(member)) return std::string("needs \"") + member + "\"";
    }
    const Json::Value& list = value["answers"];
    if (!list.isArray()) return "\"answers\" must be an array of command numbers";
    WorldAnswers read;
    for (const Json::Value& command : list) {
        // The isInt test comes before asInt, which throws on a number too large for an int.
        // Command 1 is refused, 2 is accepted.
        if (!command.isIntegral() || !command.isInt() || command.asInt() < 2) {
            return "\"answers\" must be an array of command numbers";
        }
        // The set drops duplicates and sorts: [5, 3, 5] is kept as 3, 5.
        read.commands.insert(command.asInt());
    }
    for (const char* flag : {"heartbeats", "greetsConnections"}) {
        if (!value[flag].isBool()) return std::string("\"") + flag + "\" must be true or false";
    }
    read.heartbeats = value["heartbeats"].asBool();
    read.greetsConnections = value["greetsConnections"].asBool();
    answers = read;
    return std::string();
}
