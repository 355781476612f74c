#include "VipModule/VipModel.h"

#include "MainModule/MainModel.h"
#include "OperateActivity/OperateActModel.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Log.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr long kSecondsPerDay = 86400;
constexpr int kMarkMonthCard = 1;
constexpr int kMarkExtremeCard = 2;

}  // namespace

VipModel::VipModel() {
    initFromLocal();
    const MainParam* player = MainModel::getInstance()->getMainParam();
    mCurVipLv = player->vipLevel;
    mCurVipExp = player->vipexp;
    mCurVipMaxExp = player->maxVipexp;
}

VipModel::~VipModel() {
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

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
    initRechargesFromLocal();
}

void VipModel::initRechargesFromLocal() {
    mRecharges.clear();
    const int channel = SystemUtils::getChannelId();
    for (auto& [id, row] : DataManager::getInstance()->getDTPay()->getTableData()) {
        const int rowChannel = row.getIntData("channel");
        if (rowChannel != channel) {
            engine::log("渠道号和配表不一致! 当前渠道号 = %d, 表中渠道号 = %d", channel, rowChannel);
            continue;
        }
        rechargeData product;
        product.id = row.getIntData("id");
        product.channel = channel;
        product.money = row.getIntData("money");
        product.payGold = row.getIntData("payGold");
        product.resId = row.getIntData("resId");
        product.mark = row.getIntData("mark");
        product.markDes = row.getStringData("markDes");
        product.des = row.getStringData("des");
        mRecharges.push_back(product);
    }
    std::stable_sort(mRecharges.begin(), mRecharges.end(),
                     [](const rechargeData& a, const rechargeData& b) { return a.id < b.id; });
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

void VipModel::payResultPush(const Json::Value& data) {
    const int buyItemId = reply::toInt(data, "buyItemId");
    // An unsigned int on the wire: anything outside its range reads as no card.
    const long long end = reply::toInt64(data, "monthcard");
    mMonthCardOutTime = end >= 0 && end <= UINT_MAX ? static_cast<long>(end) : 0;
    const MainParam* player = MainModel::getInstance()->getMainParam();
    mCurVipLv = player->vipLevel;
    mCurVipExp = player->vipexp;
    mCurVipMaxExp = player->maxVipexp;

    // Registered even with an end already past: the clock drops it at once.
    setEndTimeStamp(static_cast<int>(std::min<long>(mMonthCardOutTime, INT_MAX)));
    LocalTimer* clock = LocalTimer::getInstance();
    clock->addLocalTimerListener(this);
    mMonthCardResDays = mMonthCardOutTime > clock->getCurServerTime() ? daysUntilMonthCardEnd() : -1;

    const auto product = std::find_if(mRecharges.begin(), mRecharges.end(),
                                      [buyItemId](const rechargeData& item) { return item.id == buyItemId; });
    if (product != mRecharges.end()) {
        product->bought = true;
        if (product->mark == kMarkMonthCard) OperateActModel::getInstance()->setBuyMonthCard();
        if (product->mark == kMarkExtremeCard) OperateActModel::getInstance()->setBuyExtremeCard();
    }
    notify(VIP_EVENT_PAY_RESULT);
}

void VipModel::timeTick(int) {
    const int days = daysUntilMonthCardEnd();
    if (days == mMonthCardResDays) return;
    mMonthCardResDays = days;
    notify(VIP_EVENT_MONTH_CARD_DAYS);
}

int VipModel::daysUntilMonthCardEnd() const {
    return static_cast<int>((mMonthCardOutTime - LocalTimer::getInstance()->getCurServerTime()) / kSecondsPerDay);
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
