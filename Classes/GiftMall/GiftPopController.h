#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The gift pop-up's requests; it listens from its first send until the logout.
class GiftPopController : public ICommListener, public SingleInstance<GiftPopController> {
public:
    static constexpr int kNotShowAgain = 11020;

    // The offer is not to pop up again; no reply is read here.
    void notShowGiftById(int packageId);

    // None of its replies is read here.
    void onRecvMessage(int, const char*) override {}

private:
    friend class SingleInstance<GiftPopController>;
    GiftPopController();
    ~GiftPopController() override;
};
