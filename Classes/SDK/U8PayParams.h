#pragma once

#include "engine/Ref.h"

#include <string>

// One payment handed to the channel SDK.
class U8PayParams : public engine::Ref {
public:
    static U8PayParams* create();

    std::string productId;
    std::string productName;
    std::string productDesc;
    int price = 0;
    int buyNum = 0;
    int coinNum = 0;
    std::string serverId;
    std::string serverName;
    std::string roleId;
    std::string roleName;
    int roleLevel = 0;
    std::string vip;
    std::string orderID;
    std::string extension;
    // Filled for the record; the channel SDK is not sent it.
    int payType = 0;
};
