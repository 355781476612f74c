#include "GiftMall/GiftPopController.h"

#include "Communication/SocketCommunicator.h"
#include "GiftMall/GiftPopModel.h"
#include "Utils/Text/JsonReader.h"

GiftPopController::GiftPopController() { SocketCommunicator::getInstance()->addListener(this); }

GiftPopController::~GiftPopController() { SocketCommunicator::getInstance()->removeListener(this); }

void GiftPopController::buyGiftById(int packageId) {
    mBuyGiftId = packageId;
    Json::Value body;
    body["PackageId"] = packageId;
    SocketCommunicator::getInstance()->sendMessage(kBuy, reply::compact(body).c_str());
}

void GiftPopController::onRecvMessage(int command, const char* json) {
    if (command == kBuy) processGiftMallBuy(json);
}

// A text that is not JSON is dropped: read as an empty purchase it would close the window
// with its prizes shown, though nothing was bought.
void GiftPopController::processGiftMallBuy(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    GiftPopModel::getInstance()->parseGiftMallBuy(reply::object(root, "data"));
}

void GiftPopController::notShowGiftById(int packageId) {
    Json::Value body;
    body["PackageId"] = packageId;
    SocketCommunicator::getInstance()->sendMessage(kNotShowAgain, reply::compact(body).c_str());
}
