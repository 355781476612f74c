/*
 * Sends purchase requests and applies their replies to the player record and the buy model.
 * handleInitData() picks the kind, a buy call notes the count and sends, and the matching reply
 * updates the player's totals, today's count and then the model's observers. The kind, the count
 * and the waiting flag carry the state from request to reply.
 */
#include "CommonBuy/CommonBuyController.h"

#include "CommonBuy/CommonBuyModel.h"
#include "Communication/SocketCommunicator.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"

CommonBuyController::CommonBuyController() { SocketCommunicator::getInstance()->addListener(this); }

CommonBuyController::~CommonBuyController() {
    SocketCommunicator::getInstance()->removeListener(this);
    CommonBuyModel::destroyInstance();
}

void CommonBuyController::handleInitData(COMMON_BUY_TYPE type) {
    mType = type;
    CommonBuyModel::getInstance()->updateData(type);
}

void CommonBuyController::handleBuy() {
    mTimes = 1;
    mAwaitingReply = true;
    SocketCommunicator::getInstance()->sendMessage(CommonBuyModel::commandOf(mType), "");
}

void CommonBuyController::handleMultiBuy(bool multi) {
    mTimes = multi ? CommonBuyModel::getInstance()->getMultiTimes() : 1;
    Json::Value body;
    body["times"] = mTimes;
    mAwaitingReply = true;
    // This sends coin's command whatever mType holds, while onRecvMessage() matches on mType, so
    // the dialog must have been set to coin for the reply to be applied.
    SocketCommunicator::getInstance()->sendMessage(CommonBuyModel::commandOf(COMMON_BUY_COIN),
                                                   reply::compact(body).c_str());
}

void CommonBuyController::onRecvMessage(int command, const char* json) {
    if (!mAwaitingReply || command != CommonBuyModel::commandOf(mType)) return;
    // Cleared before the reply is examined, so a refused reply ends the wait as well and a
    // repeated one is ignored.
    mAwaitingReply = false;
    procBuyResult(json);
}

void CommonBuyController::procBuyResult(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    MainModel* player = MainModel::getInstance();
    CommonBuyModel* model = CommonBuyModel::getInstance();
    // The model is shared, and another dialog may have switched its kind since the request; the
    // price and count below depend on it.
    model->setType(mType);
    switch (mType) {
        // The reply carries new totals, which replace the old values rather than being added to
        // them.
        case COMMON_BUY_POWER: player->setPower(reply::toInt(data, "power")); break;
        case COMMON_BUY_ENERGY: player->setEnergy(reply::toInt(data, "energy")); break;
        case COMMON_BUY_MOVE_POWER: player->getMainParam()->movePower = reply::toInt(data, "movePower"); break;
        case COMMON_BUY_COIN: player->setSilver(reply::toInt(data, "coin")); break;
    }
    // Must run before setTimes(): getPrice() is for the purchase after today's count, so raising
    // the count first would report a later price. The text row is found by the kind's enum value,
    // so the rows must follow the enum's order.
    TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(10075 + mType), mTimes,
                            model->getPrice());
    player->setGold(reply::toInt(data, "gold"), false);
    player->notifyObservers(nullptr);
    model->setTimes(model->getTimes() + mTimes);
    mTimes = 1;
    model->updateData(mType);
}
