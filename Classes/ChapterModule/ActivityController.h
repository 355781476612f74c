#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

// The activity barriers' server hand: asks for the activities' daily state, buys entries and
// sweeps a stage, and reads the replies into the activity store and the player's stores.
// Holds no state; listens from its first use until the logout.
class ActivityController : public engine::Ref, public ICommListener, public SingleInstance<ActivityController> {
public:
    static constexpr int kActivityState = 14007;
    static constexpr int kBuyTimes = 14060;
    static constexpr int kSweep = 14063;
    static constexpr int kPurchaseText = 10038;

    void handleActivityState();
    // The count is not sent: one purchase a request.
    void handleBuyActivityTimes(int activityId, int count);
    void handleActivityBarrierSweep(int activityId, int barrierId);
    // Sends nothing: the store's verdict on fighting the stage now.
    int handleActivityChallenge(int activityId, int barrierId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<ActivityController>;
    ActivityController();
    ~ActivityController() override;

    void procActivityData(const char* json);
    void procBuyActivityTimesResult(const char* json);
    void procActivitySweepResult(const char* json);
};
