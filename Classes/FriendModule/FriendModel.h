#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include "engine/Geometry.h"

#include <json/value.h>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

// The ids the friend model notifies with.
enum FRIEND_EVENT_TYPE : int {
    FRIEND_EVENT_FRIEND_LIST = 0,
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
    // A notice made from a player's deed; never the type of a chat line.
    CHAT_TYPE_BEHAVIOR = 6,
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
    // Measured when the line is stored.
    int disHeight = 0;
    int disFirstLineLen = 0;
    bool isRead = false;
    bool isShow = false;
    int toId = 0;
    bool isFriend = false;
};

// One notice of the rolling banner's queue.
struct SysNotice {
    int id = 0;
    int type = 0;
    // Complete rolls still to show.
    int repMinute = 0;
    bool flag = false;
    std::string strTime;
    // The server seconds in which a notice of the notice list may show.
    int starttime = 0;
    int endtime = 0;
    std::string title;
    std::string content;
};

// One of the player's friends.
struct FRIEND_INFO {
    int id = 0;
    int resId = 0;
    std::string nickname;
    int totalAtk = 0;
    int level = 0;
    int sendTyp = 0;
    int getTyp = 0;
    int online = 0;
};

// Online friends first, then the higher level.
bool sortHero(FRIEND_INFO a, FRIEND_INFO b);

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
    // The friend list reply's "data" (outside input: wrong kinds read as defaults).
    void parseGetFriendsInfoData(const Json::Value& data);
    const std::vector<FRIEND_INFO>& getFriends() const { return mFriends; }
    int getMaxFriends() const { return mMaxFriends; }
    int getGiftPower() const { return mGiftPower; }
    int getMaxPower() const { return mMaxPower; }
    bool isFriend(const int& id) const;
    // The request list reply's "data".
    void parseApplyFriendListData(const Json::Value& data);
    // The server's push: "flg" 1 marks news for the friends tab, 2 for the requests tab.
    void parsTuiSongData(const Json::Value& data);

    std::vector<ADD_FRIEND_INFO>& getApplyfriends() { return mApplyFriends; }
    bool& getHaveNews() { return mHaveNews; }
    bool& getHaveFriend() { return mHaveFriend; }
    bool& getIsLoad() { return mLoaded; }

    void notify(FRIEND_EVENT_TYPE event, void* data);

    // The world, system and notice lines (the public list) and the guild lines, oldest first.
    void addPublicChatMessage(const int& userId, const int& type, const std::string& text, const std::string& name,
                              const std::string& time, const int& vipLvl, const int& lvl, const int& resId);
    void addGroupChatMessage(const int& userId, const int& type, const std::string& text, const std::string& name,
                             const std::string& time, const int& vipLvl, const int& lvl, const int& resId);
    void addPublicChatMessageNode(CHAT_CONTENT& line);
    void addGroupChatMessageNode(CHAT_CONTENT& line);
    // The private list for 3, the public list for 1, the guild list for any other channel.
    std::vector<CHAT_CONTENT>& getChatMessagesByType(const int& type);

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

    // The banner's queue: notices of the list go in front, those of deeds at the back.
    void addSysNotice(const int& id, const int& type, const int& repMinute, const int& starttime, const int& endtime,
                      const std::string& title, const std::string& content);
    void addSysNoticeNode(SysNotice& notice);
    // The notice to roll now, after dropping the used-up and the untimely ones; it stays
    // queued, and in place, while it rolls. Null when none is left.
    SysNotice* getNextSysNotice();

    // The width the chat window shows lines in, and a line's height at that width.
    void setchatMessageDisWidth(float width) { mDisWidth = width; }
    float getchatMessageDisWidth() const { return mDisWidth; }
    int getChatMessageDisHeight(CHAT_CONTENT& line, int& firstLineLen) const;
    static engine::Color3B getChatContentColor(const int& type);
    static std::string getChatTypeIcon(const int& type);
    static std::string getChatVipIcon(const int& vipLvl);
    // The time part of "date time"; "" without one.
    static std::string getCurTime(const std::string& time);

    static constexpr const char* kHistoryFile = "myprivatemessage.json";
    // A list holds at most one line more than this.
    static constexpr size_t kMaxLines = 500;
    static constexpr int kOwnNameText = 10124;

private:
    friend class SingleInstance<FriendModel>;
    FriendModel();

    std::vector<FRIEND_INFO> mFriends;
    int mMaxFriends = 0;
    int mGiftPower = 0;
    int mMaxPower = 0;
    std::vector<ADD_FRIEND_INFO> mApplyFriends;
    bool mHaveNews = false;
    bool mHaveFriend = false;
    bool mLoaded = false;
    std::vector<CHAT_CONTENT> mPublicLines;
    std::vector<CHAT_CONTENT> mGroupLines;
    std::vector<CHAT_CONTENT> mPrivateLines;
    float mDisWidth = 520.0f;
    std::deque<SysNotice> mNotices;
    CHAT_CONTENT mPopMessage;
    std::string mNotShownText;
    std::string mOwnName;
};
