/*
 * Keeps the goods, the closing countdown and the refresh figures of the shop and notifies
 * observers when they change. setStamp starts the countdown by registering with LocalTimer;
 * timeTick then lowers the seconds left and timeOut closes the shop. The number of refreshes used
 * is not kept here but in MainModel's trading status, and the refreshes left and their price are
 * worked out from it at each call.
 */
#include "MysteryShop/MysteryShopModel.h"

#include "MainModule/MainModel.h"
#include "ShopModule/RefreshPrice.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Time/LocalTimer.h"
#include "VipModule/VipModel.h"

#include <algorithm>

MysteryShopModel::~MysteryShopModel() {
    if (LocalTimer* clock = LocalTimer::existingInstance()) {
        clock->removeTimeStampListener(this);
        clock->removeLocalTimerListener(this);
    }
}

void MysteryShopModel::timeOut() {
    mEndStamp = 0;
    mDaoTime = 0;
    mIsInterShow = false;
    mIsMainShow = false;
    std::vector<bool> closed{true};
    notifyChange(kClosed, &closed);
}

void MysteryShopModel::timeTick(int elapsedSeconds) {
    // Widened to long long so that the subtraction cannot overflow before it is saturated; 100
    // seconds left and 1 elapsed give 99.
    mDaoTime = saturatedInt(static_cast<long long>(mDaoTime) - elapsedSeconds);
    updateUI(SHOP_EVENT_TICK, nullptr);
}

void MysteryShopModel::setStamp(int stamp) {
    if (stamp <= 0) return;
    mEndStamp = stamp;
    mDaoTime = saturatedInt(static_cast<long long>(stamp) - LocalTimer::getInstance()->getCurServerTime());
    // A stamp already reached is stored with its zero or negative remainder, but no listener is
    // registered for it.
    if (mDaoTime <= 0) return;
    setLocalTime();
    setEndTime();
}

void MysteryShopModel::setLocalTime() {
    setEndTimeStamp(mEndStamp);
    LocalTimer::getInstance()->addLocalTimerListener(this);
}

void MysteryShopModel::setEndTime() {
    setTimeStamp(mEndStamp);
    LocalTimer::getInstance()->addTimeStampListener(this);
}

void MysteryShopModel::updateAllItems(std::vector<tagShopItemParam> items) {
    mAllItems = std::move(items);
    for (tagShopItemParam& item : mAllItems) {
        const RowData* row =
            rowOrLog(DataManager::getInstance()->searchToolById(item.id), "MysteryShopModel", DATA_TOOL, item.id);
        item.name = row != nullptr ? row->getStringData("itemName") : std::string();
    }
    updateUI(SHOP_EVENT_ALL_ITEMS, nullptr);
}

tagShopItemParam* MysteryShopModel::getItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mAllItems.size()) return nullptr;
    // Searches by pos, so if two entries share one, the first is returned, as in onItemSold. The
    // pointer is good only until updateAllItems replaces the list.
    return &*std::find(mAllItems.begin(), mAllItems.end(), mAllItems[static_cast<size_t>(index)].pos);
}

int MysteryShopModel::isItemValid(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mAllItems.size()) return -1;
    const tagShopItemParam& item = mAllItems[static_cast<size_t>(index)];
    const MainParam& player = *MainModel::getInstance()->getMainParam();
    // A price equal to the balance passes; other cost types have no balance check here.
    if (item.costType == 1 && player.gold < item.price) return -5;
    if (item.costType == 2 && player.coin < item.price) return -6;
    return item.pos;
}

void MysteryShopModel::onItemSold(int pos, int bought) {
    const auto found = std::find(mAllItems.begin(), mAllItems.end(), pos);
    if (found == mAllItems.end()) return;
    // A limit of -1 means unlimited; with a limit of 3, bought 2 keeps the entry on sale and
    // bought 3 ends it.
    found->purchasable = found->buyLimit == -1 || bought < found->buyLimit;
    updateUI(SHOP_EVENT_ITEM_SOLD, &*found);
}

void MysteryShopModel::updatePublicInfo() {
    // The array is local, so observers must copy what they want to keep after the notice.
    int info[2] = {getLeftRefreshCount(), getRefreshCost()};
    updateUI(SHOP_EVENT_PUBLIC_INFO, info);
}

int MysteryShopModel::getRefreshTimes() const { return MainModel::getInstance()->getTradingStatus()->mysticalshop; }

void MysteryShopModel::updateRefreshCount(int used) { MainModel::getInstance()->getTradingStatus()->mysticalshop = used; }

int MysteryShopModel::getMaxRefreshCount() {
    const int level = VipModel::getInstance()->getCurVipLv();
    const RowData* row = DataManager::getInstance()->getDTVip()->searchDataById(level);
    if (row == nullptr) {
        logMissingRow("MysteryShopModel", DATA_VIP, level);
        return 0;
    }
    return row->getIntData("mysticalshop");
}

int MysteryShopModel::getLeftRefreshCount() {
    // An allowance of 5 with 2 used leaves 3; the result is negative if more were used than the
    // level allows.
    return saturatedInt(static_cast<long long>(getMaxRefreshCount()) - getRefreshTimes());
}

int MysteryShopModel::getRefreshCost() { return refreshPrice::fromToolSystem(kPriceRow, getRefreshTimes()).value_or(0); }

bool MysteryShopModel::checkRefreshCost() {
    // An unknown price is refused here, whereas getRefreshCost turns it into 0, which alone would
    // look affordable.
    const std::optional<int> price = refreshPrice::fromToolSystem(kPriceRow, getRefreshTimes());
    return price && *price <= MainModel::getInstance()->getMainParam()->gold;
}

void MysteryShopModel::updateUI(SHOP_EVENT_TYEP id, void* data) { notifyChange(id, data); }
