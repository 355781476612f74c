/*
 * Sends the VIP commands and turns their replies into changes of VipModel and the player's stores.
 * The static send methods pass their request to the socket, while the single instance listens from
 * construction to destruction and hands each command it knows to a parser. A parser applies the
 * reply's data first and notifies the model's observers last, so they find the new state. One flag
 * links a box purchase that was sent to the reply that ends it.
 */
#include "VipModule/VipController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/JsonReader.h"
#include "VipModule/VipModel.h"

#include <vector>

VipController::VipController() { SocketCommunicator::getInstance()->addListener(this); }

VipController::~VipController() { SocketCommunicator::getInstance()->removeListener(this); }

void VipController::sendGetVipListMsg() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kVipList, "");
}

void VipController::sendGetVipBuyMsg(int vipLevel) {
    // The flag goes up before the request leaves, so the reply cannot find it still down. On first
    // use getInstance also registers the listener.
    getInstance()->mBoxPurchasePending = true;
    Json::Value body;
    body["vipId"] = vipLevel;
    SocketCommunicator::getInstance()->sendMessage(kVipBuy, reply::compact(body).c_str());
}

void VipController::sendGetOrderId(int productId) {
    getInstance();
    Json::Value body;
    body["productId"] = productId;
    SocketCommunicator::getInstance()->sendMessage(kOrder, reply::compact(body).c_str());
}

void VipController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kVipList: parseVipGetListMsg(json); break;
        case kVipBuy:
        case kVipBuyPush: parseVipBuyMsg(command, json); break;
        case kOrder: parseOrderIdMsg(json); break;
        default: break;
    }
}

void VipController::parseVipGetListMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    VipModel* model = VipModel::getInstance();
    model->initFromSvr(reply::object(root, "data"));
    model->notify(VIP_EVENT_LIST);
}

void VipController::parseVipBuyMsg(int command, const char* json) {
    Json::Value root;
    const bool accepted = acceptReply(json, root);
    // The purchase under way ends with its own reply, refused or not.
    if (command == kVipBuy && !accepted) mBoxPurchasePending = false;
    if (!accepted) return;
    VipModel* model = VipModel::getInstance();
    // A server-made purchase is no purchase of the screen's box: its stores still apply.
    const bool ownPurchase = mBoxPurchasePending;
    // Cleared before the observers run, so that one which starts the next purchase inside notify
    // keeps the flag it has just raised.
    mBoxPurchasePending = false;
    if (ownPurchase) {
        // A missing table row costs only the analytics report; the purchase is still applied
        // below.
        if (const RowData* row =
                rowOrLog(DataManager::getInstance()->searchVipDescriptionById(model->getCurBuyVipBoxId()),
                         "VipController", DATA_VIP, model->getCurBuyVipBoxId())) {
            TalkingData::onPurchase(row->getStringData("name"), 1, row->getIntData("price"));
        }
    }
    const Json::Value& data = reply::object(root, "data");
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    std::vector<tagTOOL_New_INFO> gained;
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, &gained);
    if (ownPurchase) model->setVipBoxBought(model->getCurBuyVipBoxId());
    model->notify(VIP_EVENT_LIST_APPLIED);
}

void VipController::parseOrderIdMsg(const char* json) {
    Json::Value root;
    VipModel* model = VipModel::getInstance();
    if (!acceptReply(json, root)) {
        model->notify(kOrderRefused);
        return;
    }
    const Json::Value& data = reply::object(root, "data");
    OrderInfo order;
    order.orderNo = reply::toString(data, "orderNo");
    order.extension = reply::toString(data, "extension");
    // The order lives in this stack frame, so an observer that needs it later must copy it.
    model->notify(VIP_EVENT_ORDER, &order);
}
