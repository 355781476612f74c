#pragma once

#include "ChapterModule/BarrierModel.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The activity barriers' store: every barrier-table row of type 2, by barrier id, and the
// activity and stage the player chose last.
class ActivityModel : public Observable, public SingleInstance<ActivityModel> {
public:
    // Overwrites a record of the same id.
    void updateActivityBarrierInfo(const tagBarrierInfo& info) { m_mapActivityBarrier[info.id] = info; }
    void clearActivityBarrierInfo() { m_mapActivityBarrier.clear(); }
    // Power per fight or sweep; 0 for a stage not stored.
    int getPowerCost(int barrierId) const;

    void setCurActivityBarrierId(int activityId, int barrierId);
    int getCurActivityBarrierId() const { return mCurBarrierId; }
    int getCurActivityId() const { return mCurActivityId; }

    // The chosen activity's featured heroes as (item id, name), in the show table's order.
    // Without a chosen activity and stage, or a show row that names none, `out` stays as it was.
    void getActivityHeroList(std::vector<std::pair<int, std::string>>& out) const;

private:
    friend class SingleInstance<ActivityModel>;
    ActivityModel() = default;

    std::map<int, tagBarrierInfo> m_mapActivityBarrier;
    int mCurActivityId = -1;
    int mCurBarrierId = -1;
};
