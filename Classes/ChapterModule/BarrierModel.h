#pragma once

#include "ChapterModule/ChapterTypes.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <bitset>
#include <map>
#include <string>
#include <vector>

struct tagFightRecordBarrier;

// One row of the barrier table: a story barrier, a tower floor or an activity barrier by
// its type.
struct tagBarrierInfo {
    int id = -1;
    std::string name;
    int type = 99;
    int level = 0;  // counted from 0
    int enterLv = 0;
    int cost = 0;
    std::vector<int> vcMonsterId;
    std::vector<int> vcReward;
    int exp = 0;
    int coin = 0;
    int time = 0;
    int resId = 0;
    std::string des;
    std::vector<int> vcRewardShow;
    std::vector<int> vcRewardShowResId;
    std::vector<int> vcRewardShowQua;
    std::vector<int> vcExtra1;
    std::vector<int> vcExtra2;
    std::map<int, int> mapRewardFirst;
    int bossShow = 0;
    int maxRound = 0;
    int timeCopy = 0;
    int startdate = 0;
    int enddate = 0;
    std::bitset<7> openday;
    int orderNum = 0;
    int titleId = 0;
    std::map<int, int> mapRewardShow;

    // The chapter the id encodes.
    int chapterId() const { return (id / 1000) % 100 + 10000; }
};

// What the barrier panel draws of the selected barrier.
struct tagUI_BARRIER_INFO_PARAM {
    bool bHasRecord = false;
    int id = -1;
    std::string title;
    int type = 99;
    int curPower = 0;
    int cost = 0;
    int coin = 0;
    int exp = 0;
    int dayCount = 0;
    int time = 0;
    int star = 0;
    std::string des;
    int bossShow = 0;
    std::map<int, std::vector<int>> mapRewardShow;  // drop id to [icon, quality]
    std::vector<int> vcExtra;
};

// The static description of the story barriers, read once a login from the barrier table,
// and the campaign's rules that the system-constant and VIP tables decide.
class BarrierModel : public Observable, public SingleInstance<BarrierModel> {
public:
    static constexpr int kSweepTimeRow = 10010;
    static constexpr int kResetPriceRow = 10071;
    static constexpr int kSweepPriceRow = 10106;

    bool isLocalDataReady() const { return m_bLocalDataReady; }
    void setLocalDataReady() { m_bLocalDataReady = true; }
    void clearBarrierStoryInfo() { mapStoryBarrier.clear(); }
    // An entry already filed is kept.
    void updateBarrierStoryInfo(const tagBarrierInfo& info) {
        mapStoryBarrier[info.chapterId()].emplace(info.id, info);
    }
    // Null when the chapter or the barrier is absent.
    tagBarrierInfo* getBarrierStoryById(int barrierId);
    // Tells the panel record of the barrier (kind 3); `record` is null for a barrier never
    // fought. A chapter without story barriers tells nothing.
    void updateBarrierStoryShow(int barrierId, tagFightRecordBarrier* record);
    void updateUI(OBS_PARAM_TYPE_CM type, void* data);

    float getSweepTime();
    int getSweepPrice();
    int getBarrierResetCost(int barrierId);
    // Not clamped: may be negative.
    int getCurVipLeftTimes(int barrierId);

private:
    friend class SingleInstance<BarrierModel>;
    BarrierModel() = default;

    std::map<int, std::map<int, tagBarrierInfo>> mapStoryBarrier;
    bool m_bLocalDataReady = false;
    float m_fSweepTime = 0.0f;
};
