#pragma once

#include "UpgradeModule/UpgradeTypes.h"

// What the update controller tells the update screen it has been given.
class IUpgradeView {
public:
    virtual void onError(ErrorCode code) = 0;
    virtual void onProgress(float percent) = 0;
    // A package of that many bytes must be downloaded before the game goes on.
    virtual void onForceUpgrade(long size) = 0;
    // An earlier download stopped with that many bytes still to come.
    virtual void onDownloadUnfinished(long remaining) = 0;
    // The installed package is too old for a patch: the whole one is offered.
    virtual void onFullUpgrade() = 0;

protected:
    ~IUpgradeView() = default;
};
