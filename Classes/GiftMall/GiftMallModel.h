#pragma once

#include "MainModule/MainParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <string>
#include <vector>

// The ids the gift mall model notifies with.
enum GIFTMALL_EVENT_TYPE : int {
    GIFTMALL_EVENT_LIST = 0,
    GIFTMALL_EVENT_BUY = 2,
    GIFTMALL_EVENT_STATUS = 3,
};

// The pop kinds of a package ("refTyp").
enum GIFTMALL_POP_KIND : int {
    GIFTMALL_POP_LOGIN = -1,
    GIFTMALL_POP_COME_BACK = -2,
    GIFTMALL_POP_ONLINE = -3,
};

struct GIFTMALL_PRIZE_ITEM {
    int itemId = 0;
    int count = 0;
};

// One gift package, held by value.
struct GIFTMALL_INFO_ITEM {
    int id = 0;
    std::string reward;
    std::string tips;
    int actTyp = 0;
    int amount = 0;
    int refTyp = 0;
    std::string price;
    int statu = 0;
    int shengyuTime = 0;
    int limitNum = 0;
    int buyCount = 0;
    std::string packageTit;
    std::string packageName;
    int packageBuyStatu = 0;
    int packageCloseStatu = 0;
    std::vector<GIFTMALL_PRIZE_ITEM> prizes;

    // One entry of a status list (outside input: wrong kinds read as defaults).
    static GIFTMALL_INFO_ITEM fromStatus(const Json::Value& entry);
    // One entry of a package list: the status-only fields stay empty.
    static GIFTMALL_INFO_ITEM fromPackage(const Json::Value& entry);
    // "id;count" groups joined by "|"; "-1" has none.
    static std::vector<GIFTMALL_PRIZE_ITEM> parsePrizes(const std::string& text);
};

// One package list (a tab of the mall) with its packages in reply order.
struct GIFTMALL_SORT_ITEM {
    std::string tips;
    int id = 0;
    std::string actInfo;
    std::vector<GIFTMALL_INFO_ITEM> packages;
};

// The gift mall's package lists, the packages the server offers as pop-ups and the last
// purchase's rewards.
class GiftMallModel : public Observable, public SingleInstance<GiftMallModel> {
public:
    // The package-list reply's "data".
    void parseGiftMallList(const Json::Value& data);
    // The status reply's "data".
    void parseGiftMallStatus(const Json::Value& data);
    // The purchase reply's "data": what was bought and shown. Its changes reach the item,
    // hero and player stores through the pop-up's model, which takes every purchase, so
    // that one purchase counts once.
    void parseGiftMallBuy(const Json::Value& data);
    // The not-again reply changes nothing.
    void parseGiftMallNotPop(const Json::Value& data);

    std::vector<GIFTMALL_SORT_ITEM> getGiftMallList() const { return mLists; }
    std::vector<GIFTMALL_INFO_ITEM> getGiftStatuList() const { return mStatusList; }
    std::vector<CHABGE_PRIZE_ITEM> getRewardShow() const { return mRewardShow; }
    int getCurGiftPackageId() const { return mCurPackageId; }
    // The screen removes each hero as it shows it.
    std::vector<int>& getPetIdList() { return mPetIds; }
    bool isShowGiftMall() const { return mShowGiftMall; }

    void notify(GIFTMALL_EVENT_TYPE event, void* data);

private:
    friend class SingleInstance<GiftMallModel>;
    GiftMallModel() = default;

    std::vector<GIFTMALL_SORT_ITEM> mLists;
    std::vector<GIFTMALL_INFO_ITEM> mStatusList;
    std::vector<CHABGE_PRIZE_ITEM> mRewardShow;
    std::vector<int> mPetIds;
    int mCurPackageId = 0;
    bool mShowGiftMall = false;
};
