#include "ChatModule/ChatController.h"

#include "Communication/SocketCommunicator.h"
#include "FriendModule/FriendModel.h"
#include "Utils/Text/JsonReader.h"

ChatController::ChatController() { SocketCommunicator::getInstance()->addListener(this); }

ChatController::~ChatController() { SocketCommunicator::getInstance()->removeListener(this); }

void ChatController::onRecvMessage(int command, const char* json) {
    if (command != kChatMessages) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    processCSChatMessageData(reply::object(root, "data"));
}

// Only the private lines are kept so far: the world and guild lists belong to the chat window.
void ChatController::processCSChatMessageData(const Json::Value& data) {
    FriendModel* model = FriendModel::getInstance();
    for (const Json::Value& message : reply::array(data, "msgList")) {
        const int type = reply::toInt(message, "msgtype");
        if (type != CHAT_TYPE_PRIVATE) continue;
        model->addPrivateChatMessage(reply::toInt(message, "characterId"), type, reply::toString(message, "msgstr"),
                                     reply::toString(message, "nickName"), reply::toString(message, "msgtime"),
                                     reply::toInt(message, "vipLvl"), reply::toInt(message, "level"),
                                     reply::toInt(message, "resId"), reply::toInt(message, "toId"),
                                     reply::toInt(message, "isfriend"));
    }
    notifyObservers(nullptr);
}
