#pragma once

#include <string>

// The player's main record, filled from the role-login reply.
struct MainParam {
    std::string name;  // role name
    int id = 0;        // role id
    int totalPay = 0;  // total payment
};
