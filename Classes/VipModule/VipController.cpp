#include "VipModule/VipController.h"

#include "Communication/SocketCommunicator.h"
#include "Utils/Text/JsonReader.h"
#include "VipModule/VipModel.h"

VipController::VipController() { SocketCommunicator::getInstance()->addListener(this); }

VipController::~VipController() { SocketCommunicator::getInstance()->removeListener(this); }

void VipController::sendGetVipListMsg() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kVipList, "");
}

void VipController::onRecvMessage(int command, const char* json) {
    if (command != kVipList) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    VipModel* model = VipModel::getInstance();
    model->initFromSvr(reply::object(root, "data"));
    model->notify(VIP_EVENT_LIST);
}
