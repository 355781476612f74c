#include "widgets/FriendWidgets.h"

#include "FriendModule/FriendModel.h"
#include "FriendModule/Screens/LayerFriend.h"
#include "Utils/Text/JsonReader.h"

namespace {

Json::Value parsed(const std::string& text) {
    Json::Value value;
    reply::parse(text, value);
    return value;
}

}  // namespace

engine::Node* sampleFriendWindow() {
    FriendModel::destroyInstance();
    FriendModel* friends = FriendModel::getInstance();
    // The friend list the window asks for is the dev world's.
    friends->parseAddFriendListData(
        parsed(R"({"friendlist":[{"id":12,"nickname":"Cy","level":18,"totalAtk":2400,"resId":41003}]})"));
    friends->parseApplyFriendListData(
        parsed(R"({"applylist":[{"id":15,"nickname":"Di","level":25,"totalAtk":2900,"resId":41004}]})"));
    friends->addPrivateChatMessage(21, CHAT_TYPE_PRIVATE, "hello", "Ed", "2025-12-30 22:00:00", 1, 12, 41005, 9, 0);
    return LayerFriend::create();
}
