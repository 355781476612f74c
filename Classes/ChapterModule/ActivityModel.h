#pragma once

#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterTypes.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// One activity's daily state, as the server last gave it.
struct tagActivityState {
    int id = -1;
    int saleTimes = 0;
    int useableTimes = 0;
    int totalTimes = 0;
    std::map<int, int> mapBarrierStar;  // stage id to stars
};

// What one activity card is built from.
struct tagUI_ACTIVITY_NODE_PARAM {
    int id = -1;
    ACTIVITY_TYPE type = ACTIVITY_TYPE_3;
    std::vector<int> vcMonsterShow;
    std::vector<int> vcRewardShow;
    int useableTimes = 0;
    int totalTimes = 0;
};

// The activity barriers' store: every barrier-table row of type 2, by barrier id, the daily
// state of every open activity, the activity, stage and kind the player chose last, and the
// entry rules the tables decide. Observers hear OBS_PARAM_TYPE_CM 9 to 12.
class ActivityModel : public Observable, public SingleInstance<ActivityModel> {
public:
    static constexpr int kPriceRow = 10070;

    // Replaces every state and tells the cards' list (kind 9); an activity without a show
    // row stays out of the list.
    void updateActivityList(const std::map<int, tagActivityState>& states);
    // Only a known activity is overwritten and told (kind 10).
    void updateActivityState(const tagActivityState& state);
    // `out` stays as it was for an unknown activity; true when it was filled.
    bool getActivityState(int activityId, tagActivityState& out) const;
    bool hasActivity(int activityId) const { return m_mapActivityState.count(activityId) != 0; }

    // Overwrites a record of the same id.
    void updateActivityBarrierInfo(const tagBarrierInfo& info) { m_mapActivityBarrier[info.id] = info; }
    void clearActivityBarrierInfo() { m_mapActivityBarrier.clear(); }
    // The activity's stages in its show row's order; valid until the barrier table is read again.
    void getActivityBarrierByActivityId(int activityId, std::vector<tagBarrierInfo*>& out);
    // Power per fight or sweep; 0 for a stage not stored.
    int getPowerCost(int barrierId) const;

    // Purchases of entries allowed a day at the current VIP level; 0 without its row.
    int getCurMaxTimes() const;
    int getCurVipLeftTimes(int activityId) const;
    // The lowest higher VIP level that allows more purchases, its allowance in `times`;
    // the current level when none does.
    int getNextValidVip(int& times) const;
    // Gold for the activity's next purchase; -1 when the price list is missing or empty.
    int getBuyActivityCost(int activityId) const;

    void setCurActivityBarrierId(int activityId, int barrierId);
    int getCurActivityBarrierId() const { return mCurBarrierId; }
    int getCurActivityId() const { return mCurActivityId; }
    void setCurActivityType(ACTIVITY_TYPE type) { mCurActivityType = type; }
    ACTIVITY_TYPE getCurActivityType() const { return mCurActivityType; }

    // 0 when the stage may be fought now, -1 power short, -2 no entry left, -9 not an
    // activity stage; power is checked before entries.
    int isActivityBarrierValid(int activityId, int barrierId) const;
    // False also for an activity or stage not in the states.
    bool isActivityBarrierPassed(int activityId, int barrierId) const;

    // The chosen activity's featured heroes as (item id, name), in the show table's order.
    // Without a chosen activity and stage, or a show row that names none, `out` stays as it was.
    void getActivityHeroList(std::vector<std::pair<int, std::string>>& out) const;

    void onBuySuccess() { updateUI(OBS_PARAM_TYPE_ACTIVITY_BUY, nullptr); }
    void updateSweepResult(std::map<int, int>* rewards) { updateUI(OBS_PARAM_TYPE_ACTIVITY_SWEEP, rewards); }
    void updateUI(OBS_PARAM_TYPE_CM type, void* data) { notifyChange(type, data); }

private:
    friend class SingleInstance<ActivityModel>;
    ActivityModel() = default;

    std::map<int, tagBarrierInfo> m_mapActivityBarrier;
    std::map<int, tagActivityState> m_mapActivityState;
    int mCurActivityId = -1;
    int mCurBarrierId = -1;
    ACTIVITY_TYPE mCurActivityType = ACTIVITY_TYPE_1;
};
