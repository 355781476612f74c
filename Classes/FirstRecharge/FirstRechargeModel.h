#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The first-recharge offer: the server's progress through its three stages ("payReward"),
// which the role login and every credited recharge report.
class FirstRechargeModel : public Observable, public SingleInstance<FirstRechargeModel> {
public:
    // The id of the notification after a credited recharge.
    static constexpr int kNotifyPayResult = 99003;

    // -1 until the server told it.
    int getRewardState() const { return mRewardState; }
    void setRewardState(int state) { mRewardState = state; }

private:
    friend class SingleInstance<FirstRechargeModel>;
    FirstRechargeModel() = default;
    virtual ~FirstRechargeModel() = default;

    int mRewardState = -1;
};
