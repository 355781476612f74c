#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The friend list, the friend requests' list and the server's friend push; it listens from its first send
// until the logout.
class FriendController : public ICommListener, public SingleInstance<FriendController> {
public:
    static constexpr int kFriendList = 20005;
    static constexpr int kAddFriend = 20008;
    static constexpr int kApplyList = 20013;
    static constexpr int kPush = 20020;

    static void onGetFriendsList();
    // Asks to add the player as a friend; the answer is the friends window's to read.
    static void onAddFriend(const int& friendId);
    static void onRequestFriendList();

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<FriendController>;
    FriendController();
    ~FriendController() override;
};
