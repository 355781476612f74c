#include "Communication/SocketCommunicator.h"

#include "LoginModule/LoginController.h"
#include "LoginModule/LoginModel.h"
#include "ToolModule/CustomPop.h"
#include "Utils/DataManager.h"
#include "Utils/GameSettings.h"
#include "Utils/LeadingNumber.h"
#include "Utils/LogMask.h"
#include "Widget/LayerWaiting.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <cstring>

namespace {

const char* const kPumpKey = "SocketCommunicator::update";
const char* const kHeartbeatKey = "SocketCommunicator::heartbeat";
const char* const kTimeOutKey = "SocketCommunicator::msgTimeOut";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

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
    keyCipher();
    mClient = std::make_unique<SocketClient>();
    const tagServerParam* zone = LoginModel::getInstance()->getServerParam();
    mClient->startSocket(zone->ip, leading::toInt(zone->port.c_str()));
    scheduler()->schedule([this](float dt) { update(dt); }, this, 0.0f, engine::kRepeatForever, 0.0f, false,
                          kPumpKey);
}

void SocketCommunicator::keyCipher() {
    GameSettings::Key key = GameSettings::getInstance()->socketKey();
    mCipher.setKey(key.data());
}

void SocketCommunicator::stopSocket() {
    if (!mClient) return;
    engine::log("============stopSocket============");
    mClient.reset();
}

void SocketCommunicator::sendMessage(int command, const char* json) {
    const char* text = json ? json : "";
    engine::log("------Send Socket Message %d:%s------", command, LogMask::masked(text).c_str());
    mCipher.encrypt(text, static_cast<unsigned int>(std::strlen(text)));
    Message frame =
        Message::createMessage(mCipher.getBuffer(), static_cast<unsigned int>(mCipher.getBufferSize()), command);
    mCipher.clear();
    if (frame.empty()) {
        engine::log("============sendMessage:message %d too long============", command);
        return;
    }
    if (command != kHeartbeat) MQ_addMessage(command, frame.clone());

    const int state = mClient ? mClient->getConnectState() : SocketClient::kClosed;
    if (mClient) mClient->pushSendMessage(std::move(frame));
    if (command == kHeartbeat) return;
    if (state == SocketClient::kClosed) {
        reconnection();
    } else if (state == SocketClient::kConnected) {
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
    mPendingMessages[command] = std::move(frame);
    LayerWaiting::showWaiting();
}

void SocketCommunicator::MQ_removeMessage(int command) {
    mPendingMessages.erase(command);
    if (mPendingMessages.empty()) {
        closeMsgTimeOut();
        LayerWaiting::hideWaiting();
    }
}

void SocketCommunicator::sendMsgCache() {
    if (!mClient || mPendingMessages.empty()) return;
    for (const auto& pending : mPendingMessages) mClient->pushSendMessage(pending.second.clone());
    LayerWaiting::showWaiting();
    startMsgTimeOut();
}

void SocketCommunicator::clearMsgCache() { mPendingMessages.clear(); }

void SocketCommunicator::startMsgTimeOut() {
    closeMsgTimeOut();
    scheduler()->schedule([this](float dt) { msgTimeOut(dt); }, this, kTimeOutSeconds, 0, 0.0f, false, kTimeOutKey);
}

void SocketCommunicator::closeMsgTimeOut() { scheduler()->unschedule(kTimeOutKey, this); }

void SocketCommunicator::msgTimeOut(float) {
    if (!mPendingMessages.empty()) {
        CustomPop::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kTextTimeOut),
                            [this](engine::Ref* sender, CustomRetType answer) { callBackTimeOut(sender, answer); },
                            CustomPopType::OkCancel);
        LayerWaiting::hideWaiting();
    }
    closeMsgTimeOut();
}

void SocketCommunicator::callBackTimeOut(engine::Ref*, CustomRetType answer) {
    switch (answer) {
        case CustomRetType::Ok:
            if (mConnected) {
                sendMsgCache();
            } else {
                reconnection();
            }
            break;
        case CustomRetType::Cancel:
        case CustomRetType::Close: clearMsgCache(); break;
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
    ++mHeartbeatMisses;
    if (mHeartbeatMisses <= kHeartbeatMissesAllowed) {
        sendMessage(kHeartbeat, "");
        return;
    }
    // The server has been silent too long; the next request opens a new connection.
    closeHeartbeat();
    mConnected = false;
    stopSocket();
}

void SocketCommunicator::closeHeartbeat() {
    engine::log("============closeHeartbeat============");
    scheduler()->unschedule(kHeartbeatKey, this);
}

void SocketCommunicator::reconnection() {
    LayerWaiting::showWaiting();
    closeMsgTimeOut();
    mConnected = false;
    mReconnectOnDrop = true;
    ++mReconnectCount;
    if (mReconnectCount > kAttemptsPerSeries) {
        LayerWaiting::hideWaiting();
        mReconnectCount = 0;
        mReconnectOnDrop = false;
        CustomPop::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kTextReconnectFailed),
                            [this](engine::Ref* sender, CustomRetType answer) { callBackReconnect(sender, answer); },
                            CustomPopType::Ok);
        return;
    }
    engine::log("============reconnection:%d============", mReconnectCount);
    stopSocket();
    startSocket();
}

void SocketCommunicator::callBackReconnect(engine::Ref*, CustomRetType answer) {
    if (answer == CustomRetType::Ok || answer == CustomRetType::Cancel || answer == CustomRetType::Close) {
        reconnection();
    }
}

void SocketCommunicator::update(float) {
    if (!mClient) return;
    if (std::optional<Message> frame = mClient->popReceivedMessage()) {
        if (!receiveFrame(*frame)) return;
    }
    if (!mClient) return;
    const int state = mClient->getConnectState();
    if (state == SocketClient::kConnected && !mConnected) {
        engine::log("============net connect success============");
        LayerWaiting::hideWaiting();
        mConnected = true;
        mReconnectOnDrop = false;
        mReconnectCount = 0;
        startHeartbeat();
        LoginController::getInstance()->loginRole();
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
    MQ_removeMessage(command);
    if (mDecoder.decode(command, frame.getData(), frame.getBodyLength()) != ReplyDecoder::Result::Text) return false;
    engine::log("============receive msg:id=%d============", command);
    recvMessage(command, mDecoder.text());
    if (command == kReconnectLogin) sendMsgCache();
    return true;
}
