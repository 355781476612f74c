#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeStampListener.h"

#include <json/value.h>

#include <string>
#include <vector>

// The ids the limited-time hero model notifies with.
enum LIMIT_TIME_HERO_EVENT : int {
    LIMIT_HERO_EVENT_NONE = 0,
    LIMIT_HERO_EVENT_RUNNING = 1,
    LIMIT_HERO_EVENT_MAIN_INFO = 10026,
};

// The phases of an event, from the server clock.
enum LIMIT_HERO_STATE : int {
    LIMIT_HERO_NOT_OPEN = 0,
    LIMIT_HERO_DRAWING = 1,
    LIMIT_HERO_SHOWING = 2,
    LIMIT_HERO_OVER = 3,
};

struct RankRewardItem {
    int itemId = 0;
    int count = 0;
};

// A score reward box; `id` is its index in the event's list, the index sent to claim it.
struct RewardBox {
    int id = 0;
    bool canGet = false;
    bool got = false;
    int needScore = 0;
    std::vector<RankRewardItem> items;
};

struct ScoreRank {
    int topId = 0;
    std::string nickName;
    int score = 0;
};

// One event of the list.
struct ActData {
    int id = 0;
    int state = LIMIT_HERO_NOT_OPEN;
    std::string name;
    int type = 0;
    int serverTime = 0;
    int leftTime = 0;
    unsigned int openTime = 0;
    unsigned int overTime = 0;
    int showEndTime = 0;
    int timeTyp = 0;
    std::vector<RewardBox> boxes;
    int heroId = 0;
};

// The limited-time hero event: the event list with each event's phase, the free draw and
// the score boxes. An alarm on the client clock moves the current event on to its next phase.
class LimitTimeHeroModel final : public Observable,
                                 public TimeStampListener,
                                 public SingleInstance<LimitTimeHeroModel> {
public:
    // The event-list reply's "data" (outside input: wrong kinds read as defaults).
    void initActInfoFromSvr(const Json::Value& data);
    // The main-information reply's "data".
    void initMainInfoFromSvr(const Json::Value& data);

    bool isCanBuyFree() const { return mCanBuyFree; }
    bool isGettedTableData() const { return mGettedTableData; }
    // The current event has a box to claim.
    bool isCanGetScoreBox();
    // The current event (the first of the list), or null.
    ActData* getActData();
    const ScoreRank& getMyScoreData() const { return mMyScore; }
    // Arms the alarm for the current event's next phase.
    void openTimer();
    void timeOut() override;

private:
    friend class SingleInstance<LimitTimeHeroModel>;
    LimitTimeHeroModel() = default;
    ~LimitTimeHeroModel();

    void setActState(ActData* act);
    void setBoxOpenState(const Json::Value& data);
    void notifyPhase();

    bool mCanBuyFree = false;
    bool mGettedTableData = false;
    ScoreRank mMyScore;
    std::vector<ActData> mActList;
};
