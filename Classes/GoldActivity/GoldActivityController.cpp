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

void GoldActivityController::changeGold() {
    getInstance();
    SocketCommunicator::getInstance()->sendMessage(kChangeGold, "");
}

void GoldActivityController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kTableInfo: processTableInfo(json); break;
        case kChangeGold: processchangeGold(json); break;
        case kOtherChangeGold: processotherChangeGoldInfo(json); break;
        default: break;
    }
}

// A text that is not JSON is dropped: read as empty, a table would open the activity, a
// draw would leave the player no gold and a broadcast would list a nameless result.
void GoldActivityController::processTableInfo(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    GoldActivityModel::getInstance()->parseTableInfo(reply::object(root, "data"));
}

void GoldActivityController::processchangeGold(const char* json) {
    Json::Value root;
    if (json == nullptr || !reply::parse(json, root)) return;
    if (throwException(root)) {
        GoldActivityModel::getInstance()->refuseDraw();
        return;
    }
    GoldActivityModel::getInstance()->parsechangeGold(reply::object(root, "data"));
}

void GoldActivityController::processotherChangeGoldInfo(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    GoldActivityModel::getInstance()->parseotherChangeGoldInfo(reply::object(root, "data"));
}
