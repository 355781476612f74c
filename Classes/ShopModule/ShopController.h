#pragma once

#include "Communication/ICommListener.h"
#include "ShopModule/ShopRecords.h"
#include "Utils/Model/SingleInstance.h"

#include <random>

// The shop hub's requests: first-page information, goods of a kind, purchase and draw,
// and the local draw pool, draw prices and refining goods. It listens for the whole login
// (made by the first send), so a reply that comes after its screen closed still reaches
// the store; the screens hear the store's notices. It parses only the goods and purchase
// replies that answer its own requests (ShopRequestLedger).
class ShopController : public ICommListener, public SingleInstance<ShopController> {
public:
    static constexpr int kFirstShopPage = 10024;
    static constexpr int kDraw = 10019;
    static constexpr int kDrawKey = 10052;

    // The information of the first shop page, with an empty body.
    static void handleFirstShopLayerInfo();
    void handleShopInfo(SHOP_TYPE kind);
    // 0 when sent; -1 no refresh left today, -2 the gold is short (or no price is known).
    int handleRefresh();
    // The entry's pos when sent, else the store's refusal code.
    int handleBuy(int index);
    void handleChouOneOrTen(CHOU_TYPE size);
    void loadLocalCuilianInfo();
    void uadataCuiLianShopInfo();
    void IsShowRedFlag();

    // Draw results are shuffled with it.
    void setRandomSource(std::mt19937 source) { mRandom = source; }

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<ShopController>;
    ShopController();
    ~ShopController() override;

    void sendGoods(int flag);
    void proFirtShop(const char* json);
    void procRefresh(const char* json);
    void procBuy(const char* json);
    void procChouBack(const char* json);
    static int drawKeys();

    int mRequestFlag = 1;
    CHOU_TYPE mChouType = CHOU_TYPE_ONE;
    bool mFirstGoodsReply = true;
    int mPendingPurchase = -1;
    // A goods reply without a countdown asks once again; the next one waits for a screen.
    bool mAskedWithoutCountdown = false;
    std::mt19937 mRandom;
};
