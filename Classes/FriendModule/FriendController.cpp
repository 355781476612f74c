/*
 * Sends the friend commands and routes their replies. Each static on… method builds a JSON body,
 * or an empty one, and passes it to send; onRecvMessage later looks the command up in one table
 * and calls the matching parse method of FriendModel. Request and reply are tied only by the
 * command number, so a new command needs both a sender and a table entry.
 */
#include "FriendModule/FriendController.h"

#include "Communication/SocketCommunicator.h"
#include "FriendModule/FriendModel.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LogMask.h"
#include "engine/Log.h"

#include <map>

namespace {

using Parse = void (FriendModel::*)(const Json::Value&);

const std::map<int, Parse>& parses() {
    // Built once, at the first call. kPush is the one entry without an on… method here, as the
    // server sends it unasked.
    static const std::map<int, Parse> table = {
        {FriendController::kFriendList, &FriendModel::parseGetFriendsInfoData},
        {FriendController::kSendPower, &FriendModel::parseSendPowerData},
        {FriendController::kOneKeySendPower, &FriendModel::parseOneKeySendData},
        {FriendController::kAddFriend, &FriendModel::parseAddFriendData},
        {FriendController::kDeleteFriend, &FriendModel::parseDeleteFriendData},
        {FriendController::kOneKeyGetPower, &FriendModel::parseOneKeyGetData},
        {FriendController::kAddFriendList, &FriendModel::parseAddFriendListData},
        {FriendController::kSearchFriend, &FriendModel::parseSearchFriendData},
        {FriendController::kApplyList, &FriendModel::parseApplyFriendListData},
        {FriendController::kGetPower, &FriendModel::parseGetPowerData},
        {FriendController::kOneKeyApply, &FriendModel::parseOnekeyApplyFriendData},
        {FriendController::kPush, &FriendModel::parsTuiSongData},
        {FriendController::kApplyFriend, &FriendModel::parseApplyFriendData},
    };
    return table;
}

// Listening before the reply can come.
void send(int command, const std::string& body) {
    // The result is dropped on purpose: the call makes sure the controller exists, and its
    // constructor registers it as a listener. The static senders need no object themselves.
    FriendController::getInstance();
    SocketCommunicator::getInstance()->sendMessage(command, body.c_str());
}

// The body goes to the log too, the searched name masked.
void sendLogged(int command, const Json::Value& body) {
    const std::string text = reply::compact(body);
    engine::log("%s", LogMask::masked(text, {"key"}).c_str());
    // The server gets the full text; only the logged copy is masked.
    send(command, text);
}

Json::Value friendBody(int friendId) {
    Json::Value body;
    body["friendId"] = friendId;
    return body;
}

}  // namespace

FriendController::FriendController() { SocketCommunicator::getInstance()->addListener(this); }

FriendController::~FriendController() { SocketCommunicator::getInstance()->removeListener(this); }

void FriendController::onGetFriendsList() { send(kFriendList, ""); }

// The id goes to the server only. parseSendPowerData finds the friend by the id held in the model,
// so the two must be the same.
void FriendController::onSendPower(const int& friendId) { send(kSendPower, reply::compact(friendBody(friendId))); }

void FriendController::onOneKeySendPower() { send(kOneKeySendPower, ""); }

void FriendController::onAddFriend(const int& friendId) { sendLogged(kAddFriend, friendBody(friendId)); }

void FriendController::onDeleteFriend(const int& friendId) { sendLogged(kDeleteFriend, friendBody(friendId)); }

void FriendController::onOneKeyGetPower() { send(kOneKeyGetPower, ""); }

void FriendController::onGetAddFriendList() { send(kAddFriendList, ""); }

void FriendController::onSearchFriend(const std::string& key) {
    Json::Value body;
    body["key"] = key;
    sendLogged(kSearchFriend, body);
}

void FriendController::onRequestFriendList() { send(kApplyList, ""); }

void FriendController::onGetPower(const int& friendId) { send(kGetPower, reply::compact(friendBody(friendId))); }

void FriendController::onOneKeyApplyFriend(int type) {
    Json::Value body;
    body["type"] = type;
    sendLogged(kOneKeyApply, body);
}

void FriendController::onApplyFriend(int fResult, const int& friendId) {
    // onApplyFriend(1, 7) sends friendId 7 with fResult 1.
    Json::Value body = friendBody(friendId);
    body["fResult"] = fResult;
    sendLogged(kApplyFriend, body);
}

// A reply that is no JSON is refused like one the server refused: the model keeps its state.
void FriendController::onRecvMessage(int command, const char* json) {
    const auto parse = parses().find(command);
    // Commands outside the table are left alone before any JSON is parsed.
    if (parse == parses().end()) return;
    Json::Value root;
    // On success root holds the parsed reply, of which the model gets only "data".
    if (!acceptReply(json, root)) return;
    (FriendModel::getInstance()->*parse->second)(reply::object(root, "data"));
}
