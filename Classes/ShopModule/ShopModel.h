#pragma once

#include "ShopModule/ShopBase.h"
#include "ShopModule/ShopRecords.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeLocalListener.h"
#include "Utils/Time/TimeStampListener.h"

#include <memory>
#include <vector>

namespace engine::ui {
class Widget;
}

// The shop hub's state: the goods of the kind on display, the refining goods, the refresh
// allowance and countdown of the kind, and the treasure-box draw. Filled by
// ShopController; notices carry SHOP_EVENT_TYEP ids, and kFreeRefresh when the free
// draw may have changed (the panorama's shop building reads getIsShowFlag then).
class ShopModel final : public Observable,
                  public TimeStampListener,
                  public TimeLocalListener,
                  public SingleInstance<ShopModel> {
public:
    static constexpr int kFreeRefresh = 10087;
    static constexpr int kDrawKey = 10052;

    // The free-draw alarm.
    void timeOut() override;
    // The goods refresh countdown.
    void timeTick(int elapsedSeconds) override;

    virtual int getFreshCount() const { return mFreshCount; }
    virtual void setFreshCount(int count) { mFreshCount = count; }
    virtual bool getIsFree() const { return mIsFree; }
    virtual void setIsFree(bool free) { mIsFree = free; }
    virtual int getOneChouPrice() const { return mOneChouPrice; }
    virtual void setOneChouPrice(int price) { mOneChouPrice = price; }
    virtual int getTenChouPrice() const { return mTenChouPrice; }
    virtual void setTenChouPrice(int price) { mTenChouPrice = price; }
    virtual bool getIsPushScene() const { return mIsPushScene; }
    virtual void setIsPushScene(bool pushed) { mIsPushScene = pushed; }
    virtual bool getChouSuccessful() const { return mChouSuccessful; }
    virtual void setChouSuccessful(bool due) { mChouSuccessful = due; }
    virtual bool getFreshSuccessful() const { return mFreshSuccessful; }
    virtual void setFreshSuccessful(bool due) { mFreshSuccessful = due; }
    virtual bool getFirstChou() const { return mFirstChou; }
    virtual void setFirstChou(bool open) { mFirstChou = open; }
    virtual bool getIsShowFlag() const { return mIsShowFlag; }
    virtual void setIsShowFlag(bool show) { mIsShowFlag = show; }
    virtual int getFreeChouTime() const { return mFreeChouTime; }
    virtual void setFreeChouTime(int seconds) { mFreeChouTime = seconds; }
    virtual int getStamp() const { return mStamp; }
    virtual void setStamp(int seconds) { mStamp = seconds; }

    // Kinds 2 and 10 keep the previous kind object.
    void setShopType(SHOP_TYPE kind);
    SHOP_TYPE getShopType() const { return mShopType; }
    std::vector<tagShopItemParam>& getm_vcAllItems() { return mAllItems; }
    std::vector<tagShopItemParam>& getCuiLianInfo() { return mCuiLianItems; }
    std::vector<tagChouItemParam>& getChouPool() { return mChouPool; }
    std::vector<tagChouItemParam>& getChouResults() { return mChouResults; }
    engine::ui::Widget* getGoodsPanel() const { return mGoodsPanel; }
    void setGoodsPanel(engine::ui::Widget* panel) { mGoodsPanel = panel; }

    // Replaces the goods, names them from the Tool table, notifies 1.
    void updateAllItems(std::vector<tagShopItemParam> items);
    // The goods entry with the pos of the entry at the index; null when none.
    tagShopItemParam* getItem(int index);
    // The entry's pos, or -1 (no such index), -3, -6, -5 (own currency, coin, gold short).
    int isItemValid(int index);
    // True when the player cannot pay the entry at the index.
    bool checkPrice(int index);
    void onItemSold(int pos, int bought);
    void updatePublicInfo();
    int getMoney();

    int getMaxRefreshCount();
    int getLeftRefreshCount();
    int getRefreshCost();
    bool checkRefreshCost();
    void updateRefreshCount();
    // Starts the countdown from Stamp; false when Stamp is 0 or less (no countdown).
    bool setLocalTime();

    void initCuiLian();
    void updateCuilian();

    // Starts the free-draw alarm when seconds is above 0; notifies kFreeRefresh when a key
    // is owned or the draw is free.
    void setEndTime(int seconds);
    void updateFirstShopInfo();
    void updateChouInfo(CHOU_TYPE size);

    void updateUI(SHOP_EVENT_TYEP id, void* data);

private:
    friend class SingleInstance<ShopModel>;
    ShopModel() = default;
    ~ShopModel();

    std::vector<tagShopItemParam>& listOfKind();
    int holding(int costType);

    int mFreshCount = 5;
    bool mIsFree = false;
    std::vector<tagChouItemParam> mChouPool;
    std::vector<tagChouItemParam> mChouResults;
    int mOneChouPrice = 0;
    int mTenChouPrice = 0;
    bool mIsPushScene = false;
    bool mChouSuccessful = false;
    bool mFreshSuccessful = false;
    bool mFirstChou = false;
    bool mIsShowFlag = false;
    int mFreeChouTime = 0;
    int mStamp = 0;
    engine::ui::Widget* mGoodsPanel = nullptr;
    SHOP_TYPE mShopType = SHOP_TYPE_BOX;
    std::unique_ptr<ShopBase> mKind;
    std::vector<tagShopItemParam> mAllItems;
    std::vector<tagShopItemParam> mCuiLianItems;
};
