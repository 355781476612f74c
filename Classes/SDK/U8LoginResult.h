#pragma once

#include "engine/Ref.h"

#include <string>

// What the channel SDK reports of a login.
class U8LoginResult : public engine::Ref {
public:
    static U8LoginResult* create();

    bool isSuc = false;
    bool isSwitchAccount = false;
    std::string userID;
    std::string sdkUserID;
    std::string username;
    std::string sdkUsername;
    std::string token;
};
