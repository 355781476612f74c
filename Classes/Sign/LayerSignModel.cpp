#include "Sign/LayerSignModel.h"

#include "Utils/Text/JsonReader.h"

void LayerSignModel::parseSignData(const Json::Value& data) {
    mLoaded = true;
    mDays.clear();
    mShowHeroId = reply::toInt(data, "showHeroId");
    mShowHeroCount = reply::toInt(data, "showHeroAmount");
    mPrice = reply::toInt(data, "price");
    for (const Json::Value& item : reply::array(data, "rewardItem")) {
        LayerSignParam day;
        day.day = static_cast<int>(mDays.size()) + 1;
        if (reply::toInt(item, "templateId") > 0) {
            day.reward.templateId = reply::toInt(item, "templateId");
            day.reward.amount = reply::toInt(item, "amount");
        }
        day.vipLevel = reply::toInt(item, "vipLevel");
        day.vipDouble = reply::toInt(item, "vipDouble");
        day.rewardBet = reply::toInt(item, "rewardBet");
        day.stat = reply::toInt(item, "stat");
        mDays.push_back(day);
    }
    const Json::Value& header = reply::object(data, "rewardList");
    mHeader.step = reply::toInt(header, "step");
    mHeader.moon = reply::toInt(header, "moon");
    notify(SIGN_EVENT_LIST, nullptr);
}

void LayerSignModel::notify(SIGN_EVENT_TYPE event, void* data) { notifyChange(event, data); }
