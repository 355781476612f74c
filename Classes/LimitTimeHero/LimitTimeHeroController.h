#pragma once

#include "Communication/ICommListener.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"

// The limited-time hero event's requests. Its owners (the HUD and the event screen) hold one
// each by value, and their lifetimes overlap: only one of the live controllers listens on
// the link, so a reply is applied to the stores once however many are held.
class LimitTimeHeroController : public ICommListener {
public:
    static constexpr int kTableData = 10025;
    static constexpr int kMainInfo = 10026;
    static constexpr int kTakeCard = 10027;
    static constexpr int kScoreReward = 10028;

    LimitTimeHeroController();
    ~LimitTimeHeroController() override;
    LimitTimeHeroController(const LimitTimeHeroController&) = delete;
    LimitTimeHeroController& operator=(const LimitTimeHeroController&) = delete;

    static void sendGetTableDataMsg();
    static void sendGetMainInfoMsg();
    // The kind is not sent: the server knows its event.
    static void sendTakeCardMsg(ActType type, ChouKaType kind);
    static void sendGetScoreRewardMsg(int index);

    void onRecvMessage(int command, const char* json) override;
};
