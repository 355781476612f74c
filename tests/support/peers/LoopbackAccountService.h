#pragma once

#include "support/peers/LoopbackHttpListener.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// An account service on 127.0.0.1 for tests and the desktop host: real HTTP through
// cpp-httplib. It records every request and answers each path from a script: answers
// queued for a path go out first, one per request, then the path's standing answer;
// a path without either gets 404. An answer can also stall (hold the request until the
// service is released or stopped) or close the connection before its body is complete.
// Given the account signing key, it checks the "sign" of the signed requests (the device
// report) as the real service does and refuses a wrong or missing one with result 0.
class LoopbackAccountService {
public:
    enum class Kind { Reply, Stall, Close };

    struct Answer {
        int status = 200;
        std::string body;
        Kind kind = Kind::Reply;
    };

    struct Record {
        std::string method;
        std::string path;
        std::string body;
    };

    // Port 0 takes an ephemeral port.
    explicit LoopbackAccountService(uint16_t port = 0);
    // Answers the POST requests of a listener it shares with an update service (which
    // takes the GET requests), as one central server; the owner starts the listener.
    explicit LoopbackAccountService(LoopbackHttpListener& shared);
    ~LoopbackAccountService();
    LoopbackAccountService(const LoopbackAccountService&) = delete;
    LoopbackAccountService& operator=(const LoopbackAccountService&) = delete;

    bool isListening() const { return mListener.port() != 0; }
    uint16_t port() const { return mListener.port(); }
    // What the host activity's getCentralServer answers: "127.0.0.1:<port>".
    std::string address() const { return mListener.address(); }

    void answer(const std::string& path, int status, const std::string& body);
    void queueAnswer(const std::string& path, int status, const std::string& body);
    void queueStall(const std::string& path);
    void queueClose(const std::string& path);
    // Lets every stalled request go on, answered with 503.
    void releaseStalled();
    // From now on the signed requests must carry the MD5 of their signed fields and `key`.
    void checkSigns(const std::string& key);
    // Called on the listener's thread for every request, after it is recorded.
    void onRecord(std::function<void(const Record&)> observer);

    std::vector<Record> records() const;
    std::vector<Record> recordsFor(const std::string& path) const;
    void clearRecords();
    [[nodiscard]] bool waitForRecords(size_t count, std::chrono::milliseconds timeout) const;

private:
    void addRoutes(bool takeGets);
    // Under mMutex.
    Answer nextAnswer(const std::string& path);
    bool signIsRight(const Record& record) const;
    void stallUntilReleased(unsigned long releasesSeen);

    std::unique_ptr<LoopbackHttpListener> mOwnListener;
    LoopbackHttpListener& mListener;

    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    std::map<std::string, Answer> mStanding;
    std::map<std::string, std::deque<Answer>> mQueued;
    std::vector<Record> mRecords;
    unsigned long mReleases = 0;
    std::string mSignKey;
    std::function<void(const Record&)> mObserver;
    bool mStopping = false;
};
