#pragma once

#include "MainModule/MainParam.h"
#include "Utils/Observable.h"

// Keeps the player's main record for one login.
class MainModel : public Observable {
public:
    static MainModel* getInstance();
    static void destroyInstance();

    // Valid as long as the model lives.
    MainParam* getMainParam() { return &mMainParam; }

private:
    MainModel() = default;

    static MainModel* mInstance;

    MainParam mMainParam;
};
