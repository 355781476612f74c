#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The chat's listener on the socket link: made at the role login, so that the chat pushes
// of that login are heard; the logout releases it. It stores the chat lines in the friend
// model and tells its observers after each batch.
class ChatController : public ICommListener, public Observable, public SingleInstance<ChatController> {
public:
    static constexpr int kChatMessages = 20002;

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<ChatController>;
    ChatController();
    ~ChatController() override;

    void processCSChatMessageData(const Json::Value& data);
};
