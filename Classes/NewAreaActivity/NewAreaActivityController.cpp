#include "NewAreaActivity/NewAreaActivityController.h"

#include "Communication/SocketCommunicator.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "Utils/Text/JsonReader.h"

NewAreaActivityController::NewAreaActivityController() { SocketCommunicator::getInstance()->addListener(this); }

NewAreaActivityController::~NewAreaActivityController() { SocketCommunicator::getInstance()->removeListener(this); }

void NewAreaActivityController::sendGetMainInfoMsg() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kMainInfo, "");
}

void NewAreaActivityController::onRecvMessage(int command, const char* json) {
    if (command == kMainInfo) parseGetMainInfoMsg(json);
    if (command == kClaimablePush) parseNewAreaActPushMsg(json);
}

void NewAreaActivityController::parseGetMainInfoMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    NewAreaActivityModel* model = NewAreaActivityModel::getInstance();
    model->initFromSvr(reply::object(root, "data"));
    model->notifyChange(kMainInfo);
}

void NewAreaActivityController::parseNewAreaActPushMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    NewAreaActivityModel::getInstance()->updateFromSvr(reply::array(reply::object(root, "data"), "taskList"));
}
