#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <string>

// The player's VIP state and the payment under way for one login.
class VipModel : public Observable, public SingleInstance<VipModel> {
public:
    // The amount of the payment the recharge screen starts.
    void setCurPayRmb(int amount) { mCurPayRmb = amount; }
    // The channel SDK reported the payment: the locally kept total paid grows by its
    // amount. The text is not used.
    void onPaySuc(std::string text);

    static constexpr int kTotalPaidKey = 9;

private:
    friend class SingleInstance<VipModel>;
    VipModel() = default;

    int mCurPayRmb = 0;
};
