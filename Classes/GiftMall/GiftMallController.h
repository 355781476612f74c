#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The gift packages' requests; it listens from its first send until the logout.
class GiftMallController : public ICommListener, public SingleInstance<GiftMallController> {
public:
    static constexpr int kGiftStatus = 11018;
    static constexpr int kGiftPopped = 11021;

    static void getGiftPopList();
    // Tells the server that the package has just popped up; no reply is read.
    static void sendGiftPopTimeById(int packageId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<GiftMallController>;
    GiftMallController();
    ~GiftMallController() override;

    void processGiftMallStatus(const char* json);
};
