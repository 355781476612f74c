#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeStampListener.h"

#include <json/value.h>

#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The ids the limited-time hero model notifies with.
enum LIMIT_TIME_HERO_EVENT : int {
    LIMIT_HERO_EVENT_NONE = 0,
    LIMIT_HERO_EVENT_RUNNING = 1,
    LIMIT_HERO_EVENT_MAIN_INFO = 10026,
    LIMIT_HERO_EVENT_TAKE_CARD = 10027,
    LIMIT_HERO_EVENT_SCORE_BOX = 10028,
};

// The phases of an event, from the server clock.
enum LIMIT_HERO_STATE : int {
    LIMIT_HERO_NOT_OPEN = 0,
    LIMIT_HERO_DRAWING = 1,
    LIMIT_HERO_SHOWING = 2,
    LIMIT_HERO_OVER = 3,
};

enum ChouKaType : int {
    CHOU_KA_ONE = 0,
    CHOU_KA_TEN = 1,
};

// The event's kind.
enum ActType : int {
    ACT_TYPE_HERO = 1,
    ACT_TYPE_BOX = 2,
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

// A band of the ranking rewards. No reply fills `minScore`.
struct RankRewardData {
    int id = 0;
    int activity = 0;
    int rankFrom = 0;
    int rankTo = 0;
    std::string tips;
    std::vector<RankRewardItem> items;
    int minScore = 0;
};

struct ScoreRank {
    int topId = 0;
    std::string nickName;
    int score = 0;
};

// One entry of a draw result; box openings carry the item's name.
struct GetItemParam {
    int id = -1;
    std::string name;
    int amount = 0;
    int count2 = 0;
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
    std::vector<RankRewardData> rankRewards;
    int heroId = 0;
};

// The limited-time hero event: the event list with each event's phase, the free draw, the
// score with its boxes and ranking, the costs and the last draw. An alarm on the client
// clock moves the current event on to its next phase.
class LimitTimeHeroModel final : public Observable,
                                 public TimeStampListener,
                                 public SingleInstance<LimitTimeHeroModel> {
public:
    // A draw sent and not answered yet: its kind, and whether it was the free one.
    struct SentDraw {
        ChouKaType kind = CHOU_KA_ONE;
        bool free = false;
    };

    // The replies' "data" (outside input: wrong kinds read as defaults).
    void initActInfoFromSvr(const Json::Value& data);
    void initMainInfoFromSvr(const Json::Value& data);
    void setTakeCardData(const Json::Value& data, const std::optional<SentDraw>& sent);
    void setOpenBoxData(const Json::Value& data, const std::optional<SentDraw>& sent);
    void getGetScoreBox(const Json::Value& data);

    // The draw requests in the order sent; each reply takes the oldest.
    void noteDrawSent(ChouKaType kind);
    std::optional<SentDraw> takeSentDraw();

    bool isCanBuyFree() const { return mCanBuyFree; }
    bool isGettedTableData() const { return mGettedTableData; }
    // The current event has a box to claim.
    bool isCanGetScoreBox();
    // The current event (the first of the list), or null.
    ActData* getActData();
    const std::vector<ActData>& getActList() const { return mActList; }
    const std::vector<ScoreRank>& getScoreRankData() const { return mScoreRankList; }
    // The current event's bands; empty without one.
    const std::vector<RankRewardData>& getRankRewardData();
    RewardBox* getRewardBoxById(int id);
    const std::vector<GetItemParam>& getBuyItemParam() const { return mBuyItemParams; }
    const ScoreRank& getMyScoreData() const { return mMyScore; }
    int getCost(int kind) const { return kind == CHOU_KA_ONE ? mCostOne : mCostTen; }
    bool getIsAddBuyLayer() const { return mIsAddBuyLayer; }
    void setIsAddBuyLayer(bool open) { mIsAddBuyLayer = open; }

    void setActState(ActData* act);
    // Arms the alarm for the current event's next phase.
    void openTimer();
    void timeOut() override;

    // Draw results are shuffled on this source; tests seed it.
    void setShuffleSeed(unsigned seed) { mShuffle.seed(seed); }

private:
    friend class SingleInstance<LimitTimeHeroModel>;
    LimitTimeHeroModel();
    ~LimitTimeHeroModel();

    void setBoxOpenState(const Json::Value& data);
    void setScoreRankData(const Json::Value& data);
    void setCosts();
    void reportPurchase(int type, const std::optional<SentDraw>& sent) const;
    void notifyPhase();

    bool mCanBuyFree = false;
    bool mGettedTableData = false;
    bool mIsAddBuyLayer = false;
    int mCostOne = 0;
    int mCostTen = 0;
    ScoreRank mMyScore;
    std::vector<ScoreRank> mScoreRankList;
    std::vector<GetItemParam> mBuyItemParams;
    std::vector<ActData> mActList;
    std::deque<SentDraw> mSentDraws;
    std::mt19937 mShuffle;
};
