#include "Train/TrainController.h"

#include "Communication/SocketCommunicator.h"
#include "Train/TrainModel.h"
#include "Utils/Text/JsonReader.h"

TrainController::TrainController() { SocketCommunicator::getInstance()->addListener(this); }

TrainController::~TrainController() { SocketCommunicator::getInstance()->removeListener(this); }

void TrainController::sendGetMainMsg() { SocketCommunicator::getInstance()->sendMessage(kGetMain, ""); }

void TrainController::sendDrillMsg(int petId, std::string drillId) {
    Json::Value body;
    body["petId"] = petId;
    body["drillId"] = drillId;
    mDrillInFlight = true;
    SocketCommunicator::getInstance()->sendMessage(kDrill, reply::compact(body).c_str());
}

void TrainController::sendBuyDrillPointMsg() { SocketCommunicator::getInstance()->sendMessage(kBuyDrillPoint, ""); }

void TrainController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kGetMain: parseGetMainMsg(json); break;
        case kDrill: parseDrillMsg(json); break;
        case kBuyDrillPoint: parseBuyDrillPointMsg(json); break;
        default: break;
    }
}

void TrainController::parseGetMainMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    TrainModel::getInstance()->updateMainDataFromSvr(reply::object(root, "data"));
}

void TrainController::parseDrillMsg(const char* json) {
    mDrillInFlight = false;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    TrainModel::getInstance()->drillFromSvr(reply::object(root, "data"));
}

void TrainController::parseBuyDrillPointMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    TrainModel::getInstance()->buyDrillPointFromSvr(reply::object(root, "data"));
}
