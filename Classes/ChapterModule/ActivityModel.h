#pragma once

#include "ChapterModule/BarrierModel.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <map>

// The activity barriers' store: every barrier-table row of type 2, by barrier id.
class ActivityModel : public Observable, public SingleInstance<ActivityModel> {
public:
    // Overwrites a record of the same id.
    void updateActivityBarrierInfo(const tagBarrierInfo& info) { m_mapActivityBarrier[info.id] = info; }
    void clearActivityBarrierInfo() { m_mapActivityBarrier.clear(); }
    // Power per fight or sweep; 0 for a stage not stored.
    int getPowerCost(int barrierId) const;

private:
    friend class SingleInstance<ActivityModel>;
    ActivityModel() = default;

    std::map<int, tagBarrierInfo> m_mapActivityBarrier;
};
