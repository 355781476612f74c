#include "StarsSuModule/StarsSuController.h"

#include "Communication/SocketCommunicator.h"
#include "StarsSuModule/StarsSuModel.h"
#include "Utils/Text/JsonReader.h"

StarsSuController::StarsSuController() { SocketCommunicator::getInstance()->addListener(this); }

StarsSuController::~StarsSuController() { SocketCommunicator::getInstance()->removeListener(this); }

void StarsSuController::onGetStarsInfo() { SocketCommunicator::getInstance()->sendMessage(kGetStarsInfo, ""); }

void StarsSuController::onRecvMessage(int command, const char* json) {
    if (command == kGetStarsInfo) processGetStarInfoData(json);
}

bool StarsSuController::processGetStarInfoData(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return true;
    StarsSuModel::getInstance()->parseGetStarInfoData(reply::object(root, "data"));
    return false;
}
