#pragma once

#include "Communication/ICommListener.h"

namespace engine {
class Ref;
}

// Sends the tutorial's progress to the server. A save point the server does not confirm is
// kept and sent again after the next role re-login on a reconnect, or just before the next
// save point of another chain, whichever comes first (one of the same chain supersedes it).
class GuideController : public ICommListener {
public:
    static constexpr int kGuideProcess = 10100;
    static constexpr const char* kResendKey = "GuideController::resendUnsaved";

    // The resend after a re-login is scheduled on `owner`, which outlives this controller.
    explicit GuideController(engine::Ref* owner);
    ~GuideController() override;
    GuideController(const GuideController&) = delete;
    GuideController& operator=(const GuideController&) = delete;

    void sendGuideProcess(int chainId, int groupId);
    void onRecvMessage(int command, const char* json) override;

    bool hasUnsaved() const { return mUnsaved.chainId != -1; }

private:
    struct SavePoint {
        int chainId = -1;
        int groupId = -1;
    };

    void parseGuideProecss(const char* json);
    void parseReconnectLogin(const char* json);
    void send(const SavePoint& point);

    engine::Ref* mOwner;
    SavePoint mLastSent;
    SavePoint mUnsaved;
};
