#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <cstddef>
#include <string>
#include <vector>

// The ids the friend model notifies with.
enum FRIEND_EVENT_TYPE : int {
    FRIEND_EVENT_APPLY_LIST = 8,
    FRIEND_EVENT_PUSH = 12,
};

// The chat channels, as the server numbers them.
enum FRIEND_CHAT_TYPE : int {
    CHAT_TYPE_WORLD = 1,
    CHAT_TYPE_GUILD = 2,
    CHAT_TYPE_PRIVATE = 3,
    CHAT_TYPE_SYSTEM = 4,
    CHAT_TYPE_NOTICE = 5,
};

// One chat line as shown: "strContent" is the sender's name (or the own-name label), ": "
// and the message.
struct CHAT_CONTENT {
    int userId = 0;
    int type = 0;
    int vipLvl = 0;
    int lvl = 0;
    int resId = 0;
    std::string strTime;
    std::string strName;
    std::string strContent;
    bool isRead = false;
    bool isShow = false;
    int toId = 0;
    bool isFriend = false;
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

    // The private chat: lines to and from the player, oldest first, kept on the device.
    void addPrivateChatMessage(const int& userId, const int& type, const std::string& text, const std::string& name,
                               const std::string& time, const int& vipLvl, const int& lvl, const int& resId,
                               const int& toId, const int& isfriend);
    void addPrivateChatMessageNode(CHAT_CONTENT& line);
    const std::vector<CHAT_CONTENT>& getPrivateChatMessages() const { return mPrivateLines; }
    // Whether another player's line waits unread; the latest such line becomes the pop-up message.
    bool getHavePrivateChatMessagesNotRead();
    CHAT_CONTENT& getPopPrivateMessage() { return mPopMessage; }
    // The first line from another player not yet announced, now marked announced; "" when none.
    std::string getPrivateNotShowMessage();
    void setPrivateMessageIsRead();
    void loadLocalChatMessage();
    void saveLocalChatMessage();

    static constexpr const char* kHistoryFile = "myprivatemessage.json";
    // A list holds at most one line more than this.
    static constexpr size_t kMaxLines = 500;
    static constexpr int kOwnNameText = 10124;

private:
    friend class SingleInstance<FriendModel>;
    FriendModel();

    std::vector<ADD_FRIEND_INFO> mApplyFriends;
    bool mHaveNews = false;
    bool mHaveFriend = false;
    bool mLoaded = false;
    std::vector<CHAT_CONTENT> mPrivateLines;
    CHAT_CONTENT mPopMessage;
    std::string mNotShownText;
    std::string mOwnName;
};
