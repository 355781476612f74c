#pragma once

#include "support/peers/LoopbackHttpListener.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// An update service on 127.0.0.1 for tests and the desktop host: real HTTP through
// cpp-httplib. The version check ("/userver/game/checkVersion?data=...") is answered
// from a script: queued answers first, one per check, then the standing answer. Packages
// are served by path with byte ranges (206 with Content-Range; 416 for a range that
// starts at the end) unless the path is told to ignore them, and a queued fault makes the next answer of a path stall,
// reset the connection or close it after a number of body bytes. Every request is recorded.
class LoopbackUpdateService {
public:
    static constexpr const char* kCheckPath = "/userver/game/checkVersion";

    enum class Fault {
        Stall,  // holds the connection until the service stops
        Reset,  // ends the connection with a reset
        Close,  // closes the connection before the announced length
    };

    struct Record {
        std::string method;
        std::string path;
        std::string data;   // the decoded "data" query parameter
        std::string range;  // the Range header, empty when none
    };

    // Port 0 takes an ephemeral port.
    explicit LoopbackUpdateService(uint16_t port = 0);
    // Answers the GET requests of a listener it shares with an account service, as one
    // central server; the owner starts the listener.
    explicit LoopbackUpdateService(LoopbackHttpListener& shared);
    ~LoopbackUpdateService();
    LoopbackUpdateService(const LoopbackUpdateService&) = delete;
    LoopbackUpdateService& operator=(const LoopbackUpdateService&) = delete;

    bool isListening() const { return mListener.port() != 0; }
    uint16_t port() const { return mListener.port(); }
    // What the host activity's getCentralServer answers: "127.0.0.1:<port>".
    std::string address() const { return mListener.address(); }
    std::string url(const std::string& path) const;

    void answerCheck(int status, const std::string& body);
    void queueCheck(int status, const std::string& body);
    // The next check's connection closes before any answer.
    void queueCheckClose();

    void addPackage(const std::string& path, const std::string& bytes);
    void queuePackageFault(const std::string& path, Fault fault, size_t afterBytes);
    // Answers every request of that path with 200 and the whole package, Range or not.
    void ignoreRanges(const std::string& path);

    std::vector<Record> records() const;
    std::vector<Record> recordsFor(const std::string& path) const;
    // Called on the listener's thread for every request, after it is recorded.
    void onRecord(std::function<void(const Record&)> observer);

    // Bytes a package answer writes per call, so that downloads report progress in steps.
    static constexpr size_t kChunk = 16 * 1024;

private:
    struct CheckAnswer {
        int status = 200;
        std::string body;
        bool close = false;
    };
    struct PackageFault {
        Fault fault;
        size_t afterBytes;
    };

    void addRoutes();
    bool nextCheck(CheckAnswer& answer);
    bool nextFault(const std::string& path, PackageFault& fault);
    void stallUntilStopped();
    // Makes the close of the connection to that client port a reset.
    void resetOnClose(int clientPort) const;

    std::unique_ptr<LoopbackHttpListener> mOwnListener;
    LoopbackHttpListener& mListener;

    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    bool mHasStandingCheck = false;
    CheckAnswer mStandingCheck;
    std::deque<CheckAnswer> mQueuedChecks;
    std::map<std::string, std::shared_ptr<const std::string>> mPackages;
    std::map<std::string, std::deque<PackageFault>> mFaults;
    std::set<std::string> mRangesIgnored;
    std::vector<Record> mRecords;
    std::function<void(const Record&)> mObserver;
    bool mStopping = false;
};
