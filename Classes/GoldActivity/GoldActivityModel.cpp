#include "GoldActivity/GoldActivityModel.h"

#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"

#include <algorithm>

GoldActivityModel::~GoldActivityModel() {
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

void GoldActivityModel::parseTableInfo(const Json::Value& data) {
    mIsLoaded = true;
    mRemainingSec = reply::toInt(data, "remaining_time");
    mOpenSec = reply::toInt(data, "opentime");
    mDrawCount = reply::toInt(data, "drawcount");
    mGoldNum = reply::toInt(data, "changgold");
    mTable.vip.clear();
    mTable.cost.clear();
    mTable.show.clear();
    StringFormat::parseCsvStringVec(reply::toString(data, "vip"), mTable.vip);
    StringFormat::parseCsvStringVec(reply::toString(data, "cost"), mTable.cost);
    StringFormat::parseCsvStringVec(reply::toString(data, "show"), mTable.show);
    mTable.tips = reply::toString(data, "tips");
    mTable.info = reply::toString(data, "info");
    setLocalTime();
    notifyChange(GOLD_ACTIVITY_TABLE);
}

void GoldActivityModel::setLocalTime() {
    if (mOpenSec == 0 && !mIsOpened) {
        mIsOpened = true;
        notifyChange(GOLD_ACTIVITY_OPENED);
    }
    if (mRemainingSec > 0 || mOpenSec > 0) {
        LocalTimer* clock = LocalTimer::getInstance();
        setEndTimeStamp(
            saturatedInt(static_cast<long long>(clock->getCurServerTime()) + std::max(mRemainingSec, mOpenSec)));
        clock->addLocalTimerListener(this);
    }
}

void GoldActivityModel::timeTick(int elapsedSeconds) {
    if (mRemainingSec <= 0 && mOpenSec <= 0) {
        mRemainingSec = 0;
        setEndTimeStamp(0);
    }
    if (mRemainingSec >= elapsedSeconds) mRemainingSec -= elapsedSeconds;
    if (mOpenSec >= 0 && !mIsOpened) {
        mOpenSec -= elapsedSeconds;
        if (mOpenSec <= 0) {
            mOpenSec = 0;
            mIsOpened = true;
            notifyChange(GOLD_ACTIVITY_OPENED);
        }
    }
    notifyChange(GOLD_ACTIVITY_TICK);
}

bool GoldActivityModel::isHaveChange() const {
    return mRemainingSec > 0 && mDrawCount < static_cast<int>(mTable.vip.size());
}
