#pragma once

#include <json/value.h>

#include <vector>

#include "ArenaModule/RankTopInfo.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The leaderboards: the last list of each kind and the player's own places, and the kind
// the leaderboard screen shows. It tells its observers (id 12030) from the first level
// list on; the lists that come before it are kept quietly.
class RankTopModel : public Observable, public SingleInstance<RankTopModel> {
public:
    static constexpr int kNoticeId = 12030;

    // One 12030 reply's "data".
    void initFromSvr(const Json::Value& data);
    // Kinds 1 to 3 their own list; any other the guild list.
    std::vector<rankTopInfo>& getRankTopData(rankTopType type);
    myRankTopInfo& getMyRankInfo() { return mMyRankInfo; }
    void setCurRankTopType(rankTopType type) { mCurRankTopType = type; }
    rankTopType getCurRankTopType() const { return mCurRankTopType; }

private:
    friend class SingleInstance<RankTopModel>;
    RankTopModel() = default;
    virtual ~RankTopModel() = default;

    std::vector<rankTopInfo> mLists[4];
    myRankTopInfo mMyRankInfo;
    bool mLevelListLoaded = false;
    rankTopType mCurRankTopType = RANK_TOP_LEVEL;
};
