#pragma once

#include "Communication/ICommListener.h"
#include "Tactics/TacticsParams.h"
#include "Utils/Model/SingleInstance.h"

#include <vector>

// The tactics commands: the list, putting a tactics in use, feeding a row and refining a
// tactics. Replies go to the tactics store and, where they carry them, to the player's
// currencies, heroes and items. It listens for one login.
class TacticsController : public ICommListener, public SingleInstance<TacticsController> {
public:
    static constexpr int kTacticsList = 10020;
    static constexpr int kUseTactics = 10021;
    static constexpr int kUpgradeRow = 10022;
    static constexpr int kUpgradeTactics = 10023;

    static void sendGetTacticsListMsg();
    static void sendUseTacticsMsg(int matrixId);
    // `row` is an eRowType; the materials go in the given order.
    static void sendUpgradeRowMsg(std::vector<rowUpMaterial> materials, int row);
    static void sendUpgradeTacticsMsg(int matrixId);

    void onRecvMessage(int command, const char* json) override;

    // Each answers true when the server refused the request; then nothing is applied.
    bool parseTacticsMsg(const char* json);
    bool parseUseTacticsMsg(const char* json);
    bool parseUpgradeRowMsg(const char* json);
    bool parseUpgradeTacticsMsg(const char* json);

private:
    friend class SingleInstance<TacticsController>;
    TacticsController();
    ~TacticsController() override;

    static void send(int command, const Json::Value& body);
    // True when the reply is to be applied; `refused` tells a refusal from no JSON.
    bool accept(const char* json, Json::Value& root, bool& refused);
};
