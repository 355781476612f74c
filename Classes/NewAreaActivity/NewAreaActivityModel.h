#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeStampListener.h"

#include <json/value.h>

#include <string>
#include <vector>

// One reward or purchase item of an entry.
struct propInfo {
    int itemId = 0;
    int count = 0;
};

// One entry of the seven-day activity: a NewAreaActivity row completed by the server.
struct NewAreaActivityData {
    int id = 0;
    std::string labName;
    int labShow = 0;
    // The activity day the entry belongs to.
    int show = 0;
    // 1 the day, 2 the main hero's level, 4 a purchase, 5 a one-time condition.
    int refTyp = 0;
    // The condition's parameter; for a purchase the item offered (`target` of them).
    int param = -1;
    int progress = 0;
    int target = 0;
    int buyLimit = -1;
    int buyLeft = 0;
    int costPrice = -1;
    int curPrice = -1;
    std::string actInfo;
    std::vector<propInfo> items;
    int skip = 0;
    bool canGet = false;
    bool isGot = false;
};

// The special offer bought and waiting for the server's answer.
struct TeJiaBox {
    bool pending = false;
    int day = 0;
    int price = 0;
};

// The new-server activity: its entries from the table, the day and countdown from the
// server; the main city shows its button while it runs and marks it while a reward waits.
class NewAreaActivityModel final : public TimeStampListener,
                             public Observable,
                             public SingleInstance<NewAreaActivityModel> {
public:
    // The main-info reply's "data" (outside input: wrong kinds read as defaults).
    void initFromSvr(const Json::Value& data);
    // The push's "taskList": ids of entries that have just become claimable.
    void updateFromSvr(const Json::Value& taskList);

    // An entry of a day already reached can be claimed.
    bool isHaveCanGetReward() const;
    bool getIsLoaded() const { return mIsLoaded; }
    bool getActStates() const { return mActStates; }
    void setActStates(bool running) { mActStates = running; }
    bool getIsFristLoad() const { return mIsFristLoad; }
    void setIsFristLoad(bool first) { mIsFristLoad = first; }
    const std::vector<NewAreaActivityData>& getEntries() const { return mEntries; }
    // The entries the claim reply names: claimed, with the purchases the server left.
    void markClaimed(int id, int buyLeft);
    int getCurDay() const { return mCurDay; }
    int getCountdown() const { return mCountdown; }
    void setCountdown(int seconds) { mCountdown = seconds; }
    int getCloseDate() const { return mCloseDate; }

    void setCurBuyBox(TeJiaBox box) { mCurBuyBox = box; }
    TeJiaBox getCurBuyBox() const { return mCurBuyBox; }
    void clearCurBuyBox() { mCurBuyBox = TeJiaBox(); }

    // Nothing puts the model on the clock's time stamps; the screen's own countdown ends it.
    void timeOut() override;

private:
    friend class SingleInstance<NewAreaActivityModel>;
    NewAreaActivityModel();

    void initFromLocal();
    NewAreaActivityData* entryOf(int id);

    std::vector<NewAreaActivityData> mEntries;
    int mCountdown = 0;
    int mCurDay = 0;
    bool mIsLoaded = false;
    bool mIsFristLoad = false;
    int mCloseDate = 0;
    bool mActStates = false;
    TeJiaBox mCurBuyBox;
};
