#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The VIP commands: the VIP list, applied to the VIP model.
class VipController : public ICommListener, public SingleInstance<VipController> {
public:
    static constexpr int kVipList = 12026;

    static void sendGetVipListMsg();
    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<VipController>;
    VipController();
    ~VipController() override;
};
