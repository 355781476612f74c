#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The VIP commands: the VIP list, the gift box purchases and the orders asked for before a
// payment, applied to the VIP model and the player's stores.
class VipController : public ICommListener, public SingleInstance<VipController> {
public:
    static constexpr int kVipList = 12026;
    static constexpr int kVipBuy = 12027;
    static constexpr int kOrder = 12031;
    // A gift box purchase the server makes on its own.
    static constexpr int kVipBuyPush = 10086;
    // The model's notice that an order was refused or could not be read: no order comes.
    static constexpr int kOrderRefused = 112031;

    static void sendGetVipListMsg();
    static void sendGetVipBuyMsg(int vipLevel);
    static void sendGetOrderId(int productId);
    void onRecvMessage(int command, const char* json) override;

    bool isBoxPurchasePending() const { return mBoxPurchasePending; }

private:
    friend class SingleInstance<VipController>;
    VipController();
    ~VipController() override;

    void parseVipGetListMsg(const char* json);
    void parseVipBuyMsg(int command, const char* json);
    void parseOrderIdMsg(const char* json);

    // A gift box bought on the recharge screen awaits its reply.
    bool mBoxPurchasePending = false;
};
