#pragma once

#include "Communication/ICommListener.h"
#include "ShopModule/ShopRecords.h"
#include "Utils/Model/SingleInstance.h"

// The mystery shop's requests: goods, refresh and purchase. It listens for the whole
// login (made by the first send) and parses only the goods and purchase replies that
// answer its own requests (ShopRequestLedger).
class MysteryShopController : public ICommListener, public SingleInstance<MysteryShopController> {
public:
    static constexpr int kRefreshText = 20265;

    void handleShopInfo(SHOP_TYPE kind);
    // 0 when sent; -1 no refresh left today, -2 the gold is short (or no price is known).
    int handleRefresh();
    // The entry's pos when sent, else the store's refusal code.
    int handleBuy(int index);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<MysteryShopController>;
    MysteryShopController();
    ~MysteryShopController() override;

    void procShopInfo(const char* json);
    void procBuy(const char* json);

    // The goods index of the purchase whose reply is awaited; -1 none.
    int mPendingPurchase = -1;
    // 1 after a goods request, 2 after a refresh.
    int mRequestKind = 0;
    bool mPlainInfo = true;
};
