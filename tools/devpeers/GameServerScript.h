#pragma once

#include <string>

class LoopbackGameServer;

// Sets up a loopback game server from a small JSON script:
//   {"answers": {"11000": {"result": 1, ...}, ...},   replies by command, echoed back
//    "follows": {"12031": {"99003": {...}}},          pushes sent after each answer to a command
//    "heartbeat": true,                               answer command 1 (default true)
//    "delayMs": 0,                                    delay before each reply
//    "compression": "zlib",                           or "gzip"
//    "dropLink": {"after": 12030, "refusedConnections": 3}}
//                                                     once that command is answered, the link
//                                                     closes and that many connections are
//                                                     refused; those kept are greeted
//    "extends": "game-script.json"}                   read by devpeers: the script this extends
// A key of no such name, or a command key that is no request's command, is refused.
// Applied twice (the script a script extends, then that one), the later answers win.
class GameServerScript {
public:
    // False, with the reason in `error`, when the text is not such a script.
    static bool apply(const std::string& text, LoopbackGameServer& server, std::string& error);
};
