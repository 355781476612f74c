#pragma once

#include <string>

// The screen the update screen hands back to once there is nothing (more) to update;
// the login screen implements it.
class IUpgradeOwner {
public:
    virtual ~IUpgradeOwner() = default;
    virtual void onUpgradeDone(std::string message) = 0;
};
