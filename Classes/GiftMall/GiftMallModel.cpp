#include "GiftMall/GiftMallModel.h"

#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"

#include "Utils/Text/LeadingNumber.h"

GIFTMALL_INFO_ITEM GIFTMALL_INFO_ITEM::fromStatus(const Json::Value& entry) {
    GIFTMALL_INFO_ITEM item;
    item.id = reply::toInt(entry, "id");
    item.reward = reply::toString(entry, "reward");
    item.tips = reply::toString(entry, "tips");
    item.actTyp = reply::toInt(entry, "actTyp");
    item.amount = reply::toInt(entry, "amount");
    item.refTyp = reply::toInt(entry, "refTyp");
    item.price = reply::toString(entry, "price");
    item.statu = reply::toInt(entry, "statu");
    item.shengyuTime = reply::toInt(entry, "shengyuTime");
    item.limitNum = reply::toInt(entry, "limitNum");
    item.buyCount = reply::toInt(entry, "buyCount");
    item.packageTit = reply::toString(entry, "packageTit");
    item.packageName = reply::toString(entry, "packageName");
    item.packageBuyStatu = reply::toInt(entry, "packageBuyStatu");
    item.packageCloseStatu = reply::toInt(entry, "packageCloseStatu");
    item.prizes = parsePrizes(reply::toString(entry, "actInfo"));
    return item;
}

std::vector<GIFTMALL_PRIZE_ITEM> GIFTMALL_INFO_ITEM::parsePrizes(const std::string& text) {
    std::vector<GIFTMALL_PRIZE_ITEM> prizes;
    std::vector<std::string> groups;
    StringFormat::parseCsvStringVec(text, groups, '|');
    for (const std::string& group : groups) {
        std::vector<std::string> numbers;
        StringFormat::parseCsvStringVec(group, numbers, ';');
        GIFTMALL_PRIZE_ITEM prize;
        if (!numbers.empty()) prize.itemId = leading::toInt(numbers[0].c_str());
        if (numbers.size() > 1) prize.count = leading::toInt(numbers[1].c_str());
        prizes.push_back(prize);
    }
    return prizes;
}

void GiftMallModel::parseGiftMallStatus(const Json::Value& data) {
    mStatusList.clear();
    const Json::Value& list = reply::array(data, "PackageInfoList");
    for (const Json::Value& entry : list) mStatusList.push_back(GIFTMALL_INFO_ITEM::fromStatus(entry));
    mShowGiftMall = !list.empty();
    notify(GIFTMALL_EVENT_STATUS, nullptr);
}

void GiftMallModel::notify(GIFTMALL_EVENT_TYPE event, void* data) { notifyChange(event, data); }
