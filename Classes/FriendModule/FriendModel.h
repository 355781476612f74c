#pragma once

#include "FriendModule/ChatContent.h"
#include "FriendModule/PrivateChatHistory.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include "engine/Geometry.h"

#include <json/value.h>

#include <cstddef>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

// The ids the friend model notifies with.
enum FRIEND_EVENT_TYPE : int {
    FRIEND_EVENT_FRIEND_LIST = 0,
    FRIEND_EVENT_ADD_LIST = 1,
    FRIEND_EVENT_SEND_POWER = 2,
    FRIEND_EVENT_GET_POWER = 3,
    FRIEND_EVENT_ONEKEY_SEND = 4,
    FRIEND_EVENT_ONEKEY_GET = 5,
    FRIEND_EVENT_ADD_FRIEND = 6,
    FRIEND_EVENT_SEARCH = 7,
    FRIEND_EVENT_APPLY_LIST = 8,
    FRIEND_EVENT_APPLY = 9,
    FRIEND_EVENT_ONEKEY_APPLY = 10,
    FRIEND_EVENT_DELETE = 11,
    FRIEND_EVENT_PUSH = 12,
    // Raised by the friends window when its strangers tab is chosen.
    FRIEND_EVENT_STRANGER = 13,
};

// The list the last friend request was sent from.
enum Friend_add_type : int {
    ADD_TYPE_RECOMMEND = 0,
    ADD_TYPE_SEARCH = 1,
};

// The player's last answer to friend requests.
enum Friend_Apply_type : int {
    APPLY_TYPE_REFUSE = 0,
    APPLY_TYPE_AGREE = 1,
    APPLY_TYPE_REFUSE_ALL = 2,
    APPLY_TYPE_AGREE_ALL = 3,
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

// Another player: suggested, found by a search, or one who asked to be the player's friend.
struct ADD_FRIEND_INFO {
    int id = 0;
    int resId = 0;
    std::string nickname;
    int totalAtk = 0;
    int level = 0;
    int canAdd = 0;
};

// The friends and the chat of one login. The friend half tells its observers with a
// FRIEND_EVENT_TYPE after each reply; the chat half tells nobody (the chat controller does).
// Replies about one player carry no id: they act on the id and kinds stored before the send.
class FriendModel : public Observable, public SingleInstance<FriendModel> {
public:
    // The replies' "data" (outside input: wrong kinds read as defaults).
    void parseGetFriendsInfoData(const Json::Value& data);
    void parseAddFriendListData(const Json::Value& data);
    void parseSendPowerData(const Json::Value& data);
    void parseGetPowerData(const Json::Value& data);
    void parseOneKeySendData(const Json::Value& data);
    void parseOneKeyGetData(const Json::Value& data);
    void parseAddFriendData(const Json::Value& data);
    void parseSearchFriendData(const Json::Value& data);
    void parseApplyFriendListData(const Json::Value& data);
    void parseApplyFriendData(const Json::Value& data);
    void parseOnekeyApplyFriendData(const Json::Value& data);
    void parseDeleteFriendData(const Json::Value& data);
    // The server's push: "flg" 1 marks news for the friends tab, 2 for the requests tab.
    void parsTuiSongData(const Json::Value& data);

    std::vector<FRIEND_INFO>& getFriends() { return mFriends; }
    std::vector<ADD_FRIEND_INFO>& geAddFriendList() { return mAddFriends; }
    std::vector<ADD_FRIEND_INFO>& getSearchfriends() { return mSearchFriends; }
    std::vector<ADD_FRIEND_INFO>& getApplyfriends() { return mApplyFriends; }
    int getMaxFriends() const { return mMaxFriends; }
    int getGiftPower() const { return mGiftPower; }
    int getMaxPower() const { return mMaxPower; }
    bool isFriend(const int& id) const;
    // Copies the first friend of that id; false (out untouched) when there is none.
    bool getFriend(const int& id, FRIEND_INFO& out) const;

    void setFriendId(int id) { mFriendId = id; }
    void setFriendAddType(Friend_add_type type) { mAddType = type; }
    void setFriendApplyType(Friend_Apply_type type) { mApplyType = type; }
    Friend_Apply_type getFriendApplyType() const { return mApplyType; }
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
    // Each empties its own list only: the strangers and the pop-up message stay.
    void clearPublicChatMessages() { mPublicLines.clear(); }
    void clearGroupChatMessages() { mGroupLines.clear(); }
    void clearPrivateChatMessages() { mPrivateLines.clear(); }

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
    // The strangers who wrote privately: one line each, the latest writer last.
    std::vector<CHAT_CONTENT>& getStrangerChatList() { return mStrangers; }
    void removeStranger(const int& userId);
    // Drops the strangers who are friends by now, and the player.
    void refreshStragerList();
    // The history of this role, named once when the model is made.
    void loadLocalChatMessage();
    void saveLocalChatMessage();
    const PrivateChatHistory& getHistory() const { return mHistory; }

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
    // The day of a text that begins "yyyy-mm-dd"; false (outputs untouched) for a shorter one.
    static bool getCurTime(const std::string& time, int& year, int& month, int& day);
    // Days from one time to another, counting 365 a year and 30 a month: a rough count for
    // the mailbox, not a calendar difference.
    static int cmpTime(const std::tm* from, const std::tm* to);

    // A list holds at most one line more than this.
    static constexpr size_t kMaxLines = 500;
    static constexpr int kOwnNameText = 10124;

private:
    friend class SingleInstance<FriendModel>;
    FriendModel();
    ~FriendModel();

    void takeGiftPower(const Json::Value& data);

    int mMaxFriends = 0;
    int mGiftPower = 0;
    int mMaxPower = 0;
    int mFriendId = 0;
    bool mHaveNews = false;
    bool mHaveFriend = false;
    bool mLoaded = false;
    Friend_add_type mAddType = ADD_TYPE_RECOMMEND;
    Friend_Apply_type mApplyType = APPLY_TYPE_REFUSE;
    std::vector<FRIEND_INFO> mFriends;
    std::vector<ADD_FRIEND_INFO> mAddFriends;
    std::vector<ADD_FRIEND_INFO> mSearchFriends;
    std::vector<ADD_FRIEND_INFO> mApplyFriends;
    std::vector<CHAT_CONTENT> mPublicLines;
    std::vector<CHAT_CONTENT> mGroupLines;
    std::vector<CHAT_CONTENT> mPrivateLines;
    std::vector<CHAT_CONTENT> mStrangers;
    float mDisWidth = 520.0f;
    std::deque<SysNotice> mNotices;
    CHAT_CONTENT mPopMessage;
    std::string mNotShownText;
    std::string mOwnName;
    PrivateChatHistory mHistory;
};
