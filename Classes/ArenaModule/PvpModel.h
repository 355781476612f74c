#pragma once

#include <json/value.h>

#include <utility>
#include <vector>

#include "ArenaModule/PvpPlayerData.h"
#include "ArenaModule/PvpRewardRecords.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The id an arena notice carries; 1 and 2 are never raised.
enum PVP_EVENT_TYPE {
    PVP_EVENT_INFO = 0,
    PVP_EVENT_RANK = 3,
    PVP_EVENT_PRIZE = 4,
    PVP_EVENT_COUNT = 5,
};

// The ranked arena's store: the player's orders, the last fight's changes, today's
// challenges and the victory-count reward flags, the opponents and the best players.
// Getters hand out the field itself. The reward table is read once, on creation.
class PvpModel : public Observable, public SingleInstance<PvpModel> {
public:
    // The arena score stands for this item in the reward pop-up.
    static constexpr int kScoreItemId = 11003;

    // Each takes the reply's "data" (the array itself for the rank list) and notifies.
    void parsePvpInfoData(const Json::Value& data);
    void parsepvpRankData(const Json::Value& data);
    void parsePvpPrizeData(const Json::Value& data);
    void parsePvpCount(const Json::Value& data);
    // The "data" of the battle's arena settlement: orders, gold for a better best order,
    // today's arena count and the reward flags. No event: the arena asks again.
    void parsepvpSetMentAccountsData(const Json::Value& data);
    void notify(PVP_EVENT_TYPE type, void* data);

    // The flag of a victory row; a flag the server did not send is 0 (not earned).
    int rewardFlagOf(const PVP_REWARD_ITEM& row) const;
    // The victory rows as the arena shows them: ready to claim first, claimed last, each
    // group by ascending bot.
    std::vector<PVP_REWARD_ITEM> getSortedRewardWIN() const;

    std::vector<PVP_REWARD_ITEM>& getRewardPvp() { return mRewardPvp; }
    std::vector<PVP_REWARD_ITEM>& getRewardWIN() { return mRewardWin; }
    std::vector<PVP_PLAYER_DATA>& getPlayerVec() { return mPlayerVec; }
    std::vector<PVP_PLAYER_DATA>& getRank() { return mRank; }
    PVP_ReWard_Show& getRewardShow() { return mRewardShow; }
    std::vector<int>& getRewardFlag() { return mRewardFlag; }
    int& getpvpOrder() { return mPvpOrder; }
    int& getpvpBestOrder() { return mPvpBestOrder; }
    int& getpvpOrderInc() { return mPvpOrderInc; }
    int& getpvpBestOrderInc() { return mPvpBestOrderInc; }
    int& getGoldCount() { return mGoldCount; }
    int& getPvpScore() { return mPvpScore; }
    int& getChangeFlag() { return mChangeFlag; }
    int& getPvpDayCount() { return mPvpDayCount; }
    // Challenges left today; the arena's fight-start reply writes it.
    int& getPvpCount() { return mPvpCount; }
    int& getBuyCount() { return mBuyCount; }
    PVP_PLAYER_DATA& getFightEnemy() { return mFightEnemy; }
    void setFightEnemy(PVP_PLAYER_DATA enemy) { mFightEnemy = std::move(enemy); }
    // Whether the last arena fight was won.
    void setWin(bool win) { mWin = win; }
    bool getWin() const { return mWin; }

private:
    friend class SingleInstance<PvpModel>;
    PvpModel();
    ~PvpModel() = default;

    void parsePvpTable();
    void readRewardFlags(const Json::Value& data);

    std::vector<PVP_REWARD_ITEM> mRewardPvp;
    std::vector<PVP_REWARD_ITEM> mRewardWin;
    std::vector<PVP_PLAYER_DATA> mPlayerVec;
    std::vector<PVP_PLAYER_DATA> mRank;
    PVP_ReWard_Show mRewardShow;
    std::vector<int> mRewardFlag;
    int mPvpOrder = 0;
    int mPvpBestOrder = 0;
    int mPvpOrderInc = 0;
    int mPvpBestOrderInc = 0;
    int mGoldCount = 0;
    int mPvpScore = 0;
    int mChangeFlag = 0;
    int mPvpDayCount = 0;
    int mPvpCount = 0;
    int mBuyCount = 0;
    bool mWin = false;
    PVP_PLAYER_DATA mFightEnemy;
};
