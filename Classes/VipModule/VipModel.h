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
    // The player's VIP level, the id of its Vip table row.
    int getCurVipLv() const { return mCurVipLv; }

    static constexpr int kTotalPaidKey = 9;

private:
    friend class SingleInstance<VipModel>;
    // Starts from the player record's VIP level.
    VipModel();

    int mCurPayRmb = 0;
    int mCurVipLv = 0;
};
