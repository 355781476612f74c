/*
 * Answers what a purchase of the current kind costs, yields and is limited to, from the player
 * record and the data tables. Nearly everything hangs on mType: it selects a row of constants and
 * one of today's counters, and the getters build on those. updateData() sets the kind first, then
 * gathers the answers into one snapshot for the observers.
 */
#include "CommonBuy/CommonBuyModel.h"

#include "DoubleBonus/DoubleBonusModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "VipModule/VipModel.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

struct KindRows {
    const char* vipColumn;
    int priceRow;
    int amountRow;
    int command;
};

// The array is indexed by the enum value, so its order must match COMMON_BUY_TYPE. Type 1, for
// example, gives the "energy" column, price row 10067, amount row 10069 and command 12024. A new
// kind needs both a row here and a wider range check.
const KindRows* rowsOf(int type) {
    static const KindRows kRows[] = {
        {"power", 10066, 10068, 12023},
        {"energy", 10067, 10069, 12024},
        {"action", 10072, 10073, 14030},
        {"coinNum", 10064, 10065, 12025},
    };
    return type >= 0 && type <= 3 ? &kRows[type] : nullptr;
}

// A missing VIP row counts as no purchases allowed.
int maxTimesAt(DataTable* vip, int level, const std::string& column) {
    RowData* row = rowOrLog(vip->searchDataById(level), "CommonBuyModel", DATA_VIP, level);
    return row ? row->getIntData(column) : 0;
}

}  // namespace

void CommonBuyModel::updateData(COMMON_BUY_TYPE type) {
    mType = type;
    tagCommonBuyData data;
    data.type = type;
    data.maxTimes = getCurMaxTimes();
    data.leftTimes = data.maxTimes - getTimes();
    data.amount = getBuyAmount();
    data.price = getPrice();
    data.multiTimes = getMultiTimes();
    // The snapshot is a local variable, so an observer must copy what it wants to keep after the
    // call.
    notifyChange(0, &data);
}

// Points straight into the player record, so getTimes() and setTimes() work on the same counter
// and the model holds no copy that could go stale. Null for a value outside the enum.
int* CommonBuyModel::todayCount() const {
    TradingStatus* today = MainModel::getInstance()->getTradingStatus();
    switch (mType) {
        case COMMON_BUY_POWER: return &today->powerNum;
        case COMMON_BUY_ENERGY: return &today->energyNum;
        case COMMON_BUY_MOVE_POWER: return &today->actionNum;
        case COMMON_BUY_COIN: return &today->coinNum;
    }
    return nullptr;
}

int CommonBuyModel::getTimes() const {
    const int* count = todayCount();
    return count ? *count : 0;
}

void CommonBuyModel::setTimes(int times) {
    if (int* count = todayCount()) *count = times;
    MainModel::getInstance()->notifyObservers(nullptr);
}

std::string CommonBuyModel::getTypeField() const {
    const KindRows* rows = rowsOf(mType);
    return rows ? rows->vipColumn : "";
}

int CommonBuyModel::getCurMaxTimes() const {
    DataTable* vip = DataManager::getInstance()->getDTVip();
    ENGINE_FAIL_IF_RETURN(vip == nullptr, 0, "_dt != nullptr");
    return maxTimesAt(vip, VipModel::getInstance()->getCurVipLv(), getTypeField());
}

int CommonBuyModel::getNextValidVip(int& outMax) const {
    const int current = VipModel::getInstance()->getCurVipLv();
    const int currentMax = getCurMaxTimes();
    outMax = currentMax;
    DataTable* vip = DataManager::getInstance()->getDTVip();
    if (vip == nullptr) return current;
    // Levels are tried one by one until a row is missing, so a gap in the table ends the search.
    // If level 3 allows 5 purchases, level 4 also 5 and level 5 allows 8, a level 3 player gets 5
    // back with outMax 8. The row is tested directly because running off the end is the normal way
    // out.
    for (int level = current + 1; vip->searchDataById(level) != nullptr; ++level) {
        outMax = maxTimesAt(vip, level, getTypeField());
        if (outMax > currentMax) return level;
    }
    return current;
}

void CommonBuyModel::getSysId(int& priceId, int& amountId) const {
    const KindRows* rows = rowsOf(mType);
    ENGINE_FAIL_IF(rows == nullptr, "false");
    priceId = rows->priceRow;
    amountId = rows->amountRow;
}

std::vector<int> CommonBuyModel::getPriceList() const {
    int priceId = 0;
    int amountId = 0;
    getSysId(priceId, amountId);
    std::vector<int> prices;
    RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(priceId), "CommonBuyModel",
                            DATA_TOOL_SYSTEM, priceId);
    ENGINE_FAIL_IF_RETURN(row == nullptr, prices, "_row != nullptr");
    // The row's value is a comma-separated list with one price per purchase.
    StringFormat::parseCsvStringVec(row->getStringData("value"), prices);
    return prices;
}

int CommonBuyModel::priceOf(const std::vector<int>& prices, int ordinal) {
    // Has to come first: size() - 1 on an empty list would wrap round to a huge index.
    ENGINE_FAIL_IF_RETURN(prices.empty(), 0, "!vcPrice.empty()");
    // With prices 10, 20, 50, ordinal 1 gives 10 and 3 gives 50; 9 is held at the last entry and
    // also gives 50, while 0 or less falls back to the first.
    const size_t index = ordinal < 1 ? 0 : static_cast<size_t>(ordinal - 1);
    return prices[std::min(index, prices.size() - 1)];
}

// The price of the next purchase: with two made today it asks for the third.
int CommonBuyModel::getPrice() const { return priceOf(getPriceList(), getTimes() + 1); }

int CommonBuyModel::getBuyAmount() const {
    int priceId = 0;
    int amountId = 0;
    getSysId(priceId, amountId);
    RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(amountId), "CommonBuyModel",
                            DATA_TOOL_SYSTEM, amountId);
    ENGINE_FAIL_IF_RETURN(row == nullptr, 0, "_row != nullptr");
    return row->getIntData("value");
}

int CommonBuyModel::getMultiTimes() const {
    if (mType != COMMON_BUY_COIN) return 1;
    // With a maximum of 10, 2 used leaves 8 and gives 5, while 7 used gives 3. With none left it
    // gives 0, not 1.
    return std::min(getCurMaxTimes() - getTimes(), kMaxMultiTimes);
}

bool CommonBuyModel::isDoubleValidByBuyTimes() const {
    const engine::Vector<DoubleBonusData*>* periods =
        DoubleBonusModel::getInstance()->getDataByType(checkTypeByBuyType(mType));
    // Only the first period is read, and its bonusValue is the number of purchases a day that are
    // doubled: at 2, the bonus holds with 0 or 1 made and ends at 2. No period means a limit of 0,
    // hence false.
    const int limit = periods && !periods->empty() ? std::max(0, periods->front()->bonusValue) : 0;
    return getTimes() < limit;
}

DOUBLE_BONUS_TYPE CommonBuyModel::checkTypeByBuyType(COMMON_BUY_TYPE type) {
    if (type == COMMON_BUY_COIN) return DOUBLE_BONUS_BUY_COIN;
    if (type == COMMON_BUY_POWER) return DOUBLE_BONUS_BUY_POWER;
    return DOUBLE_BONUS_NONE;
}

// Returns int rather than the enum so that -1 fits; test for it before converting the result to a
// kind.
int CommonBuyModel::checkTypeByDoubleBonusType(DOUBLE_BONUS_TYPE type) {
    if (type == DOUBLE_BONUS_BUY_POWER) return COMMON_BUY_POWER;
    if (type == DOUBLE_BONUS_BUY_COIN) return COMMON_BUY_COIN;
    return -1;
}

// The controller uses this number both to send a request and to recognise its reply, so a kind's
// two directions share one command. A value outside the table gives 0.
int CommonBuyModel::commandOf(COMMON_BUY_TYPE type) {
    const KindRows* rows = rowsOf(type);
    return rows ? rows->command : 0;
}
