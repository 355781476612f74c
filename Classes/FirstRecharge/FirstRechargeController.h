#pragma once

#include "Communication/ICommListener.h"

// The first-recharge claim; the window holds one, so its reply is read while the window lives.
class FirstRechargeController : public ICommListener {
public:
    static constexpr int kGetReward = 11014;

    FirstRechargeController();
    ~FirstRechargeController() override;
    FirstRechargeController(const FirstRechargeController&) = delete;
    FirstRechargeController& operator=(const FirstRechargeController&) = delete;

    static void sendGetRewardMsg();
    void onRecvMessage(int command, const char* json) override;

private:
    void parseGetRewardMsg(const char* json);
};
