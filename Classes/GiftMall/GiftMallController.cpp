#include "GiftMall/GiftMallController.h"

#include "Communication/SocketCommunicator.h"
#include "GiftMall/GiftMallModel.h"
#include "GiftMall/GiftPopController.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

namespace {

void sendPackage(int command, int packageId) {
    Json::Value body;
    body["PackageId"] = packageId;
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

}  // namespace

GiftMallController::GiftMallController() { SocketCommunicator::getInstance()->addListener(this); }

GiftMallController::~GiftMallController() { SocketCommunicator::getInstance()->removeListener(this); }

void GiftMallController::getGiftMallList() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kGiftList, "");
}

void GiftMallController::getGiftPopList() {
    getInstance();
    SocketCommunicator::getInstance()->sendMessage(kGiftStatus, "");
}

void GiftMallController::buyGiftById(int packageId) {
    getInstance();
    // The pop-up's controller applies every purchase to the stores, once, and shows a refusal.
    GiftPopController::getInstance();
    sendPackage(kBuy, packageId);
}

void GiftMallController::notPopGiftById(int packageId) {
    getInstance();
    sendPackage(kNotPop, packageId);
}

void GiftMallController::sendGiftPopTimeById(int packageId) {
    getInstance();
    sendPackage(kGiftPopped, packageId);
}

void GiftMallController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kGiftList: processGiftMallList(json); break;
        case kGiftStatus: processGiftMallStatus(json); break;
        case kBuy: processGiftMallBuy(json); break;
        case kNotPop: processGiftMallNotPop(json); break;
        default: break;
    }
}

// A list text that does not parse changes nothing: read as empty it would empty the mall.
void GiftMallController::processGiftMallList(const char* json) {
    engine::log("====GiftMallList=== %s", json ? json : "");
    Json::Value root;
    if (!acceptReply(json, root)) return;
    GiftMallModel::getInstance()->parseGiftMallList(reply::object(root, "data"));
}

void GiftMallController::processGiftMallStatus(const char* json) {
    engine::log("====GiftMallStatus=== %s", json ? json : "");
    Json::Value root;
    if (!acceptReply(json, root)) return;
    GiftMallModel::getInstance()->parseGiftMallStatus(reply::object(root, "data"));
}

// The pop-up's controller applies the purchase and shows a refusal; here the mall only
// learns what was bought, so that a purchase changes the stores once and a refusal shows
// one message.
void GiftMallController::processGiftMallBuy(const char* json) {
    engine::log("====GiftMallBuy=== %s", json ? json : "");
    Json::Value root;
    if (!json || !reply::parse(json, root) || reply::toInt(root, "result") != 1) return;
    GiftMallModel::getInstance()->parseGiftMallBuy(reply::object(root, "data"));
}

void GiftMallController::processGiftMallNotPop(const char* json) {
    engine::log("====GiftMallNotPop=== %s", json ? json : "");
    Json::Value root;
    if (!acceptReply(json, root)) return;
    GiftMallModel::getInstance()->parseGiftMallNotPop(reply::object(root, "data"));
}
