#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeLocalListener.h"

#include <json/value.h>

#include <string>
#include <vector>

// The notifications of the VIP model.
enum VIP_EVENT_TYPE : int {
    VIP_EVENT_LIST = 12026,
    VIP_EVENT_LIST_APPLIED = 12027,
    // The data pointer is the OrderInfo, valid during the call only.
    VIP_EVENT_ORDER = 12031,
    VIP_EVENT_PAY_RESULT = 99003,
    VIP_EVENT_MONTH_CARD_DAYS = 555555,
};

// One entry of a VIP level's gift box.
struct VipTeQuanBox {
    int toolId = 0;
    int count = 0;
};

// One VIP level and its gift box.
struct VipData {
    int id = 0;
    // The experience that reaches the level.
    int exp = 0;
    int oldprice = 0;
    int price = 0;
    std::string name;
    std::string des;
    bool bought = false;
    std::vector<VipTeQuanBox> box;
};

// One recharge product of this build's payment channel.
struct rechargeData {
    int id = -1;
    int channel = -1;
    int money = 0;
    int payGold = 0;
    int resId = -1;
    // 0 plain gold, 1 month card, 2 permanent card, 3 first-purchase double gold.
    int mark = 0;
    std::string markDes;
    std::string des;
    bool bought = false;
};

// The order the server hands out before a payment.
struct OrderInfo {
    std::string orderNo;
    std::string extension;
};

// The player's VIP state and the payment under way for one login.
class VipModel final : public TimeLocalListener, public Observable, public SingleInstance<VipModel> {
public:
    // The amount of the payment the recharge screen hands to the channel SDK.
    void setCurPayRmb(int amount);
    // The channel SDK reported the payment: the locally kept total paid grows by its
    // amount, once per payment handed over. The text is not used.
    void onPaySuc(std::string text);
    // The player's VIP level, the id of its Vip table row.
    int getCurVipLv() const { return mCurVipLv; }
    int getCurVipExp() const { return mCurVipExp; }
    int getCurVipMaxExp() const { return mCurVipMaxExp; }
    const std::vector<rechargeData>& getVecRechargeInfo() const { return mRecharges; }
    // -1 while no month card runs.
    int& getMonthCardResDays() { return mMonthCardResDays; }
    void setMonthCardResDays(int days) { mMonthCardResDays = days; }
    long& getMonthCardOutTime() { return mMonthCardOutTime; }
    void setMonthCardOutTime(long end) { mMonthCardOutTime = end; }

    // The VIP list reply's "data" (outside input: wrong kinds read as defaults).
    void initFromSvr(const Json::Value& data);
    bool& getIsInitted() { return mInitted; }
    // The pay-result push's "data", after the login controller wrote its gold and VIP
    // values into the player record.
    void payResultPush(const Json::Value& data);
    // Counts the month card's days left down.
    void timeTick(int elapsedSeconds) override;
    const std::vector<VipData>& getVecVipInfo() const { return mVipLevels; }
    // The i-th level; an empty level when there is none.
    const VipData& getVipInfo(int i) const;
    bool getIsOpenPay() const { return mIsOpenPay; }
    void setCurBuyVipBoxId(int level) { mCurBuyVipBoxId = level; }
    int getCurBuyVipBoxId() const { return mCurBuyVipBoxId; }
    // Marks the gift box at that position of the list as bought; false when there is none.
    bool setVipBoxBought(int position);
    // A gift box at or below the player's VIP level, not bought, that the player's gold pays.
    bool isCanGetVipBox() const;
    void notify(int event, void* data = nullptr);
    // "id,count" entries joined by "|", numbers read from their leading digits.
    static std::vector<VipTeQuanBox> parseBox(const std::string& text);

    static constexpr int kTotalPaidKey = 9;
    // Left out of the list while the store reviews the build.
    static constexpr int kReviewHiddenIcons[2] = {12001, 12002};

private:
    friend class SingleInstance<VipModel>;
    // Starts from the player record's VIP level and the VIP table's levels.
    VipModel();
    ~VipModel();
    void initFromLocal();
    void initRechargesFromLocal();
    void closeMonthCardEntry();
    int daysUntilMonthCardEnd() const;

    int mCurPayRmb = 0;
    bool mPaymentHanded = false;
    bool mIsOpenPay = false;
    int mCurBuyVipBoxId = 0;
    int mCurVipLv = 0;
    int mCurVipExp = 0;
    int mCurVipMaxExp = 0;
    int mMonthCardResDays = -1;
    long mMonthCardOutTime = 0;
    bool mInitted = false;
    std::vector<VipData> mVipLevels;
    std::vector<rechargeData> mRecharges;
};
