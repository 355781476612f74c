/*
 * Replaces the stored preview from one reply and then tells observers through a stack-held notice,
 * which they must not keep after the call.
 */
#include "HeroReset/HeroResetModel.h"

#include "Utils/Model/ObserverParam.h"
#include "Utils/Text/JsonReader.h"

void HeroResetModel::parseHeroData(const Json::Value& data) {
    mTrials = reply::toInt(data, "trials");
    mCoin = reply::toInt(data, "coin");
    mScore = reply::toInt(data, "score");
    // Cleared first, or a second preview would add to the first.
    mRewardItems.clear();
    for (const Json::Value& item : reply::array(data, "materialList")) {
        mRewardItems.push_back({reply::toInt(item, "id"), reply::toInt(item, "num")});
    }
    notify(HERO_RESET_PREVIEW, nullptr);
}

void HeroResetModel::notify(HERO_RESET id, void* data) {
    ObserverParam notice;
    notice.id = id;
    notice.data = data;
    notifyObservers(&notice);
}
