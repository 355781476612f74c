#pragma once

#include "MainModule/MainParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// Keeps the player's main record for one login.
class MainModel : public Observable, public SingleInstance<MainModel> {
public:
    // Valid as long as the model lives.
    MainParam* getMainParam() { return &mMainParam; }

private:
    friend class SingleInstance<MainModel>;
    MainModel() = default;

    MainParam mMainParam;
};
