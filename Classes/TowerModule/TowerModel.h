#pragma once

#include "ChapterModule/BarrierModel.h"
#include "TowerModule/TowerRecords.h"
#include "TowerModule/TowerTypes.h"
#include "TowerModule/tagUI_BUFF_PARAM.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

class HeroParam;

// The tower and trial store: the tower floors of the barrier table, the tower and trial
// state the server sends, the trial's buffs, treasure chests and opponents, and the sweep
// settlement on its way to the windows. Every change a window shows goes out through
// updateUI with an OBS_PARAM_TYPE_TOWER id.
class TowerModel : public Observable, public SingleInstance<TowerModel> {
public:
    static constexpr int kTowerFloorBase = 200000;
    static constexpr int kSingleHeroBuff = 9055;
    static constexpr int kTreasureChests = 6;
    static constexpr int kSweepSingleTime = 30;
    static constexpr int kFallbackResId = 41003;

    void updateUI(OBS_PARAM_TYPE_TOWER type, void* data);

    // Tower floors.
    void updateTowerFloorInfo(std::map<int, tagBarrierInfo> floors) { m_mapBarrierTower = std::move(floors); }
    const std::map<int, tagBarrierInfo>& getTowerFloorInfo() const { return m_mapBarrierTower; }
    static int towerFloor2Id(int floor) { return floor + kTowerFloorBase; }
    static int towerId2Floor(int id) { return id - kTowerFloorBase; }
    bool checkTowerFloorIsValid(int floor) const { return m_mapBarrierTower.count(towerFloor2Id(floor)) > 0; }
    std::string getClearCondition(int floor) const;
    int getOpResId(TOWER_TYPE type, int floor) const;
    TOWER_FIGHT_TYPE getFightType(TOWER_TYPE type, int floor) const;
    bool isLogicCurFloor(TOWER_TYPE type, int floor) const;

    // Tower state.
    void updateTowerMainInfo(const tagTowerMainInfo& info);
    tagTowerMainInfo& getTowerMainInfo() { return m_TowerMainInfo; }
    int getTowerCurFloor() const { return m_TowerMainInfo.nCurFloor; }
    int getTowerMaxFloor() const { return m_TowerMainInfo.nTopFloor; }
    int getTowerCurBarrierId() const { return towerFloor2Id(getTowerCurFloor()); }
    void updateTowerFloor();
    void setTowerSweepState(bool sweeping) { m_bTowerSweepState = sweeping; }
    bool getTowerSweepState() const { return m_bTowerSweepState; }
    void resetTower();
    int getTowerResetCost() const;
    int getCurMaxTimes() const;
    int getCurVipLeftTimes() const;
    int getNextValidVip(int& times) const;
    static int getSweepSingleTime() { return kSweepSingleTime; }
    void onCountDown(int seconds);
    void updateSweepSettlement(tagTowerSweepSettlement* settlement);
    void checkUISweepSettlement();
    void updateTowerRewardPreview();
    void updateRanking(TOWER_TYPE type, const tagUI_TRAIL_RANKING_PARAM& ranking);

    // Trial state.
    void updateTrailMainInfo(const tagTrailMainInfo& info);
    tagTrailMainInfo& getTrailMainInfo() { return m_TrailMainInfo; }
    int getTrailCurFloor() const { return m_TrailMainInfo.nCurFloor; }
    int getScore() const { return m_TrailMainInfo.nScore; }
    void setScore(int score);
    void updateStarCount(int stars, std::map<std::string, float> buffs);
    void updateGold(int gold);
    void updateTrailFloor();
    // Moves the current floor; without a floor there the trial is complete instead.
    void updateTrailCurFloorNum(int delta);
    static bool checkTrailFloorIsValid(int floor);
    void resetTrail(int value);

    // Buffs offered after a trial floor, bought with stars.
    // The offered (buff id, price in stars) pairs in the order the settlement sent them.
    void updateBuffContent(std::vector<std::pair<int, int>> offers) { m_vcBuff = std::move(offers); }
    // A buff choice is pending after a trial floor; false also drops the offer.
    void setBuffTriggered(bool triggered);
    bool isBuffTriggered() const { return m_bBuffTriggered; }
    void updateBuff(int floor);
    // The price of the offered buff with that id; 0 when it is not offered.
    int getBuffPrice(int buffId) const;
    static int getBuffRange(int buffId) { return buffId == kSingleHeroBuff ? 1 : 0; }
    void updateBuffState(int buffId, bool bought);
    void updateUIBuffState();
    // True when no unbought buff is within the stars held.
    bool isBuffAllApplied() const;
    // The heroes below full hit points, in the hero store's order.
    static void getBuffDstHeros(std::vector<HeroParam*>& out);
    static void getBuffInfo(int buffId, std::string& name, std::string& capTxt);

    // Treasure chests that may follow a trial floor.
    void setTreasureTriggered(int boxId) { m_nTreasureBoxId = boxId; }
    bool isTreasureTriggered() const { return m_nTreasureBoxId != -1; }
    void resetTreasureData();
    void addRefreshTreasureCost(int price) { m_queRefreshCost.push(price); }
    void addOpenTreasureCost(int price);
    void firstUpdateTreasure();
    bool refreshTreasure(int boxId, bool first);
    static void constructTreasureParam(int boxId, std::multimap<int, int>& out);
    void onTreasureOpend(int itemId, int count);
    // The chest opened last as [item id, count], once; then empty.
    std::vector<int> isTreasureOpend();
    int getTreasureOpendTimes() const;
    int getNextTreasureCost() const;
    int getRefreshTreasureCost() const;
    int getRefreshTreasureTimes() const { return static_cast<int>(m_queRefreshCost.size()); }

    // Trial opponents and rewards.
    void updateTrailOp(std::map<int, tagTrailOp> opponents);
    void updateTrailOpState(int hardLevel);
    void selectOpLv(int hardLevel) { m_nSelectedOpLv = hardLevel; }
    int getSelectedOpLv() const { return m_nSelectedOpLv; }
    void updateTrailReward(std::map<int, int> gains);

private:
    friend class SingleInstance<TowerModel>;
    TowerModel() = default;
    ~TowerModel() = default;

    const tagBarrierInfo* floorInfo(int floor) const;
    // A notice whose data is one value, held while the observers run.
    void notifyValue(OBS_PARAM_TYPE_TOWER type, int value);

    tagTrailMainInfo m_TrailMainInfo;
    bool m_bBuffTriggered = false;
    bool m_bTowerSweepState = false;
    std::vector<std::pair<int, int>> m_vcBuff;
    std::map<int, bool> m_mapBuffState;
    int m_nTreasureBoxId = -1;
    int m_nOpenedItemId = -1;
    int m_nOpenedItemCount = 0;
    std::map<int, tagTrailOp> m_mapTrailOp;
    int m_nSelectedOpLv = 0;
    tagTowerMainInfo m_TowerMainInfo;
    std::map<int, tagBarrierInfo> m_mapBarrierTower;
    std::queue<int> m_queRefreshCost;
    std::queue<int> m_queOpenCost;
    std::queue<int> m_queOpenCostAll;
};
