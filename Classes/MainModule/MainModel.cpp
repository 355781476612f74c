#include "MainModule/MainModel.h"

#include "SDK/TalkingData.h"

void MainModel::setGold(int gold, bool quiet) {
    const long long rise = static_cast<long long>(gold) - mMainParam.gold;
    mMainParam.gold = gold;
    if (rise > 0 && !quiet) TalkingData::onReward(static_cast<double>(rise), "");
}
