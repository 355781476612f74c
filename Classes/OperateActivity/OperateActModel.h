#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <string>
#include <vector>

// The ids the operations-event model notifies with.
enum OPRATEACT_EVENT_TYPE : int {
    OPRATEACT_EVENT_SUPPLEMENT_TABLE = 0,
    OPRATEACT_EVENT_ACT_INFO = 1,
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

// The operations events: the activities the server adds to the tables.
class OperateActModel : public Observable, public SingleInstance<OperateActModel> {
public:
    // The supplement reply's "data" (outside input: wrong kinds read as defaults).
    void parseOprateSuppleMentTable(const Json::Value& data);
    std::vector<OPERATE_ACT_SORT_ITEM> getOperatActivty() const { return mOperatActivty; }
    // "kind;amount" entries joined by "|".
    static std::vector<OPERATEA_PRIZE_ITEM> parseRewards(const std::string& text);

    void notify(OPRATEACT_EVENT_TYPE event, void* data);

    // A month card was paid: it runs for ToolSystem row 10125's days more.
    void setBuyMonthCard();
    // The extreme card was paid; it is held for good.
    void setBuyExtremeCard();
    bool& getIsBuyMonthCard() { return mIsBuyMonthCard; }
    bool& getIsBuyExtremeCard() { return mIsBuyExtremeCard; }
    int getRemaday() const { return mRemaday; }
    bool getCard2Status() const { return mCard2Status; }

private:
    friend class SingleInstance<OperateActModel>;
    OperateActModel() = default;

    std::vector<OPERATE_ACT_SORT_ITEM> mOperatActivty;
    int mRemaday = 0;
    bool mCard2Status = false;
    bool mIsBuyMonthCard = false;
    bool mIsBuyExtremeCard = false;
};
