#include "GiftMall/GiftPopController.h"

#include "Communication/SocketCommunicator.h"
#include "Utils/Text/JsonReader.h"

GiftPopController::GiftPopController() { SocketCommunicator::getInstance()->addListener(this); }

GiftPopController::~GiftPopController() { SocketCommunicator::getInstance()->removeListener(this); }

void GiftPopController::notShowGiftById(int packageId) {
    Json::Value body;
    body["PackageId"] = packageId;
    SocketCommunicator::getInstance()->sendMessage(kNotShowAgain, reply::compact(body).c_str());
}
