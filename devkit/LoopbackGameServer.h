#pragma once

#include "devkit/GameFrames.h"
#include "devkit/WorldAnswers.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A game server on 127.0.0.1 for tests and the desktop host: real TCP, the game's frame
// and cipher. It records every request, answers from a script (echoing the request's
// command), pushes at chosen moments, answers heartbeats or stays silent, splits and
// merges replies, delays them, sends hostile frames, closes connections, stops
// listening, and goes down for a while after an answer. All socket work runs on one thread
// of its own.
class LoopbackGameServer {
public:
    using Key = GameFrames::Key;
    using Clock = std::chrono::steady_clock;

    struct Record {
        int connection;  // 1 for the first accepted connection, 2 for the next ...
        int command;
        std::string json;  // the deciphered body; empty when it was no envelope
        bool deciphered;
        size_t frameSize;  // header and body, as on the wire
        bool answered;     // by the script: an answer of its command, or a heartbeat's reply
    };

    // Port 0 takes an ephemeral port.
    explicit LoopbackGameServer(const Key& key, uint16_t port = 0);
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    bool isListening() const;
    uint16_t port() const { return mPort; }

    // The script: every later request of `command` gets this reply.
    void answer(int command, const std::string& json, BodyCompression compression = BodyCompression::Zlib);
    void silence(int command);
    // After each later answer to `command`, this push follows on the same connection, as a
    // server tells of what the request started (a payment's result after its order).
    void follow(int command, int pushCommand, const std::string& json,
                BodyCompression compression = BodyCompression::Zlib);
    void answerHeartbeats(bool answered);
    void setReplyDelay(std::chrono::milliseconds delay);
    // Each scripted reply goes out in pieces of these sizes (the last piece takes the
    // rest), one write each, `gap` apart; an empty list writes replies whole.
    void splitReplies(std::vector<size_t> pieces, std::chrono::milliseconds gap = std::chrono::milliseconds(20));
    // The next `count` scripted replies are held and written together in one write.
    void mergeNextReplies(size_t count);

    // Moments, on the newest open connection; each call returns once its bytes are
    // handed to the kernel (or the connection is gone).
    void push(int command, const std::string& json, BodyCompression compression = BodyCompression::Zlib);
    void sendRaw(const std::string& bytes);
    void sendInPieces(const std::string& bytes, const std::vector<size_t>& pieces,
                      std::chrono::milliseconds gap = std::chrono::milliseconds(20));
    void sendHostile(HostileFrame kind, int command);
    // Closes every open connection after what is queued on it has gone out.
    void closeConnections();
    // New connections are refused from now on; the port stays this server's.
    void stopListening();
    // Once its next answer to `command` has gone out, every connection is closed and new
    // ones are refused for `downFor`; then they are taken again on the same port, as a server
    // that goes down and comes back. Once.
    void dropAfter(int command, std::chrono::milliseconds downFor);
    // Once its next answer to `command` has gone out, every connection is closed and the next
    // `refusals` connections are closed as they are accepted, before anything is read or
    // written on them: the link counts each as an attempt that failed. Once.
    void refuseAfter(int command, int refusals);
    // Each connection it keeps gets a heartbeat's reply as it is accepted, so that a client
    // tells a connection kept from one refused without waiting on the clock.
    void greetConnections(bool greet);
    // What the script answers: its commands, heartbeats, the greeting.
    WorldAnswers answers() const;

    std::vector<Record> records() const;
    std::vector<int> commands() const;
    void clearRecords();
    int connectionCount() const;
    int openConnectionCount() const;
    [[nodiscard]] bool waitForRecords(size_t count, std::chrono::milliseconds timeout) const;
    [[nodiscard]] bool waitForConnections(int count, std::chrono::milliseconds timeout) const;
    [[nodiscard]] bool waitForOpenConnections(int count, std::chrono::milliseconds timeout) const;
    // Called on the server's thread for every request, after it is recorded.
    void onRecord(std::function<void(const Record&)> observer);
    // The processor time the server's thread has used, so that a benchmark can leave the
    // peer's share out of its own process's.
    double threadCpuSeconds();

private:
    struct Connection;
    struct Scheduled;
    struct Answer {
        std::string json;
        BodyCompression compression;
    };

    void run();
    void acceptConnections();
    void readConnection(Connection& connection);
    void handleRequest(Connection& connection, int command, const std::string& body);
    void scheduleReply(int connection, const std::string& bytes);
    void schedule(Clock::time_point due, int connection, std::string bytes);
    void scheduleAction(Clock::time_point due, std::function<void()> action);
    void runDue();
    void flush(Connection& connection);
    // Corked, the connections' writes wait for the uncork or the close.
    void holdWrites(const std::vector<Connection*>& connections, bool hold);
    void closeConnection(Connection& connection);
    // Closes every open connection after what is queued on it has gone out.
    void closeEachConnection();
    void closeListenSocket();
    // Closes the connections once their queues are out and refuses new ones for `downFor`.
    void goDown(std::chrono::milliseconds downFor);
    // Closes the connections once their queues are out and refuses the next `refusals`.
    void refuseNext(int refusals);
    Connection* newestOpen();
    // Runs `work` on the server's thread and waits for it.
    void onServerThread(std::function<void()> work);
    void wake();

    const Key mKey;
    uint16_t mPort = 0;
    int mListenSocket = -1;
    // Bound without listening while the server refuses connections.
    int mHeldSocket = -1;
    int mWakePipe[2] = {-1, -1};
    bool mRunning = true;

    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    std::map<int, Answer> mAnswers;
    std::multimap<int, std::pair<int, Answer>> mFollows;
    bool mAnswerHeartbeats = true;
    std::chrono::milliseconds mReplyDelay{0};
    std::vector<size_t> mReplyPieces;
    std::chrono::milliseconds mPieceGap{20};
    size_t mMergeCount = 0;
    std::string mMerged;
    std::vector<Record> mRecords;
    std::function<void(const Record&)> mObserver;
    std::vector<std::function<void()>> mWork;
    std::vector<Scheduled> mScheduled;
    unsigned long mSequence = 0;
    int mDropCommand = 0;  // 0: no drop to come
    std::chrono::milliseconds mDownFor{0};
    int mDropRefusals = -1;  // -1: the drop is down for mDownFor
    int mRefusing = 0;       // connections still to refuse
    bool mGreet = false;
    std::vector<std::unique_ptr<Connection>> mConnections;
    int mAccepted = 0;
    int mOpen = 0;
    bool mListening = false;

    std::thread mThread;
};
