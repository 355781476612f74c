#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <bitset>
#include <map>
#include <string>
#include <vector>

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

// The static description of the story barriers, read once a login from the barrier table.
class BarrierModel : public Observable, public SingleInstance<BarrierModel> {
public:
    bool isLocalDataReady() const { return m_bLocalDataReady; }
    void setLocalDataReady(bool ready) { m_bLocalDataReady = ready; }
    void clearStoryBarriers() { mapStoryBarrier.clear(); }
    // An entry already filed is kept.
    void updateBarrierStoryInfo(const tagBarrierInfo& info) {
        mapStoryBarrier[info.chapterId()].emplace(info.id, info);
    }
    const std::map<int, std::map<int, tagBarrierInfo>>& getStoryBarriers() const { return mapStoryBarrier; }

private:
    friend class SingleInstance<BarrierModel>;
    BarrierModel() = default;

    std::map<int, std::map<int, tagBarrierInfo>> mapStoryBarrier;
    bool m_bLocalDataReady = false;
};
