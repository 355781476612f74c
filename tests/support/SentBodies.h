#pragma once

#include "Utils/Text/JsonReader.h"
#include "devkit/LoopbackGameServer.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <vector>

namespace support {

// A JSON text the test expects to be well formed.
inline Json::Value parsed(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(reply::parse(text, value)) << text;
    return value;
}

// The bodies the game server received for one command, in the order they came.
inline std::vector<Json::Value> bodiesOf(const LoopbackGameServer& server, int command) {
    std::vector<Json::Value> bodies;
    for (const auto& record : server.records()) {
        if (record.command == command) bodies.push_back(parsed(record.json));
    }
    return bodies;
}

// The texts as they came, unparsed, for commands whose body is the empty text.
inline std::vector<std::string> textsOf(const LoopbackGameServer& server, int command) {
    std::vector<std::string> texts;
    for (const auto& record : server.records()) {
        if (record.command == command) texts.push_back(record.json);
    }
    return texts;
}

}  // namespace support
