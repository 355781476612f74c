#pragma once

#include "Communication/ICommListener.h"

#include <string>

// The training commands: the state, raising one drill, refilling the drill points. A member
// of the training screen: it listens while the screen exists.
class TrainController : public ICommListener {
public:
    static constexpr int kGetMain = 10040;
    static constexpr int kDrill = 10041;
    static constexpr int kBuyDrillPoint = 10042;

    TrainController();
    ~TrainController() override;
    TrainController(const TrainController&) = delete;
    TrainController& operator=(const TrainController&) = delete;

    void sendGetMainMsg();
    // `petId` is the hero's server id, `drillId` the decimal text of the drill id.
    void sendDrillMsg(int petId, std::string drillId);
    void sendBuyDrillPointMsg();

    // From a drill request until any reply to it, refused and unparsable ones too, so that
    // fast presses do not pay twice.
    bool isDrillInFlight() const { return mDrillInFlight; }

    void onRecvMessage(int command, const char* json) override;

    void parseGetMainMsg(const char* json);
    void parseDrillMsg(const char* json);
    void parseBuyDrillPointMsg(const char* json);

private:
    bool mDrillInFlight = false;
};
