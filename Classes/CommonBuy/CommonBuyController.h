#pragma once

#include "CommonBuy/CommonBuyTypes.h"
#include "Communication/ICommListener.h"

// The purchase requests of one common buy dialog, which owns it. It applies only the
// reply to its own request, of its own kind's command: a dialog opened for energy never
// reads a power reply, and of two open dialogs only the one that asked applies it.
class CommonBuyController : public ICommListener {
public:
    CommonBuyController();
    // Also destroys the model: the next dialog starts it afresh.
    ~CommonBuyController() override;
    CommonBuyController(const CommonBuyController&) = delete;
    CommonBuyController& operator=(const CommonBuyController&) = delete;

    void handleInitData(COMMON_BUY_TYPE type);
    // One purchase of power, energy or move power.
    void handleBuy();
    // Coin: today's multi-buy count when `multi`, else one.
    void handleMultiBuy(bool multi);

    void onRecvMessage(int command, const char* json) override;

    COMMON_BUY_TYPE getType() const { return mType; }
    int getTimes() const { return mTimes; }

private:
    void procBuyResult(const char* json);

    COMMON_BUY_TYPE mType = COMMON_BUY_COIN;
    int mTimes = 1;
    bool mAwaitingReply = false;
};
