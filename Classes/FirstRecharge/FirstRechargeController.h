#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The first-recharge claim. It listens for the whole login, so that a claim reply that
// comes after its window closed still reaches the offer's state.
class FirstRechargeController : public ICommListener, public SingleInstance<FirstRechargeController> {
public:
    static constexpr int kGetReward = 11014;

    static void sendGetRewardMsg();
    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<FirstRechargeController>;
    FirstRechargeController();
    ~FirstRechargeController() override;

    void parseGetRewardMsg(const char* json);
};
