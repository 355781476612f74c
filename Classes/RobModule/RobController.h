#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

// The plunder commands and the peace shield's countdown, which runs once a second on
// the engine's scheduler whether or not the plunder screen is open. Replies go to the
// plunder store and to the player's currencies, heroes and items.
class RobController : public engine::Ref, public ICommListener, public SingleInstance<RobController> {
public:
    static constexpr int kMainInfo = 14021;
    static constexpr int kRest = 14022;
    static constexpr int kCompose = 14023;
    static constexpr int kRefreshEnemy = 14042;
    static constexpr int kRobRecord = 14046;
    static constexpr int kRobTen = 14047;
    // The rob-ten result the server may send unasked; read like 14047.
    static constexpr int kRobTenResult = 14048;
    // The push of items changed by others (fragments lost to a rob).
    static constexpr int kRobPush = 99005;

    void handleRobMainInfo();
    // Flag 1 spends a peace token, 2 pays gold; with too little gold the gold pop-up opens
    // and nothing is sent.
    void handleRest(int flag);
    // Flag 0 composes once, 1 is the rapid compose.
    void handleCompose(const int& toolId, const int& flag);
    void handleRefreshEnemy(int fragId);
    void handleRobRecord();
    void handleRobTen();

    void onRecvMessage(int command, const char* json) override;

    // Starts (or restarts) the countdown from `seconds`; a negative value is ignored. The
    // first notice comes 0.1 s later with the starting value, the last one with 0.
    void startRestTimer(int seconds);
    void refreshCountDown(float dt);

    int getRestSeconds() const { return mRestSeconds; }

private:
    friend class SingleInstance<RobController>;
    RobController();
    ~RobController() override;

    void procRobMainInfo(const Json::Value& data);
    void procRest(const Json::Value& data);
    void procCompose(const Json::Value& data);
    void procRefreshEnemy(const Json::Value& data);
    void procRobRecord(const Json::Value& data);
    void procRobTenResult(const Json::Value& data);
    void procRobPushUpdate(const Json::Value& data);

    int mRestSeconds = 0;
    int mRestFlag = 0;
};
