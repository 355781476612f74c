/*
 * Holds the VIP levels, the recharge products and the month card's end, and raises events as
 * server data or the clock changes them. The constructor fills both lists from the tables and
 * takes level and experience from the player record; server data then marks entries as bought and
 * replaces the figures. The list reply, if the card still runs, and the pay-result push register
 * the model with the clock, whose ticks recount the days left. Separately, setCurPayRmb and
 * onPaySuc work as a pair to add a payment to a locally stored total.
 */
#include "VipModule/VipModel.h"

#include "MainModule/MainModel.h"
#include "OperateActivity/OperateActModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Log.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

namespace {

constexpr long kSecondsPerDay = 86400;
constexpr int kMarkMonthCard = 1;
constexpr int kMarkExtremeCard = 2;

// The two gold products that take the card entries' places while the month card is closed.
struct GoldProduct {
    int money;
    int payGold;
    int resId;
};
constexpr GoldProduct kCardClosedProducts[2] = {{25, 250, 12007}, {68, 680, 12006}};

// An unsigned int on the wire: anything outside its range reads as no card.
long monthCardEnd(const Json::Value& data) {
    const long long end = reply::toInt64(data, "monthcard");
    return end >= 0 && end <= UINT_MAX ? static_cast<long>(end) : 0;
}

}  // namespace

VipModel::VipModel() {
    initFromLocal();
    const MainParam* player = MainModel::getInstance()->getMainParam();
    mCurVipLv = player->vipLevel;
    mCurVipExp = player->vipexp;
    mCurVipMaxExp = player->maxVipexp;
}

VipModel::~VipModel() {
    // The clock may not exist at this point, so it is looked up without creating one and skipped
    // when null.
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

void VipModel::initFromLocal() {
    mVipLevels.clear();
    for (auto& [id, row] : DataManager::getInstance()->getDTVip()->getTableData()) {
        VipData level;
        level.id = row.getIntData("id");
        level.exp = row.getIntData("exp");
        level.oldprice = row.getIntData("oldprice");
        level.price = row.getIntData("price");
        level.name = row.getStringData("name");
        level.des = row.getStringData("des");
        level.box = parseBox(row.getStringData("box"));
        mVipLevels.push_back(level);
    }
    // Levels are addressed by position in getVipInfo and setVipBoxBought, so their order must not
    // depend on how the table iterates. Rows with equal ids keep their table order.
    std::stable_sort(mVipLevels.begin(), mVipLevels.end(),
                     [](const VipData& a, const VipData& b) { return a.id < b.id; });
    initRechargesFromLocal();
}

void VipModel::initRechargesFromLocal() {
    mRecharges.clear();
    const int channel = SystemUtils::getChannelId();
    const bool reviewing = SoundUtils::getInstance()->isSubmissionBuild();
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
        if (reviewing && std::find(std::begin(kReviewHiddenIcons), std::end(kReviewHiddenIcons), product.resId) !=
                             std::end(kReviewHiddenIcons)) {
            continue;
        }
        mRecharges.push_back(product);
    }
    std::stable_sort(mRecharges.begin(), mRecharges.end(),
                     [](const rechargeData& a, const rechargeData& b) { return a.id < b.id; });
    // The replacement overwrites the first two entries, so the list must already be sorted and
    // hold them; a list of two or fewer stays as it is.
    if (!MainModel::getInstance()->getMonthCardIsOpen() && mRecharges.size() > 2) closeMonthCardEntry();
}

// Replaces the two products with the lowest ids. Each keeps its id and channel, so bought ids from
// the server still match it; the first now shows money 25, payGold 250 and resId 12007. With mark
// 0, payResultPush no longer reports a card purchase for either.
void VipModel::closeMonthCardEntry() {
    for (size_t i = 0; i < std::size(kCardClosedProducts); ++i) {
        rechargeData& product = mRecharges[i];
        product.money = kCardClosedProducts[i].money;
        product.payGold = kCardClosedProducts[i].payGold;
        product.resId = kCardClosedProducts[i].resId;
        product.mark = 0;
        product.markDes.clear();
        product.des.clear();
    }
}

std::vector<VipTeQuanBox> VipModel::parseBox(const std::string& text) {
    std::vector<VipTeQuanBox> box;
    std::vector<std::string> entries;
    StringFormat::parseCsvStringVec(text, entries, '|');
    for (const std::string& entry : entries) {
        // "1001,5|1002" gives {1001, 5} and {1002, 0}: without a comma, find returns npos, substr
        // takes the whole entry as the id, and count keeps its default of 0.
        const size_t comma = entry.find(',');
        VipTeQuanBox item;
        item.toolId = leading::toInt(entry.substr(0, comma).c_str());
        if (comma != std::string::npos) item.count = leading::toInt(entry.substr(comma + 1).c_str());
        box.push_back(item);
    }
    return box;
}

const VipData& VipModel::getVipInfo(int i) const {
    // Static because the method returns a reference, and an ordinary local would be gone by then.
    static const VipData none;
    return i >= 0 && i < static_cast<int>(mVipLevels.size()) ? mVipLevels[i] : none;
}

bool VipModel::setVipBoxBought(int position) {
    if (position < 0 || position >= static_cast<int>(mVipLevels.size())) return false;
    mVipLevels[position].bought = true;
    return true;
}

void VipModel::initFromSvr(const Json::Value& data) {
    mCurVipExp = reply::toInt(data, "vipExp");
    mCurVipLv = reply::toInt(data, "vipLevel");
    mIsOpenPay = reply::toInt(data, "vipbuy") == 1;
    // A position outside the list names no box.
    for (const Json::Value& position : reply::array(data, "boxList")) setVipBoxBought(reply::asInt(position, -1));
    // Bought flags are only ever raised here: an id absent from the list clears nothing, and an id
    // without a product is ignored.
    for (const Json::Value& id : reply::array(data, "buyItemList")) {
        const int productId = reply::asInt(id, -1);
        const auto product = std::find_if(mRecharges.begin(), mRecharges.end(),
                                          [productId](const rechargeData& item) { return item.id == productId; });
        if (product != mRecharges.end()) product->bought = true;
    }
    mMonthCardOutTime = monthCardEnd(data);
    LocalTimer* clock = LocalTimer::getInstance();
    if (mMonthCardOutTime > clock->getCurServerTime()) {
        mMonthCardResDays = daysUntilMonthCardEnd();
        // The end can be as large as 4294967295, past the int the time stamp takes, so it is
        // capped at 2147483647 before the cast.
        setEndTimeStamp(static_cast<int>(std::min<long>(mMonthCardOutTime, INT_MAX)));
        clock->addLocalTimerListener(this);
    }
    // On the first list, observers of this event still find getIsInitted false; the controller's
    // VIP_EVENT_LIST follows once it is true.
    notify(VIP_EVENT_LIST_APPLIED);
    mInitted = true;
}

void VipModel::payResultPush(const Json::Value& data) {
    const int buyItemId = reply::toInt(data, "buyItemId");
    mMonthCardOutTime = monthCardEnd(data);
    const MainParam* player = MainModel::getInstance()->getMainParam();
    mCurVipLv = player->vipLevel;
    mCurVipExp = player->vipexp;
    mCurVipMaxExp = player->maxVipexp;

    // Registered even with an end already past: the clock drops it at once.
    setEndTimeStamp(static_cast<int>(std::min<long>(mMonthCardOutTime, INT_MAX)));
    LocalTimer* clock = LocalTimer::getInstance();
    clock->addLocalTimerListener(this);
    // Testing the end first keeps -1, no running card, apart from 0, which is a card with less
    // than a day left.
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
    // Observers hear of a tick only when the whole-day count has changed.
    if (days == mMonthCardResDays) return;
    mMonthCardResDays = days;
    notify(VIP_EVENT_MONTH_CARD_DAYS);
}

int VipModel::daysUntilMonthCardEnd() const {
    // Whole days, rounded down while the end lies ahead: 200000 seconds left gives 200000 / 86400
    // = 2, and less than a day gives 0.
    return static_cast<int>((mMonthCardOutTime - LocalTimer::getInstance()->getCurServerTime()) / kSecondsPerDay);
}

bool VipModel::isCanGetVipBox() const {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    // Both limits are inclusive: at level 3 with 100 gold, an unbought level 3 box priced 100
    // counts.
    return std::any_of(mVipLevels.begin(), mVipLevels.end(), [player](const VipData& level) {
        return !level.bought && level.id <= player->vipLevel && level.price <= player->gold;
    });
}

void VipModel::notify(int event, void* data) {
    // The parameter lives on the stack, so no observer may keep the pointer past its call.
    ObserverParam param;
    param.source = this;
    param.data = data;
    param.id = event;
    notifyObservers(&param);
}

void VipModel::setCurPayRmb(int amount) {
    mCurPayRmb = amount;
    mPaymentHanded = true;
}

void VipModel::onPaySuc(std::string) {
    // The SDK's word is no proof of payment: it only counts a payment this client handed
    // over, and only once.
    if (!mPaymentHanded) {
        engine::log("VipModel::onPaySuc: no payment handed over, total paid unchanged");
        return;
    }
    mPaymentHanded = false;
    CLocalData* local = CLocalData::getInstance();
    // Added in 64 bits because two ints could overflow: 2147483600 + 100 gives 2147483700, which
    // is then stored as 2147483647.
    const int64_t total = int64_t(local->getIntegerForKeyValue(kTotalPaidKey, 0)) + mCurPayRmb;
    // The stored total is an int; a sum past its range stays at the bound.
    const int64_t bounded = total > INT_MAX ? INT_MAX : (total < INT_MIN ? INT_MIN : total);
    local->setIntegerForKeyValue(kTotalPaidKey, static_cast<int>(bounded));
}
