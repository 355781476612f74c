#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The chat's listener on the socket link: made at the role login, so that the chat pushes
// of that login are heard; the logout releases it.
class ChatController : public ICommListener, public SingleInstance<ChatController> {
public:
    // The chat screens read its pushes; none is built yet, so nothing is kept.
    void onRecvMessage(int, const char*) override {}

private:
    friend class SingleInstance<ChatController>;
    ChatController();
    ~ChatController() override;
};
