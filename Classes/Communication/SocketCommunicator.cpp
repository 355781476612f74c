/*
 * Drives the link to the game server through one shared instance. sendMessage() enciphers a
 * request, keeps a copy in mPendingMessages and hands the frame to mClient; update() takes at most
 * one received frame per call and then acts on the client's state. A copy stays until a reply with
 * the same command arrives, so it can be sent again after a time-out or a new connection. The
 * pump, the heartbeat and the time-out are separate scheduler entries, each found again by its key
 * and this object.
 */
#include "Communication/SocketCommunicator.h"

#include "Communication/LinkHooks.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/LogMask.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <string>
#include <string_view>

namespace {

// Made once: the time-out is looked up with every request.
const std::string kPumpKey = "SocketCommunicator::update";
const std::string kHeartbeatKey = "SocketCommunicator::heartbeat";
const std::string kTimeOutKey = "SocketCommunicator::msgTimeOut";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

LinkHooks* hooks() { return LinkHooks::get(); }

}  // namespace

SocketCommunicator* SocketCommunicator::getInstance() {
    static SocketCommunicator instance;
    return &instance;
}

SocketCommunicator::SocketCommunicator() { keyCipher(); }

SocketCommunicator::~SocketCommunicator() { clear(); }

void SocketCommunicator::startSocket() {
    engine::log("============startSocket============");
    stopSocket();
    // Keyed again for every connection, so settings loaded after start-up still apply.
    if (!keyCipher()) return;
    mClient = std::make_unique<SocketClient>();
    const LinkZone zone = hooks()->zone();
    // An address the client refuses leaves it at kClosed, which update() then handles like a
    // dropped connection.
    mClient->startSocket(zone.ip, leading::toInt(zone.port.c_str()));
    scheduler()->schedule([this](float dt) { update(dt); }, this, 0.0f, engine::kRepeatForever, 0.0f, false, kPumpKey);
}

bool SocketCommunicator::keyCipher() {
    std::optional<GameSettings::Key> key = GameSettings::getInstance()->socketKey();
    mKeyed = key.has_value();
    if (mKeyed) mCipher.setKey(key->data());
    return mKeyed;
}

void SocketCommunicator::stopSocket() {
    if (!mClient) return;
    engine::log("============stopSocket============");
    // Destroying the client joins its threads and drops its queues. The copies in mPendingMessages
    // outlive it and can be sent over the next connection.
    mClient.reset();
}

void SocketCommunicator::sendMessage(int command, const char* json) {
    const std::string_view text = json ? json : "";
    // Built by hand, not formatted: this line goes out with every request.
    std::string line;
    line.reserve(48 + text.size());
    line += "------Send Socket Message ";
    line += std::to_string(command);
    line += ':';
    LogMask::appendMasked(line, text);
    line += "------";
    engine::logLine(engine::kDefaultLogTag, line);
    if (!mKeyed) {
        // Nothing is enciphered with a key nobody set; trying to connect looks for it again
        // and, failing, ends in the reconnection pop-up.
        if (command != kHeartbeat) reconnection();
        return;
    }
    const auto length = static_cast<unsigned int>(text.size());
    const unsigned int size = TEACrypt::envelopeSize(length);
    // The envelope is written straight into the frame.
    Message frame = size == 0 ? Message() : Message::createMessage(size, command, [&](char* body) {
        mCipher.encryptInto(text.data(), length, body);
    });
    if (frame.empty()) {
        engine::log("============sendMessage:message %d too long============", command);
        return;
    }
    // The copy is made first because the frame itself is moved into the client below. Heartbeats
    // are not kept, so they are never sent again and never show the waiting sign.
    if (command != kHeartbeat) MQ_addMessage(command, frame.clone());

    const int state = mClient ? mClient->getConnectState() : SocketClient::kClosed;
    if (mClient) mClient->pushSendMessage(std::move(frame));
    if (command == kHeartbeat) return;
    // reconnection() may destroy the client along with the frame just queued; the copy in
    // mPendingMessages is what gets sent later.
    if (state == SocketClient::kClosed) {
        reconnection();
    } else if (state == SocketClient::kConnected) {
        // While the client is still connecting no time-out starts here, and the frame waits in its
        // send queue.
        startMsgTimeOut();
    }
}

void SocketCommunicator::clear() {
    engine::log("============SocketCommunicator::clear============");
    scheduler()->unschedule(kPumpKey, this);
    closeHeartbeat();
    closeMsgTimeOut();
    stopSocket();
    clearMsgCache();
    mConnected = false;
    mReconnectOnDrop = true;
    mReconnectCount = 0;
    mHeartbeatMisses = 0;
}

void SocketCommunicator::MQ_addMessage(int command, Message frame) {
    if (frame.empty()) return;
    // Keyed by command: a second request with the same command replaces the first, and one reply
    // settles both.
    mPendingMessages[command] = std::move(frame);
    hooks()->showWaiting();
}

void SocketCommunicator::MQ_removeMessage(int command) {
    mPendingMessages.erase(command);
    // The time-out belongs to the whole set. With commands 5 and 9 pending, a reply to 5 leaves it
    // running, and the reply to 9 ends it.
    if (mPendingMessages.empty()) {
        closeMsgTimeOut();
        hooks()->hideWaiting();
    }
}

void SocketCommunicator::sendMsgCache() {
    if (!mClient || mPendingMessages.empty()) return;
    // Copies are sent, so the requests stay pending and can be sent once more if this try also
    // goes unanswered.
    for (const auto& pending : mPendingMessages) mClient->pushSendMessage(pending.second.clone());
    hooks()->showWaiting();
    startMsgTimeOut();
}

SocketCommunicator::ServerWait SocketCommunicator::serverWait() const {
    ServerWait wait;
    if (!mClient) return wait;
    const int state = mClient->liveConnectState();
    // Bytes or a close behind a frame received come with it: the pump that takes the frame
    // finds the close too, however soon it runs.
    wait.input = state == SocketClient::kConnected && mClient->hasUnreadInput();
    wait.received = mClient->hasReceivedMessage();
    // A frame already received needs no waiting, so the remaining fields keep their defaults.
    if (wait.received) return wait;
    if (state != SocketClient::kConnected) {
        wait.connecting = state != SocketClient::kClosed;
        return wait;
    }
    // A connection up but not yet seen by the pump has nothing more to wait for, unless
    // the server has sent more or closed it and the receiving thread is yet to find out.
    wait.unseenConnection = !mConnected && !wait.input && !mClient->hasReceivedAny();
    if (mConnected) {
        // A count above 0 means a heartbeat has fallen due and no frame has been handled since.
        wait.heartbeat = mHeartbeatMisses > 0;
        wait.requests = pendingCommands();
    }
    return wait;
}

bool SocketCommunicator::awaitsServer() const {
    const ServerWait wait = serverWait();
    // unseenConnection is left out: such a connection waits for the pump to notice it, not for the
    // server.
    return !wait.received && (wait.input || wait.connecting || wait.heartbeat || !wait.requests.empty());
}

void SocketCommunicator::clearMsgCache() { mPendingMessages.clear(); }

std::vector<int> SocketCommunicator::pendingCommands() const {
    std::vector<int> commands;
    for (const auto& pending : mPendingMessages) commands.push_back(pending.first);
    return commands;
}

void SocketCommunicator::startMsgTimeOut() {
    // A burst of requests in one frame starts the time-out once.
    if (scheduler()->isPending(kTimeOutKey, this)) return;
    closeMsgTimeOut();
    scheduler()->schedule([this](float dt) { msgTimeOut(dt); }, this, kTimeOutSeconds, 0, 0.0f, false, kTimeOutKey);
}

void SocketCommunicator::closeMsgTimeOut() { scheduler()->unschedule(kTimeOutKey, this); }

void SocketCommunicator::msgTimeOut(float) {
    // The requests stay cached while the player is asked, because Ok sends them again and Cancel
    // or Close drops them.
    if (!mPendingMessages.empty()) {
        hooks()->askPlayer(kTextTimeOut, true, [this](LinkHooks::Answer answer) { callBackTimeOut(answer); });
        hooks()->hideWaiting();
    }
    closeMsgTimeOut();
}

void SocketCommunicator::callBackTimeOut(LinkHooks::Answer answer) {
    switch (answer) {
        case LinkHooks::Answer::Ok:
            if (mConnected) {
                sendMsgCache();
            } else {
                // Without a connection nothing is sent yet; the cached requests go out once the
                // reply to kReconnectLogin has been handled.
                reconnection();
            }
            break;
        case LinkHooks::Answer::Cancel:
        case LinkHooks::Answer::Close: clearMsgCache(); break;
        default: break;
    }
}

void SocketCommunicator::startHeartbeat() {
    engine::log("============startHeartbeat============");
    mHeartbeatMisses = 0;
    scheduler()->schedule([this](float dt) { heartbeat(dt); }, this, kHeartbeatSeconds, engine::kRepeatForever, 0.0f,
                          false, kHeartbeatKey);
}

void SocketCommunicator::heartbeat(float) {
    // Counted before sending, and set back to 0 by any frame that receiveFrame() handles. If two
    // misses were allowed, two heartbeats would go out and the third call would drop the
    // connection.
    ++mHeartbeatMisses;
    if (mHeartbeatMisses <= kHeartbeatMissesAllowed) {
        sendMessage(kHeartbeat, "");
        return;
    }
    // The server has been silent too long; the next request opens a new connection.
    closeHeartbeat();
    mConnected = false;
    // Without a client update() returns at once, so the pump does not reconnect by itself;
    // sendMessage() treats the missing client as kClosed and does.
    stopSocket();
}

void SocketCommunicator::closeHeartbeat() {
    engine::log("============closeHeartbeat============");
    scheduler()->unschedule(kHeartbeatKey, this);
}

void SocketCommunicator::reconnection() {
    hooks()->showWaiting();
    closeMsgTimeOut();
    mConnected = false;
    mReconnectOnDrop = true;
    ++mReconnectCount;
    // The count returns to 0 on a successful connection or here. Were the limit 3, the fourth call
    // would ask the player, and a retry would get a full series again.
    if (mReconnectCount > kAttemptsPerSeries) {
        hooks()->hideWaiting();
        mReconnectCount = 0;
        // Keeps update() from reconnecting behind the open pop-up: it drops a closed client
        // instead.
        mReconnectOnDrop = false;
        hooks()->askPlayer(kTextReconnectFailed, false,
                           [this](LinkHooks::Answer answer) { callBackReconnect(answer); });
        return;
    }
    engine::log("============reconnection:%d============", mReconnectCount);
    stopSocket();
    startSocket();
}

void SocketCommunicator::callBackReconnect(LinkHooks::Answer answer) {
    if (answer != LinkHooks::Answer::Other) reconnection();
}

void SocketCommunicator::update(float) {
    if (!mClient) return;
    if (std::optional<Message> frame = mClient->popReceivedMessage()) {
        // A heartbeat or an unreadable reply ends this pass, and the connection state is looked at
        // on the next one.
        if (!receiveFrame(*frame)) return;
    }
    // If handling the reply led to clear() or to a new request on a closed link, the client may be
    // gone or replaced.
    if (!mClient) return;
    const int state = mClient->getConnectState();
    // mConnected makes this branch run once per connection, however many updates see kConnected.
    if (state == SocketClient::kConnected && !mConnected) {
        engine::log("============net connect success============");
        hooks()->hideWaiting();
        mConnected = true;
        // From here on a drop is not mended by the pump. The closed client is discarded, and the
        // next request opens a new connection.
        mReconnectOnDrop = false;
        mReconnectCount = 0;
        startHeartbeat();
        hooks()->onConnected();
    } else if (state == SocketClient::kClosed) {
        mConnected = false;
        closeHeartbeat();
        if (mReconnectOnDrop) {
            reconnection();
        } else {
            stopSocket();
        }
    }
}

bool SocketCommunicator::receiveFrame(const Message& frame) {
    const int command = frame.getCommand();
    mHeartbeatMisses = 0;
    if (command == kHeartbeat) {
        engine::log("============receive heartbeat============");
        return false;
    }
    // Done before decoding, so even a reply that cannot be read settles its request and does not
    // run into the time-out.
    MQ_removeMessage(command);
    if (mDecoder.decode(command, frame.getData(), frame.getBodyLength()) != ReplyDecoder::Result::Text) return false;
    engine::log("============receive msg:id=%d============", command);
    recvMessage(command, mDecoder.text());
    // The login's own entry was removed above, so only the other waiting requests are sent again,
    // and only after its reply has been handled.
    if (command == kReconnectLogin) sendMsgCache();
    return true;
}
