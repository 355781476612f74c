/*
 * Talks to the server for the shop hub and writes the answers into ShopModel, which passes them on
 * to the screens. The handle methods check a request, remember what was asked and send it;
 * onRecvMessage gives each reply to its proc method, which parses it and updates the store.
 * mRequestFlag, mPendingPurchase and mChouType carry the request over to its reply.
 * loadLocalCuilianInfo needs no server: it fills the draw pool, the draw prices and the refining
 * goods from the tables.
 */
#include "ShopModule/ShopController.h"

#include "Communication/SocketCommunicator.h"
#include "GiftMall/GiftPopModel.h"
#include "GuideModule/GuideManager.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ShopModule/ShopCommands.h"
#include "ShopModule/ShopModel.h"
#include "ShopModule/ShopRequestLedger.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Numbers/DrawSeed.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

constexpr int kPoolRow = 10115;
constexpr int kOneDrawPriceRow = 10121;
constexpr int kTenDrawPriceRow = 10122;
constexpr int kOneDrawText = 10250;
constexpr int kTenDrawText = 10251;
// The draw's gift offer waits while these tutorials run.
constexpr int kDrawGuides[] = {10059, 10060};

void send(int command, const Json::Value& body) {
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

// The analytics text of a paid refresh of the kind; 0 for a kind not reported.
int refreshText(SHOP_TYPE kind) {
    switch (kind) {
        case SHOP_TYPE_ZAHUO: return 20252;
        case SHOP_TYPE_PVP: return 20253;
        case SHOP_TYPE_TRAIL: return 20254;
        case SHOP_TYPE_GROUP: return 20255;
        default: return 0;
    }
}

int toolSystemInt(int id) {
    const RowData* row = DataManager::getInstance()->searchToolSystemById(id);
    if (row == nullptr) logMissingRow("ShopController", DATA_TOOL_SYSTEM, id);
    return row != nullptr ? row->getIntData("value") : 0;
}

}  // namespace

ShopController::ShopController() : mRandom(DrawSeed::next()) {
    ShopRequestLedger::getInstance();  // hears each reply before this controller
    SocketCommunicator::getInstance()->addListener(this);
}

// Both the communicator and the ledger were given a pointer to this object, so both must drop it.
// existingInstance avoids creating a ledger just to clear it during shutdown.
ShopController::~ShopController() {
    SocketCommunicator::getInstance()->removeListener(this);
    if (ShopRequestLedger* ledger = ShopRequestLedger::existingInstance()) ledger->forget(this);
}

// Goods and purchase replies can belong to another controller that uses the same commands, so they
// are parsed only when the ledger names this one as owner. The first page and the draw need no
// such check.
void ShopController::onRecvMessage(int command, const char* json) {
    const ShopRequestLedger* ledger = ShopRequestLedger::getInstance();
    switch (command) {
        case kFirstShopPage: proFirtShop(json); break;
        case ShopRequestLedger::kGoods:
            if (ledger->isOwner(command, this)) procRefresh(json);
            break;
        case ShopRequestLedger::kPurchase:
            if (ledger->isOwner(command, this)) procBuy(json);
            break;
        case kDraw: procChouBack(json); break;
        default: break;
    }
}

void ShopController::handleFirstShopLayerInfo() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kFirstShopPage, "");
}

void ShopController::sendGoods(int flag) {
    mRequestFlag = flag;
    shopCommands::sendGoods(ShopModel::getInstance()->getShopType(), flag, this);
}

// The kind goes into the store before sendGoods, which reads it from there. The reply is marked as
// the first one because opening a shop is not a refresh.
void ShopController::handleShopInfo(SHOP_TYPE kind) {
    mFirstGoodsReply = true;
    mAskedWithoutCountdown = false;
    ShopModel* store = ShopModel::getInstance();
    store->setFreshSuccessful(false);
    store->setShopType(kind);
    sendGoods(1);
}

// Returns -1 when no refresh is left, -2 when the store's cost check fails, and 0 once the request
// is sent. Flag 2 asks for a paid refresh, flag 1 only for the goods.
int ShopController::handleRefresh() {
    ShopModel* store = ShopModel::getInstance();
    if (store->getLeftRefreshCount() <= 0) return -1;
    if (!store->checkRefreshCost()) return -2;
    mFirstGoodsReply = false;
    sendGoods(2);
    return 0;
}

// A negative result of isItemValid is the reason for refusal and is returned unchanged with
// nothing sent. The index is remembered so that procBuy can find the item.
int ShopController::handleBuy(int index) {
    ShopModel* store = ShopModel::getInstance();
    const int pos = store->isItemValid(index);
    if (pos < 0) return pos;
    mPendingPurchase = index;
    shopCommands::sendPurchase(pos, store->getShopType(), this);
    return pos;
}

// The size is kept because procChouBack uses it to tell a ten-draw from a single one.
void ShopController::handleChouOneOrTen(CHOU_TYPE size) {
    mChouType = size;
    Json::Value body;
    body["times"] = size == CHOU_TYPE_TEN ? 10 : 1;
    send(kDraw, body);
}

// Clears and refills the store's own lists in place, so opening the hub again adds no duplicates.
// A missing pool row is logged and leaves the pool empty.
void ShopController::loadLocalCuilianInfo() {
    ShopModel* store = ShopModel::getInstance();
    DataManager* tables = DataManager::getInstance();
    std::vector<tagChouItemParam>& pool = store->getChouPool();
    pool.clear();
    std::vector<int> ids;
    if (const RowData* row = tables->searchToolSystemById(kPoolRow)) {
        StringFormat::parseCsvStringVec(row->getStringData("value"), ids);
    } else {
        logMissingRow("ShopController", DATA_TOOL_SYSTEM, kPoolRow);
    }
    for (int id : ids) {
        tagChouItemParam entry;
        entry.index = static_cast<int>(pool.size());
        entry.id = id;
        pool.push_back(entry);
    }
    store->setOneChouPrice(toolSystemInt(kOneDrawPriceRow));
    store->setTenChouPrice(toolSystemInt(kTenDrawPriceRow));

    std::vector<tagShopItemParam>& goods = store->getCuiLianInfo();
    goods.clear();
    for (const auto& [id, row] : tables->getDTShop()->getTableData()) {
        if (row.getIntData("module") != SHOP_TYPE_CUILIAN) continue;
        std::vector<int> cells;
        StringFormat::parseCsvStringVecByDu(row.getStringData("itemList"), cells);
        // Three cells are read below, so a shorter row is skipped. Cells 501, 10 and 30 give item
        // 501, amount 10 and price 30; index counts only the rows kept, so it has no gaps.
        if (cells.size() < 3) {
            engine::log("ShopController: Shop row %d has no item, amount and price", id);
            continue;
        }
        tagShopItemParam entry;
        entry.shopType = SHOP_TYPE_CUILIAN;
        entry.index = static_cast<int>(goods.size());
        entry.id = cells[0];
        entry.amount = cells[1];
        entry.price = cells[2];
        entry.costType = 3;
        entry.buyLimit = row.getIntData("buyLimit");
        entry.pos = row.getIntData("pos");
        goods.push_back(entry);
    }
}

void ShopController::uadataCuiLianShopInfo() {
    ShopModel* store = ShopModel::getInstance();
    store->initCuiLian();
    store->updateCuilian();
}

// Works from the key count and the free state in the store, so both must be set before the call.
void ShopController::IsShowRedFlag() {
    ShopModel* store = ShopModel::getInstance();
    store->setIsShowFlag(store->getFreshCount() > 0 || store->getIsFree());
}

int ShopController::drawKeys() {
    const tagTOOL_INFO* key = ToolModel::getInstance()->GetToolInfoBytemplateId(kDrawKey);
    return key != nullptr ? key->stack : 0;
}

void ShopController::proFirtShop(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const int freeIn = reply::toInt(reply::object(root, "data"), "freecount");
    ShopModel* store = ShopModel::getInstance();
    store->setFreeChouTime(freeIn);
    // A freecount below 1 means the draw is free now: 0 turns the free state on, 3600 turns it
    // off.
    store->setIsFree(freeIn < 1);
    store->setEndTime(freeIn);
    store->setFreshCount(drawKeys());
    IsShowRedFlag();
    store->updateFirstShopInfo();
}

void ShopController::procRefresh(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    ShopModel* store = ShopModel::getInstance();
    store->setStamp(reply::toInt(data, "seconds"));
    if (store->setLocalTime()) {
        mAskedWithoutCountdown = false;
    } else if (!mAskedWithoutCountdown) {
        mAskedWithoutCountdown = true;
        mFirstGoodsReply = true;
        sendGoods(1);
    }
    if (mRequestFlag != 1) {
        // The cost is read before updateRefreshCount, because the price of the next refresh
        // depends on how many were made.
        if (const int text = refreshText(store->getShopType())) {
            TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(text), 1,
                                    static_cast<double>(store->getRefreshCost()));
        }
        store->updateRefreshCount();
        mRequestFlag = 1;
    }
    std::vector<tagShopItemParam> goods = shopCommands::readGoods(data, store->getShopType());
    if (!mFirstGoodsReply) store->setFreshSuccessful(true);
    mFirstGoodsReply = false;
    // The bag and the player record are updated before the store's two calls below, so screens
    // that redraw then read amounts matching the new goods.
    shopCommands::applyBag(data);
    MainModel::getInstance()->updateData(reply::object(data, "changeInfo"), nullptr);
    store->updateAllItems(std::move(goods));
    store->updatePublicInfo();
}

void ShopController::procBuy(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    ShopModel* store = ShopModel::getInstance();
    if (mPendingPurchase != -1) {
        // The item is looked up before the sale is applied below, and the index is cleared
        // afterwards so that a purchase is reported at most once. Only ZAHUO goods of costType 1
        // are reported.
        const tagShopItemParam* item = store->getItem(mPendingPurchase);
        if (store->getShopType() == SHOP_TYPE_ZAHUO && item != nullptr && item->costType == 1) {
            TalkingData::onPurchase(item->name, 1, static_cast<double>(item->price));
        }
        mPendingPurchase = -1;
    }
    shopCommands::applyBag(data);
    MainModel::getInstance()->updateData(data, nullptr);
    store->setChouSuccessful(true);
    // The refining goods come from the local tables and have their own update. A server-listed
    // item takes its new state from the reply: pos names the item and flag, as in readGoods, is
    // the bought count.
    switch (store->getShopType()) {
        case SHOP_TYPE_CUILIAN: store->updateCuilian(); break;
        case SHOP_TYPE_BOX: break;
        default: store->onItemSold(reply::toInt(data, "pos"), reply::toInt(data, "flag")); break;
    }
}

void ShopController::procChouBack(const char* json) {
    Json::Value root;
    ShopModel* store = ShopModel::getInstance();
    // A refused draw is still announced, so observers waiting for a result learn that none is
    // coming; the other reply handlers just return.
    if (!acceptReply(json, root)) {
        store->updateUI(SHOP_EVENT_CHOU_REFUSED, nullptr);
        return;
    }
    const Json::Value& data = reply::object(root, "data");
    const bool ten = mChouType == CHOU_TYPE_TEN;
    TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(ten ? kTenDrawText : kOneDrawText), 1,
                            static_cast<double>(ten ? store->getTenChouPrice() : store->getOneChouPrice()));
    std::vector<tagChouItemParam>& results = store->getChouResults();
    results.clear();
    const Json::Value& drawn = reply::array(data, "newItemList");
    for (Json::ArrayIndex i = 0; i < drawn.size(); ++i) {
        tagChouItemParam entry;
        entry.index = static_cast<int>(i);
        entry.id = reply::toInt(drawn[i], "id", -1);
        entry.amount = reply::toInt(drawn[i], "amount");
        results.push_back(entry);
    }
    // Only the order of the vector changes. Each entry keeps its index from the reply, so after a
    // ten-draw results[0].index may be 7.
    std::shuffle(results.begin(), results.end(), mRandom);
    shopCommands::applyBag(data);
    MainModel::getInstance()->updateData(data, nullptr);
    // Only a single draw spends the free draw.
    if (!ten && drawn.size() == 1 && store->getIsFree()) store->setIsFree(false);
    // The keys are counted after applyBag has updated the bag; earlier, keys spent on this draw
    // would still be included.
    store->setFreshCount(drawKeys());
    GuideManager* guide = GuideManager::getInstance();
    if (std::none_of(std::begin(kDrawGuides), std::end(kDrawGuides), [guide](int id) { return guide->isGuide(id); })) {
        GiftPopModel::getInstance()->parseGiftPopData(data);
    }
    store->updateChouInfo(mChouType);
}
