/*
 * Answers HTTP requests on a loopback listener with scripted replies and keeps a record of each
 * one handled. A single handler records the request and picks its answer under mMutex, then wakes
 * waiters, calls the observer and carries the answer out with the lock released. mChanged serves
 * both waitForRecords() and stalled handlers, which is why it is notified with notify_all. Tests
 * script replies per path through the answer and queue methods.
 */
#include "support/peers/LoopbackAccountService.h"

#include "Utils/Crypto/MD5Checksum.h"
#include "Utils/Text/JsonReader.h"

#include <httplib.h>
#include <json/json.h>

namespace {

// The signed requests and their signed fields, in the order they are joined.
const std::map<std::string, std::vector<std::string>>& signedFields() {
    // The order matters because the joined text is hashed: moving a field changes the expected
    // sign.
    static const std::map<std::string, std::vector<std::string>> fields = {
        {"/userver/game/updateMacId", {"appID", "userId", "umacid", "idfv"}},
    };
    return fields;
}

}  // namespace

// mListener is a reference to the owned listener, so mOwnListener must be initialised first.
// Routes are added before start() so that no request arrives ahead of its handler.
LoopbackAccountService::LoopbackAccountService(uint16_t port)
    : mOwnListener(std::make_unique<LoopbackHttpListener>()), mListener(*mOwnListener) {
    addRoutes(true);
    mListener.start(port);
}

// On a shared listener only POST is routed, which leaves GET to its other users, and it is not
// started here.
LoopbackAccountService::LoopbackAccountService(LoopbackHttpListener& shared) : mListener(shared) { addRoutes(false); }

void LoopbackAccountService::addRoutes(bool takeGets) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Answer answer;
        unsigned long releasesSeen = 0;
        const Record record{request.method, request.path, request.body};
        std::function<void(const Record&)> observer;
        {
            // Recorded, answered and (for a stall) counted at once: a release that follows
            // the record always frees this request.
            std::lock_guard<std::mutex> lock(mMutex);
            mRecords.push_back(record);
            // A request with a wrong sign is refused before nextAnswer() runs, so it does not use
            // up a queued answer.
            answer = signIsRight(record) ? nextAnswer(request.path)
                                         : Answer{200, R"({"result":0,"msg":"wrong sign"})", Kind::Reply};
            releasesSeen = mReleases;
            // Copied under the lock but called after it is released, so the observer may call
            // methods that lock mMutex themselves.
            observer = mObserver;
        }
        mChanged.notify_all();
        // Runs on the handler's own thread before the reply, so a slow observer delays the answer.
        if (observer) observer(record);
        switch (answer.kind) {
            case Kind::Stall:
                stallUntilReleased(releasesSeen);
                response.status = 503;
                return;
            case Kind::Close:
                // Promises a body and ends the connection before any of it is written.
                response.set_content_provider(64, "application/json",
                                              [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
            case Kind::Reply:
                response.status = answer.status;
                response.set_content(answer.body, "application/json");
                return;
        }
    };
    if (takeGets) mListener.server().Get(".*", handler);
    mListener.server().Post(".*", handler);
}

// mStopping is set and announced before stop(), since a handler in stallUntilReleased() would
// otherwise go on waiting. stop() is called on a shared listener as well.
LoopbackAccountService::~LoopbackAccountService() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    mListener.stop();
}

void LoopbackAccountService::answer(const std::string& path, int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(mMutex);
    // Replaces the path's earlier standing answer; it is used whenever the path's queue is empty.
    mStanding[path] = Answer{status, body, Kind::Reply};
}

void LoopbackAccountService::queueAnswer(const std::string& path, int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(mMutex);
    mQueued[path].push_back(Answer{status, body, Kind::Reply});
}

void LoopbackAccountService::queueStall(const std::string& path) {
    std::lock_guard<std::mutex> lock(mMutex);
    mQueued[path].push_back(Answer{0, std::string(), Kind::Stall});
}

void LoopbackAccountService::queueClose(const std::string& path) {
    std::lock_guard<std::mutex> lock(mMutex);
    mQueued[path].push_back(Answer{0, std::string(), Kind::Close});
}

void LoopbackAccountService::releaseStalled() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // A count instead of a flag: one release frees every request stalled so far, while a later
        // one notes the new count and waits for the next release.
        ++mReleases;
    }
    mChanged.notify_all();
}

void LoopbackAccountService::checkSigns(const std::string& key) {
    std::lock_guard<std::mutex> lock(mMutex);
    // An empty key turns the check off.
    mSignKey = key;
}

void LoopbackAccountService::onRecord(std::function<void(const Record&)> observer) {
    std::lock_guard<std::mutex> lock(mMutex);
    mObserver = std::move(observer);
}

// Expects mMutex to be held, as it reads mSignKey. Paths without an entry in signedFields() pass
// unchecked.
bool LoopbackAccountService::signIsRight(const Record& record) const {
    const auto fields = signedFields().find(record.path);
    if (mSignKey.empty() || fields == signedFields().end()) return true;
    Json::Value body;
    // rfind at position 0 is a prefix test; the JSON starts after the five characters of "data=".
    if (record.body.rfind("data=", 0) != 0 || !reply::parse(record.body.substr(5), body) || !body.isObject()) {
        return false;
    }
    std::string text;
    // Pairs are joined with no separator, as in "appID=1userId=7", and the key goes after the last
    // one.
    for (const std::string& field : fields->second) text += field + "=" + reply::toString(body, field.c_str());
    return reply::toString(body, "sign") == MD5Checksum::GetMD5OfString(text + mSignKey);
}

// Expects mMutex to be held. With a 500 queued and a 200 standing, the first request gets 500 and
// later ones 200; a path with neither gets 404.
LoopbackAccountService::Answer LoopbackAccountService::nextAnswer(const std::string& path) {
    auto queued = mQueued.find(path);
    if (queued != mQueued.end() && !queued->second.empty()) {
        Answer answer = queued->second.front();
        queued->second.pop_front();
        return answer;
    }
    const auto standing = mStanding.find(path);
    if (standing != mStanding.end()) return standing->second;
    return Answer{404, "{\"result\":0,\"msg\":\"no such path\"}", Kind::Reply};
}

void LoopbackAccountService::stallUntilReleased(unsigned long releasesSeen) {
    std::unique_lock<std::mutex> lock(mMutex);
    // The condition is tested before sleeping, so a release that came between recording the
    // request and this wait is not lost.
    mChanged.wait(lock, [&] { return mStopping || mReleases != releasesSeen; });
}

std::vector<LoopbackAccountService::Record> LoopbackAccountService::records() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mRecords;
}

std::vector<LoopbackAccountService::Record> LoopbackAccountService::recordsFor(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<Record> found;
    for (const Record& record : mRecords) {
        if (record.path == path) found.push_back(record);
    }
    return found;
}

void LoopbackAccountService::clearRecords() {
    std::lock_guard<std::mutex> lock(mMutex);
    mRecords.clear();
}

bool LoopbackAccountService::waitForRecords(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mMutex);
    // Counts records of all paths since the last clearRecords(). Returns false if the count is
    // still short at the timeout.
    return mChanged.wait_for(lock, timeout, [&] { return mRecords.size() >= count; });
}
