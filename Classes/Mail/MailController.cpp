#include "Mail/MailController.h"

#include "Communication/SocketCommunicator.h"
#include "Mail/MailModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

#include <string>

namespace {

// Listening before the reply can come; a body goes to the log too.
void send(int command, const int* mailId) {
    MailController::getInstance();
    std::string body;
    if (mailId) {
        Json::Value value;
        value["mailId"] = *mailId;
        body = reply::compact(value);
        engine::log("%s", body.c_str());
    }
    SocketCommunicator::getInstance()->sendMessage(command, body.c_str());
}

}  // namespace

MailController::MailController() { SocketCommunicator::getInstance()->addListener(this); }

MailController::~MailController() { SocketCommunicator::getInstance()->removeListener(this); }

void MailController::onGetMails() { send(kGetMails, nullptr); }

void MailController::onOpenMail(const int& mailId) { send(kOpenMail, &mailId); }

void MailController::onGetAccessory(const int& mailId) { send(kGetAccessory, &mailId); }

void MailController::onDeleteMail(const int& mailId) { send(kDeleteMail, &mailId); }

// A reply that is no JSON is refused like one the server refused: the store keeps its state.
void MailController::onRecvMessage(int command, const char* json) {
    if (command < kGetMails || command > kDeleteMail) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    MailModel* model = MailModel::getInstance();
    const Json::Value& data = reply::object(root, "data");
    switch (command) {
        case kGetMails: model->parseGetMailsData(data); break;
        case kOpenMail: model->parseOpenMailData(data); break;
        case kGetAccessory: model->parseGetAccessoryData(data); break;
        default: model->parseDeleteMailData(root); break;
    }
}
