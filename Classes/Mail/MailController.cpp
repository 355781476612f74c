#include "Mail/MailController.h"

#include "Communication/SocketCommunicator.h"
#include "Mail/MailModel.h"
#include "Utils/Text/JsonReader.h"

MailController::MailController() { SocketCommunicator::getInstance()->addListener(this); }

MailController::~MailController() { SocketCommunicator::getInstance()->removeListener(this); }

void MailController::onGetMails() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kGetMails, "");
}

void MailController::onRecvMessage(int command, const char* json) {
    if (command == kGetMails) processGetMailsData(json);
}

void MailController::processGetMailsData(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    MailModel::getInstance()->parseGetMailsData(reply::object(root, "data"));
}
