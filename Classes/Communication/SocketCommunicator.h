#pragma once

#include "Communication/AbstractCommunicator.h"
#include "Communication/LinkHooks.h"
#include "Communication/Message.h"
#include "Communication/ReplyDecoder.h"
#include "Communication/SocketClient.h"
#include "Utils/Crypto/TEACrypt.h"

#include <map>
#include <memory>
#include <vector>

// The game's one link to the game server. Requests are enciphered, framed and queued on
// the current SocketClient; once per frame the pump takes at most one received frame,
// deciphers and inflates it and hands command and JSON text to every listener. Around
// that: the pending requests (also the resend cache) with the waiting mask, an 18 s
// time-out, a 5 s heartbeat, reconnection three attempts at a time, and the role login
// each time a connection comes up. Game thread only.
class SocketCommunicator : public AbstractCommunicator {
public:
    static constexpr int kHeartbeat = 1;
    static constexpr int kReconnectLogin = 9999;
    static constexpr float kHeartbeatSeconds = 5.0f;
    static constexpr float kTimeOutSeconds = 18.0f;
    static constexpr int kHeartbeatMissesAllowed = 3;
    static constexpr int kAttemptsPerSeries = 3;
    static constexpr int kTextReconnectFailed = 10085;
    static constexpr int kTextTimeOut = 10086;

    static SocketCommunicator* getInstance();

    // Connects to the zone chosen at login (the hooks' zone).
    void startSocket();
    void stopSocket();
    void sendMessage(int command, const char* json) override;
    virtual void update(float dt);
    // Ends the link for the logged-in player; the listeners stay registered.
    void clear();

    void startHeartbeat();
    void heartbeat(float dt);
    void closeHeartbeat();
    void reconnection();
    void callBackReconnect(LinkHooks::Answer answer);
    void startMsgTimeOut();
    void msgTimeOut(float dt);
    void closeMsgTimeOut();
    void callBackTimeOut(LinkHooks::Answer answer);

    void MQ_addMessage(int command, Message frame);
    void MQ_removeMessage(int command);
    void sendMsgCache();
    void clearMsgCache();

    // The pump's work on one received frame; false when this frame's pump ends here.
    bool receiveFrame(const Message& frame);

    bool isConnected() const { return mConnected; }
    // Whether a request of the command waits for its reply (and would be sent again).
    bool hasPendingMessage(int command) const { return mPendingMessages.count(command) != 0; }
    // The commands whose requests wait for their replies, lowest first.
    std::vector<int> pendingCommands() const;
    // What the link waits for from the server; while a frame received waits for the pump,
    // only the input behind it.
    struct ServerWait {
        bool received = false;          // a frame waits for the pump
        bool input = false;             // bytes, a close or an error the receiving thread has not taken
        bool connecting = false;        // a connection under way
        bool unseenConnection = false;  // a connection up that the pump has not seen, nothing come on it
        bool heartbeat = false;         // a heartbeat without its reply
        std::vector<int> requests;      // requests on the connection without their replies, lowest first
    };
    ServerWait serverWait() const;
    // Whether the link waits for the server: a connection under way, a request without its
    // reply, a heartbeat not answered yet or input the receiving thread has not taken yet,
    // and no frame received for the pump to take.
    // Its time-outs run on frame time.
    bool awaitsServer() const;

private:
    SocketCommunicator();
    ~SocketCommunicator() override;
    // False when the settings hold no socket key: nothing is enciphered or started then.
    bool keyCipher();

    std::unique_ptr<SocketClient> mClient;
    TEACrypt mCipher;
    bool mKeyed = false;
    ReplyDecoder mDecoder{mCipher};
    short mReconnectCount = 0;
    std::map<int, Message> mPendingMessages;
    int mHeartbeatMisses = 0;
    bool mConnected = false;
    bool mReconnectOnDrop = true;
};
