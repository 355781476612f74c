#include "StarsSuModule/StarsSuModel.h"

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Text/JsonReader.h"

void StarsSuModel::parseGetStarInfoData(const Json::Value& data) {
    if (data.isObject() && data.isMember("petList"))
        HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    MainModel* main = MainModel::getInstance();
    main->getMainParam()->starNum = reply::toInt(data, "starNum");
    main->setSilver(reply::toInt(data, "coin"));
    main->notifyObservers(nullptr);
    mStarssSuInfo.starId = mStarssSuInfo.lastStarId = reply::toInt(data, "sId");
    mStarssSuInfo.curPoint = mStarssSuInfo.lastPoint = reply::toInt(data, "curPoint");
    mStarssSuInfo.coinCost = reply::toInt(data, "coinCost");
    mStarssSuInfo.freeCount = reply::toInt(data, "freeCount");
    mStarssSuInfo.criPrb = reply::toInt(data, "criPrb");
    notify(STARSSU_EVENT_INFO, nullptr);
    ++mStatSuInfoCount;
}

void StarsSuModel::notify(STARSSU_EVENT_TYPE event, void* data) { notifyChange(event, data); }
