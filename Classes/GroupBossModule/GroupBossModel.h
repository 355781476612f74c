#pragma once

#include "GroupBossModule/GroupBossTypes.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeStampListener.h"

#include <json/value.h>

#include <cstdint>
#include <vector>

// The guild boss: the boss and the activity's timers, the player's counts, the rankings,
// the boxes, damage milestones and exchange offers, and the inspiration prices. Every
// change is told with the command that caused it; reward notices carry the items gained.
class GroupBossModel : public TimeStampListener, public Observable, public SingleInstance<GroupBossModel> {
public:
    static constexpr int kTokenItem = 10071;

    // The attack cool-down is over.
    void timeOut() override { mBossCanAtk = true; }
    virtual rankType getRankTemp() const { return mRankTemp; }
    virtual void setRankTemp(rankType type) { mRankTemp = type; }
    virtual int getRewardId() const { return mRewardId; }
    virtual void setRewardId(int id) { mRewardId = id; }
    // The boss's lives as the battle saw them at a fight's end.
    virtual int getRestLife() const { return mRestLife; }
    virtual void setRestLife(int lives) { mRestLife = lives; }

    void initFromLocal();
    void initFromSvr(const Json::Value& data);
    void updateRankData(const Json::Value& data);
    void updateInspireInfo(const Json::Value& data);
    void updateGetRewardInfo(const Json::Value& data);
    void updateExchangeJnang(const Json::Value& data);
    void updateKilledBossRewardData(const Json::Value& data);

    groupBossInfo* getBossInfo() { return &mBossInfo; }
    std::vector<groupDamRank>* getMainGroupRankData() { return &mMainGroupRank; }
    std::vector<playerDamRank>* getMainPlayerRankData() { return &mMainPlayerRank; }
    std::vector<groupDamRank>* getGroupRankData() { return &mGroupRank; }
    std::vector<playerDamRank>* getPlayerRankData(rankType type) {
        return type == RANK_PLAYER_ALL ? &mPlayerRankAll : &mPlayerRankGuild;
    }
    groupDamRank* getMyGroupRankData() { return &mMyGroupRank; }
    playerDamRank* getMyRankData(rankType type) { return type == RANK_PLAYER_ALL ? &mMyRankAll : &mMyRankGuild; }
    std::vector<boxReward>* getBoxReward() { return &mBoxRewards; }
    std::vector<DamReward>* getDamReward() { return &mDamRewards; }
    std::vector<ExchangeJn>* getExchangeJn() { return &mExchanges; }
    boxReward* getBoxRewardByID(int id);
    DamReward* getDamRewardByID(int id);
    ExchangeJn* getExchangeJnByID(int firstId);

    bool isCanGetBossReward() const;
    bool isCanGetDamReward() const;
    bool isCanExchange();
    bool isCanExchangeByID(int firstId);
    // The gold of the next inspiration; -1 at the cap.
    int getNextCost() const;
    int getMaxInspireCount() const { return static_cast<int>(mInspireCosts.size()); }
    // The damage bonus of the inspirations, in percent.
    float getDamAdded() const;
    int getInspireCount() const { return mInspireCount; }
    // The attack increase the server says is in force after the last inspiration.
    float getAtkInc() const { return mAtkInc; }
    int getRestAtkCount() const { return mRestAtkCount; }
    int64_t getMyTotalDam() const { return mMyTotalDam; }
    int getCurRewardBossId() const { return mCurRewardBossId; }
    // The main window counts it down through this address.
    int* getRestTime() { return &mRestTime; }
    bool isActOpen() const { return mActOpen; }
    bool isBossCanAtk() const { return mBossCanAtk; }
    bool getIsNeedUpdateCoolTime() const { return mNeedUpdateCoolTime; }
    void setIsNeedUpdateCoolTime(bool update) { mNeedUpdateCoolTime = update; }

private:
    friend class SingleInstance<GroupBossModel>;
    GroupBossModel();
    virtual ~GroupBossModel();

    void updateMainGroupRankData(const Json::Value& data);
    void updateMainPlayerRankData(const Json::Value& data, rankType type);
    void updateBossInfo(const Json::Value& bossdata);
    void updateBossCanGetInfo(const Json::Value& ids);
    void updateExchangeCanInfo(const Json::Value& list);
    void updateGroupRankData(const Json::Value& data);
    void updatePlayerRankData(const Json::Value& data, rankType type);
    void updateMyGroupRankData(const Json::Value& mine);
    void updateMyRankData(const Json::Value& mine, rankType type);
    void parseBossRewardData(int id, std::vector<rewardItemData>& out) const;
    bool isRewardCanNotGetState(int id) const;
    void sortDamRewardData();
    void notifyUiLayer(int id, void* data) { notifyChange(id, data); }

    rankType mRankTemp = RANK_GROUP;
    int mRewardId = -1;
    int mRestLife = 4;
    bool mActOpen = false;
    bool mBossCanAtk = false;
    bool mNeedUpdateCoolTime = true;
    int mRestTime = 0;
    int mInspireCount = 0;
    int mRestAtkCount = 0;
    int64_t mMyTotalDam = 0;
    int mCurRewardBossId = 0;
    float mAtkInc = 0.0f;
    groupBossInfo mBossInfo;
    std::vector<groupDamRank> mMainGroupRank;
    std::vector<playerDamRank> mMainPlayerRank;
    std::vector<groupDamRank> mGroupRank;
    std::vector<playerDamRank> mPlayerRankAll;
    std::vector<playerDamRank> mPlayerRankGuild;
    groupDamRank mMyGroupRank;
    playerDamRank mMyRankAll;
    playerDamRank mMyRankGuild;
    std::vector<boxReward> mBoxRewards;
    std::vector<DamReward> mDamRewards;
    std::vector<ExchangeJn> mExchanges;
    std::vector<int> mInspireCosts;
};
