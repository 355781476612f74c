#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeLocalListener.h"

#include <json/value.h>

#include <deque>
#include <string>
#include <vector>

// The ids the gold activity model notifies with.
enum GoldActivityNotify_Type : int {
    GOLD_ACTIVITY_TABLE = 0,
    GOLD_ACTIVITY_OWN_DRAW = 1,
    GOLD_ACTIVITY_RESULTS = 2,
    GOLD_ACTIVITY_TICK = 3,
    GOLD_ACTIVITY_OPENED = 4,
    // The server refused a draw: the screen stops the counter it started.
    GOLD_ACTIVITY_DRAW_REFUSED = 5,
};

// The server's table of draws: draw n needs `vip[n]`, costs `cost[n]`, wins up to `show[n]`.
struct GoldActivityTable {
    std::vector<int> vip;
    std::vector<int> cost;
    std::vector<int> show;
    std::string tips;
    std::string info;
};

// One result: the player's name, then the gold won as decimal text.
using OtherPlayerChange = std::vector<std::string>;

// The gold activity: its draws, the two countdowns (to its opening and to its end) and the
// latest results of every player.
class GoldActivityModel final : public Observable, public TimeLocalListener, public SingleInstance<GoldActivityModel> {
public:
    static constexpr size_t kShownResults = 4;

    // The replies' "data" (outside input: wrong kinds read as defaults).
    void parseTableInfo(const Json::Value& data);
    void parsechangeGold(const Json::Value& data);
    void parseotherChangeGoldInfo(const Json::Value& data);
    void refuseDraw() { notifyChange(GOLD_ACTIVITY_DRAW_REFUSED); }
    // The screen has shown the player's win: it joins the results.
    void getMoney();

    // Running, and draws remain.
    bool isHaveChange() const;
    bool isLoaded() const { return mIsLoaded; }
    int getOpenTimeSec() const { return mOpenSec; }
    int getActOverSec() const { return mRemainingSec; }
    int getChangeCount() const { return mDrawCount; }
    int getGoldNum() const { return mGoldNum; }
    GoldActivityTable getGoldTbale() const { return mTable; }
    std::deque<OtherPlayerChange> getOtherChange() const { return mOtherChanges; }

    void timeTick(int elapsedSeconds) override;

private:
    friend class SingleInstance<GoldActivityModel>;
    GoldActivityModel() = default;
    ~GoldActivityModel();

    void setLocalTime();
    void appendResult(OtherPlayerChange result);

    GoldActivityTable mTable;
    int mDrawCount = 0;
    int mRemainingSec = 0;
    int mOpenSec = 0;
    bool mIsOpened = false;
    int mGoldNum = 0;
    std::deque<OtherPlayerChange> mOtherChanges;
    OtherPlayerChange mMyChange;
    bool mIsLoaded = false;
};
