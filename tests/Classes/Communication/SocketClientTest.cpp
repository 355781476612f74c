/*
 * Drives a real SocketClient over loopback TCP, against a scripted game server or a raw peer, and
 * checks what the game thread sees: received frames, connection state and log lines. Requests are
 * enciphered with the shared key, pushed to the client and read back from the server's records;
 * replies go the other way and are popped still enciphered. The client works on its own threads,
 * so the tests poll for a state or a log line before they assert on it. Some tests hold arrivals
 * to engine frames or hold the name lookup, which makes the order of events certain instead of a
 * matter of timing.
 */
#include "Communication/SocketClient.h"

#include "Utils/Crypto/TEACrypt.h"
#include "Utils/Storage/GameSettings.h"
#include "devkit/GameFrames.h"
#include "devkit/LoopbackGameServer.h"
#include "engine/GameThread.h"
#include "engine/Log.h"
#include "support/FramePump.h"
#include "support/RawPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Loads the settings singleton as a side effect, so from here on the whole process sees this key.
// The value() call relies on the text above holding a key that can be read.
GameFrames::Key socketKey() {
    GameSettings::getInstance()->loadFromText(R"({"socketKey":"3f1c5a7e9b2d4f60a1c3e5f7092b4d6f"})");
    return GameSettings::getInstance()->socketKey().value();
}

// The client's own threads do the work: no frames, only time.
[[nodiscard]] bool waitFor(const std::function<bool()>& condition) {
    // The empty step function means that waiting begins no engine frame. The tests that hold
    // arrivals to frames depend on this: a wait must not let the held changes through.
    return runUntil(condition, kPumpFrames, [] {});
}

// Builds a frame the way the server expects it, with the JSON text enciphered as the body. An
// empty text goes through the cipher as well, so it is not the same as a frame without a body.
Message request(int command, const std::string& json) {
    GameFrames::Key key = socketKey();
    TEACrypt tea;
    tea.setKey(key.data());
    tea.encrypt(json.data(), static_cast<unsigned int>(json.size()));
    return Message::createMessage(tea.getBuffer(), static_cast<unsigned int>(tea.getBufferSize()), command);
}

// The length is passed explicitly because an enciphered or compressed body may contain zero bytes,
// at which a plain C string would end.
std::string bodyOf(const Message& message) {
    return std::string(message.getData(), static_cast<size_t>(message.getBodyLength()));
}

// Gives each test a server, a client and a log capture of its own. The helpers wait with a time
// limit, so a client that gets stuck fails the test instead of hanging it.
class SocketClientTest : public ::testing::Test {
protected:
    // Connects `target` and waits until the server has accepted its `nth` connection.
    void connect(SocketClient& target, int nth = 1) {
        // Both ends are waited for, since a TCP connect can succeed on the client before the
        // server has called accept, and a frame sent by the server needs an accepted connection. A
        // failed ASSERT here leaves just this helper; the test that called it goes on.
        target.startSocket("127.0.0.1", server.port());
        ASSERT_TRUE(waitFor([&] { return target.getConnectState() == SocketClient::kConnected; }));
        ASSERT_TRUE(server.waitForConnections(nth, 3000ms));
    }

    // Takes whatever has arrived, so the result can hold more than `count` frames, or fewer when
    // the time runs out. The tests therefore assert the exact size before they index into it.
    std::vector<Message> receive(SocketClient& from, size_t count) {
        std::vector<Message> frames;
        EXPECT_TRUE(waitFor([&] {
            while (auto frame = from.popReceivedMessage()) frames.push_back(std::move(*frame));
            return frames.size() >= count;
        })) << "waited for " << count << " frames, received " << frames.size();
        return frames;
    }

    bool closed(SocketClient& target) {
        return waitFor([&] { return target.getConnectState() == SocketClient::kClosed; });
    }

    // The order of these members matters: the server is built from the key, and the client,
    // declared last, is destroyed first, while the server and the log capture still exist.
    const GameFrames::Key key = socketKey();
    engine::LogCapture logs;
    LoopbackGameServer server{key};
    SocketClient client;
};

}  // namespace

TEST_F(SocketClientTest, ServerRecordsEveryRequestInOrder) {
    connect(client);
    client.pushSendMessage(request(11000, R"({"subChannelId":0,"token":"t","userId":7})"));
    client.pushSendMessage(request(10005, ""));
    ASSERT_TRUE(server.waitForRecords(2, 3000ms));
    const auto records = server.records();
    EXPECT_EQ(records[0].command, 11000);
    EXPECT_EQ(records[0].json, R"({"subChannelId":0,"token":"t","userId":7})");
    EXPECT_EQ(records[1].command, 10005);
    // The empty text must have come through the cipher; an empty `json` alone would not show that.
    EXPECT_TRUE(records[1].deciphered);
    EXPECT_EQ(records[1].json, "");
}

TEST_F(SocketClientTest, FramesAreCutWholeHoweverTheBytesArrive) {
    connect(client);
    const std::string first = GameFrames::reply(10005, R"({"result":1,"a":1})", key);
    const std::string second = GameFrames::reply(12001, R"({"result":1,"b":2})", key, BodyCompression::Gzip);
    const std::string third = GameFrames::reply(14002, R"({"result":1,"c":[1,2,3]})", key);
    // Two frames in one write must be cut apart, and the third must be put together again: its
    // first piece of 5 bytes ends inside the 17-byte header.
    server.sendRaw(first + second);
    server.sendInPieces(third, {5, 20, 1000});

    const auto frames = receive(client, 3);
    ASSERT_EQ(frames.size(), 3u);
    const std::string sent[] = {first, second, third};
    const int commands[] = {10005, 12001, 14002};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i].getCommand(), commands[i]);
        // Dropping the 17 header bytes leaves the body as it was sent. The client hands it over
        // still enciphered, and the second one still compressed; undoing that is not its job.
        EXPECT_EQ(bodyOf(frames[i]), sent[i].substr(17));
        // A zero byte follows the body without being counted in its length.
        EXPECT_EQ(frames[i].getData()[frames[i].getBodyLength()], '\0');
    }
    EXPECT_TRUE(logs.contains("============mRecvBuffer.position = pos!!!============"));
}

TEST_F(SocketClientTest, EmptyBodyFrameWaitsForMoreBytes) {
    connect(client);
    // The length field counts its own 4 bytes, so 4 announces a body of 0 bytes and the header is
    // the whole frame.
    server.sendRaw(GameFrames::header(5, 4));
    std::this_thread::sleep_for(100ms);
    // The complete 17-byte frame is not handed out while nothing follows it. The bytes of the next
    // frame release it, and then both come out in order.
    EXPECT_FALSE(client.popReceivedMessage());

    server.push(6, R"({"result":1})");
    const auto frames = receive(client, 2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].getCommand(), 5);
    EXPECT_EQ(frames[0].getBodyLength(), 0);
    EXPECT_EQ(frames[1].getCommand(), 6);
}

// Held to frames, a reply that came while a frame ran is taken in the next one, as one that
// came before it is: a run takes it in the same frame however fast the server answered.
struct HeldToFrames {
    // The switch is static and so applies to every client in the process. Tying it to a scope
    // turns it off again even when an ASSERT leaves the test early.
    HeldToFrames() { SocketClient::holdArrivalsToFrames(true); }
    ~HeldToFrames() { SocketClient::holdArrivalsToFrames(false); }
    // A copy's destructor would end the holding while the first object is still in scope.
    HeldToFrames(const HeldToFrames&) = delete;
    HeldToFrames& operator=(const HeldToFrames&) = delete;
};

TEST_F(SocketClientTest, HeldArrivalsWaitForTheNextFrame) {
    connect(client);
    // Holding starts after connect(), because that helper waits on getConnectState() without
    // beginning a frame and would not see kConnected while changes are held.
    const HeldToFrames held;
    engine::countFrameBegun();  // the frame under way
    server.push(6, R"({"result":1})");
    // hasReceivedMessage() reports the arrival at once, even when held. Waiting for it proves that
    // the empty pop below comes from the holding and not from a reply still on its way.
    ASSERT_TRUE(waitFor([&] { return client.hasReceivedMessage(); }));
    EXPECT_FALSE(client.popReceivedMessage());
    engine::countFrameBegun();
    const std::optional<Message> reply = client.popReceivedMessage();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->getCommand(), 6);
}

// So are the connection's changes: one made and refused while a frame ran leaves that frame
// as it found it, and the next sees where it ended. What the game thread did it sees at once.
TEST_F(SocketClientTest, HeldConnectionChangesWaitForTheNextFrame) {
    const HeldToFrames held;
    engine::countFrameBegun();
    client.startSocket("127.0.0.1", server.port());
    EXPECT_EQ(client.getConnectState(), SocketClient::kToConnect);
    // liveConnectState() shows what the client's threads have done so far, while getConnectState()
    // keeps to what the frame under way may see.
    ASSERT_TRUE(waitFor([&] { return client.liveConnectState() == SocketClient::kConnected; }));
    EXPECT_EQ(client.getConnectState(), SocketClient::kToConnect);
    ASSERT_TRUE(server.waitForConnections(1, 3000ms));
    server.closeConnections();
    ASSERT_TRUE(waitFor([&] { return client.liveConnectState() == SocketClient::kClosed; }));
    EXPECT_EQ(client.getConnectState(), SocketClient::kToConnect);
    engine::countFrameBegun();
    // The new frame gets the latest state and not each step in turn: kConnected came and went
    // without getConnectState() reporting it.
    EXPECT_EQ(client.getConnectState(), SocketClient::kClosed);
}

TEST_F(SocketClientTest, LargeFramesInOneWriteSurviveCompaction) {
    connect(client);
    std::string bytes;
    std::vector<std::string> bodies;
    for (char fill : {'a', 'b', 'c'}) {
        // Each frame is 40,000 + 17 = 40,017 bytes, so two do not fit together in the 65,536-byte
        // receive buffer. The part of a frame already read has to be moved to the front before the
        // rest can be taken in, and distinct fill letters show any mix-up.
        bodies.push_back(std::string(40000, fill));
        bytes += GameFrames::frame(20000 + fill, bodies.back());
    }
    server.sendRaw(bytes);
    const auto frames = receive(client, 3);
    ASSERT_EQ(frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(bodyOf(frames[i]), bodies[i]);
}

TEST_F(SocketClientTest, FrameLargerThanTheReceiveBufferClosesTheConnection) {
    // The limit is for header and body together: 65,520 + 17 = 65,537 is one byte too many,
    // although that body alone would fit.
    struct Case {
        int body;
        bool delivered;
    };
    // 65,519 bytes of body make a frame of exactly the buffer's 65,536 bytes.
    const Case cases[] = {{65519, true}, {65520, false}, {65537, false}};
    // Each case has a new client but the server is shared and its count goes on, so the cases wait
    // for connections 1, 2 and 3 and the last client for 4.
    int nth = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Without this, a line logged by an earlier case could satisfy this case's check.
        logs.clear();
        SocketClient target;
        connect(target, ++nth);
        server.sendRaw(GameFrames::frame(30000, std::string(static_cast<size_t>(c.body), 'z')));
        if (c.delivered) {
            const auto frames = receive(target, 1);
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(frames[0].getBodyLength(), c.body);
            EXPECT_EQ(target.getConnectState(), SocketClient::kConnected);
        } else {
            EXPECT_TRUE(closed(target));
            EXPECT_FALSE(target.popReceivedMessage());
            EXPECT_TRUE(logs.contains(
                "============SocketClient::threadReceive:message.length > m_cbRecvBuf.getCapacity()!!!============"));
        }
    }
    SocketClient hostile;
    connect(hostile, ++nth);
    server.sendHostile(HostileFrame::Oversize, 30001);
    EXPECT_TRUE(closed(hostile));
}

TEST_F(SocketClientTest, LengthFieldBelowFourClosesWithoutReadingOn) {
    // As the field counts its own 4 bytes, 4 is the smallest length that makes sense: 3 would mean
    // a body of -1 bytes. With INT_MIN, taking off 4 would overflow an int.
    const int lengths[] = {2, 0, 3, -1, INT_MIN};
    int nth = 0;
    for (int length : lengths) {
        SCOPED_TRACE(length);
        logs.clear();
        SocketClient target;
        connect(target, ++nth);
        // A complete, valid reply follows the broken header. It must not be delivered, since after
        // a bad length there is no telling where the next frame begins.
        server.sendRaw(GameFrames::header(40000, length) + "x" + GameFrames::reply(40001, "{}", key));
        EXPECT_TRUE(closed(target));
        EXPECT_FALSE(target.popReceivedMessage());
        EXPECT_TRUE(logs.contains("threadReceive:message.length < 4"));
    }
    SocketClient hostile;
    connect(hostile, ++nth);
    server.sendHostile(HostileFrame::LengthBelowFour, 40002);
    EXPECT_TRUE(closed(hostile));
}

TEST_F(SocketClientTest, RefusedConnectionGoesToClosedThroughTheSocketError) {
    server.stopListening();
    client.startSocket("127.0.0.1", server.port());
    EXPECT_TRUE(closed(client));
    // The state can turn to kClosed before both threads have logged their exit, so the lines are
    // waited for separately.
    EXPECT_TRUE(waitFor([&] { return logs.contains("threadSend:exit") && logs.contains("threadReceive:exit"); }));
    EXPECT_TRUE(logs.contains("connectSocket:connect error"));
    EXPECT_TRUE(logs.contains("=111============"));
    EXPECT_FALSE(logs.contains("connectSocket:connect success"));
}

TEST_F(SocketClientTest, BadTargetsOnlyLog) {
    struct Case {
        const char* host;
        int port;
        const char* line;
    };
    const Case cases[] = {
        {"", 7000, "starSocket:ip or port invalid"},
        {"127.0.0.1", 0, "starSocket:ip or port invalid"},
        {"127.0.0.1", 70000, "starSocket:ip or port invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        logs.clear();
        SocketClient target;
        target.startSocket(c.host, c.port);
        // Read without waiting: a bad target is refused inside startSocket() itself.
        EXPECT_EQ(target.getConnectState(), SocketClient::kClosed);
        EXPECT_TRUE(logs.contains(c.line));
        // Leaves time for a sending thread, had one been started, to end and log it.
        std::this_thread::sleep_for(20ms);
        EXPECT_FALSE(logs.contains("threadSend:exit"));
    }
}

// The lookup may wait seconds on a name server, so it runs on the sending thread.
TEST_F(SocketClientTest, HostLookupFailsOnTheSendingThreadAndCloses) {
    SocketClient target;
    // Not a valid name: refused at once, without a name server that may stall.
    target.startSocket("not a host name", 7000);
    // Once both threads have logged their exit, the lookup's log line and the final state can be
    // checked without waiting.
    EXPECT_TRUE(waitFor([&] { return logs.contains("threadSend:exit") && logs.contains("threadReceive:exit"); }));
    EXPECT_TRUE(logs.contains("starSocket:host lookup failed"));
    EXPECT_EQ(target.getConnectState(), SocketClient::kClosed);
}

// A name server the test holds: each lookup waits until the test lets it answer. The
// lookup's own copy of the resolver keeps `alive` until its thread is done with it.
class HeldNameServer {
public:
    HostLookup::Resolver resolver() {
        // Captures the shared state and not `this`, so a lookup still running does not depend on
        // the HeldNameServer object being there.
        return [state = state_](const char* host, const char* service, const addrinfo* hints, addrinfo** found) {
            // The wait below gives up the mutex while it blocks, which lets waitUntilAsked(),
            // timedOut() and answer() in. After 10 seconds the lookup goes on by itself, with
            // `timedOut` set.
            std::unique_lock<std::mutex> lock(state->mutex);
            state->asked = true;
            state->changed.notify_all();
            // Bounded, so a client that waits for its lookup fails the test instead of hanging it.
            state->timedOut = !state->changed.wait_for(lock, 10s, [&] { return state->answering; });
            // The real lookup runs without the mutex, so the test's calls are not held up by it.
            lock.unlock();
            return ::getaddrinfo(host, service, hints, found);
        };
    }
    bool waitUntilAsked() {
        std::unique_lock<std::mutex> lock(state_->mutex);
        return state_->changed.wait_for(lock, 3s, [&] { return state_->asked; });
    }
    bool timedOut() {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->timedOut;
    }
    void answer() {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // The flag stays set, so an answer given before the lookup begins to wait is not lost, and
        // later lookups go through at once.
        state_->answering = true;
        state_->changed.notify_all();
    }
    // True once no lookup holds the resolver any more.
    bool waitUntilReleased() {
        // Gives up this object's own share, so that what is left belongs to copies of the
        // resolver. It must be the last call made: `state_` is null afterwards and the other
        // methods dereference it.
        std::weak_ptr<State> watched = state_;
        state_.reset();
        return waitFor([&] { return watched.expired(); });
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool asked = false;
        bool answering = false;
        bool timedOut = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Reconnection, logout and the destructor all stop the link: none may wait on a name server.
TEST_F(SocketClientTest, StoppingDuringASlowLookupReturnsAtOnceAndDropsTheAnswer) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "cleared");
        logs.clear();
        HeldNameServer names;
        auto target = std::make_unique<SocketClient>(names.resolver());
        target->startSocket("127.0.0.1", server.port());
        ASSERT_TRUE(names.waitUntilAsked());
        if (destroy) {
            target.reset();
        } else {
            target->clear();
            EXPECT_EQ(target->getConnectState(), SocketClient::kClosed);
        }
        // A clear() or destructor that waited for the lookup would return only after the 10-second
        // limit had passed, and the flag would then be set.
        EXPECT_FALSE(names.timedOut());
        // The sending thread has ended although the lookup is still unanswered, so it cannot be
        // the thread blocked in the resolver.
        EXPECT_TRUE(logs.contains("threadSend:exit"));
        names.answer();
        // In the cleared case the client still exists and was given a resolver that shares the
        // state, so it goes before the wait for release. In the destroyed case the pointer is
        // already empty and this does nothing.
        target.reset();
        // The lookup ends on its own thread with nobody left to read it.
        ASSERT_TRUE(names.waitUntilReleased());
        EXPECT_FALSE(logs.contains("host lookup failed"));
        // The address was a good one, so a late answer that was still used would show up as a
        // connection here.
        EXPECT_EQ(server.connectionCount(), 0);
    }
}

TEST_F(SocketClientTest, LookupAnsweredLaterStillConnects) {
    HeldNameServer names;
    SocketClient target(names.resolver());
    target.startSocket("127.0.0.1", server.port());
    ASSERT_TRUE(names.waitUntilAsked());
    // An unanswered lookup counts as connecting, not as closed.
    EXPECT_EQ(target.getConnectState(), SocketClient::kToConnect);
    names.answer();
    EXPECT_TRUE(waitFor([&] { return target.getConnectState() == SocketClient::kConnected; }));
    EXPECT_TRUE(server.waitForConnections(1, 3000ms));
}

TEST_F(SocketClientTest, StartWhileConnectedOnlyLogs) {
    connect(client);
    client.startSocket("127.0.0.1", server.port());
    EXPECT_TRUE(logs.contains("============SocketClient::starSocket:already connected============"));
    // Time for a second connection to reach the server, if one had been made.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(SocketClientTest, ServerClosingEndsBothThreads) {
    connect(client);
    server.closeConnections();
    EXPECT_TRUE(closed(client));
    EXPECT_TRUE(waitFor([&] { return logs.contains("threadSend:exit") && logs.contains("threadReceive:exit"); }));
    EXPECT_TRUE(logs.contains("============SocketClient::threadReceive:server close connection!!============"));
}

TEST_F(SocketClientTest, StoppingAConnectedClientDoesNotWaitOutThePoll) {
    connect(client);
    const auto start = std::chrono::steady_clock::now();
    client.clear();
    // The state below is read without waiting as well: clear() has finished closing by the time it
    // returns.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(client.getConnectState(), SocketClient::kClosed);
}

TEST_F(SocketClientTest, RequestLargerThanTheStagingBufferClosesTheConnection) {
    connect(client);
    // The body is plain filler because it is refused before anything is sent. Requests with 60,000
    // bytes of text, as in the next test, still pass.
    client.pushSendMessage(Message::createMessage(std::string(70000, 'q').data(), 70000, 15000));
    EXPECT_TRUE(closed(client));
    EXPECT_TRUE(logs.contains("============SocketClient::threadSend:send buffer full error!============"));
    EXPECT_TRUE(server.records().empty());
}

TEST_F(SocketClientTest, ManyLargeRequestsArriveIntactAndInOrder) {
    connect(client);
    const int count = 40;
    for (int i = 0; i < count; ++i) {
        // The fill letter repeats after 26 requests, so request 26 carries 'a' again like request
        // 0; the commands, 100 to 139, tell them apart.
        client.pushSendMessage(request(100 + i, std::string(60000, static_cast<char>('a' + i % 26))));
    }
    ASSERT_TRUE(server.waitForRecords(count, 10000ms));
    const auto records = server.records();
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].command, 100 + i);
        EXPECT_EQ(records[i].json, std::string(60000, static_cast<char>('a' + i % 26)));
    }
}

// The client's send is the one used below; with the default SIGPIPE action a plain send
// to a peer that has gone would end this whole test program.
TEST(SocketClientSend, PeerThatHasGoneGivesAnErrorNotASignal) {
    // Set explicitly because, if SIGPIPE were being ignored, a send that raises it would go
    // unnoticed.
    std::signal(SIGPIPE, SIG_DFL);
    LoopbackGameServer server(socketKey());
    const int socketId = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socketId, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(server.port());
    ASSERT_EQ(::connect(socketId, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(server.waitForConnections(1, 3000ms));
    server.closeConnections();
    ASSERT_TRUE(server.waitForOpenConnections(0, 3000ms));

    ssize_t result = 0;
    int error = 0;
    // The first sends can still succeed: the kernel accepts the byte, and the error appears once
    // the peer's reset has come back. Fifty attempts 10 ms apart allow about half a second for
    // that.
    for (int attempt = 0; attempt < 50 && result >= 0; ++attempt) {
        result = SocketClient::sendBytes(socketId, "x", 1);
        // Saved straight after the send, before the sleep or another call can overwrite errno.
        error = errno;
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_LT(result, 0);
    EXPECT_TRUE(error == EPIPE || error == ECONNRESET) << error;
    ::close(socketId);
}

TEST(SocketClientSend, ShortSendsToASlowPeerLoseNothing) {
    // A peer that reads nothing until asked. Its small window and small segments keep the
    // client's send buffer small, so the client's sends come back short once it is full.
    RawPeer peer(1, [](int listener) {
        // These are set on the listening socket because window and segment size are settled while
        // a connection is being opened, which is too early for the accepted socket.
        const int window = 4096;
        const int segment = 536;
        ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &window, sizeof(window));
        ::setsockopt(listener, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof(segment));
    });
    ASSERT_NE(peer.port(), 0);
    engine::LogCapture quiet;
    SocketClient client;
    client.startSocket("127.0.0.1", peer.port());
    ASSERT_TRUE(peer.accept());
    ASSERT_TRUE(waitFor([&] { return client.getConnectState() == SocketClient::kConnected; }));
    std::string expected;
    for (int i = 0; i < 24; ++i) {
        Message frame = request(100 + i, std::string(60000, static_cast<char>('a' + i % 26)));
        // The bytes are copied before the push, which moves the frame away. About 1.4 MB is queued
        // in all.
        expected.append(frame.getData(), static_cast<size_t>(frame.getDataSize()));
        client.pushSendMessage(std::move(frame));
    }
    // The peer reads nothing during this pause, so the buffers fill up and the client has to carry
    // on from partly sent data.
    std::this_thread::sleep_for(300ms);
    // Comparing the entire stream shows bytes that were lost, repeated or out of order at the
    // point where a short send was resumed.
    EXPECT_EQ(peer.read(expected.size()), expected);
    EXPECT_EQ(client.getConnectState(), SocketClient::kConnected);
}
