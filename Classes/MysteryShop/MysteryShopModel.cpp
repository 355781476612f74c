#include "MysteryShop/MysteryShopModel.h"

#include "Utils/Time/LocalTimer.h"

void MysteryShopModel::setStamp(int stamp) {
    if (stamp <= 0) return;
    mStamp = stamp;
    mLeftSeconds = stamp - LocalTimer::getInstance()->getCurServerTime();
}
