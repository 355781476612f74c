#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <string>
#include <utility>
#include <vector>

// The activity barriers' store: the activity and stage the player chose last.
class ActivityModel : public Observable, public SingleInstance<ActivityModel> {
public:
    void setCurActivityBarrierId(int activityId, int barrierId);
    int getCurActivityBarrierId() const { return mCurBarrierId; }
    int getCurActivityId() const { return mCurActivityId; }

    // The chosen activity's featured heroes as (item id, name), in the show table's order.
    // Without a chosen activity and stage, or a show row that names none, `out` stays as it was.
    void getActivityHeroList(std::vector<std::pair<int, std::string>>& out) const;

private:
    friend class SingleInstance<ActivityModel>;
    ActivityModel() = default;

    int mCurActivityId = -1;
    int mCurBarrierId = -1;
};
