#pragma once

#include <string>

class LoopbackAccountService;

// Sets up a loopback account service from a small JSON script:
//   {"answers": {"/userver/game/getSvrList": {"status": 200, "body": {"result": 1, ...}}, ...}}
// A body that is a JSON text is sent as that text; any other body is sent as compact JSON.
// The status defaults to 200.
class AccountServiceScript {
public:
    // The port of the game server that the zone list ("/userver/game/getSvrList") names on
    // this machine; false, with the reason in `error`, when it names none or several.
    static bool zoneListPort(const std::string& text, long& port, std::string& error);
    // False, with the reason in `error`, when the text is not such a script (a status or a
    // body of another type included).
    // The zones on this machine that the zone lists name are answered with `gamePort`, where
    // the game server listens (-1: as written); a body given as a JSON text is sent as written.
    static bool apply(const std::string& text, long gamePort, LoopbackAccountService& service, std::string& error);
};
