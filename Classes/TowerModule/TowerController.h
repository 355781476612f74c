#pragma once

#include "Communication/ICommListener.h"
#include "TowerModule/TowerRecords.h"
#include "TowerModule/TowerTypes.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

#include <json/value.h>

// The tower and trial commands: sends every request, parses the replies into TowerModel,
// the player record, the bag and the heroes, and counts a running tower sweep down once
// a second, asking for its settlement at zero. Listens from its first use to the end.
class TowerController : public engine::Ref, public ICommListener, public SingleInstance<TowerController> {
public:
    static constexpr int kTowerMainInfo = 14014;
    static constexpr int kTowerSweep = 14017;
    static constexpr int kTowerSweepSettlement = 14018;
    static constexpr int kTowerRanking = 14019;
    static constexpr int kResetTower = 14020;
    static constexpr int kTrailMainInfo = 14031;
    static constexpr int kBuyBuff = 14037;
    static constexpr int kTrailRanking = 14038;
    static constexpr int kTrailReward = 14039;
    static constexpr int kTrailOp = 14050;
    static constexpr int kOpenTreasure = 14051;
    static constexpr int kRefreshTreasure = 14052;
    static constexpr int kTextBuffStars = 20069;
    static constexpr int kTextOpenTreasure = 20070;
    static constexpr int kTextRefreshTreasure = 20071;
    static constexpr int kTextResetTower = 20072;

    void handleTowerMainInfo();
    void handleTowerSweep();
    void handleTowerSweepSettlement();
    void handleRanking(TOWER_TYPE type);
    void handleResetTower();
    void handleTailMainInfo();
    // heroId -1 for a buff on the whole team.
    void handleBuyBuff(int buffId, int heroId);
    bool handleTrailReward();
    void handleGetTrailOp();
    // False, sending nothing, when the gold is short or every chest is open.
    bool handleOpenTreasure();
    // -1 no refresh left, -2 gold short (nothing sent in both), 0 sent.
    int handleRefreshTreasure();

    bool handlePreResetTower() const;
    bool handlePreResetTower2() const;
    void handleTowerReward();
    void handleBuffContent();
    bool handleCloseBuff();
    bool handleRewardClose();
    void handleTreasureClose();
    void checkCurFloor(TOWER_TYPE type);
    void checkUISweepSettlement(bool shown);
    void onTowerViewExit();
    static void parseTowerLocalInfo();
    // The logout: the next account must see neither this one's sweep nor its settlement.
    void clearSession();

    void onRecvMessage(int command, const char* json) override;
    virtual void refreshCountDown(float dt);

    int getSweepSeconds() const { return m_nSweepSeconds; }
    const tagTowerSweepSettlement& getSweepSettlement() const { return m_SweepSettlement; }

private:
    friend class SingleInstance<TowerController>;
    TowerController();
    ~TowerController() override;

    static void send(int command, const char* body = "");
    void startCountDown(int seconds);
    void stopCountDown();
    // The reply's "data" when it is accepted; a refusal is told to the windows.
    bool accept(int command, const char* json, Json::Value& data);

    void procTowerMainInfo(const Json::Value& data);
    void procTowerSweep(const Json::Value& data);
    void procTowerSweepSettlement(const Json::Value& data);
    static void procRanking(int command, const Json::Value& data);
    static void procResetTower(const Json::Value& data);
    void procTrailMainInfo(const Json::Value& data);
    static void procBuyBuff(const Json::Value& data);
    static void procTrailReward(const Json::Value& data);
    static void procGetTrailOp(const Json::Value& data);
    static void procOpenTreasure(const Json::Value& data);
    static void procRefreshTreasure(const Json::Value& data);
    static void procChangeInfo(const Json::Value& block);

    int m_nSweepSeconds = 0;
    tagTowerSweepSettlement m_SweepSettlement;
    // The buff marked bought when its request left, taken back on a refusal.
    int m_nPendingBuffId = -1;
};
