#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The new-server activity's link: its main information, the claim of an entry (or the
// purchase of a day's offer) and the push of entries that became claimable; it listens
// from its first use until the logout.
class NewAreaActivityController : public ICommListener, public SingleInstance<NewAreaActivityController> {
public:
    static constexpr int kMainInfo = 11001;
    static constexpr int kGetReward = 11002;
    static constexpr int kClaimablePush = 11010;
    static constexpr int kOfferNameText = 20259;
    static constexpr int kOfferNameEndText = 20260;

    static void sendGetMainInfoMsg();
    static void sendGetRewardMsg(int taskId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<NewAreaActivityController>;
    NewAreaActivityController();
    ~NewAreaActivityController() override;

    void parseGetMainInfoMsg(const char* json);
    void parseGetRewardMsg(const char* json);
    void parseNewAreaActPushMsg(const char* json);
};
