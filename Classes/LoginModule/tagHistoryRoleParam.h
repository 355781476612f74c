#pragma once

#include <string>
#include <vector>

// One role of the account on a zone.
struct HistoryRoleItem {
    int roleLevel = 0;
    std::string roleName;
    int roleVipLevel = 0;
    int roleSex = 0;
    int roleId = 0;
};

// One zone on which the account has roles.
struct tagHistoryRoleParam {
    tagHistoryRoleParam() { clear(); }

    // Leaves the zone's numbers as they are.
    void clear() {
        serverName.clear();
        ip.clear();
        port.clear();
        status = 0;
        roles.clear();
    }

    int showId = 0;  // the zone number shown
    std::string id;
    std::string serverName;
    std::string ip;
    std::string port;  // decimal text
    int status;
    std::vector<HistoryRoleItem> roles;
};
