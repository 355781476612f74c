#include "Sign/LayerSignController.h"

#include "Communication/SocketCommunicator.h"
#include "Sign/LayerSignModel.h"
#include "Utils/Text/JsonReader.h"

LayerSignController::LayerSignController() { SocketCommunicator::getInstance()->addListener(this); }

LayerSignController::~LayerSignController() { SocketCommunicator::getInstance()->removeListener(this); }

void LayerSignController::sendGetSignList() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kSignList, "");
}

void LayerSignController::onRecvMessage(int command, const char* json) {
    if (command == kSignList) parseSignList(json);
}

void LayerSignController::parseSignList(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    LayerSignModel::getInstance()->parseSignData(reply::object(root, "data"));
}
