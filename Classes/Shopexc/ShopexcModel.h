#pragma once

#include "Shopexc/ShopAttr.h"
#include "Shopexc/ShopexcRecords.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <memory>
#include <vector>

// The exchange shops' store: the kind on display with its kind object and goods, and the
// checks before a request. Its notices carry kInfo (int[2]: balance, refreshes left),
// kItemList (the goods), kBought (the entry sold) or kCountdown (int*: seconds left).
class ShopexcModel final : public Observable, public SingleInstance<ShopexcModel> {
public:
    static constexpr int kInfo = OBS_PARAM_TYPE_SHOPESC_INFO;
    static constexpr int kItemList = OBS_PARAM_TYPE_SHOPESC_ITEMS;
    static constexpr int kBought = OBS_PARAM_TYPE_SHOPESC_SOLD;
    static constexpr int kCountdown = OBS_PARAM_TYPE_SHOPESC_COUNTDOWN;

    virtual bool getChouSuccessful() const { return mChouSuccessful; }
    virtual void setChouSuccessful(bool due) { mChouSuccessful = due; }

    // A kind without a kind object keeps the previous one.
    void setShopType(ShopType kind);
    ShopType getShopType() const { return mShopType; }

    void updateUI(OBS_PARAM_TYPE_SHOPESC id, void* data);
    // Replaces the goods, names them from the Tool table, notifies kItemList.
    void updateAllItems(std::vector<tagShopexcItemParam> items);
    std::vector<tagShopexcItemParam>& getAllItems() { return mAllItems; }
    // The first entry with that position; null when none.
    const tagShopexcItemParam* getItem(int pos) const;
    // The entry's position, or -1 (no such index), -2 (sold), -4 (the kind refuses, e.g.
    // the arena rank), -3, -5, -6 (own currency, gold, coin short).
    int isItemValid(int index);
    // True when the player cannot pay the entry at the index.
    bool checkPrice(int index);
    int getMoney();
    void setMoney(int money);
    // The entry sold, and the balance after the purchase.
    void onItemSold(int pos, int balance);
    void updatePublicInfo();
    int getMaxRefreshCount();
    int getLeftRefreshCount();
    void updateRefreshCount();
    int getRefreshCost();
    bool checkRefreshCost();
    void onCountDown(int seconds);

private:
    friend class SingleInstance<ShopexcModel>;
    ShopexcModel() = default;

    int holding(int costType);

    bool mChouSuccessful = false;
    ShopType mShopType = ShopType{};
    std::unique_ptr<ShopAttr> mAttr;
    std::vector<tagShopexcItemParam> mAllItems;
};
