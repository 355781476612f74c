#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The first-recharge offer: the stage of its rewards, which the login and every credited
// recharge report.
class FirstRechargeModel : public Observable, public SingleInstance<FirstRechargeModel> {
public:
    // The id of the notification after a credited recharge.
    static constexpr int kNotifyPayResult = 99003;

    // -1 until the server told it.
    int getRewardState() const { return mRewardState; }
    void setRewardState(int state);

private:
    friend class SingleInstance<FirstRechargeModel>;
    FirstRechargeModel() = default;

    int mRewardState = -1;
};
