/*
 * Stores the star replies and tells observers about them. Both parsers update the heroes and
 * player totals first, then the star fields, and notify last, so star observers see the whole
 * reply applied.
 */
#include "StarsSuModule/StarsSuModel.h"

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"

const StarTrack& StarsSuModel::getTrack() {
    mTrack.follow(DataManager::getInstance());
    return mTrack;
}

void StarsSuModel::applyPlayer(const Json::Value& data) {
    // The object test comes first because isMember may not be asked of an array or plain value;
    // without "petList" the heroes stay as they are.
    if (data.isObject() && data.isMember("petList"))
        HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    MainModel* main = MainModel::getInstance();
    main->getMainParam()->starNum = reply::toInt(data, "starNum");
    main->setSilver(reply::toInt(data, "coin"));
    // These observers run while mStarssSuInfo still holds the previous reply's values.
    main->notifyObservers(nullptr);
}

void StarsSuModel::applyCosts(const Json::Value& data) {
    mStarssSuInfo.coinCost = reply::toInt(data, "coinCost");
    mStarssSuInfo.freeCount = reply::toInt(data, "freeCount");
    mStarssSuInfo.criPrb = reply::toInt(data, "criPrb");
}

void StarsSuModel::parseGetStarInfoData(const Json::Value& data) {
    applyPlayer(data);
    // Last and current start equal, so a plain info reply shows no advance.
    mStarssSuInfo.starId = mStarssSuInfo.lastStarId = reply::toInt(data, "sId");
    mStarssSuInfo.curPoint = mStarssSuInfo.lastPoint = reply::toInt(data, "curPoint");
    applyCosts(data);
    notify(STARSSU_EVENT_INFO, nullptr);
    ++mStatSuInfoCount;
}

void StarsSuModel::parseAstrologyAndBreakOut(const Json::Value& data) {
    applyPlayer(data);
    // Saved before the overwrite: at star 7, a reply with "sId" 8 leaves last 7 and current 8.
    mStarssSuInfo.lastStarId = mStarssSuInfo.starId;
    mStarssSuInfo.starId = reply::toInt(data, "sId");
    mStarssSuInfo.lastPoint = mStarssSuInfo.curPoint;
    mStarssSuInfo.curPoint = reply::toInt(data, "curPoint");
    applyCosts(data);
    notify(STARSSU_EVENT_OPERATION, nullptr);
}

void StarsSuModel::notify(STARSSU_EVENT_TYPE event, void* data) { notifyChange(event, data); }
