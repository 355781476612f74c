#pragma once

#include <optional>
#include <string>

// A refreshable shop kind of the hub: what the store asks of the shop on display. Kinds
// hold no state; they read the player's record and the tables afresh.
class ShopBase {
public:
    virtual ~ShopBase() = default;

    // The shop's own currency held.
    virtual int getMoney() = 0;
    // The VIP-table column of the daily refresh allowance.
    virtual std::string getMaxRefreshTimesFieldByVip() = 0;
    virtual int getRefreshTimes() = 0;
    // One more refresh today, told to the player record's observers.
    virtual void updateRefreshTimes() = 0;
    // False as well when the price ladder is missing from the tables.
    virtual bool checkRefreshCost();
    // The gold price of the next refresh; 0 when the price ladder is missing.
    virtual int getRefreshCost();
    // The ToolSystem row of the price ladder.
    virtual int getSysId() = 0;

private:
    std::optional<int> nextRefreshPrice();
};
