#include "VipModule/VipModel.h"

#include "MainModule/MainModel.h"
#include "Utils/Storage/CLocalData.h"

#include <climits>
#include <cstdint>

VipModel::VipModel() : mCurVipLv(MainModel::getInstance()->getMainParam()->vipLevel) {}

void VipModel::onPaySuc(std::string) {
    CLocalData* local = CLocalData::getInstance();
    const int64_t total = int64_t(local->getIntegerForKeyValue(kTotalPaidKey, 0)) + mCurPayRmb;
    // The stored total is an int; a sum past its range stays at the bound.
    const int64_t bounded = total > INT_MAX ? INT_MAX : (total < INT_MIN ? INT_MIN : total);
    local->setIntegerForKeyValue(kTotalPaidKey, static_cast<int>(bounded));
}
