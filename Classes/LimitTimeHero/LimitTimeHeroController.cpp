#include "LimitTimeHero/LimitTimeHeroController.h"

#include "Communication/SocketCommunicator.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "Utils/Text/JsonReader.h"

LimitTimeHeroController::LimitTimeHeroController() { SocketCommunicator::getInstance()->addListener(this); }

LimitTimeHeroController::~LimitTimeHeroController() { SocketCommunicator::getInstance()->removeListener(this); }

void LimitTimeHeroController::sendGetTableDataMsg() { SocketCommunicator::getInstance()->sendMessage(kTableData, ""); }

void LimitTimeHeroController::sendGetMainInfoMsg() { SocketCommunicator::getInstance()->sendMessage(kMainInfo, ""); }

void LimitTimeHeroController::onRecvMessage(int command, const char* json) {
    if (command != kTableData && command != kMainInfo) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    if (command == kTableData) {
        LimitTimeHeroModel::getInstance()->initActInfoFromSvr(data);
    } else {
        LimitTimeHeroModel::getInstance()->initMainInfoFromSvr(data);
    }
}
