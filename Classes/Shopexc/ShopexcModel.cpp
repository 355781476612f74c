/*
 * Keeps the goods on display and passes questions about balance, refreshes and purchase rules to
 * the current kind's object. setShopType() has to come first: until it yields an object, the
 * shop's balance and refresh count read 0, and purchases and refreshes are refused. Notices carry
 * pointers into the goods or to local variables, so an observer should copy what it wants to keep.
 */
#include "Shopexc/ShopexcModel.h"

#include "ShopModule/ShopPurse.h"
#include "Shopexc/ShopAttrKinds.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "VipModule/VipModel.h"

#include <algorithm>

void ShopexcModel::setShopType(ShopType kind) {
    mShopType = kind;
    if (std::unique_ptr<ShopAttr> attr = makeShopAttr(kind)) mAttr = std::move(attr);
}

void ShopexcModel::updateUI(OBS_PARAM_TYPE_SHOPESC id, void* data) { notifyChange(id, data); }

void ShopexcModel::updateAllItems(std::vector<tagShopexcItemParam> items) {
    mAllItems = std::move(items);
    for (tagShopexcItemParam& item : mAllItems) {
        // An entry without a table row stays in the list with an empty name, so indexes still
        // match the reply.
        const RowData* row =
            rowOrLog(DataManager::getInstance()->searchToolById(item.id), "ShopexcModel", DATA_TOOL, item.id);
        item.name = row != nullptr ? row->getStringData("itemName") : std::string();
    }
    updateUI(OBS_PARAM_TYPE_SHOPESC_ITEMS, &mAllItems);
}

const tagShopexcItemParam* ShopexcModel::getItem(int pos) const {
    // Compares through the entry's operator== with an int, which looks at pos alone. The returned
    // pointer lasts only until the goods are replaced.
    const auto found = std::find(mAllItems.begin(), mAllItems.end(), pos);
    return found != mAllItems.end() ? &*found : nullptr;
}

int ShopexcModel::holding(int costType) { return heldForCost(costType, getMoney()); }

int ShopexcModel::isItemValid(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mAllItems.size()) return -1;
    const tagShopexcItemParam& item = mAllItems[static_cast<size_t>(index)];
    // The order decides which code is returned: a sold entry gives -2 without the kind's check, so
    // no rank tip appears. A price of 60 in the shop's own currency against a balance of 50
    // reaches the switch and gives -3.
    if (!item.purchasable) return -2;
    if (!mAttr || !mAttr->isItemValid(item)) return -4;
    if (holding(item.costType) >= item.price) return item.pos;
    switch (item.costType) {
        case 3: return -3;
        case 1: return -5;
        default: return -6;
    }
}

bool ShopexcModel::checkPrice(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mAllItems.size()) return false;
    const tagShopexcItemParam& item = mAllItems[static_cast<size_t>(index)];
    return item.price > holding(item.costType);
}

int ShopexcModel::getMoney() { return mAttr ? mAttr->getMoney() : 0; }

void ShopexcModel::setMoney(int money) {
    if (mAttr) mAttr->setMoney(money);
}

void ShopexcModel::onItemSold(int pos, int balance) {
    const auto found = std::find(mAllItems.begin(), mAllItems.end(), pos);
    if (found != mAllItems.end()) {
        found->purchasable = false;
        updateUI(OBS_PARAM_TYPE_SHOPESC_SOLD, &*found);
    }
    // The balance is written even when no entry matched, and before the info notice that reports
    // it.
    setMoney(balance);
    updatePublicInfo();
}

void ShopexcModel::updatePublicInfo() {
    int info[2] = {getMoney(), getLeftRefreshCount()};
    updateUI(OBS_PARAM_TYPE_SHOPESC_INFO, info);
}

int ShopexcModel::getMaxRefreshCount() {
    if (!mAttr) return 0;
    const int level = VipModel::getInstance()->getCurVipLv();
    const RowData* row = DataManager::getInstance()->getDTVip()->searchDataById(level);
    if (row == nullptr) {
        logMissingRow("ShopexcModel", DATA_VIP, level);
        return 0;
    }
    return row->getIntData(mAttr->getMaxRefreshTimesFieldByVip());
}

int ShopexcModel::getLeftRefreshCount() {
    if (!mAttr) return 0;
    // Subtracted in long long so the int range cannot overflow. An allowance of 3 with 5 used
    // gives -2, which handleRefresh() treats as none left.
    return saturatedInt(static_cast<long long>(getMaxRefreshCount()) - mAttr->getRefreshTimes());
}

void ShopexcModel::updateRefreshCount() {
    if (mAttr) mAttr->updateRefreshTimes();
}

int ShopexcModel::getRefreshCost() { return mAttr ? mAttr->getRefreshCost() : 0; }

bool ShopexcModel::checkRefreshCost() { return mAttr && mAttr->checkRefreshCost(); }

void ShopexcModel::onCountDown(int seconds) { updateUI(OBS_PARAM_TYPE_SHOPESC_COUNTDOWN, &seconds); }
