#include "OperateActivity/OperateActController.h"

#include "Communication/SocketCommunicator.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "OperateActivity/OperateActModel.h"
#include "Utils/Text/JsonReader.h"

OperateActController::OperateActController() { SocketCommunicator::getInstance()->addListener(this); }

OperateActController::~OperateActController() { SocketCommunicator::getInstance()->removeListener(this); }

void OperateActController::getOprateActInfo() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kActInfo, "");
}

void OperateActController::getOprateSuppleMentTable() {
    getInstance();
    SocketCommunicator::getInstance()->sendMessage(kSupplementTable, "");
}

void OperateActController::onRecvMessage(int command, const char* json) {
    if (command == kSupplementTable) processOprateSuppleMentTable(json);
    if (command == kActInfo) processOprateActInfo(json);
}

// A text that is not JSON is dropped: read as empty it would clear the activities.
void OperateActController::processOprateSuppleMentTable(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    OperateActModel::getInstance()->parseOprateSuppleMentTable(data);
    DoubleBonusModel::getInstance()->parseDoubleBonusData(reply::object(data, "Double"));
}

// The events' progress is the operations screen's to read; the city only hears that it came.
void OperateActController::processOprateActInfo(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    OperateActModel::getInstance()->notify(OPRATEACT_EVENT_ACT_INFO, nullptr);
}
