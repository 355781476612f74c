/*
 * Turns the gift mall's JSON replies into value records and tells observers which part has
 * changed. A parser that stores something clears the old content first, refills it from the reply
 * and notifies last, so that an observer asking the getters finds the new state. The list and
 * status replies share one package reader, and both write the flag behind isShowGiftMall, so the
 * later reply decides it.
 */
#include "GiftMall/GiftMallModel.h"

#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"

// Builds on fromPackage, so a field added there is read for status entries too; only the titles
// and the buy and close status are added here.
GIFTMALL_INFO_ITEM GIFTMALL_INFO_ITEM::fromStatus(const Json::Value& entry) {
    GIFTMALL_INFO_ITEM item = fromPackage(entry);
    item.packageTit = reply::toString(entry, "packageTit");
    item.packageName = reply::toString(entry, "packageName");
    item.packageBuyStatu = reply::toInt(entry, "packageBuyStatu");
    item.packageCloseStatu = reply::toInt(entry, "packageCloseStatu");
    return item;
}

GIFTMALL_INFO_ITEM GIFTMALL_INFO_ITEM::fromPackage(const Json::Value& entry) {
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
        // A group without a second part keeps the default count: "7" gives item 7 with count 0,
        // while "7;3" gives item 7 with count 3.
        if (numbers.size() > 1) prize.count = leading::toInt(numbers[1].c_str());
        prizes.push_back(prize);
    }
    return prizes;
}

void GiftMallModel::parseGiftMallList(const Json::Value& data) {
    mLists.clear();
    const Json::Value& lists = reply::array(data, "PackageList");
    const Json::Value& packages = reply::array(data, "PackageInfoList");
    for (const Json::Value& entry : lists) {
        GIFTMALL_SORT_ITEM list;
        list.id = reply::toInt(entry, "id");
        list.tips = reply::toString(entry, "tips");
        list.actInfo = reply::toString(entry, "actInfo");
        for (const Json::Value& package : packages) {
            // A package joins the list whose id equals its "actTyp"; one that matches no list is
            // left out of the mall.
            if (reply::toInt(package, "actTyp") == list.id) list.packages.push_back(GIFTMALL_INFO_ITEM::fromPackage(package));
        }
        mLists.push_back(list);
    }
    // Depends on the lists alone: a list without packages still turns the flag on.
    mShowGiftMall = !lists.empty();
    notify(GIFTMALL_EVENT_LIST, nullptr);
}

void GiftMallModel::parseGiftMallBuy(const Json::Value& data) {
    mCurPackageId = reply::toInt(data, "packageId");
    // Heroes of an earlier purchase that are still waiting to be shown are dropped here.
    mPetIds.clear();
    for (const Json::Value& id : reply::array(data, "petIdList")) mPetIds.push_back(reply::asInt(id));
    mRewardShow.clear();
    for (const Json::Value& item : reply::array(data, "showItem")) {
        mRewardShow.push_back({reply::toInt(item, "itemId"), reply::toInt(item, "amount")});
    }
    notify(GIFTMALL_EVENT_BUY, nullptr);
}

void GiftMallModel::parseGiftMallNotPop(const Json::Value&) {}

void GiftMallModel::parseGiftMallStatus(const Json::Value& data) {
    mStatusList.clear();
    const Json::Value& list = reply::array(data, "PackageInfoList");
    for (const Json::Value& entry : list) mStatusList.push_back(GIFTMALL_INFO_ITEM::fromStatus(entry));
    mShowGiftMall = !list.empty();
    notify(GIFTMALL_EVENT_STATUS, nullptr);
}

void GiftMallModel::notify(GIFTMALL_EVENT_TYPE event, void* data) { notifyChange(event, data); }
