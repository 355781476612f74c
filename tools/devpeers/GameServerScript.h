#pragma once

#include <string>

class LoopbackGameServer;

// Sets up a loopback game server from a small JSON script:
//   {"answers": {"11000": {"result": 1, ...}, ...},   replies by command, echoed back
//    "follows": {"12031": {"99003": {...}}},          pushes sent after each answer to a command
//    "heartbeat": true,                               answer command 1 (default true)
//    "delayMs": 0,                                    delay before each reply, under a minute
//    "compression": "zlib",                           or "gzip"
//    "dropLink": {"after": 12030, "refusedConnections": 3}}
//                                                     once that command is answered, the link
//                                                     closes and that many connections are
//                                                     refused; those kept are greeted
//    "extends": "game-script.json"}                   read by devpeers: the script this extends
// A key of no such name, or a command key that is no request's command in decimal, is
// refused; the script "extends" names extends none.
// Applied twice (the script a script extends, then that one), the later answers win.
class GameServerScript {
public:
    // The longest "delayMs": the host waits a minute of the wall clock for a reply of the dev
    // world, so a reply later than that fails every run.
    static constexpr int kMostDelayMs = 59999;

    // False, with the reason in `error`, when the text is not such a script.
    static bool apply(const std::string& text, LoopbackGameServer& server, std::string& error);
};
