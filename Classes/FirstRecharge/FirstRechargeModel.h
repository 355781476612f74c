#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The first-recharge offer: its state is the server's progress through the three stages
// ("payReward"), -1 until the role login tells it.
class FirstRechargeModel : public Observable, public SingleInstance<FirstRechargeModel> {
public:
    int getState() const { return mState; }
    void setState(int state) { mState = state; }

private:
    friend class SingleInstance<FirstRechargeModel>;
    FirstRechargeModel() = default;
    virtual ~FirstRechargeModel() = default;

    int mState = -1;
};
