#pragma once

#include "CommonBuy/CommonBuyTypes.h"
#include "DoubleBonus/DoubleBonusData.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <string>
#include <vector>

// The rules of buying power, energy, move power and coin with gold: today's counts live
// in the player record, the daily maximum per VIP level in the Vip table, prices and
// amounts in the ToolSystem table; each is read when asked for.
class CommonBuyModel : public Observable, public SingleInstance<CommonBuyModel> {
public:
    static constexpr int kMaxMultiTimes = 5;

    // Works on `type` and tells the observers (id 0) its snapshot.
    void updateData(COMMON_BUY_TYPE type);
    COMMON_BUY_TYPE getType() const { return mType; }
    // Works on `type` without telling anyone (a reply of that kind is being applied).
    void setType(COMMON_BUY_TYPE type) { mType = type; }

    int getTimes() const;
    // Also tells the player record's observers, so bars showing it refresh.
    void setTimes(int times);
    std::string getTypeField() const;
    int getCurMaxTimes() const;
    // The lowest VIP level above the player's whose maximum beats today's; the player's
    // own level when none does (outMax then is not above getCurMaxTimes()).
    int getNextValidVip(int& outMax) const;
    int getPrice() const;
    int getBuyAmount() const;
    // Coin buys up to five of today's purchases at once; the others one.
    int getMultiTimes() const;
    void getSysId(int& priceId, int& amountId) const;
    // The prices of today's purchases in order; the last one stays once they run out.
    std::vector<int> getPriceList() const;
    static int priceOf(const std::vector<int>& prices, int ordinal);
    bool isDoubleValidByBuyTimes() const;

    static DOUBLE_BONUS_TYPE checkTypeByBuyType(COMMON_BUY_TYPE type);
    // Power and coin; -1 for a kind that doubles no purchase.
    static int checkTypeByDoubleBonusType(DOUBLE_BONUS_TYPE type);
    static int commandOf(COMMON_BUY_TYPE type);

private:
    friend class SingleInstance<CommonBuyModel>;
    CommonBuyModel() = default;

    int* todayCount() const;

    COMMON_BUY_TYPE mType = COMMON_BUY_COIN;
};
