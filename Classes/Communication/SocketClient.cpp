/*
 * Runs one TCP connection on two threads. The sending thread resolves the host, connects, then
 * moves frames from mSendQueue through mTaken into mSendBuffer and out to the socket. The
 * receiving thread idles until the state is kConnected, then reads into mRecvBuffer and cuts whole
 * frames into mReceivedQueue. A failure on either thread goes through failThreads(), which sets
 * the state to kClosed and raises both stop flags. clear() joins the threads before it closes the
 * socket, so neither can use a descriptor number that has been handed out again.
 */
#include "Communication/SocketClient.h"

#include "Communication/FrameCutter.h"
#include "engine/GameThread.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

// One switch for the whole process, not one per connection: it applies to each client alive.
std::atomic<bool> arrivalsHeld{false};

constexpr int kConnectWaitMs = 6000;
constexpr int kSocketWaitMs = 1000;
constexpr long kIdleSleepMicros = 50;

constexpr char kLogPrefix[] = "============SocketClient::";
constexpr char kLogSuffix[] = "============";

void clientLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

void clientLog(const char* format, ...) {
    // Formatted once, in place.
    char text[512 + sizeof kLogPrefix + sizeof kLogSuffix];
    std::memcpy(text, kLogPrefix, sizeof kLogPrefix - 1);
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(text + sizeof kLogPrefix - 1, 512, format, args);
    va_end(args);
    // vsnprintf returns the length it wanted, not the length it wrote: a message of 600 characters
    // returns 600 while the buffer holds 511 and a zero. A negative return leaves just the prefix
    // and the suffix.
    const size_t length =
        sizeof kLogPrefix - 1 + (written < 0 ? 0 : std::min<size_t>(static_cast<size_t>(written), 511));
    std::memcpy(text + length, kLogSuffix, sizeof kLogSuffix);
    engine::logLine(engine::kDefaultLogTag, std::string(text, length + sizeof kLogSuffix - 1));
}

// The line of every frame sent, put together without printf: the sending thread writes
// one per frame.
void logSentLength(int length) {
    static constexpr char kWhat[] = "threadSend:send message length=";
    std::string text;
    text.reserve(sizeof kLogPrefix + sizeof kWhat + 12 + sizeof kLogSuffix);
    text.append(kLogPrefix, sizeof kLogPrefix - 1).append(kWhat, sizeof kWhat - 1);
    char number[12];
    // to_chars writes no terminating zero, so its end pointer marks the end of the digits. The
    // longest int, -2147483648, takes 11 of the 12 characters.
    text.append(number, std::to_chars(number, number + sizeof number, length).ptr);
    text.append(kLogSuffix, sizeof kLogSuffix - 1);
    engine::logLine(engine::kDefaultLogTag, text);
}

// After these errors the staged bytes stay in mSendBuffer and are tried again; after other errors
// sendQueuedFrames() ends the connection.
bool isRecoverableSendError(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR || error == EINPROGRESS || error == ENOBUFS;
}

}  // namespace

// The pipe does not block, so the write in stopThreads() cannot hang. If it cannot be made, both
// ends become -1; poll skips a negative descriptor, and waits then end by the socket or the
// time-out alone.
SocketClient::SocketClient(HostLookup::Resolver resolver) : mResolver(std::move(resolver)) {
    if (::pipe2(mStopPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        mStopPipe[0] = mStopPipe[1] = -1;
    }
}

SocketClient::~SocketClient() {
    // The threads poll the stop pipe, so they must be joined before its ends are closed.
    clear();
    for (int& end : mStopPipe) {
        if (end != -1) ::close(end);
        end = -1;
    }
}

void SocketClient::startSocket(const std::string& host, int port) {
    switch (liveConnectState()) {
        case kConnected: clientLog("starSocket:already connected"); return;
        case kConnecting: clientLog("starSocket:already connecting"); return;
        case kToConnect: clientLog("starSocket:already to connect"); return;
        default: break;
    }
    if (host.empty() || port <= 0 || port > 65535) {
        clientLog("starSocket:ip or port invalid");
        return;
    }
    if (mSendThreadRunning || mReceiveThreadRunning) {
        clientLog("starSocket:client already used");
        return;
    }
    // Set before the threads start: threadSend() idles on kClosed, and connectSocket() begins its
    // work from kToConnect.
    setState(kToConnect, false);

    // The name lookup can take seconds: the sending thread does it, never the game thread.
    mHost = host;
    mPort = port;

    // Creating a thread orders these writes to mHost and mPort before the new thread's reads, so
    // they need no lock.
    try {
        mSendThread = std::thread(&SocketClient::threadSend, this);
        mSendThreadRunning = true;
    } catch (const std::system_error&) {
        clientLog("starSocket:send thread create error!");
        setState(kClosed, false);
        return;
    }
    try {
        mReceiveThread = std::thread(&SocketClient::threadReceive, this);
        mReceiveThreadRunning = true;
    } catch (const std::system_error&) {
        clientLog("starSocket:recv thread create error!");
        // The sending thread is already running here. This raises the flags it watches, and
        // stopThreads() joins it later.
        failThreads();
    }
}

void SocketClient::pushSendMessage(Message message) {
    if (message.empty()) return;
    size_t before = 0;
    {
        std::lock_guard<std::mutex> lock(mSendMutex);
        mSendQueue.push_back(std::move(message));
        // Counted under the same lock as the push, so a frame that stageQueuedFrames() takes from
        // the queue is already in the count, and its subtraction cannot go below zero.
        before = mSendBacklog++;
    }
    // The sending thread sleeps only on an empty queue, so only the first frame wakes it.
    if (before == 0) wakeSender();
}

void SocketClient::holdArrivalsToFrames(bool hold) { arrivalsHeld = hold; }

int SocketClient::getConnectState() const {
    if (!arrivalsHeld) return mConnectState.load();
    std::lock_guard<std::mutex> lock(mStateMutex);
    // Say a thread connects while framesBegun() is 7: mChangedDuring becomes 7, and the old state
    // is returned as long as the count is 7. At 8 the live state shows. Both fields are read under
    // the mutex that setState() holds, so they match each other.
    return mChangedDuring != kNoHeldChange && mChangedDuring >= engine::framesBegun() ? mStateBefore
                                                                                      : mConnectState.load();
}

void SocketClient::setState(int state, bool ownThread) {
    std::lock_guard<std::mutex> lock(mStateMutex);
    const uint64_t during = engine::framesBegun();
    if (!ownThread) {
        // What the game thread does it sees at once.
        mChangedDuring = kNoHeldChange;
    } else if (mChangedDuring != during) {
        // Only the first change in a frame saves the old state. If a thread goes from kToConnect
        // through kConnecting to kConnected within one frame, that frame keeps seeing kToConnect.
        mStateBefore = mConnectState.load();
        mChangedDuring = during;
    }
    mConnectState = state;
}

std::optional<Message> SocketClient::popReceivedMessage() {
    std::lock_guard<std::mutex> lock(mReceiveMutex);
    if (mReceivedQueue.empty()) return std::nullopt;
    // Testing the front alone keeps the order: a later frame cannot overtake one that is held. A
    // frame stamped 7 comes out once 8 frames have begun.
    if (arrivalsHeld && mReceivedQueue.front().during >= engine::framesBegun()) return std::nullopt;
    std::optional<Message> message(std::move(mReceivedQueue.front().message));
    mReceivedQueue.pop_front();
    return message;
}

bool SocketClient::hasReceivedMessage() const {
    std::lock_guard<std::mutex> lock(mReceiveMutex);
    return !mReceivedQueue.empty();
}

bool SocketClient::hasUnreadInput() const {
    const int socketId = mSocketId.load();
    if (socketId == -1) return false;
    pollfd wait{socketId, POLLIN, 0};
    // With a time-out of 0 poll only looks and takes no bytes. It reports errors and hang-ups even
    // though only POLLIN is asked for, so those count as input too.
    return ::poll(&wait, 1, 0) > 0;
}

void SocketClient::stopThreads() {
    // The flags go up before the wake-ups: a sender woken earlier would find no reason to stop and
    // go back to its wait. They are not lowered again, nor is the stop byte read, so a stopped
    // client cannot be started anew.
    mStopSend = true;
    mStopReceive = true;
    // Frees a thread waiting in poll, while wakeSender() frees one waiting on the condition. The
    // byte stays in the pipe, so both threads can see it.
    if (mStopPipe[1] != -1) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(mStopPipe[1], &byte, 1);
    }
    wakeSender();
    // Must be called from outside the two threads, since a thread cannot join itself. The running
    // flags make a second call do nothing here.
    if (mReceiveThreadRunning) {
        mReceiveThread.join();
        mReceiveThreadRunning = false;
    }
    if (mSendThreadRunning) {
        mSendThread.join();
        mSendThreadRunning = false;
    }
}

void SocketClient::closeSocket() {
    setState(kClosed, false);
    // The exchange hands the descriptor to one caller, so a second call finds -1 and closes
    // nothing.
    const int socketId = mSocketId.exchange(-1);
    if (socketId != -1) ::close(socketId);
}

void SocketClient::clear() {
    stopThreads();
    closeSocket();
    {
        std::lock_guard<std::mutex> lock(mReceiveMutex);
        mReceivedQueue.clear();
    }
    // The sending thread has been joined, so mTaken, mTakenHead and mSendBuffer have no other
    // user. The lock is for mSendQueue, which pushSendMessage() shares.
    std::lock_guard<std::mutex> lock(mSendMutex);
    mSendQueue.clear();
    mTaken.clear();
    mTakenHead = 0;
    mSendBacklog = 0;
    mSendBuffer.clear();
}

void SocketClient::sleepThread(long microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

int SocketClient::getErrno() { return errno; }

ssize_t SocketClient::sendBytes(int socketId, const char* data, size_t length) {
    return ::send(socketId, data, length, MSG_NOSIGNAL);
}

// Ends both loops without joining, because it also runs on the very threads that would be joined.
// The descriptor stays open until closeSocket(), as the other thread may still be using it.
void SocketClient::failThreads() {
    setState(kClosed, true);
    mStopSend = true;
    mStopReceive = true;
}

void SocketClient::wakeSender() {
    // Passing through the lock puts a sender that saw no work in its wait; notified after
    // the lock is let go, it does not wake only to wait for the lock.
    { std::lock_guard<std::mutex> lock(mWakeMutex); }
    mWakeCondition.notify_all();
}

// A stop byte makes the result positive while `ready` stays 0, so callers must look at `ready` or
// a stop flag and not take a positive result as socket activity.
int SocketClient::waitForSocket(int socketId, short events, int timeoutMs, short& ready) {
    pollfd waits[2] = {{socketId, events, 0}, {mStopPipe[0], POLLIN, 0}};
    const int result = ::poll(waits, 2, timeoutMs);
    ready = waits[0].revents;
    return result;
}

bool SocketClient::resolveAddress() {
    const std::shared_ptr<HostLookup> lookup = HostLookup::start(mResolver, mHost, mPort);
    if (!lookup) {
        clientLog("starSocket:host lookup thread create error!");
        return false;
    }
    // A stop ends this wait at once; the lookup then finishes on its own, unread.
    while (!mStopSend && !lookup->finished()) {
        short ready = 0;
        // A time-out returns 0 and goes round again, so a lookup that takes longer than one second
        // is not cut off. Only a poll error other than EINTR gives up.
        if (waitForSocket(lookup->readyDescriptor(), POLLIN, kSocketWaitMs, ready) < 0 && getErrno() != EINTR) {
            clientLog("starSocket:host lookup wait error errno=%d", getErrno());
            return false;
        }
    }
    // The loop also ends on a stop, when there may be no answer yet, so this is tested before the
    // address is read.
    if (mStopSend) return false;
    int error = 0;
    if (!lookup->address(mAddress, error)) {
        clientLog("starSocket:host lookup failed error=%d", error);
        return false;
    }
    return true;
}

// Takes one step per call. From kToConnect it resolves the host and begins a non-blocking connect;
// from kConnecting it waits for the outcome. In the other states it returns at once, which lets
// threadSend() call it on every pass.
void SocketClient::connectSocket() {
    if (liveConnectState() == kToConnect) {
        if (!resolveAddress()) {
            failThreads();
            return;
        }
        setState(kConnecting, true);
        const int socketId = ::socket(mAddress.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socketId < 0) {
            clientLog("connectSocket:socket create error!");
            failThreads();
            return;
        }
        // Stored before the connect, so that closeSocket() can also release the descriptor after
        // the failures below, and before kConnected is set, so that the receiving thread finds it.
        mSocketId = socketId;
        // Each request goes out as one whole frame; waiting to batch it with the next one
        // (behind the server's delayed acknowledgement) would only add latency.
        const int noDelay = 1;
        ::setsockopt(socketId, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        // Must come before connect(), which on a blocking socket could hold this thread where a
        // stop cannot reach it. The flags already set are kept.
        const int flags = ::fcntl(socketId, F_GETFL, 0);
        if (flags < 0 || ::fcntl(socketId, F_SETFL, flags | O_NONBLOCK) != 0) {
            clientLog("connectSocket:ioctlsocket error!");
            failThreads();
            return;
        }
        const int result = ::connect(socketId, reinterpret_cast<const sockaddr*>(&mAddress.storage), mAddress.length);
        if (result == 0) {
            clientLog("connectSocket:connect success");
            setState(kConnected, true);
            return;
        }
        const int error = getErrno();
        if (error == ENETUNREACH) {
            clientLog("connectSocket:network is unreachable!");
            failThreads();
        } else if (error == EHOSTUNREACH) {
            clientLog("connectSocket:network is hostdown!");
            failThreads();
        } else if (error != EINPROGRESS && error != EINTR) {
            // An immediate refusal has already consumed the socket's error: it must not
            // be taken for a connection once the socket reports writable.
            clientLog("connectSocket:connect error errno=%d", error);
            failThreads();
        }
        // If no branch above failed, the connect is still going on in the kernel and the state
        // remains kConnecting, so the next call waits for its result.
        return;
    }
    if (liveConnectState() != kConnecting) return;

    short ready = 0;
    const int result = waitForSocket(mSocketId, POLLOUT, kConnectWaitMs, ready);
    if (result == 0) {
        clientLog("connectSocket:select timeout errno=%d", getErrno());
        failThreads();
        return;
    }
    if (result < 0) {
        // The state is still kConnecting, so the next pass of threadSend() waits again, with the
        // full six seconds.
        if (getErrno() == EINTR) return;
        clientLog("connectSocket:select error ret=%d", result);
        failThreads();
        return;
    }
    // poll reports POLLERR and POLLHUP without being asked. They are taken here as well so that
    // SO_ERROR can give the reason for the failure.
    if (ready & (POLLOUT | POLLERR | POLLHUP)) {
        // Writability alone does not mean connected: a refused connect also reports writable.
        int socketError = 0;
        socklen_t size = sizeof socketError;
        // If the query itself fails, its errno stands in, so a failed query is not read as the 0
        // that means connected.
        if (::getsockopt(mSocketId, SOL_SOCKET, SO_ERROR, &socketError, &size) != 0) socketError = getErrno();
        if (socketError != 0) {
            clientLog("connectSocket:connect error so_error=%d", socketError);
            failThreads();
            return;
        }
        clientLog("connectSocket:connect success");
        setState(kConnected, true);
        return;
    }
    // A stop wakes the wait with `ready` at 0, which is no connection error.
    if (mStopSend) return;
    clientLog("connectSocket:mSocketID is not in the fdwrite");
    failThreads();
}

void SocketClient::threadSend() {
    while (!mStopSend) {
        if (liveConnectState() == kClosed) {
            sleepThread(kIdleSleepMicros);
            continue;
        }
        connectSocket();
        if (liveConnectState() != kConnected) continue;
        // Bytes a full socket left behind are work as well, and wait for room; fresh
        // frames go straight out (a full socket answers that send with EAGAIN).
        const bool staged = mSendBuffer.getPosition() > 0;
        // Staged bytes must skip this wait: after a partial send there may be no new frame to wake
        // the thread, and the rest would lie here unsent.
        if (!staged) {
            std::unique_lock<std::mutex> lock(mWakeMutex);
            mWakeCondition.wait(lock, [this] { return mStopSend || mSendBacklog > 0; });
        }
        if (mStopSend || (!staged && mSendBacklog == 0)) continue;
        if (staged) {
            short ready = 0;
            const int result = waitForSocket(mSocketId, POLLOUT, kSocketWaitMs, ready);
            if (result == 0) continue;
            if (result < 0) {
                if (getErrno() == EINTR) continue;
                clientLog("threadSend:select error ret=%d!", result);
                failThreads();
                continue;
            }
            // Errors and hang-ups go on to the send, whose errno then decides how the connection
            // ends.
            if (mStopSend || !(ready & (POLLOUT | POLLERR | POLLHUP))) continue;
        }
        sendQueuedFrames();
    }
    setState(kClosed, true);
    clientLog("threadSend:exit");
}

bool SocketClient::stageQueuedFrames() {
    // The staging buffer and the frames taken are this thread's alone while it runs
    // (clear() joins it first). The queue is taken whole, so the game thread never waits
    // on the copying; frames go in whole, as many as fit behind what waits.
    if (mTakenHead == mTaken.size()) {
        // Reached only when all frames taken before are staged, which keeps the sending order.
        // Cleared before the swap, so the game thread gets back an empty vector that still has its
        // storage.
        mTaken.clear();
        mTakenHead = 0;
        std::lock_guard<std::mutex> lock(mSendMutex);
        mTaken.swap(mSendQueue);
    }
    size_t staged = 0;
    bool tooLarge = false;
    for (; mTakenHead < mTaken.size(); ++mTakenHead, ++staged) {
        const Message& head = mTaken[mTakenHead];
        if (head.getDataSize() > mSendBuffer.remaining()) {
            // A frame that does not fit behind waiting bytes stays at mTakenHead for a later pass:
            // 40000 bytes behind 30000 in a 65536-byte buffer, for instance. One that does not fit
            // an empty buffer never will, and ends the connection.
            tooLarge = mSendBuffer.getPosition() == 0;
            if (tooLarge) logSentLength(head.datalength());
            break;
        }
        mSendBuffer.put(head.getData(), 0, head.getDataSize());
        logSentLength(head.datalength());
    }
    // Frames left in mTaken stay in the count, so the sender does not fall asleep on them once
    // mSendBuffer has drained.
    mSendBacklog -= staged;
    return !tooLarge;
}

void SocketClient::sendQueuedFrames() {
    if (!stageQueuedFrames()) {
        clientLog("threadSend:send buffer full error!");
        failThreads();
        return;
    }
    if (mSendBuffer.getPosition() == 0) return;
    // One call for every frame staged: a burst of requests costs one trip into the kernel.
    const ssize_t sent = sendBytes(mSocketId, mSendBuffer.getBuffer(), static_cast<size_t>(mSendBuffer.getPosition()));
    if (sent < 0) {
        const int error = getErrno();
        if (isRecoverableSendError(error)) {
            clientLog("threadSend:send recovery errorno=%d", error);
        } else {
            clientLog("threadSend:send errorno=%d!!!", error);
            failThreads();
        }
        return;
    }
    // What went out leaves the staging buffer; the rest waits for the next pass.
    mSendBuffer.flip();
    // With 100 bytes staged and 60 sent, compact() keeps the last 40 and leaves the position above
    // 0, which threadSend() takes as bytes still to send.
    mSendBuffer.setPosition(static_cast<int>(sent));
    mSendBuffer.compact();
}

void SocketClient::threadReceive() {
    while (!mStopReceive) {
        // kConnected is set only after mSocketId is stored, so passing this test also means there
        // is a descriptor to wait on.
        if (liveConnectState() != kConnected) {
            sleepThread(kIdleSleepMicros);
            continue;
        }
        short ready = 0;
        const int result = waitForSocket(mSocketId, POLLIN | POLLPRI, kSocketWaitMs, ready);
        if (result == 0) continue;
        if (result < 0) {
            if (getErrno() == EINTR) continue;
            clientLog("threadReceive:select errorno=%d", result);
            failThreads();
            continue;
        }
        if (mStopReceive) continue;
        // Urgent data has no place in the frame stream, so it ends the connection.
        if (ready & POLLPRI) {
            clientLog("threadReceive:fdexceptions");
            failThreads();
            continue;
        }
        // An error or a hang-up also goes to recv, which tells a close (0) from a failure (-1).
        if (ready & (POLLIN | POLLERR | POLLHUP)) receiveBytes();
    }
    setState(kClosed, true);
    // The sender may be asleep on an empty queue, where it would not notice the flags that
    // failThreads() raised.
    wakeSender();
    clientLog("threadReceive:exit");
}

void SocketClient::receiveBytes() {
    // recv with a length of 0 would return 0, which the code below takes for the server closing
    // the connection.
    if (mRecvBuffer.remaining() <= 0) {
        clientLog("threadReceive:m_cbRecvBuf.remaining()<=0!!!");
        failThreads();
        return;
    }
    const ssize_t received = ::recv(mSocketId, mRecvBuffer.getBuffer() + mRecvBuffer.getPosition(),
                                    static_cast<size_t>(mRecvBuffer.remaining()), 0);
    // Copied at once, because the lock and the log calls may change errno.
    const int error = getErrno();
    // Held through cutFrames(), which pushes to mReceivedQueue without locking. failThreads()
    // takes mStateMutex inside this lock, so no code may take the two in the opposite order.
    std::lock_guard<std::mutex> lock(mReceiveMutex);
    if (received < 0) {
        if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR) return;
        clientLog("threadReceive:recv recvedBytes=%d", static_cast<int>(received));
        clientLog("threadReceive:recv errorno=%d", error);
        failThreads();
        return;
    }
    if (received == 0) {
        clientLog("threadReceive:server close connection!!");
        clientLog("threadReceive:server close connection errorno=%d", error);
        failThreads();
        return;
    }
    clientLog("threadReceive:receive bytes:%d", static_cast<int>(received));
    mRecvBuffer.setPosition(mRecvBuffer.getPosition() + static_cast<int>(received));
    // The buffer turns from filling to reading for the cut. compact() then moves the uncut tail to
    // the front, so a frame split over two reads is completed by the next recv.
    mRecvBuffer.flip();
    cutFrames();
    mRecvBuffer.compact();
}

void SocketClient::cutFrames() {
    std::deque<Message> frames;
    int lengthField = 0;
    const FrameCutter::Outcome outcome = FrameCutter::cut(mRecvBuffer, frames, lengthField);
    // Read once for the batch, so the frames cut from one read become visible to the game in the
    // same frame.
    const uint64_t during = engine::framesBegun();
    if (!frames.empty()) mReceivedAny = true;
    for (Message& message : frames) {
        // The length on the wire covers the four command bytes too: a body of 10 bytes is logged
        // as 14.
        clientLog("threadReceive:receive message:commandId=%d, length=%d", message.getCommand(),
                  message.getBodyLength() + 4);
        mReceivedQueue.push_back({std::move(message), during});
        clientLog("threadReceive:m_receivedMessageQueue size=%d", static_cast<int>(mReceivedQueue.size()));
    }
    // The frames cut above are queued before the outcome is looked at, so they can still be popped
    // after failThreads() has closed the state.
    switch (outcome) {
        case FrameCutter::Outcome::Drained: break;
        case FrameCutter::Outcome::Partial: engine::log("============mRecvBuffer.position = pos!!!============"); break;
        case FrameCutter::Outcome::BadLength:
            // Nothing sane follows a length that does not even cover the command field.
            clientLog("threadReceive:message.length < 4, length=%d!!!", lengthField);
            failThreads();
            break;
        case FrameCutter::Outcome::TooLarge:
            clientLog("threadReceive:message.length > m_cbRecvBuf.getCapacity()!!!");
            failThreads();
            break;
    }
}
