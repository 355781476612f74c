#pragma once

#include "Communication/ICommListener.h"

// Asks for one leaderboard list at a time. Not a single instance: the leaderboard screen
// holds one, so the link hands it replies exactly while the screen lives.
class RankTopController : public ICommListener {
public:
    static constexpr int kRankTopList = 12030;

    RankTopController();
    ~RankTopController() override;
    RankTopController(const RankTopController&) = delete;
    RankTopController& operator=(const RankTopController&) = delete;

    void sendGetRankTopListMsg(int type);
    void onRecvMessage(int command, const char* json) override;

private:
    void parseRankTopListMsg(const char* json);
};
