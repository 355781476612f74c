#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

#include <string>

// The friend commands: every accepted reply's "data" goes to one parse function of the friend
// model, which tells the screens. It listens from its first send until the logout. Replies
// that name one player act on what the caller stored in the model before the send.
class FriendController : public ICommListener, public SingleInstance<FriendController> {
public:
    static constexpr int kFriendList = 20005;
    static constexpr int kSendPower = 20006;
    static constexpr int kOneKeySendPower = 20007;
    static constexpr int kAddFriend = 20008;
    static constexpr int kDeleteFriend = 20009;
    static constexpr int kOneKeyGetPower = 20010;
    static constexpr int kAddFriendList = 20011;
    static constexpr int kSearchFriend = 20012;
    static constexpr int kApplyList = 20013;
    static constexpr int kGetPower = 20014;
    static constexpr int kOneKeyApply = 20015;
    static constexpr int kPush = 20020;
    static constexpr int kApplyFriend = 20021;

    static void onGetFriendsList();
    static void onSendPower(const int& friendId);
    static void onOneKeySendPower();
    static void onAddFriend(const int& friendId);
    static void onDeleteFriend(const int& friendId);
    static void onOneKeyGetPower();
    static void onGetAddFriendList();
    static void onSearchFriend(const std::string& key);
    static void onRequestFriendList();
    static void onGetPower(const int& friendId);
    // 1 accepts all requests, 2 refuses them.
    static void onOneKeyApplyFriend(int type);
    // 1 accepts the request, 0 refuses it.
    static void onApplyFriend(int fResult, const int& friendId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<FriendController>;
    FriendController();
    ~FriendController() override;
};
