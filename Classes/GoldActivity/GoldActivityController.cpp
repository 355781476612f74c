#include "GoldActivity/GoldActivityController.h"

#include "Communication/SocketCommunicator.h"
#include "GoldActivity/GoldActivityModel.h"
#include "Utils/Text/JsonReader.h"

GoldActivityController::GoldActivityController() { SocketCommunicator::getInstance()->addListener(this); }

GoldActivityController::~GoldActivityController() { SocketCommunicator::getInstance()->removeListener(this); }

void GoldActivityController::getTableInfo() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kTableInfo, "");
}

// A text that is not JSON is dropped: read as an empty table it would open the activity.
void GoldActivityController::onRecvMessage(int command, const char* json) {
    if (command != kTableInfo) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    GoldActivityModel::getInstance()->parseTableInfo(reply::object(root, "data"));
}
