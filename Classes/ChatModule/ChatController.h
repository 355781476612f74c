#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <string>

// The open chat window: told after each batch of chat lines.
class IChatView {
public:
    virtual void onRecvChatMessage() = 0;

protected:
    ~IChatView() = default;
};

// The rolling notice banner: told when notices are queued.
class INoticeView {
public:
    virtual void onRecvNoticeMessage() = 0;

protected:
    ~INoticeView() = default;
};

// The chat's listener on the socket link: made at the role login, so that the chat pushes
// of that login are heard; the logout releases it. It stores the chat lines in the friend
// model and tells the open chat window after each batch, or its observers when none is open.
class ChatController : public ICommListener, public Observable, public SingleInstance<ChatController> {
public:
    static constexpr int kSystemLine = 20000;
    static constexpr int kNoticeList = 20001;
    static constexpr int kChatMessages = 20002;
    static constexpr int kPlayerBehavior = 20003;

    // One chat window at a time: the last one made is told. A window that goes empties the
    // slot only while it is its own, so an old window dying after its successor came leaves
    // the successor in place. The same for the banner.
    void onSetView(IChatView* view) { mView = view; }
    void onRemoveView(const IChatView* view);
    IChatView* getView() const { return mView; }
    void onSetNoticeView(INoticeView* view) { mNoticeView = view; }
    void onRemoveNoticeView(const INoticeView* view);
    INoticeView* getNoticeView() const { return mNoticeView; }
    // The banner's text of a deed, in the rich-text markup; "" for an unknown kind. The
    // players' texts in it are made markup-safe and the stars bounded.
    static std::string behaviorText(int msgtype, const Json::Value& msgstr);
    static constexpr int kMaxStars = 10;
    // Sends a line; it is kept only when the server sends it back.
    void onSendMessage(int friendId, int msgtype, const std::string& msgstr);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<ChatController>;
    ChatController();
    ~ChatController() override;

    void processSCPushMessageData(const Json::Value& data);
    void processCSChatMessageData(const Json::Value& data);
    void processNoticeMessageData(const Json::Value& data);
    void processPlayerBehaviorMessageData(const Json::Value& data);

    IChatView* mView = nullptr;
    INoticeView* mNoticeView = nullptr;
};
