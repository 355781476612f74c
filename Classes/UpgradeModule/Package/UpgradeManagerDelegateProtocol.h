#pragma once

#include "UpgradeModule/UpgradeTypes.h"

// What the update manager reports; every call arrives on the game thread.
class UpgradeManagerDelegateProtocol {
public:
    virtual ~UpgradeManagerDelegateProtocol() = default;
    virtual void onError(ErrorCode) {}
    virtual void onProgress(int) {}
    virtual void onSuccess() {}
};
