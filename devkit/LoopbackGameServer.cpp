#include "devkit/LoopbackGameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace {

// The longest poll() sleeps. Without a wake pipe, this is also how long handed-over work may wait
// to be noticed.
constexpr int kIdlePollMs = 100;
// Requests are small; anything claiming more is a broken client and is cut off.
constexpr uint32_t kMaxRequestLength = 16u * 1024u * 1024u;

// A socket bound to 127.0.0.1:`port`, its port in `bound`; -1 when it cannot be bound. Bound
// and not listening, it refuses connections and keeps the port from any other program.
int boundSocket(uint16_t port, uint16_t& bound) {
    // Non-blocking matters beyond the poll loop: acceptConnections() calls accept4() until it
    // fails, and would hang on a blocking socket.
    const int socketId = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socketId < 0) return -1;
    // Lets the port be bound again while connections from before an outage still linger in
    // TIME_WAIT.
    const int on = 1;
    ::setsockopt(socketId, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t size = sizeof address;
    if (::bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(socketId);
        return -1;
    }
    // With `port` 0 the kernel picks a free port, and getsockname() has just reported which. On
    // failure `bound` is left unchanged.
    bound = ntohs(address.sin_port);
    return socketId;
}

// The bound socket listening; -1 (and closed) when it cannot listen.
int listening(int socketId) {
    // A negative socket passes straight through, so a failed boundSocket() can be handed in
    // directly.
    if (socketId >= 0 && ::listen(socketId, 16) != 0) {
        ::close(socketId);
        return -1;
    }
    return socketId;
}

// The caller must make sure that four bytes exist from `offset`. Reading them as unsigned keeps
// bytes of 0x80 and above from being sign-extended.
uint32_t wordAt(const std::string& bytes, size_t offset) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

}  // namespace

// `in` holds received bytes that do not yet make a whole frame, and `out` those the kernel has not
// yet taken. A closed connection stays in mConnections until run() removes it, so pointers and
// poll indices stay valid during a pass.
struct LoopbackGameServer::Connection {
    int id = 0;
    int socketId = -1;
    std::string in;
    std::string out;
    bool closeWhenFlushed = false;
    bool closed = false;
};

// One entry of the timetable. `sequence` orders entries with the same due time, so replies leave
// in the order they were queued.
struct LoopbackGameServer::Scheduled {
    Clock::time_point due;
    unsigned long sequence;
    int connection;  // 0: the newest open connection when it is due
    std::string bytes;
    std::function<void()> action;  // run in place of a write, after the writes due with it
};

LoopbackGameServer::LoopbackGameServer(const Key& key, uint16_t port) : mKey(key) {
    // poll() ignores negative descriptors, so the server still works without the pipe, only slower
    // to react.
    if (::pipe2(mWakePipe, O_NONBLOCK | O_CLOEXEC) != 0) mWakePipe[0] = mWakePipe[1] = -1;
    // Done before the thread starts, so the port and the listening state are settled once the
    // constructor returns, and no lock is needed here.
    mListenSocket = listening(boundSocket(port, mPort));
    mListening = mListenSocket >= 0;
    mThread = std::thread(&LoopbackGameServer::run, this);
}

LoopbackGameServer::~LoopbackGameServer() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mRunning = false;
    }
    wake();
    // The sockets are closed only after the join, because until then the server thread may still
    // be using them.
    mThread.join();
    for (auto& connection : mConnections) {
        if (!connection->closed) ::close(connection->socketId);
    }
    for (int socketId : {mListenSocket, mHeldSocket}) {
        if (socketId >= 0) ::close(socketId);
    }
    for (int end : mWakePipe) {
        if (end >= 0) ::close(end);
    }
}

bool LoopbackGameServer::isListening() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mListening;
}

// A second call for the same command replaces its answer. Command 1 never gets here:
// handleRequest() decides it by mAnswerHeartbeats alone.
void LoopbackGameServer::answer(int command, const std::string& json, BodyCompression compression) {
    std::lock_guard<std::mutex> lock(mMutex);
    mAnswers[command] = Answer{json, compression};
}

void LoopbackGameServer::silence(int command) {
    std::lock_guard<std::mutex> lock(mMutex);
    mAnswers.erase(command);
}

void LoopbackGameServer::answerHeartbeats(bool answered) {
    std::lock_guard<std::mutex> lock(mMutex);
    mAnswerHeartbeats = answered;
}

void LoopbackGameServer::setReplyDelay(std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> lock(mMutex);
    mReplyDelay = delay;
}

void LoopbackGameServer::splitReplies(std::vector<size_t> pieces, std::chrono::milliseconds gap) {
    std::lock_guard<std::mutex> lock(mMutex);
    mReplyPieces = std::move(pieces);
    mPieceGap = gap;
}

// With a count of 3, two replies are held back and all three leave as one write with the third.
// Pushes set by follow() count as replies, heartbeat answers do not. Anything an earlier,
// unfinished merge had collected is discarded.
void LoopbackGameServer::mergeNextReplies(size_t count) {
    std::lock_guard<std::mutex> lock(mMutex);
    mMergeCount = count;
    mMerged.clear();
}

// The push is sent only if `command` has an answer of its own, since handleRequest() looks up
// follows after finding one.
void LoopbackGameServer::follow(int command, int pushCommand, const std::string& json, BodyCompression compression) {
    std::lock_guard<std::mutex> lock(mMutex);
    mFollows.emplace(command, std::make_pair(pushCommand, Answer{json, compression}));
}

void LoopbackGameServer::push(int command, const std::string& json, BodyCompression compression) {
    sendRaw(GameFrames::reply(command, json, mKey, compression));
}

void LoopbackGameServer::sendRaw(const std::string& bytes) {
    // Capturing `bytes` by reference works because onServerThread() returns only after the work
    // has run. With no open connection the bytes are dropped.
    onServerThread([this, &bytes] {
        Connection* connection = newestOpen();
        if (!connection) return;
        connection->out += bytes;
        flush(*connection);
    });
}

void LoopbackGameServer::sendInPieces(const std::string& bytes, const std::vector<size_t>& pieces,
                                      std::chrono::milliseconds gap) {
    size_t offset = 0;
    for (size_t i = 0; i < pieces.size() && offset < bytes.size(); ++i) {
        // The last piece takes whatever is left: 10 bytes with pieces {3, 2} go out as 3 and 7. An
        // empty list sends nothing.
        const size_t size = i + 1 == pieces.size() ? bytes.size() - offset : std::min(pieces[i], bytes.size() - offset);
        if (i > 0) std::this_thread::sleep_for(gap);
        sendRaw(bytes.substr(offset, size));
        offset += size;
    }
}

void LoopbackGameServer::sendHostile(HostileFrame kind, int command) {
    sendRaw(GameFrames::hostile(kind, command, mKey));
}

void LoopbackGameServer::closeConnections() {
    onServerThread([this] { closeEachConnection(); });
}

void LoopbackGameServer::stopListening() {
    onServerThread([this] { closeListenSocket(); });
}

void LoopbackGameServer::dropAfter(int command, std::chrono::milliseconds downFor) {
    std::lock_guard<std::mutex> lock(mMutex);
    mDropCommand = command;
    mDownFor = downFor;
    // A negative count tells handleRequest() that this drop is a timed outage and not a run of
    // refusals. Both kinds share mDropCommand, so the later call wins.
    mDropRefusals = -1;
}

void LoopbackGameServer::refuseAfter(int command, int refusals) {
    std::lock_guard<std::mutex> lock(mMutex);
    mDropCommand = command;
    // Clamped because a negative value would be taken for the timed outage of dropAfter().
    mDropRefusals = std::max(refusals, 0);
}

void LoopbackGameServer::greetConnections(bool greet) {
    std::lock_guard<std::mutex> lock(mMutex);
    mGreet = greet;
}

WorldAnswers LoopbackGameServer::answers() const {
    std::lock_guard<std::mutex> lock(mMutex);
    WorldAnswers answers;
    for (const auto& answer : mAnswers) answers.commands.insert(answer.first);
    answers.heartbeats = mAnswerHeartbeats;
    answers.greetsConnections = mGreet;
    return answers;
}

std::vector<LoopbackGameServer::Record> LoopbackGameServer::records() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mRecords;
}

std::vector<int> LoopbackGameServer::commands() const {
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<int> list;
    for (const Record& record : mRecords) list.push_back(record.command);
    return list;
}

void LoopbackGameServer::clearRecords() {
    std::lock_guard<std::mutex> lock(mMutex);
    mRecords.clear();
}

int LoopbackGameServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mAccepted;
}

int LoopbackGameServer::openConnectionCount() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mOpen;
}

bool LoopbackGameServer::waitForRecords(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mMutex);
    // Counts the records now held, so clearRecords() starts the count afresh. At the timeout the
    // result is the condition's last value.
    return mChanged.wait_for(lock, timeout, [&] { return mRecords.size() >= count; });
}

bool LoopbackGameServer::waitForConnections(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mMutex);
    // mAccepted is not lowered when a connection closes, and connections turned away by
    // refuseNext() are not in it.
    return mChanged.wait_for(lock, timeout, [&] { return mAccepted >= count; });
}

bool LoopbackGameServer::waitForOpenConnections(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mMutex);
    // An exact match, unlike the waits above, so it can also wait for connections to go away, down
    // to 0.
    return mChanged.wait_for(lock, timeout, [&] { return mOpen == count; });
}

void LoopbackGameServer::onRecord(std::function<void(const Record&)> observer) {
    std::lock_guard<std::mutex> lock(mMutex);
    mObserver = std::move(observer);
}

// CPU time used by the server thread alone, which shows whether the loop sleeps or spins. Gives
// 0.0 when the clock cannot be read.
double LoopbackGameServer::threadCpuSeconds() {
    clockid_t clock{};
    timespec used{};
    if (::pthread_getcpuclockid(mThread.native_handle(), &clock) != 0 || ::clock_gettime(clock, &used) != 0) {
        return 0.0;
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

void LoopbackGameServer::wake() {
    if (mWakePipe[1] < 0) return;
    const char byte = 1;
    // The result can be ignored: a write fails on a full pipe, but then the bytes already in it
    // wake poll() anyway.
    [[maybe_unused]] const ssize_t written = ::write(mWakePipe[1], &byte, 1);
}

void LoopbackGameServer::onServerThread(std::function<void()> work) {
    // An observer runs on the server thread and may call push() or closeConnections(). Queued,
    // that work would wait for the very thread that is waiting for it.
    if (std::this_thread::get_id() == mThread.get_id()) {
        work();
        return;
    }
    bool done = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mWork.push_back([this, &work, &done] {
            // Run before the lock is taken, because the work may lock mMutex itself, as
            // closeConnection() does. For the same reason callers must not hold mMutex. `done` is
            // then set under the lock, so the waiter cannot miss the change.
            work();
            std::lock_guard<std::mutex> doneLock(mMutex);
            done = true;
            mChanged.notify_all();
        });
    }
    wake();
    std::unique_lock<std::mutex> lock(mMutex);
    mChanged.wait(lock, [&] { return done; });
}

void LoopbackGameServer::run() {
    std::vector<pollfd> waits;
    for (;;) {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (!mRunning) break;
            // Taken out under the lock but run without it, since the items lock mMutex themselves.
            work.swap(mWork);
        }
        for (auto& item : work) item();
        runDue();

        int timeoutMs = kIdlePollMs;
        for (const Scheduled& item : mScheduled) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(item.due - Clock::now()).count();
            // Sleeps until the next entry is due, at most 100 ms: one due in 30 ms gives 30, one
            // already overdue gives 0.
            timeoutMs = std::min<int>(timeoutMs, static_cast<int>(std::max<long long>(wait, 0)));
        }
        // The first two slots are fixed and the connections follow from index 2. A closed
        // listening socket is -1, which poll() skips, so the slots never shift.
        waits.assign({{mWakePipe[0], POLLIN, 0}, {mListenSocket, POLLIN, 0}});
        for (auto& connection : mConnections) {
            // POLLOUT is asked for only while bytes are waiting. An idle socket is nearly always
            // writable and would make poll() return at once, over and over.
            const short events = static_cast<short>(POLLIN | (connection->out.empty() ? 0 : POLLOUT));
            waits.push_back({connection->socketId, events, 0});
        }
        if (::poll(waits.data(), waits.size(), timeoutMs) < 0 && errno != EINTR) break;

        char drain[64];
        // Emptied completely, or the leftover bytes would end the next poll() immediately. One
        // wake can stand for several work items.
        while (mWakePipe[0] >= 0 && ::read(mWakePipe[0], drain, sizeof drain) > 0) {}
        // Fixed before accepting, because new connections are appended without having a poll entry
        // in this pass.
        const size_t polled = waits.size() - 2;
        if (waits[1].revents & POLLIN) acceptConnections();
        for (size_t i = 0; i < polled; ++i) {
            Connection& connection = *mConnections[i];
            const short ready = waits[i + 2].revents;
            // `closed` is tested before each step: a scheduled action, an earlier handler or the
            // read itself may have closed this connection.
            if (!connection.closed && (ready & (POLLIN | POLLHUP | POLLERR))) readConnection(connection);
            if (!connection.closed && (ready & POLLOUT)) flush(connection);
        }
        // Removal waits until here so that index i and slot i + 2 mean the same connection
        // throughout the loop above.
        mConnections.erase(std::remove_if(mConnections.begin(), mConnections.end(),
                                          [](const std::unique_ptr<Connection>& c) { return c->closed; }),
                           mConnections.end());
    }
    // Waiters must not hang on work that will never run.
    std::vector<std::function<void()>> left;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        left.swap(mWork);
    }
    for (auto& item : left) item();
}

void LoopbackGameServer::acceptConnections() {
    for (;;) {
        const int socketId = ::accept4(mListenSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socketId < 0) return;
        // Pieces written apart must leave as separate segments.
        const int on = 1;
        ::setsockopt(socketId, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A refused client does get its connection, since the kernel has already completed the
        // handshake, and then sees it closed. It is counted neither as accepted nor as open.
        if (mRefusing > 0) {
            --mRefusing;
            ::close(socketId);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->socketId = socketId;
        bool greet = false;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            connection->id = ++mAccepted;
            ++mOpen;
            greet = mGreet;
        }
        // The greeting is an unasked heartbeat reply, sent outside the timetable and so without
        // the reply delay or splitting.
        if (greet) connection->out = GameFrames::reply(1, "{}", mKey);
        mConnections.push_back(std::move(connection));
        // Flushed only once mConnections owns it, as the local pointer has been moved from.
        if (greet) flush(*mConnections.back());
        mChanged.notify_all();
    }
}

void LoopbackGameServer::readConnection(Connection& connection) {
    char chunk[16384];
    for (;;) {
        const ssize_t received = ::recv(connection.socketId, chunk, sizeof chunk, 0);
        if (received > 0) {
            connection.in.append(chunk, static_cast<size_t>(received));
            continue;
        }
        // Everything the kernel had is now in `in`, so parsing can start. A result of 0, the
        // peer's close, falls through to closeConnection() below.
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (received < 0 && errno == EINTR) continue;
        closeConnection(connection);
        return;
    }
    // Frames are taken from a moving offset and the consumed bytes dropped once at the end,
    // so a burst of many frames costs one pass over it.
    size_t offset = 0;
    while (connection.in.size() - offset >= static_cast<size_t>(GameFrames::kHeaderSize)) {
        const uint32_t lengthField = wordAt(connection.in, offset + 9);
        // A value below 4 cannot cover the command word. Such a stream has no known next frame
        // boundary, so the connection is closed.
        if (lengthField < 4 || lengthField > kMaxRequestLength) {
            closeConnection(connection);
            return;
        }
        // The field counts the command, which is already part of the header: a value of 14 makes a
        // frame of 17 + 14 - 4 = 27 bytes with a body of 10.
        const size_t frameSize = GameFrames::kHeaderSize + lengthField - 4;
        if (connection.in.size() - offset < frameSize) break;
        const int command = static_cast<int>(wordAt(connection.in, offset + 13));
        const std::string body =
            connection.in.substr(offset + GameFrames::kHeaderSize, frameSize - GameFrames::kHeaderSize);
        offset += frameSize;
        handleRequest(connection, command, body);
        // The observer may have closed this connection during the call.
        if (connection.closed) return;
    }
    // The start of an incomplete frame stays for the next read.
    connection.in.erase(0, offset);
}

void LoopbackGameServer::handleRequest(Connection& connection, int command, const std::string& body) {
    Record record{connection.id, command, std::string(), false, GameFrames::kHeaderSize + body.size(), false};
    // A body that does not open is still recorded, with empty text, and still answered, since the
    // answer depends on the command alone.
    record.deciphered = GameFrames::openEnvelope(body, mKey, record.json);
    std::function<void(const Record&)> observer;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (command == 1) {
            record.answered = mAnswerHeartbeats;
            // Queued directly, so heartbeat answers bypass the delay, the splitting and the
            // merging of scheduleReply().
            if (mAnswerHeartbeats) schedule(Clock::now(), connection.id, GameFrames::reply(1, "{}", mKey));
        } else {
            const auto found = mAnswers.find(command);
            record.answered = found != mAnswers.end();
            if (found != mAnswers.end()) {
                scheduleReply(connection.id,
                              GameFrames::reply(command, found->second.json, mKey, found->second.compression));
                const auto [first, last] = mFollows.equal_range(command);
                for (auto follow = first; follow != last; ++follow) {
                    const auto& [pushCommand, pushed] = follow->second;
                    scheduleReply(connection.id, GameFrames::reply(pushCommand, pushed.json, mKey, pushed.compression));
                }
                if (command == mDropCommand) {
                    // Cleared so that the drop happens once: after reconnecting, the client can
                    // send the same command and stay connected.
                    mDropCommand = 0;
                    // Due with the last piece of what is to go out, so the answer leaves whole.
                    Clock::time_point due = Clock::now();
                    for (const Scheduled& item : mScheduled) due = std::max(due, item.due);
                    if (mDropRefusals < 0) {
                        // `downFor` is copied now, because dropAfter() may change the member
                        // before the action runs.
                        scheduleAction(due, [this, downFor = mDownFor] { goDown(downFor); });
                    } else {
                        scheduleAction(due, [this, refusals = mDropRefusals] { refuseNext(refusals); });
                    }
                }
            }
        }
        // Recorded under the same lock that queued the reply, so a thread woken by
        // waitForRecords() finds the request fully handled up to that point.
        mRecords.push_back(record);
        observer = mObserver;
    }
    mChanged.notify_all();
    // Called from a copy and without the lock, so the observer may itself call methods that lock
    // mMutex, such as records() or answer().
    if (observer) observer(record);
}

// Must be called with mMutex held, since it reads and changes the reply settings.
void LoopbackGameServer::scheduleReply(int connection, const std::string& bytes) {
    std::string reply = bytes;
    if (mMergeCount > 0) {
        mMerged += reply;
        if (--mMergeCount > 0) return;
        reply.swap(mMerged);
        mMerged.clear();
    }
    const Clock::time_point due = Clock::now() + mReplyDelay;
    if (mReplyPieces.empty()) {
        schedule(due, connection, std::move(reply));
        return;
    }
    size_t offset = 0;
    for (size_t i = 0; i < mReplyPieces.size() && offset < reply.size(); ++i) {
        const size_t rest = reply.size() - offset;
        const size_t size = i + 1 == mReplyPieces.size() ? rest : std::min(mReplyPieces[i], rest);
        // Each piece is due one gap after the last: 100 bytes with pieces {20, 30} and a gap of 50
        // ms leave as 20 bytes at `due` and 80 bytes 50 ms later.
        schedule(due + mPieceGap * static_cast<int>(i), connection, reply.substr(offset, size));
        offset += size;
    }
}

// For the server thread only: the mutex does not guard mScheduled as a whole. The entry is written
// by a later runDue(), even if it is due at once.
void LoopbackGameServer::schedule(Clock::time_point due, int connection, std::string bytes) {
    mScheduled.push_back(Scheduled{due, mSequence++, connection, std::move(bytes), nullptr});
}

void LoopbackGameServer::scheduleAction(Clock::time_point due, std::function<void()> action) {
    mScheduled.push_back(Scheduled{due, mSequence++, 0, std::string(), std::move(action)});
}

void LoopbackGameServer::runDue() {
    std::sort(mScheduled.begin(), mScheduled.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    const Clock::time_point now = Clock::now();
    std::vector<Connection*> written;
    std::vector<std::function<void()>> actions;
    size_t done = 0;
    for (; done < mScheduled.size() && mScheduled[done].due <= now; ++done) {
        Scheduled& item = mScheduled[done];
        if (item.action) {
            // Set aside and not run here, because goDown() adds to mScheduled and could invalidate
            // `item` and this loop.
            actions.push_back(std::move(item.action));
            continue;
        }
        Connection* target = nullptr;
        if (item.connection == 0) {
            target = newestOpen();
        } else {
            for (auto& connection : mConnections) {
                if (connection->id == item.connection && !connection->closed) target = connection.get();
            }
        }
        // The connection has closed since the bytes were queued, so they are dropped.
        if (!target) continue;
        target->out += item.bytes;
        if (std::find(written.begin(), written.end(), target) == written.end()) written.push_back(target);
    }
    // What is due together goes out in one write, as an answer with the pushes that follow
    // it, so that the client reads them at once however loaded the machine is. With a drop
    // due after them the writes are held until the close, which then goes out with them:
    // the client never reads the answer while the link still looks up.
    if (!actions.empty()) holdWrites(written, true);
    for (Connection* target : written) flush(*target);
    // Finished entries go before the actions run, so that what an action schedules is not erased
    // along with them.
    mScheduled.erase(mScheduled.begin(), mScheduled.begin() + static_cast<long>(done));
    for (auto& action : actions) action();
    if (!actions.empty()) holdWrites(written, false);
}

void LoopbackGameServer::holdWrites(const std::vector<Connection*>& connections, bool hold) {
    const int on = hold ? 1 : 0;
    for (Connection* connection : connections) {
        // With TCP_CORK set, Linux holds back partial segments until it is cleared or the socket
        // closes. Closed connections are skipped, as their descriptor number may already belong to
        // another socket.
        if (!connection->closed) ::setsockopt(connection->socketId, IPPROTO_TCP, TCP_CORK, &on, sizeof on);
    }
}

void LoopbackGameServer::closeListenSocket() {
    if (mListenSocket >= 0) ::close(mListenSocket);
    mListenSocket = -1;
    // Held meanwhile: a port let go could be another test's before a client tries it.
    uint16_t bound = 0;
    // The old socket must be closed before the port can be bound again. An mPort of 0 means none
    // was ever obtained, so there is nothing to hold.
    if (mHeldSocket < 0 && mPort != 0) mHeldSocket = boundSocket(mPort, bound);
    std::lock_guard<std::mutex> lock(mMutex);
    mListening = false;
}

void LoopbackGameServer::closeEachConnection() {
    for (auto& connection : mConnections) {
        if (connection->closed) continue;
        // Pending bytes still go out first. If the kernel cannot take them all now, the connection
        // stays open and a later flush() from run() closes it.
        connection->closeWhenFlushed = true;
        flush(*connection);
    }
}

void LoopbackGameServer::goDown(std::chrono::milliseconds downFor) {
    // Refusing first: a client that finds its link closed finds no server to reconnect to.
    closeListenSocket();
    closeEachConnection();
    scheduleAction(Clock::now() + downFor, [this] {
        // Listening on the held socket brings the same port back without a new bind. listening()
        // takes over that socket, even on failure, which is why mHeldSocket is cleared next.
        mListenSocket = listening(mHeldSocket >= 0 ? mHeldSocket : boundSocket(mPort, mPort));
        mHeldSocket = -1;
        std::lock_guard<std::mutex> lock(mMutex);
        mListening = mListenSocket >= 0;
    });
}

// Unlike goDown(), this leaves the listening socket open: the next `refusals` clients are accepted
// and closed at once, and the one after them is served.
void LoopbackGameServer::refuseNext(int refusals) {
    closeEachConnection();
    mRefusing = refusals;
}

void LoopbackGameServer::flush(Connection& connection) {
    while (!connection.closed && !connection.out.empty()) {
        const ssize_t sent =
            ::send(connection.socketId, connection.out.data(), connection.out.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            // The kernel may take only part of the bytes, so just that part is removed and the
            // loop tries the rest.
            connection.out.erase(0, static_cast<size_t>(sent));
            continue;
        }
        // The socket's buffer is full. The rest stays in `out`, which makes run() poll for POLLOUT
        // and call again.
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (sent < 0 && errno == EINTR) continue;
        closeConnection(connection);
        return;
    }
    if (!connection.closed && connection.closeWhenFlushed) closeConnection(connection);
}

void LoopbackGameServer::closeConnection(Connection& connection) {
    // A second call does nothing, so the descriptor is closed once and mOpen drops by one per
    // connection. Callers must not hold mMutex, which is locked below.
    if (connection.closed) return;
    ::close(connection.socketId);
    connection.closed = true;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        --mOpen;
    }
    mChanged.notify_all();
}

LoopbackGameServer::Connection* LoopbackGameServer::newestOpen() {
    // Connections are appended as they are accepted, so the first open one from the back is the
    // newest.
    for (auto it = mConnections.rbegin(); it != mConnections.rend(); ++it) {
        if (!(*it)->closed) return it->get();
    }
    return nullptr;
}
