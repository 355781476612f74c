#include "FriendModule/FriendController.h"

#include "Communication/SocketCommunicator.h"
#include "FriendModule/FriendModel.h"
#include "Utils/Text/JsonReader.h"

FriendController::FriendController() { SocketCommunicator::getInstance()->addListener(this); }

FriendController::~FriendController() { SocketCommunicator::getInstance()->removeListener(this); }

void FriendController::onGetFriendsList() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kFriendList, "");
}

void FriendController::onAddFriend(const int& friendId) {
    getInstance();
    Json::Value body;
    body["friendId"] = friendId;
    SocketCommunicator::getInstance()->sendMessage(kAddFriend, reply::compact(body).c_str());
}

void FriendController::onRequestFriendList() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kApplyList, "");
}

void FriendController::onRecvMessage(int command, const char* json) {
    if (command != kFriendList && command != kApplyList && command != kPush) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    if (command == kFriendList) {
        FriendModel::getInstance()->parseGetFriendsInfoData(data);
    } else if (command == kApplyList) {
        FriendModel::getInstance()->parseApplyFriendListData(data);
    } else {
        FriendModel::getInstance()->parsTuiSongData(data);
    }
}
