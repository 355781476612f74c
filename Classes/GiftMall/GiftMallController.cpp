#include "GiftMall/GiftMallController.h"

#include "Communication/SocketCommunicator.h"
#include "GiftMall/GiftMallModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

GiftMallController::GiftMallController() { SocketCommunicator::getInstance()->addListener(this); }

GiftMallController::~GiftMallController() { SocketCommunicator::getInstance()->removeListener(this); }

void GiftMallController::getGiftPopList() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kGiftStatus, "");
}

void GiftMallController::sendGiftPopTimeById(int packageId) {
    getInstance();
    Json::Value body;
    body["PackageId"] = packageId;
    SocketCommunicator::getInstance()->sendMessage(kGiftPopped, reply::compact(body).c_str());
}

void GiftMallController::onRecvMessage(int command, const char* json) {
    if (command == kGiftStatus) processGiftMallStatus(json);
}

void GiftMallController::processGiftMallStatus(const char* json) {
    engine::log("====GiftMallStatus=== %s", json ? json : "");
    Json::Value root;
    if (!acceptReply(json, root)) return;
    GiftMallModel::getInstance()->parseGiftMallStatus(reply::object(root, "data"));
}
