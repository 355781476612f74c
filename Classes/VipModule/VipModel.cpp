#include "VipModule/VipModel.h"

#include "MainModule/MainModel.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>

VipModel::VipModel() : mCurVipLv(MainModel::getInstance()->getMainParam()->vipLevel) { initFromLocal(); }

void VipModel::initFromLocal() {
    mVipLevels.clear();
    for (auto& [id, row] : DataManager::getInstance()->getDTVip()->getTableData()) {
        VipData level;
        level.id = row.getIntData("id");
        level.price = row.getIntData("price");
        mVipLevels.push_back(level);
    }
    std::stable_sort(mVipLevels.begin(), mVipLevels.end(),
                     [](const VipData& a, const VipData& b) { return a.id < b.id; });
}

void VipModel::initFromSvr(const Json::Value& data) {
    mCurVipLv = reply::toInt(data, "vipLevel");
    for (const Json::Value& position : reply::array(data, "boxList")) {
        const int index = reply::asInt(position, -1);
        // A position outside the list names no box.
        if (index >= 0 && index < static_cast<int>(mVipLevels.size())) mVipLevels[index].bought = true;
    }
    notify(VIP_EVENT_LIST_APPLIED);
    mInitted = true;
}

bool VipModel::isCanGetVipBox() const {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    return std::any_of(mVipLevels.begin(), mVipLevels.end(), [player](const VipData& level) {
        return !level.bought && level.id <= player->vipLevel && level.price <= player->gold;
    });
}

void VipModel::notify(VIP_EVENT_TYPE event) {
    ObserverParam param;
    param.source = this;
    param.id = event;
    notifyObservers(&param);
}

void VipModel::onPaySuc(std::string) {
    CLocalData* local = CLocalData::getInstance();
    const int64_t total = int64_t(local->getIntegerForKeyValue(kTotalPaidKey, 0)) + mCurPayRmb;
    // The stored total is an int; a sum past its range stays at the bound.
    const int64_t bounded = total > INT_MAX ? INT_MAX : (total < INT_MIN ? INT_MIN : total);
    local->setIntegerForKeyValue(kTotalPaidKey, static_cast<int>(bounded));
}
