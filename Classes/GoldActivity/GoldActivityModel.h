#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeLocalListener.h"

#include <json/value.h>

#include <string>
#include <vector>

// The ids the gold activity model notifies with.
enum GoldActivityNotify_Type : int {
    GOLD_ACTIVITY_TABLE = 0,
    GOLD_ACTIVITY_TICK = 3,
    GOLD_ACTIVITY_OPENED = 4,
};

// The server's table of draws: draw n needs `vip[n]`, costs `cost[n]`, wins up to `show[n]`.
struct GoldActivityTable {
    std::vector<int> vip;
    std::vector<int> cost;
    std::vector<int> show;
    std::string tips;
    std::string info;
};

// The gold activity: its draws and the two countdowns, to its opening and to its end.
class GoldActivityModel final : public Observable, public TimeLocalListener, public SingleInstance<GoldActivityModel> {
public:
    // The table reply's "data" (outside input: wrong kinds read as defaults).
    void parseTableInfo(const Json::Value& data);
    // Running, and draws remain.
    bool isHaveChange() const;
    bool isLoaded() const { return mIsLoaded; }
    int getOpenTimeSec() const { return mOpenSec; }
    int getActOverSec() const { return mRemainingSec; }
    int getChangeCount() const { return mDrawCount; }
    int getGoldNum() const { return mGoldNum; }
    GoldActivityTable getGoldTbale() const { return mTable; }

    void timeTick(int elapsedSeconds) override;

private:
    friend class SingleInstance<GoldActivityModel>;
    GoldActivityModel() = default;
    ~GoldActivityModel();

    void setLocalTime();

    GoldActivityTable mTable;
    int mDrawCount = 0;
    int mRemainingSec = 0;
    int mOpenSec = 0;
    bool mIsOpened = false;
    int mGoldNum = 0;
    bool mIsLoaded = false;
};
