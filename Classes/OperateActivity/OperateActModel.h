#pragma once

#include "MainModule/MainParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <string>
#include <vector>

// The ids the operations-event model notifies with.
enum OPRATEACT_EVENT_TYPE : int {
    OPRATEACT_EVENT_SUPPLEMENT_TABLE = 0,
    OPRATEACT_EVENT_ACT_INFO = 1,
    OPRATEACT_EVENT_ACT_PRIZE = 2,
    OPRATEACT_EVENT_FINANCIAL = 3,
    OPRATEACT_EVENT_VIP_GIFT = 4,
};

// A reward or cost: a kind or item template id and an amount.
struct OPERATEA_PRIZE_ITEM {
    int first = 0;
    int second = 0;
};

// One task, good or reward row of an activity.
struct OPERATE_ACT_INFO_ITEM {
    int id = 0;
    std::string tips;
    int actTyp = 0;
    int refTyp = 0;
    int amount1 = 0;
    int amount2 = 0;
    std::string amount3;
    std::string price;
    std::string actInfo;
    std::vector<OPERATEA_PRIZE_ITEM> rewards;
    int check = 0;
};

// One activity (one tab of the operations screen).
struct OPERATE_ACT_SORT_ITEM {
    int id = 0;
    std::string tips;
    int actTyp = 0;
    int tag = 0;
    int timeTyp = 0;
    int serverTime = 0;
    int serverTimeA = 0;
    int roleTime = 0;
    int openTime = 0;
    int endTime = 0;
    int sign = 0;
    int res = 0;
    int disappear = 0;
    std::string tips2;
    int leftTime = 0;
    bool panelBuilt = false;
    std::vector<OPERATE_ACT_INFO_ITEM> infos;
};

// The claimed tasks of one common A list.
struct COMMONA {
    std::vector<int> ids;
    int actTyp = 0;
};

// The claimed tasks of one common B list and the progress its thresholds are held against.
struct COMMONB {
    std::vector<int> ids;
    int actTyp = 0;
    int condition = 0;
};

// The single-recharge tasks claimed and those whose recharge the server counted.
struct SINGLE_RECHARGE {
    std::vector<int> actTyp11;
    std::vector<int> condition11;
};

// One line of the fight-power ranking.
struct OPERATE_PLAYER_RANK {
    int totalAtk = 0;
    std::string nickname;
    int vipLevel = 0;
    int petResId = 0;
};

// The operations events: the activities the server adds to the tables and the player's
// progress in each.
class OperateActModel : public Observable, public SingleInstance<OperateActModel> {
public:
    // The supplement reply's "data" (outside input: wrong kinds read as defaults).
    void parseOprateSuppleMentTable(const Json::Value& data);
    std::vector<OPERATE_ACT_SORT_ITEM> getOperatActivty() const { return mOperatActivty; }
    // The progress reply's "data"; each list it names is replaced.
    void parseOprateActInfo(const Json::Value& data);
    // A task claimed: its id, the heroes and the gains to show.
    void parseOprateActPrize(const Json::Value& data);
    // The financial plan bought.
    void parseOprateActFinancial(const Json::Value& data);
    // A VIP gift pack bought.
    void parseVipGift(const Json::Value& data);
    // "kind;amount" entries joined by "|".
    static std::vector<OPERATEA_PRIZE_ITEM> parseRewards(const std::string& text);
    // Every piece of a cost text has its amount: a cost without one is never paid.
    static bool hasWholeCosts(const std::string& text);

    void notify(OPRATEACT_EVENT_TYPE event, void* data);

    // A month card was paid: it runs for ToolSystem row 10125's days more.
    void setBuyMonthCard();
    // The extreme card was paid; it is held for good.
    void setBuyExtremeCard();
    bool& getIsBuyMonthCard() { return mIsBuyMonthCard; }
    bool& getIsBuyExtremeCard() { return mIsBuyExtremeCard; }
    int getRemaday() const { return mRemaday; }
    bool getCard2Status() const { return mCard2Status; }

    // That activity's entry, or null when it has none.
    COMMONA* getComon7ById(int actId) { return entryOf(mComon7, actId); }
    COMMONA* getComon8ById(int actId) { return entryOf(mComon8, actId); }
    COMMONB* getComon9ById(int actId) { return entryOf(mComon9, actId); }
    COMMONB* getComon10ById(int actId) { return entryOf(mComon10, actId); }

    // Exchanged at least `limit` times already.
    bool isSingleExchanged(int taskId, int limit) const;
    // Not exchanged up to the limit and every cost held, taken in order.
    bool isSingleCanExchange(int taskId, int limit, const std::vector<OPERATEA_PRIZE_ITEM>& costs) const;
    // Something of the first exchange activity can be exchanged now.
    bool isExchangeHave() const;

    std::vector<CHABGE_PRIZE_ITEM> getRewardShow() const { return mRewardShow; }
    std::vector<OPERATE_PLAYER_RANK> getPlayerRank() const { return mPlayerRank; }
    std::vector<int>& getActTyp1() { return mActTyp1; }
    std::vector<int>& getActTyp5() { return mActTyp5; }
    std::vector<int>& getActTyp6() { return mActTyp6; }
    std::vector<int>& getActTyp14() { return mActTyp14; }
    std::vector<OPERATEA_PRIZE_ITEM>& getActTyp15() { return mActTyp15; }
    std::vector<OPERATEA_PRIZE_ITEM>& getActTyp16() { return mActTyp16; }
    SINGLE_RECHARGE& getActInfo11() { return mActInfo11; }
    std::vector<int>& getPetIdList() { return mPetIdList; }
    int& getOpenTime() { return mOpenTime; }
    int& getCreateTime() { return mCreateTime; }
    int getLoginTimes() const { return mLoginTimes; }
    int getMyRankId() const { return mMyRankId; }
    int getMyTotalAtk() const { return mMyTotalAtk; }
    bool getBuyTyp5() const { return mBuyTyp5; }
    int getMyLevel() const { return mMyLevel; }
    int getAllBuyCount() const { return mAllBuyCount; }
    int getCurTaskId() const { return mCurTaskId; }

private:
    friend class SingleInstance<OperateActModel>;
    OperateActModel() = default;

    template <typename Entry>
    static Entry* entryOf(std::vector<Entry>& list, int actId) {
        for (Entry& entry : list) {
            if (entry.actTyp == actId) return &entry;
        }
        return nullptr;
    }
    // The new items of a reply's "changeInfo" become the gains to show.
    void takeNewItems(const Json::Value& change);

    std::vector<OPERATE_ACT_SORT_ITEM> mOperatActivty;
    int mLoginTimes = 0;
    std::vector<int> mActTyp1;
    int mRemaday = 0;
    bool mCard2Status = false;
    std::vector<CHABGE_PRIZE_ITEM> mRewardShow;
    bool mIsBuyMonthCard = false;
    bool mIsBuyExtremeCard = false;
    int mMyRankId = 0;
    int mMyTotalAtk = 0;
    std::vector<OPERATE_PLAYER_RANK> mPlayerRank;
    bool mBuyTyp5 = false;
    int mMyLevel = 0;
    std::vector<int> mActTyp5;
    int mAllBuyCount = 0;
    std::vector<int> mActTyp6;
    std::vector<COMMONA> mComon7;
    std::vector<COMMONA> mComon8;
    std::vector<COMMONB> mComon9;
    std::vector<COMMONB> mComon10;
    SINGLE_RECHARGE mActInfo11;
    std::vector<int> mActTyp14;
    std::vector<OPERATEA_PRIZE_ITEM> mActTyp15;
    std::vector<OPERATEA_PRIZE_ITEM> mActTyp16;
    int mCreateTime = 0;
    int mOpenTime = 0;
    int mCurTaskId = -1;
    std::vector<int> mPetIdList;
};
