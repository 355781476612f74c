#pragma once

#include "Communication/ICommListener.h"
#include "Shopexc/ShopexcRecords.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

#include <json/value.h>

#include <vector>

// The exchange shops' requests: goods, purchase and paid refresh (12019 and 12020 for the
// arena and trial kinds, 12011 and 12012 for the refining kinds), and the countdown that
// ends in the free refresh. It listens for the whole login (made by the first send), so a
// reply after its screen closed still reaches the store; it parses only the 12019 and
// 12020 replies that answer its own requests (ShopRequestLedger). The countdown runs only
// while the screen is open.
class ShopexcController : public engine::Ref, public ICommListener, public SingleInstance<ShopexcController> {
public:
    static constexpr int kRefineInfo = 12011;
    static constexpr int kRefineBuy = 12012;
    static constexpr int kRefreshTicket = 10005;

    // For the store's kind, which the caller has set: the screen opens.
    void handleShopInfo(ShopType kind);
    // The screen has gone: its countdown stops, and a reply that still comes fills the
    // store without starting another.
    void screenClosed();
    // The entry's position when sent, else the store's refusal code.
    int handleBuy(int index);
    // 0 when sent; -1 no refresh left today, -2 it cannot be paid.
    int handleRefresh();

    void onRecvMessage(int command, const char* json) override;
    // One step of the countdown: the seconds left are shown, and at 0 the free refresh is
    // asked for.
    void refreshCountDown(float dt);

private:
    friend class SingleInstance<ShopexcController>;
    ShopexcController();
    ~ShopexcController() override;

    static bool isRefining(int kind);
    void sendInfo();
    void send(int command, const Json::Value& body);
    void restartCountDown(int seconds);
    void stopCountDown();
    static std::vector<tagShopexcItemParam> goodsOf(const Json::Value& list);
    void procRefresh(const char* json);
    void procRefineRefresh(const char* json);
    void procBuy(const char* json);
    void procRefineBuy(const char* json);

    int mSecondsLeft = 0;
    // 1 goods, 2 a refresh paid in currency or gold, 3 a refining refresh paid in tickets.
    int mRequestKind = 1;
    // The countdown asked for the free refresh; a reply without a countdown then waits for
    // the screen's next request instead of asking again.
    bool mAskedAtZero = false;
    // From the screen's goods request to its close: a countdown nobody shows asks for nothing.
    bool mScreenOpen = false;
};
