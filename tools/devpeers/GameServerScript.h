#pragma once

#include <string>

class LoopbackGameServer;

// Sets up a loopback game server from a small JSON script:
//   {"answers": {"11000": {"result": 1, ...}, ...},   replies by command, echoed back
//    "follows": {"12031": {"99003": {...}}},          pushes sent after each answer to a command
//    "heartbeat": true,                               answer command 1 (default true)
//    "delayMs": 0,                                    delay before each reply
//    "compression": "zlib",                           or "gzip"
//    "dropLink": {"after": 12030, "downMs": 3000}}    once that command is answered, the link
//                                                     closes and the server is down that long
// Applied twice (the script a script extends, then that one), the later answers win.
class GameServerScript {
public:
    // False, with the reason in `error`, when the text is not such a script.
    static bool apply(const std::string& text, LoopbackGameServer& server, std::string& error);
};
