/*
 * Sends the exchange shops' requests and feeds the replies into the store. Each request is built
 * from the store's current kind, and mRequestKind remembers what was asked, since the goods
 * handlers use it to decide whether a refresh is counted. Replies to the two ledger commands are
 * parsed only if this controller owns them, while the refining commands are handled directly. An
 * accepted goods reply also restarts the countdown, which asks for goods again when it runs out.
 */
#include "Shopexc/ShopexcController.h"

#include "Communication/SocketCommunicator.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ShopModule/ShopCommands.h"
#include "ShopModule/ShopRequestLedger.h"
#include "Shopexc/ShopexcModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <string>

namespace {

constexpr const char* kCountDownKey = "shopexc_countdown";
constexpr const char* kRefineRefreshText = "炼化炉商店刷新";

// The refining shop's own currency key: "hunTiandan" for kind 7, "jiuZhuandan" for 8.
int refineBalance(const Json::Value& data, int kind) {
    if (kind == SHOP_EXC_REFINE_8) return reply::toInt(data, "hunTiandan");
    if (kind == SHOP_EXC_REFINE_9) return reply::toInt(data, "jiuZhuandan");
    return 0;
}

// The bag as the hub applies it, and the currencies the exchange shops pay in.
void applyBag(const Json::Value& data) {
    shopCommands::applyBag(data);
    MainModel::getInstance()->updateData(data, nullptr);
}

}  // namespace

ShopexcController::ShopexcController() {
    ShopRequestLedger::getInstance();  // hears each reply before this controller
    SocketCommunicator::getInstance()->addListener(this);
}

// The store stays: the refinery observes it, and the logout releases it.
ShopexcController::~ShopexcController() {
    SocketCommunicator::getInstance()->removeListener(this);
    stopCountDown();
    // The ledger was handed this pointer in send(), so it is told to drop it before the object
    // goes. It may already be gone itself, hence the null check.
    if (ShopRequestLedger* ledger = ShopRequestLedger::existingInstance()) ledger->forget(this);
}

bool ShopexcController::isRefining(int kind) { return kind == SHOP_EXC_REFINE_8 || kind == SHOP_EXC_REFINE_9; }

void ShopexcController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kRefineInfo: procRefineRefresh(json); break;
        case kRefineBuy: procRefineBuy(json); break;
        case ShopRequestLedger::kGoods:
            if (ShopRequestLedger::getInstance()->isOwner(command, this)) procRefresh(json);
            break;
        case ShopRequestLedger::kPurchase:
            if (ShopRequestLedger::getInstance()->isOwner(command, this)) procBuy(json);
            break;
        default: break;
    }
}

void ShopexcController::send(int command, const Json::Value& body) {
    // Ownership is recorded before the message leaves, because onRecvMessage() ignores replies to
    // these two commands unless this controller is the owner.
    if (command == ShopRequestLedger::kGoods || command == ShopRequestLedger::kPurchase) {
        ShopRequestLedger::getInstance()->record(command, this);
    }
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

void ShopexcController::sendInfo() {
    // Marks a plain goods request, so its reply does not use up a refresh. The request sent at the
    // end of the countdown comes through here too and is likewise not counted.
    mRequestKind = 1;
    const int kind = ShopexcModel::getInstance()->getShopType();
    Json::Value body;
    if (isRefining(kind)) {
        body["module"] = kind;
        body["refreshflag"] = 1;
        send(kRefineInfo, body);
    } else {
        body["storeTyp"] = kind;
        body["flag"] = 1;
        send(ShopRequestLedger::kGoods, body);
    }
}

void ShopexcController::handleShopInfo(ShopType) {
    // Set before the request, as restartCountDown() schedules nothing while the screen counts as
    // closed.
    mScreenOpen = true;
    mAskedAtZero = false;
    sendInfo();
}

void ShopexcController::screenClosed() {
    mScreenOpen = false;
    stopCountDown();
}

int ShopexcController::handleBuy(int index) {
    ShopexcModel* store = ShopexcModel::getInstance();
    const int pos = store->isItemValid(index);
    // One int carries both outcomes: a negative value is the store's refusal and nothing is sent,
    // while 0 or more is the position to buy.
    if (pos < 0) return pos;
    const int kind = store->getShopType();
    Json::Value body;
    body["pos"] = pos;
    if (isRefining(kind)) {
        body["module"] = kind;
        send(kRefineBuy, body);
    } else {
        body["storeTyp"] = kind;
        send(ShopRequestLedger::kPurchase, body);
    }
    return pos;
}

int ShopexcController::handleRefresh() {
    ShopexcModel* store = ShopexcModel::getInstance();
    // The allowance is tested before the price, so a player who lacks both gets -1.
    if (store->getLeftRefreshCount() < 1) return -1;
    if (!store->checkRefreshCost()) return -2;
    const int kind = store->getShopType();
    Json::Value body;
    if (isRefining(kind)) {
        // Uses the same ticket test as the refining kind's price, so the flag sent agrees with the
        // price that was just checked. One ticket or more gives 3, none gives 2.
        mRequestKind = ToolModel::getInstance()->searchNumByTemplateId(kRefreshTicket) >= 1 ? 3 : 2;
        body["module"] = kind;
        body["refreshflag"] = mRequestKind;
        send(kRefineInfo, body);
    } else {
        mRequestKind = 2;
        body["storeTyp"] = kind;
        body["flag"] = 2;
        send(ShopRequestLedger::kGoods, body);
    }
    return 0;
}

void ShopexcController::restartCountDown(int seconds) {
    mSecondsLeft = seconds;
    // Only a positive time permits another automatic request. A reply with 0 seconds leaves the
    // flag as it was, so a request made at zero is not repeated in a loop.
    if (seconds > 0) mAskedAtZero = false;
    // The old timer goes first even if no new one follows. With the screen closed the seconds are
    // still stored, but nothing ticks.
    stopCountDown();
    if (!mScreenOpen) return;
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { refreshCountDown(dt); }, this, 1.0f,
                                                              engine::kRepeatForever, 0.1f, false, kCountDownKey);
}

void ShopexcController::stopCountDown() {
    engine::Director::getInstance()->getScheduler()->unschedule(kCountDownKey, this);
}

void ShopexcController::refreshCountDown(float) {
    ShopexcModel* store = ShopexcModel::getInstance();
    // The value is shown before it is lowered: starting from 2, the ticks show 2, 1 and 0, and the
    // tick that shows 0 stops the timer and sends the request.
    store->onCountDown(mSecondsLeft);
    if (mSecondsLeft > 0) {
        --mSecondsLeft;
        return;
    }
    stopCountDown();
    if (mAskedAtZero) return;
    mAskedAtZero = true;
    sendInfo();
}

std::vector<tagShopexcItemParam> ShopexcController::goodsOf(const Json::Value& list) {
    const int kind = ShopexcModel::getInstance()->getShopType();
    std::vector<tagShopexcItemParam> goods;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& cell = list[i];
        tagShopexcItemParam entry;
        // Stamped on each entry because exchangeGoodsOffer() later picks the currency from the
        // entry, not from the store.
        entry.shopType = kind;
        // The place in the reply, which handleBuy() takes from the screen; pos is the separate key
        // sent to the server.
        entry.index = static_cast<int>(i);
        entry.id = reply::toInt(cell, "id", -1);
        entry.price = reply::toInt(cell, "price");
        entry.amount = reply::toInt(cell, "amount");
        entry.costType = reply::toInt(cell, "costTyp");
        entry.purchasable = reply::toInt(cell, "flag") == 0;
        entry.costRank = reply::toInt(cell, "costRank", -1);
        entry.topRank = reply::toInt(cell, "usertopFor", -1);
        entry.pos = reply::toInt(cell, "pos");
        goods.push_back(entry);
    }
    return goods;
}

void ShopexcController::procRefresh(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    ShopexcModel* store = ShopexcModel::getInstance();
    restartCountDown(reply::toInt(data, "seconds"));
    store->setMoney(reply::toInt(data, "pvpscore"));
    // A paid refresh is counted only once its reply is accepted, and before updatePublicInfo() so
    // the notice includes it. With 5 allowed and 2 used before, the notice reports 2 left.
    if (mRequestKind != 1) store->updateRefreshCount();
    store->updateAllItems(goodsOf(reply::array(data, "storeItemList")));
    store->updatePublicInfo();
}

void ShopexcController::procRefineRefresh(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    ShopexcModel* store = ShopexcModel::getInstance();
    const int kind = store->getShopType();
    if (isRefining(kind) && mRequestKind == 2) {
        // Reported before the bag changes below, since the refining price depends on whether
        // tickets are held. Kind 3, paid in tickets, is not reported.
        TalkingData::onPurchase(kRefineRefreshText, 1, static_cast<double>(store->getRefreshCost()));
    }
    restartCountDown(reply::toInt(data, "seconds"));
    const Json::Value& change = reply::object(data, "changeInfo");
    store->setMoney(refineBalance(change, kind));
    MainModel* main = MainModel::getInstance();
    main->setGold(reply::toInt(change, "gold"), false);
    main->setSilver(reply::toInt(change, "coin"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, nullptr);
    if (mRequestKind != 1) store->updateRefreshCount();
    store->updateAllItems(goodsOf(reply::array(data, "storeItemList")));
    store->updatePublicInfo();
}

void ShopexcController::procBuy(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    ShopexcModel::getInstance()->onItemSold(reply::toInt(data, "pos"), reply::toInt(data, "score"));
    applyBag(data);
}

void ShopexcController::procRefineBuy(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    ShopexcModel* store = ShopexcModel::getInstance();
    const int kind = store->getShopType();
    const int pos = reply::toInt(data, "pos");
    // Set ahead of onItemSold(), whose notices may lead observers to read this flag.
    store->setChouSuccessful(true);
    store->onItemSold(pos, refineBalance(data, kind));
    applyBag(data);
    // The notices from onItemSold() went out before the bag was applied; this one lets observers
    // read the updated bag and currencies.
    store->notifyObservers(nullptr);
    // A sold entry stays in the list, so it can still be found here. Null means the list holds no
    // entry with that position.
    const tagShopexcItemParam* item = store->getItem(pos);
    if (isRefining(kind) && item != nullptr && item->amount != 0 && item->costType == 1) {
        TalkingData::onPurchase(std::to_string(item->amount) + item->name, 1, static_cast<double>(item->price));
    }
}
