#pragma once

#include "Shopexc/ShopAttr.h"

#include <memory>

// The kind object of an exchange kind (1 arena, 2 trial, 7 and 8 refining); null for
// any other.
std::unique_ptr<ShopAttr> makeShopAttr(int kind);

// A refining kind that no kind number selects: no balance of its own (always 0), the
// trial shop's refresh ladder, limit and count.
class RefineShopAttr : public ShopAttr {
public:
    void setMoney(int money) override;
    int getMoney() override;
    bool isItemValid(const tagShopexcItemParam& item) override;
    std::string getMaxRefreshTimesFieldByVip() override;
    int getRefreshTimes() override;
    void updateRefreshTimes() override;
    int getSysId() override;
};
