#pragma once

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
    // "id;count" groups joined by "|"; "-1" has none.
    static std::vector<GIFTMALL_PRIZE_ITEM> parsePrizes(const std::string& text);
};

// The gift packages the server offers as pop-ups, from the status reply.
class GiftMallModel : public Observable, public SingleInstance<GiftMallModel> {
public:
    // The status reply's "data".
    void parseGiftMallStatus(const Json::Value& data);

    std::vector<GIFTMALL_INFO_ITEM> getGiftStatuList() const { return mStatusList; }
    bool isShowGiftMall() const { return mShowGiftMall; }

    void notify(GIFTMALL_EVENT_TYPE event, void* data);

private:
    friend class SingleInstance<GiftMallModel>;
    GiftMallModel() = default;

    std::vector<GIFTMALL_INFO_ITEM> mStatusList;
    bool mShowGiftMall = false;
};
