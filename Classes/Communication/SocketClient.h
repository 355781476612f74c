#pragma once

#include "Communication/ByteBuffer.h"
#include "Communication/HostLookup.h"
#include "Communication/Message.h"

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// One TCP connection to one game-server zone: a sending thread (that also connects) and
// a receiving thread (that cuts the byte stream into frames), with a send queue and a
// receive queue shared with the game thread. Whole frames go in and come out; the client
// knows nothing of commands, ciphers or JSON. One client is one connection attempt:
// once closed it is deleted and a new one made.
class SocketClient {
public:
    enum ConnectState { kConnected = 0, kToConnect = 1, kConnecting = 2, kClosed = 3 };
    static constexpr int kBufferSize = 65536;

    explicit SocketClient(HostLookup::Resolver resolver = ::getaddrinfo);
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    // Starts both threads; the sending thread has the host looked up, then connects.
    void startSocket(const std::string& host, int port);
    void pushSendMessage(Message message);
    // The oldest received frame, if any. While arrivals are held to frames, one that came
    // while a frame ran waits for the next, so a run plays the same however fast the
    // server answers; a phone takes each as soon as it comes.
    std::optional<Message> popReceivedMessage();
    static void holdArrivalsToFrames(bool hold);
    bool hasReceivedMessage() const;
    // Whether any frame came on this connection, taken or not.
    bool hasReceivedAny() const { return mReceivedAny.load(); }
    // Whether the socket holds bytes, the server's close or an error that the receiving
    // thread has not taken yet.
    bool hasUnreadInput() const;
    // The state as the game sees it. While arrivals are held to frames, a change the client's
    // threads made while a frame ran, or since the last one ended, is seen from the next
    // frame, as a frame that came then: a connection made and refused within one frame
    // leaves that frame as it found it.
    int getConnectState() const;
    // The state as the client's threads left it, for one waiting between frames.
    int liveConnectState() const { return mConnectState.load(); }
    bool isNetAvailable() const { return getConnectState() != kClosed; }

    void stopThreads();
    void closeSocket();
    // Stops, closes and drops every queued frame; the destructor runs it as well. It does
    // not wait for a name lookup in progress: that lookup's answer is dropped.
    void clear();

    static void sleepThread(long microseconds);
    static int getErrno();
    // A send that cannot raise SIGPIPE when the peer has gone: the error comes back as EPIPE.
    static ssize_t sendBytes(int socketId, const char* data, size_t length);

private:
    void connectSocket();
    void threadSend();
    // Moves the queued frames that fit into the staging buffer; false when the next frame
    // cannot fit even an empty one.
    bool stageQueuedFrames();
    void sendQueuedFrames();
    void threadReceive();
    void receiveBytes();
    void cutFrames();
    bool resolveAddress();
    void failThreads();
    void wakeSender();
    // Waits for `events` on the socket or for a stop; the poll result, with the socket's
    // returned events in `ready`.
    int waitForSocket(int socketId, short events, int timeoutMs, short& ready);

    // `ownThread`: a change of the client's threads, held to frames.
    void setState(int state, bool ownThread);

    static constexpr uint64_t kNoHeldChange = ~uint64_t{0};
    std::atomic<int> mConnectState{kClosed};
    // The state before the client's threads' changes since the frames begun then.
    mutable std::mutex mStateMutex;
    int mStateBefore = kClosed;
    uint64_t mChangedDuring = kNoHeldChange;
    std::atomic<bool> mReceivedAny{false};
    bool mReceiveThreadRunning = false;
    bool mSendThreadRunning = false;
    std::atomic<bool> mStopSend{false};
    std::atomic<bool> mStopReceive{false};
    const HostLookup::Resolver mResolver;
    std::string mHost;
    int mPort = 0;
    HostLookup::Address mAddress;
    std::atomic<int> mSocketId{-1};
    ByteBuffer mRecvBuffer{kBufferSize};
    ByteBuffer mSendBuffer{kBufferSize};
    // A received frame with the frames begun when it came (engine::framesBegun).
    struct Arrival {
        Message message;
        uint64_t during;
    };
    std::deque<Arrival> mReceivedQueue;
    std::vector<Message> mSendQueue;
    // The sending thread's: the queue as last taken, staged up to mTakenHead.
    std::vector<Message> mTaken;
    size_t mTakenHead = 0;
    // Frames queued or taken and not staged yet, readable without the send mutex so that
    // the sending thread can test for work under the wake mutex alone.
    std::atomic<size_t> mSendBacklog{0};
    std::thread mReceiveThread;
    std::thread mSendThread;
    std::mutex mSendMutex;
    mutable std::mutex mReceiveMutex;
    std::mutex mWakeMutex;
    std::condition_variable mWakeCondition;
    // A byte written here ends any wait on the socket at once, so a stop never waits
    // out a poll time-out on the game thread.
    int mStopPipe[2] = {-1, -1};
};
