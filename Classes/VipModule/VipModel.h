#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <string>
#include <vector>

// The notifications of the VIP model.
enum VIP_EVENT_TYPE : int {
    VIP_EVENT_LIST = 12026,
    VIP_EVENT_LIST_APPLIED = 12027,
};

// One VIP level and its gift box.
struct VipData {
    int id = 0;
    int price = 0;
    bool bought = false;
};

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

    // The VIP list reply's "data" (outside input: wrong kinds read as defaults).
    void initFromSvr(const Json::Value& data);
    bool& getIsInitted() { return mInitted; }
    const std::vector<VipData>& getVecVipInfo() const { return mVipLevels; }
    // A gift box at or below the player's VIP level, not bought, that the player's gold pays.
    bool isCanGetVipBox() const;
    void notify(VIP_EVENT_TYPE event);

    static constexpr int kTotalPaidKey = 9;

private:
    friend class SingleInstance<VipModel>;
    // Starts from the player record's VIP level and the VIP table's levels.
    VipModel();
    void initFromLocal();

    int mCurPayRmb = 0;
    int mCurVipLv = 0;
    bool mInitted = false;
    std::vector<VipData> mVipLevels;
};
