#pragma once

#include <string>

// One zone (game server) of the zone list.
struct tagServerParam {
    tagServerParam() { clear(); }

    void clear() {
        index = 1;
        id.clear();
        name.clear();
        ip.clear();
        port.clear();
        status = 0;
    }
    bool empty() const { return ip.empty() && port.empty(); }

    int index;  // the zone number shown to the player
    std::string id;
    std::string name;
    std::string ip;    // the game server's address
    std::string port;  // decimal text
    int status;        // 0: cannot be entered; 1 and 2: open
};
