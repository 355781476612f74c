#pragma once

#include "engine/Ref.h"

#include <string>

// The role's data handed to the channel SDK.
class U8ExtraGameData : public engine::Ref {
public:
    static U8ExtraGameData* create();

    int dataType = 0;
    std::string roleID;
    std::string roleName;
    int roleLevel = 0;
    int serverID = 0;
    std::string serverName;
    int moneyNum = 0;
    int roleVip = 0;
    std::string roleGroup;
};
