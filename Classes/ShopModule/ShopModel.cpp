/*
 * Holds the hub's state and turns its changes into notices for the screens. setShopType picks the
 * kind object that answers for money, allowance and refresh cost; until one is set, these give 0
 * or false. Goods lists get their names from the Tool table before their notice goes out. Two
 * separate timers drive the model: an alarm that ends in timeOut for the free draw, and ticks that
 * count mStamp down for the goods refresh.
 */
#include "ShopModule/ShopModel.h"

#include "ShopModule/ShopKinds.h"
#include "ShopModule/ShopPurse.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Time/LocalTimer.h"
#include "VipModule/VipModel.h"

#include <algorithm>

namespace {

// An id without a row is logged and its name emptied, so the entry stays in the list and later
// indexes do not shift.
void nameFromTools(std::vector<tagShopItemParam>& items) {
    for (tagShopItemParam& item : items) {
        const RowData* row =
            rowOrLog(DataManager::getInstance()->searchToolById(item.id), "ShopModel", DATA_TOOL, item.id);
        item.name = row != nullptr ? row->getStringData("itemName") : std::string();
    }
}

}  // namespace

// Both registrations must end here, or the timer would be left with pointers to a destroyed
// listener.
ShopModel::~ShopModel() {
    if (LocalTimer* clock = LocalTimer::existingInstance()) {
        clock->removeTimeStampListener(this);
        clock->removeLocalTimerListener(this);
    }
}

// The flags are set before the notice, since a listener reads them when it arrives.
void ShopModel::timeOut() {
    mIsFree = true;
    mIsShowFlag = true;
    notifyChange(kFreeRefresh);
}

void ShopModel::timeTick(int elapsedSeconds) {
    // Subtracts in 64 bits so the step itself cannot overflow. The result may pass below 0: 3
    // seconds left and 5 elapsed give -2, which setLocalTime treats as no countdown.
    mStamp = saturatedInt(static_cast<long long>(mStamp) - elapsedSeconds);
    updateUI(SHOP_EVENT_TICK, nullptr);
}

void ShopModel::setShopType(SHOP_TYPE kind) {
    mShopType = kind;
    // mShopType changes even when no object is made, so listOfKind follows the new kind while
    // money and allowance still come from the previous object.
    if (std::unique_ptr<ShopBase> object = makeShopKind(kind)) mKind = std::move(object);
}

void ShopModel::updateAllItems(std::vector<tagShopItemParam> items) {
    mAllItems = std::move(items);
    nameFromTools(mAllItems);
    updateUI(SHOP_EVENT_ALL_ITEMS, nullptr);
}

tagShopItemParam* ShopModel::getItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mAllItems.size()) return nullptr;
    // The search cannot fail, as the entry at the index matches its own pos. If several entries
    // share that pos, the first is returned. The pointer lasts only until the list is replaced.
    const auto found = std::find(mAllItems.begin(), mAllItems.end(), mAllItems[static_cast<size_t>(index)].pos);
    return &*found;
}

// isItemValid and checkPrice index into this list, so an index must come from the list of the kind
// now set.
std::vector<tagShopItemParam>& ShopModel::listOfKind() {
    return mShopType == SHOP_TYPE_CUILIAN ? mCuiLianItems : mAllItems;
}

int ShopModel::holding(int costType) { return heldForCost(costType, getMoney()); }

int ShopModel::isItemValid(int index) {
    std::vector<tagShopItemParam>& items = listOfKind();
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return -1;
    const tagShopItemParam& item = items[static_cast<size_t>(index)];
    // An exact balance is enough: with 100 gold a price of 100 gives the pos, while with 80 gold
    // it gives -5.
    if (holding(item.costType) >= item.price) return item.pos;
    switch (item.costType) {
        case 3: return -3;
        case 2: return -6;
        // In practice gold alone gets here, because unknown cost types count as holding the int
        // maximum, which covers any price.
        default: return -5;
    }
}

// False also for an index outside the list, so false does not prove that the entry exists.
bool ShopModel::checkPrice(int index) {
    std::vector<tagShopItemParam>& items = listOfKind();
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return false;
    const tagShopItemParam& item = items[static_cast<size_t>(index)];
    return item.price > holding(item.costType);
}

void ShopModel::onItemSold(int pos, int bought) {
    const auto found = std::find(mAllItems.begin(), mAllItems.end(), pos);
    if (found != mAllItems.end()) {
        // A limit of 3 leaves the entry purchasable after 2 bought and closes it at 3.
        found->purchasable = found->buyLimit == -1 || found->buyLimit > bought;
        updateUI(SHOP_EVENT_ITEM_SOLD, &*found);
    }
    // Sent even when the pos is not in mAllItems, so the money shown is renewed after any sale
    // reported here.
    updatePublicInfo();
}

void ShopModel::updatePublicInfo() {
    // The array lives only for this call; a listener must copy the numbers and not keep the
    // pointer.
    int info[2] = {getMoney(), getLeftRefreshCount()};
    updateUI(SHOP_EVENT_PUBLIC_INFO, info);
}

int ShopModel::getMoney() { return mKind ? mKind->getMoney() : 0; }

int ShopModel::getMaxRefreshCount() {
    if (!mKind) return 0;
    const RowData* row = DataManager::getInstance()->getDTVip()->searchDataById(VipModel::getInstance()->getCurVipLv());
    if (row == nullptr) {
        logMissingRow("ShopModel", DATA_VIP, VipModel::getInstance()->getCurVipLv());
        return 0;
    }
    return row->getIntData(mKind->getMaxRefreshTimesFieldByVip());
}

int ShopModel::getLeftRefreshCount() {
    if (!mKind) return 0;
    // Not clamped at 0: an allowance of 5 with 7 used gives -2.
    return saturatedInt(static_cast<long long>(getMaxRefreshCount()) - mKind->getRefreshTimes());
}

int ShopModel::getRefreshCost() { return mKind ? mKind->getRefreshCost() : 0; }

bool ShopModel::checkRefreshCost() { return mKind && mKind->checkRefreshCost(); }

void ShopModel::updateRefreshCount() {
    if (mKind) mKind->updateRefreshTimes();
}

bool ShopModel::setLocalTime() {
    if (mStamp <= 0) return false;
    LocalTimer* clock = LocalTimer::getInstance();
    // Turns seconds left into an absolute end: 600 left at server time 1000 gives 1600.
    setEndTimeStamp(saturatedInt(static_cast<long long>(clock->getCurServerTime()) + mStamp));
    clock->addLocalTimerListener(this);
    return true;
}

void ShopModel::initCuiLian() {
    nameFromTools(mCuiLianItems);
    updateUI(SHOP_EVENT_CUILIAN_LIST, nullptr);
}

void ShopModel::updateCuilian() { updateUI(SHOP_EVENT_CUILIAN_MONEY, nullptr); }

void ShopModel::setEndTime(int seconds) {
    if (seconds > 0) {
        LocalTimer* clock = LocalTimer::getInstance();
        setTimeStamp(saturatedInt(static_cast<long long>(clock->getCurServerTime()) + seconds));
        clock->addTimeStampListener(this);
    }
    // Runs also when seconds is 0 or less and no alarm was set.
    if (mFreshCount >= 1 || mIsFree) notifyChange(kFreeRefresh);
}

void ShopModel::updateFirstShopInfo() { updateUI(SHOP_EVENT_FIRST_INFO, nullptr); }

void ShopModel::updateChouInfo(CHOU_TYPE size) {
    switch (size) {
        case CHOU_TYPE_ONE: updateUI(SHOP_EVENT_CHOU_ONE, nullptr); break;
        case CHOU_TYPE_TEN: updateUI(SHOP_EVENT_CHOU_TEN, nullptr); break;
        default: break;
    }
}

void ShopModel::updateUI(SHOP_EVENT_TYEP id, void* data) { notifyChange(id, data); }
