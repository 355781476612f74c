/*
 * Serves version checks and packages over loopback HTTP through one catch-all GET handler, which
 * records the request, tells the observer and then picks an answer. Test code fills the check
 * script, the packages and the fault queues from its own thread while the handler reads them on
 * the server's threads, so mMutex guards all of that state. A package body is written after the
 * handler has returned, by a provider that carries its own package pointer, fault and byte count.
 * Routes must be in place before the listener starts, and stalled answers must be woken before it
 * is stopped.
 */
#include "support/peers/LoopbackUpdateService.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace {

// Highest descriptor looked at when finding a connection's socket.
const int kMaxDescriptor = 4096;

}  // namespace

LoopbackUpdateService::LoopbackUpdateService(uint16_t port)
    : mOwnListener(std::make_unique<LoopbackHttpListener>()), mListener(*mOwnListener) {
    // The handler is registered before start, since requests are accepted from then on. A failed
    // bind leaves the port at 0, which is what isListening tests.
    addRoutes();
    mListener.start(port);
}

// mOwnListener stays null here. The handler holds `this`, so the destructor stops the shared
// listener as well, which ends service for whoever shares it.
LoopbackUpdateService::LoopbackUpdateService(LoopbackHttpListener& shared) : mListener(shared) { addRoutes(); }

void LoopbackUpdateService::addRoutes() {
    mListener.server().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const Record record{request.method, request.path,
                            request.has_param("data") ? request.get_param_value("data") : std::string(),
                            request.get_header_value("Range")};
        // The observer is copied under the lock and called outside it, so it may call records() or
        // queue answers; mMutex is not recursive and would deadlock otherwise.
        std::function<void(const Record&)> observer;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mRecords.push_back(record);
            observer = mObserver;
        }
        if (observer) observer(record);

        if (request.path == kCheckPath) {
            CheckAnswer answer;
            if (!nextCheck(answer)) {
                response.status = 404;
                return;
            }
            if (answer.close) {
                // Promises a body and ends the connection before any of it is written.
                response.set_content_provider(64, "application/json",
                                              [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
            }
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
            return;
        }

        // Sharing ownership keeps the bytes alive until the provider is done, even if addPackage
        // replaces the path's entry during the download.
        std::shared_ptr<const std::string> package;
        bool rangesIgnored = false;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            const auto found = mPackages.find(request.path);
            if (found != mPackages.end()) package = found->second;
            rangesIgnored = mRangesIgnored.count(request.path) != 0;
        }
        // cpp-httplib answers a range itself from the request's parsed ranges; the request
        // is its own object for this connection, so forgetting them makes it answer 200.
        if (rangesIgnored) const_cast<httplib::Request&>(request).ranges.clear();
        if (!package) {
            response.status = 404;
            response.set_content("no such package", "text/plain");
            return;
        }
        const size_t size = package->size();
        // With a package of 1000 bytes, "bytes=1000-" gets 416 and "bytes=999-" goes on to send
        // one byte. A suffix range such as "bytes=-500" is parsed with a first position of -1 and
        // must skip the size comparison.
        if (!request.ranges.empty() && request.ranges.front().first >= 0 &&
            static_cast<size_t>(request.ranges.front().first) >= size) {
            response.status = 416;
            response.set_header("Content-Range", "bytes */" + std::to_string(size));
            return;
        }
        // cpp-httplib cuts the range out of the whole package and answers 206 itself.
        PackageFault fault{Fault::Close, 0};
        // The fault is taken only after the 404 and 416 exits, so those answers do not use one up.
        const bool faulty = nextFault(request.path, fault);
        const int clientPort = request.remote_port;
        // Counts the body bytes of this answer across provider calls. `offset` cannot serve for
        // that, because it starts at the beginning of the requested range.
        auto sent = std::make_shared<size_t>(0);
        response.set_content_provider(
            size, "application/octet-stream",
            [this, package, faulty, fault, clientPort, sent](size_t offset, size_t length, httplib::DataSink& sink) {
                size_t count = std::min(length, kChunk);
                // With afterBytes 20000 the calls write 16384 and then 3616 bytes, and the third
                // one triggers the fault. With 0 no body byte is sent. A fault at or beyond the
                // body's length never triggers, because the provider is not called again once the
                // body is complete.
                if (faulty) {
                    if (*sent >= fault.afterBytes) {
                        if (fault.fault == Fault::Stall) stallUntilStopped();
                        // This has to happen before false is returned, while the connection's
                        // socket is still open.
                        if (fault.fault == Fault::Reset) resetOnClose(clientPort);
                        return false;
                    }
                    count = std::min(count, fault.afterBytes - *sent);
                }
                sink.write(package->data() + offset, count);
                *sent += count;
                return true;
            });
    });
}

LoopbackUpdateService::~LoopbackUpdateService() {
    {
        // The flag and the wake-up come before stop(), which joins the listener's thread; that
        // thread waits for its workers, so a stalled answer would block it forever.
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    mListener.stop();
}

// Nothing is inserted between port and path, so `path` must begin with a slash.
std::string LoopbackUpdateService::url(const std::string& path) const { return "http://" + address() + path; }

void LoopbackUpdateService::answerCheck(int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(mMutex);
    mHasStandingCheck = true;
    mStandingCheck = CheckAnswer{status, body, false};
}

void LoopbackUpdateService::queueCheck(int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(mMutex);
    mQueuedChecks.push_back(CheckAnswer{status, body, false});
}

void LoopbackUpdateService::queueCheckClose() {
    std::lock_guard<std::mutex> lock(mMutex);
    // The status 0 is never sent: the handler takes the close branch before it reads the status.
    mQueuedChecks.push_back(CheckAnswer{0, std::string(), true});
}

void LoopbackUpdateService::addPackage(const std::string& path, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(mMutex);
    mPackages[path] = std::make_shared<const std::string>(bytes);
}

void LoopbackUpdateService::ignoreRanges(const std::string& path) {
    std::lock_guard<std::mutex> lock(mMutex);
    // Stays in force for the life of the service, and may be set before the package is added.
    mRangesIgnored.insert(path);
}

void LoopbackUpdateService::queuePackageFault(const std::string& path, Fault fault, size_t afterBytes) {
    std::lock_guard<std::mutex> lock(mMutex);
    // Faults add up, one per package answer: two calls spoil the next two downloads of the path,
    // and the third completes.
    mFaults[path].push_back(PackageFault{fault, afterBytes});
}

// With B and C queued and A standing, successive checks get B, C, A, A. The flag tells a standing
// answer that was set from the default one, which would otherwise go out as an empty 200.
bool LoopbackUpdateService::nextCheck(CheckAnswer& answer) {
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mQueuedChecks.empty()) {
        answer = mQueuedChecks.front();
        mQueuedChecks.pop_front();
        return true;
    }
    answer = mStandingCheck;
    return mHasStandingCheck;
}

bool LoopbackUpdateService::nextFault(const std::string& path, PackageFault& fault) {
    std::lock_guard<std::mutex> lock(mMutex);
    auto queued = mFaults.find(path);
    // A path whose faults are used up keeps an empty queue in the map, hence the second test.
    if (queued == mFaults.end() || queued->second.empty()) return false;
    fault = queued->second.front();
    queued->second.pop_front();
    return true;
}

void LoopbackUpdateService::stallUntilStopped() {
    std::unique_lock<std::mutex> lock(mMutex);
    // The wait gives up mMutex, so other requests are still answered meanwhile. The predicate
    // returns at once if stopping began earlier.
    mChanged.wait(lock, [&] { return mStopping; });
}

// For client port 50000 and service port 8080 the match is the descriptor with peer 50000 and
// local 8080. A client in the same process owns the other end, with the ports reversed, and that
// one is passed over.
void LoopbackUpdateService::resetOnClose(int clientPort) const {
    // cpp-httplib does not hand out the connection's socket: find it by its two ports.
    for (int descriptor = 0; descriptor < kMaxDescriptor; ++descriptor) {
        sockaddr_in peer{};
        socklen_t length = sizeof(peer);
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sin_family != AF_INET ||
            ntohs(peer.sin_port) != clientPort) {
            continue;
        }
        sockaddr_in local{};
        // getpeername has overwritten the length, so it is set again for the next call.
        length = sizeof(local);
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
            ntohs(local.sin_port) != mListener.port()) {
            continue;
        }
        // Disconnecting an established TCP socket sends a reset; the descriptor stays
        // valid for cpp-httplib to close.
        sockaddr unspecified{};
        unspecified.sa_family = AF_UNSPEC;
        connect(descriptor, &unspecified, sizeof(unspecified));
        return;
    }
}

void LoopbackUpdateService::onRecord(std::function<void(const Record&)> observer) {
    std::lock_guard<std::mutex> lock(mMutex);
    // A request that has already copied the former observer may still call it after this returns,
    // so whatever that observer uses must outlive the call.
    mObserver = std::move(observer);
}

std::vector<LoopbackUpdateService::Record> LoopbackUpdateService::records() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mRecords;
}

std::vector<LoopbackUpdateService::Record> LoopbackUpdateService::recordsFor(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<Record> found;
    for (const Record& record : mRecords) {
        // The recorded path has no query string, so checks are found under kCheckPath alone.
        if (record.path == path) found.push_back(record);
    }
    return found;
}
