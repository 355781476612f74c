#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The gift pop-up's requests; it listens from its first send until the logout.
class GiftPopController : public ICommListener, public SingleInstance<GiftPopController> {
public:
    static constexpr int kBuy = 11019;
    static constexpr int kNotShowAgain = 11020;

    // Buys the package for gold; its window closes when the reply has been applied.
    void buyGiftById(int packageId);
    int getBuyGiftId() const { return mBuyGiftId; }

    // The offer is not to pop up again; no reply is read here.
    void notShowGiftById(int packageId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<GiftPopController>;
    GiftPopController();
    ~GiftPopController() override;

    void processGiftMallBuy(const char* json);

    int mBuyGiftId = 0;
};
