#pragma once

#include "Shopexc/ShopexcRecords.h"

#include <string>

// An exchange shop kind: its currency balance, its own purchase rule, its refresh
// allowance, count and price. Kinds hold no state; balances stay where the player's
// record and the tower store keep them.
class ShopAttr {
public:
    virtual ~ShopAttr() = default;

    virtual void setMoney(int money) = 0;
    virtual int getMoney() = 0;
    virtual bool isItemValid(const tagShopexcItemParam& item) = 0;
    virtual std::string getMaxRefreshTimesFieldByVip() = 0;
    virtual int getRefreshTimes() = 0;
    virtual void updateRefreshTimes() = 0;
    // Paid in the shop's own currency; false when no price is known.
    virtual bool checkRefreshCost();
    // The price ladder; 0 when it is missing.
    virtual int getRefreshCost();
    virtual int getSysId() = 0;
};
