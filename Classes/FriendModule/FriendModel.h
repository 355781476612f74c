#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <string>
#include <vector>

// The ids the friend model notifies with.
enum FRIEND_EVENT_TYPE : int {
    FRIEND_EVENT_APPLY_LIST = 8,
    FRIEND_EVENT_PUSH = 12,
};

// Another player: one who asked to be the player's friend.
struct ADD_FRIEND_INFO {
    int id = 0;
    int resId = 0;
    std::string nickname;
    int totalAtk = 0;
    int level = 0;
    int canAdd = 0;
};

// The friend requests received and the friends window's two news flags.
class FriendModel : public Observable, public SingleInstance<FriendModel> {
public:
    // The request list reply's "data" (outside input: wrong kinds read as defaults).
    void parseApplyFriendListData(const Json::Value& data);
    // The server's push: "flg" 1 marks news for the friends tab, 2 for the requests tab.
    void parsTuiSongData(const Json::Value& data);

    std::vector<ADD_FRIEND_INFO>& getApplyfriends() { return mApplyFriends; }
    bool& getHaveNews() { return mHaveNews; }
    bool& getHaveFriend() { return mHaveFriend; }
    bool& getIsLoad() { return mLoaded; }

    void notify(FRIEND_EVENT_TYPE event, void* data);

private:
    friend class SingleInstance<FriendModel>;
    FriendModel() = default;

    std::vector<ADD_FRIEND_INFO> mApplyFriends;
    bool mHaveNews = false;
    bool mHaveFriend = false;
    bool mLoaded = false;
};
