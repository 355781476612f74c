/*
 * Sends the shop's goods, refresh and purchase requests and writes their replies into
 * MysteryShopModel. Each send first records what was asked in mRequestKind, mPlainInfo or
 * mPendingPurchase, because the reply handlers read these to tell a plain load from a refresh and
 * to find the bought entry. Replies come in through onRecvMessage, which drops those the ledger
 * does not assign to this controller.
 */
#include "MysteryShop/MysteryShopController.h"

#include "Communication/SocketCommunicator.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "SDK/TalkingData.h"
#include "ShopModule/ShopCommands.h"
#include "ShopModule/ShopRequestLedger.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"

namespace {

constexpr int kInfoFlag = 4;
constexpr int kRefreshFlag = 2;

}  // namespace

MysteryShopController::MysteryShopController() {
    ShopRequestLedger::getInstance();  // hears each reply before this controller
    SocketCommunicator::getInstance()->addListener(this);
}

MysteryShopController::~MysteryShopController() {
    SocketCommunicator::getInstance()->removeListener(this);
    // existingInstance can give null, so the ledger is told to forget this controller only while
    // it exists.
    if (ShopRequestLedger* ledger = ShopRequestLedger::existingInstance()) ledger->forget(this);
}

void MysteryShopController::onRecvMessage(int command, const char* json) {
    if (!ShopRequestLedger::getInstance()->isOwner(command, this)) return;
    if (command == ShopRequestLedger::kGoods) procShopInfo(json);
    if (command == ShopRequestLedger::kPurchase) procBuy(json);
}

void MysteryShopController::handleShopInfo(SHOP_TYPE kind) {
    mRequestKind = 1;
    mPlainInfo = true;
    MysteryShopModel::getInstance()->setFreshSuccessful(false);
    shopCommands::sendGoods(kind, kInfoFlag, this);
}

int MysteryShopController::handleRefresh() {
    MysteryShopModel* store = MysteryShopModel::getInstance();
    // The count is tested before the price, so -1 wins when both would refuse.
    if (store->getLeftRefreshCount() < 1) return -1;
    if (!store->checkRefreshCost()) return -2;
    mRequestKind = 2;
    mPlainInfo = false;
    shopCommands::sendGoods(store->getShopType(), kRefreshFlag, this);
    return 0;
}

int MysteryShopController::handleBuy(int index) {
    MysteryShopModel* store = MysteryShopModel::getInstance();
    const int pos = store->isItemValid(index);
    if (pos < 0) return pos;
    // Keeps the list index while the request carries pos: an entry at index 0 with pos 3 sends 3
    // and remembers 0.
    mPendingPurchase = index;
    shopCommands::sendPurchase(pos, store->getShopType(), this);
    return pos;
}

void MysteryShopController::procShopInfo(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    MysteryShopModel* store = MysteryShopModel::getInstance();
    MainModel::getInstance()->updateData(data, nullptr);
    // The price is worked out from the stored refresh count, so it is read here, before
    // updateRefreshCount replaces that count with the reply's.
    if (mRequestKind != 1) {
        TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kRefreshText), 1,
                                static_cast<double>(store->getRefreshCost()));
    }
    store->updateRefreshCount(reply::toInt(data, "daycount"));
    std::vector<tagShopItemParam> goods = shopCommands::readGoods(data, store->getShopType());
    store->updateAllItems(std::move(goods));
    // Raised only after a refresh; for a plain load handleShopInfo has set mPlainInfo and lowered
    // this flag.
    if (!mPlainInfo) store->setFreshSuccessful(true);
    mPlainInfo = false;
    store->updatePublicInfo();
}

void MysteryShopController::procBuy(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    MysteryShopModel* store = MysteryShopModel::getInstance();
    if (mPendingPurchase != -1) {
        const tagShopItemParam* item = store->getItem(mPendingPurchase);
        // Only entries with costType 1, the ones isItemValid checks against gold, are reported.
        if (item != nullptr && item->costType == 1) {
            TalkingData::onPurchase(item->name, 1, static_cast<double>(item->price));
        }
        mPendingPurchase = -1;
    }
    shopCommands::applyBag(data);
    MainModel::getInstance()->updateData(data, nullptr);
    store->setShopSuccessful(true);
    // The sold entry is found by the reply's pos, not by the pending index.
    store->onItemSold(reply::toInt(data, "pos"), reply::toInt(data, "flag"));
    store->updatePublicInfo();
}
