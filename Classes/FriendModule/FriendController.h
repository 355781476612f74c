#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The friend requests' list and the server's friend push; it listens from its first send
// until the logout.
class FriendController : public ICommListener, public SingleInstance<FriendController> {
public:
    static constexpr int kApplyList = 20013;
    static constexpr int kPush = 20020;

    static void onRequestFriendList();

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<FriendController>;
    FriendController();
    ~FriendController() override;
};
