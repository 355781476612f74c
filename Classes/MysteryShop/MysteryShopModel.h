#pragma once

#include "ShopModule/ShopRecords.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeLocalListener.h"
#include "Utils/Time/TimeStampListener.h"

#include <vector>

// The mystery shop: its goods, today's refreshes and their price, the time left until it
// closes, and the two display flags. Notices carry SHOP_EVENT_TYEP ids 0 to 3 (0 with
// int[2]: refreshes left, refresh price) and kClosed (vector<bool>{true}) when it closes.
class MysteryShopModel final : public Observable,
                               public TimeStampListener,
                               public TimeLocalListener,
                               public SingleInstance<MysteryShopModel> {
public:
    static constexpr int kClosed = 10089;
    static constexpr int kPriceRow = 10139;

    // The shop closes.
    void timeOut() override;
    void timeTick(int elapsedSeconds) override;

    virtual SHOP_TYPE getShopType() const { return mShopType; }
    virtual void setShopType(SHOP_TYPE kind) { mShopType = kind; }
    virtual bool getShopSuccessful() const { return mShopSuccessful; }
    virtual void setShopSuccessful(bool due) { mShopSuccessful = due; }
    virtual bool getFreshSuccessful() const { return mFreshSuccessful; }
    virtual void setFreshSuccessful(bool due) { mFreshSuccessful = due; }
    virtual int getDaoTime() const { return mDaoTime; }
    virtual void setDaoTime(int seconds) { mDaoTime = seconds; }
    virtual bool getIsMainShow() const { return mIsMainShow; }
    virtual void setIsMainShow(bool show) { mIsMainShow = show; }
    virtual bool getIsInterShow() const { return mIsInterShow; }
    virtual void setIsInterShow(bool show) { mIsInterShow = show; }
    // The campaign screens open the shop's entrance when both flags stand.
    bool isEntranceDue() const { return mIsInterShow && mIsMainShow; }

    // Ignored when 0 or less; else the end time, the seconds left against the clock, and,
    // while some are left, the ticks and the closing at that time.
    void setStamp(int stamp);
    int getStamp() const { return mEndStamp; }

    void updateAllItems(std::vector<tagShopItemParam> items);
    std::vector<tagShopItemParam>& getm_vcAllItems() { return mAllItems; }
    tagShopItemParam* getItem(int index);
    // The entry's pos, or -1 (no such index), -5 (gold short), -6 (coin short).
    int isItemValid(int index);
    void onItemSold(int pos, int bought);
    void updatePublicInfo();

    int getRefreshTimes() const;
    void updateRefreshCount(int used);
    int getMaxRefreshCount();
    int getLeftRefreshCount();
    // 0 when the price ladder is missing; checkRefreshCost is false then.
    int getRefreshCost();
    bool checkRefreshCost();

    void updateUI(SHOP_EVENT_TYEP id, void* data);

private:
    friend class SingleInstance<MysteryShopModel>;
    MysteryShopModel() = default;
    ~MysteryShopModel();

    void setLocalTime();
    void setEndTime();

    SHOP_TYPE mShopType = SHOP_TYPE_MYSTERY;
    bool mShopSuccessful = false;
    bool mFreshSuccessful = false;
    int mDaoTime = 0;
    bool mIsMainShow = false;
    bool mIsInterShow = false;
    std::vector<tagShopItemParam> mAllItems;
    int mEndStamp = 0;
};
