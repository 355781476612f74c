#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The gift packages' requests; it listens from its first send until the logout.
class GiftMallController : public ICommListener, public SingleInstance<GiftMallController> {
public:
    static constexpr int kGiftList = 11017;
    static constexpr int kGiftStatus = 11018;
    static constexpr int kBuy = 11019;
    static constexpr int kNotPop = 11020;
    static constexpr int kGiftPopped = 11021;

    static void getGiftMallList();
    static void getGiftPopList();
    static void buyGiftById(int packageId);
    static void notPopGiftById(int packageId);
    // Tells the server that the package has just popped up; no reply is read.
    static void sendGiftPopTimeById(int packageId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<GiftMallController>;
    GiftMallController();
    ~GiftMallController() override;

    void processGiftMallList(const char* json);
    void processGiftMallStatus(const char* json);
    void processGiftMallBuy(const char* json);
    void processGiftMallNotPop(const char* json);
};
