/*
 * Declares the listener that sends fate requests and handles their replies; the constants are the
 * command numbers shared by requests, replies and the notices sent on to the screen.
 */
#pragma once

#include "Communication/ICommListener.h"

// The fate commands of the fate screen, which holds one while it exists: their replies
// are applied only then.
class HeroFateController : public ICommListener {
public:
    static constexpr int kGetFates = 13002;
    static constexpr int kBindFate = 13003;
    static constexpr int kCancelFate = 13004;
    static constexpr int kRefreshFate = 13005;
    static constexpr int kReplaceFate = 13006;

    HeroFateController();
    ~HeroFateController() override;
    // The object registers its own address as a listener. A copy would skip that registration, yet
    // its destructor would still ask for a removal.
    HeroFateController(const HeroFateController&) = delete;
    HeroFateController& operator=(const HeroFateController&) = delete;

    static void sendGetFateMsg();
    static void sendBindFateMsg(int petId, int pos);
    static void sendCancelFateMsg(int petId);
    static void sendrRefreshFateMsg(int petId);
    static void sendReplaceFateMsg(int petId);

    void onRecvMessage(int command, const char* json) override;
    void parseGetFateMsg(const char* json);
    void parseBindFateMsg(const char* json);
    void parseCancelFateMsg(const char* json);
    void parseRefreshFateMsg(const char* json);
    void parseReplaceFateMsg(const char* json);
};
