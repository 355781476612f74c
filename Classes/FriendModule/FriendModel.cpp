#include "FriendModule/FriendModel.h"

#include "Utils/Text/JsonReader.h"

namespace {

constexpr int kNewsFlag = 1;
constexpr int kRequestFlag = 2;

}  // namespace

void FriendModel::parseApplyFriendListData(const Json::Value& data) {
    mLoaded = true;
    mApplyFriends.clear();
    for (const Json::Value& entry : reply::array(data, "applylist")) {
        ADD_FRIEND_INFO player;
        player.id = reply::toInt(entry, "id");
        player.resId = reply::toInt(entry, "resId");
        player.nickname = reply::toString(entry, "nickname");
        player.totalAtk = reply::toInt(entry, "totalAtk");
        player.level = reply::toInt(entry, "level");
        player.canAdd = 1;
        mApplyFriends.push_back(player);
    }
    notify(FRIEND_EVENT_APPLY_LIST, nullptr);
}

void FriendModel::parsTuiSongData(const Json::Value& data) {
    const int flag = reply::toInt(data, "flg");
    if (flag == kNewsFlag) mHaveNews = true;
    if (flag == kRequestFlag) mHaveFriend = true;
    notify(FRIEND_EVENT_PUSH, nullptr);
}

void FriendModel::notify(FRIEND_EVENT_TYPE event, void* data) { notifyChange(event, data); }
