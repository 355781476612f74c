#pragma once

#include <json/value.h>

#include <set>
#include <string>

// What a dev world's game server answers, as its peers tell the host in the config they
// write ("devWorld"): fast frames wait for these replies as long as they take, and run on
// past the requests the world leaves unanswered.
struct WorldAnswers {
    std::set<int> commands;          // the requests it answers
    bool heartbeats = true;          // whether it answers heartbeats
    bool greetsConnections = false;  // a heartbeat's reply on each connection it keeps

    bool answers(int command) const { return commands.count(command) != 0; }
    Json::Value toJson() const;
    // Empty when `value` is such an object (its members all given, of their types); else why not.
    static std::string read(const Json::Value& value, WorldAnswers& answers);
};
