/*
 * Tests the HTTP client against a real server on the loopback interface. A test queues requests
 * from its own thread, which plays the game thread; a worker carries out the transfers, and
 * callbacks run only when the test drains the game thread's queue. The server counts and holds
 * requests, so that tests can act at a known moment of a transfer. After each test the client is
 * destroyed, the queue drained and every request checked for leftover references, before the
 * server goes away.
 */
#include "engine/GameThread.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using namespace std::chrono_literals;

namespace {

// A real HTTP server on 127.0.0.1 at an ephemeral port.
class LoopbackHttpPeer {
public:
    LoopbackHttpPeer() {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& reply) {
            // The length is given so that the zero byte in the body survives.
            reply.set_content(std::string("hello\0world", 11), "application/octet-stream");
        });
        server_.Get("/fail", [this](const httplib::Request&, httplib::Response& reply) {
            ++failHits_;
            reply.status = 500;
            reply.set_content("server broke", "text/plain");
        });
        server_.Post("/echo", [this](const httplib::Request& request, httplib::Response& reply) {
            std::lock_guard<std::mutex> lock(mutex_);
            echoedHeader_ = request.get_header_value("X-Probe");
            reply.set_content(request.body, "text/plain");
        });
        server_.Get("/hold", [this](const httplib::Request&, httplib::Response& reply) {
            std::unique_lock<std::mutex> lock(mutex_);
            ++holdArrivals_;
            arrived_.notify_all();
            // Waiting gives up the mutex, so the test thread can still count arrivals and release
            // the handler. The flag stays set, so later requests pass straight through, and the
            // limit ends the wait if nobody releases it.
            released_.wait_for(lock, 10s, [this] { return holdReleased_; });
            ++holdCompletions_;
            reply.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& reply) {
            // One byte over the client's limit, the smallest body that has to be refused.
            reply.set_content(std::string(engine::HttpTransfer::kMaxResponseBytes + 1, 'b'), "text/plain");
        });
        // Bound before the thread starts, so url() has the real port as soon as the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~LoopbackHttpPeer() {
        // Held handlers are let go first; otherwise ending the server would have to wait until
        // their 10 seconds ran out.
        releaseHeld();
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
        // Stopping acts on a running server, hence the wait above: a stop that came before the
        // thread got going would be lost, and the join would not return.
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }
    int failHits() const { return failHits_; }
    std::string echoedHeader() {
        std::lock_guard<std::mutex> lock(mutex_);
        return echoedHeader_;
    }

    [[nodiscard]] bool waitForHeldRequests(int count) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The count is tested, not just the signal, so a request that arrived before this call is
        // not missed.
        return arrived_.wait_for(lock, 10s, [&] { return holdArrivals_ >= count; });
    }
    int holdCompletions() {
        std::lock_guard<std::mutex> lock(mutex_);
        return holdCompletions_;
    }
    void releaseHeld() {
        std::lock_guard<std::mutex> lock(mutex_);
        holdReleased_ = true;
        released_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Atomic because the server's threads raise it while the test thread reads it without the
    // mutex.
    std::atomic<int> failHits_{0};
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::condition_variable released_;
    int holdArrivals_ = 0;
    int holdCompletions_ = 0;
    bool holdReleased_ = false;
    std::string echoedHeader_;
};

// A loopback port nobody listens on.
int closedPort() {
    // Binding to port 0 lets the system pick a free port, getsockname reads which one, and closing
    // the socket leaves nobody behind it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

struct Seen {
    bool succeeded = false;
    long status = -1;
    std::string body;
    std::string error;
    std::string tag;
    std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The order matters: the client goes first so that it can queue nothing more, then the
        // drain clears what is pending, and only then do the reference counts say something.
        HttpClient::destroyInstance();
        engine::drainGameThreadQueue();
        for (HttpRequest* request : requests_) {
            // The one reference left is the test's own, from the new in makeRequest. A higher
            // count means that the client or the queue kept one.
            EXPECT_EQ(request->getReferenceCount(), 1u) << request->getUrl();
            request->release();
        }
    }

    // Owned by the test; the client must hand back every reference it took.
    HttpRequest* makeRequest(const std::string& url, std::vector<Seen>* seen = nullptr) {
        auto* request = new HttpRequest();
        requests_.push_back(request);
        request->setUrl(url);
        if (!seen) return request;
        // The vector is captured by pointer, so it has to outlive every delivery. Without one no
        // callback is set, and the test may set its own.
        request->setResponseCallback([seen](HttpClient* client, HttpResponse* response) {
            EXPECT_EQ(client, HttpClient::getInstance());
            const std::vector<char>& body = response->getBody();
            // Copied by range, not as a C string, so zero bytes stay in the body. The thread id is
            // taken here to show where the callback ran.
            seen->push_back({response->isSucceeded(), response->getStatusCode(), std::string(body.begin(), body.end()),
                             response->getErrorText(), response->getRequest()->getTag(), std::this_thread::get_id()});
        });
        return request;
    }

    // Runs frames of the game thread until `done` or the deadline.
    static bool drainUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 15s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the deadline, so a result from the last drain still
        // counts. False means that time ran out, which some tests expect.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::drainGameThreadQueue();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // A member of the fixture, so it is destroyed after TearDown has ended the client that talks
    // to it.
    LoopbackHttpPeer peer_;
    std::vector<HttpRequest*> requests_;
};

TEST_F(HttpClientTest, OutcomesOfGetRequests) {
    struct Case {
        std::string url;
        bool succeeded;
        long status;
        std::string body;
    };
    // A server error is a failure but keeps its status and body. With no answer at all the status
    // is 0. The oversized reply keeps its 200, yet fails with an empty body.
    const Case cases[] = {
        {peer_.url("/ok"), true, 200, std::string("hello\0world", 11)},
        {peer_.url("/fail"), false, 500, "server broke"},
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/ok", false, 0, ""},
        {peer_.url("/big"), false, 200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<Seen> seen;
        HttpRequest* request = makeRequest(c.url, &seen);
        request->setTag("100005");
        HttpClient::getInstance()->send(request);
        // Fatal, because the checks below read seen[0].
        ASSERT_TRUE(drainUntil([&] { return !seen.empty(); }));
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].succeeded, c.succeeded);
        EXPECT_EQ(seen[0].status, c.status);
        EXPECT_EQ(seen[0].body, c.body);
        // The error text is empty exactly when the request succeeded, so a 500 needs one too.
        EXPECT_EQ(seen[0].error.empty(), c.succeeded) << seen[0].error;
        EXPECT_EQ(seen[0].tag, "100005");
    }
}

TEST_F(HttpClientTest, CallbacksRunOnlyWhenTheGameThreadDrains) {
    std::vector<Seen> seen;
    HttpRequest* request = makeRequest(peer_.url("/fail"), &seen);
    HttpClient::getInstance()->send(request);
    // Waits on the server's own counter and drains nothing, so the transfer is known to have
    // reached the server while no callback could have been delivered by this thread.
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (peer_.failHits() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    ASSERT_EQ(peer_.failHits(), 1);
    std::this_thread::sleep_for(200ms);  // a callback run from the worker would have come by now
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(drainUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen[0].thread, std::this_thread::get_id());
}

// The game awaits a request from its send until its response is queued for the game thread.
TEST_F(HttpClientTest, ARequestIsAwaitedUntilItsResponseIsQueued) {
    std::vector<Seen> seen;
    HttpClient::getInstance()->send(makeRequest(peer_.url("/hold"), &seen));
    EXPECT_TRUE(engine::awaitsWorkOffGameThread());
    ASSERT_TRUE(peer_.waitForHeldRequests(1));
    // Asked once right after the send and again while the server holds the request, so the wait
    // covers both the queue and the transfer.
    EXPECT_TRUE(engine::awaitsWorkOffGameThread());
    peer_.releaseHeld();
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    // Doesn't drain on purpose: the wait has to end when the response is queued, with the callback
    // still to run, as the empty seen shows.
    while (engine::awaitsWorkOffGameThread() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(engine::awaitsWorkOffGameThread());
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(drainUntil([&] { return !seen.empty(); }));
    EXPECT_FALSE(engine::awaitsWorkOffGameThread());
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
    std::vector<Seen> seen;
    HttpRequest* request = makeRequest(peer_.url("/echo"), &seen);
    request->setMethod(HttpRequest::Method::Post);
    // Contains &, = and a zero byte, so encoding the body or cutting it at the zero would make the
    // echo differ.
    const std::string body = R"(data={"name":"a&b=c","zero":")" + std::string(1, '\0') + "\"}";
    request->setBody(body);
    request->setHeaders({"X-Probe: yes"});
    HttpClient::getInstance()->send(request);
    ASSERT_TRUE(drainUntil([&] { return !seen.empty(); }));
    EXPECT_TRUE(seen[0].succeeded) << seen[0].error;
    EXPECT_EQ(seen[0].body, body);
    EXPECT_EQ(peer_.echoedHeader(), "yes");
}

TEST_F(HttpClientTest, RequestIsSentAgainFromItsOwnCallback) {
    HttpRequest* request = makeRequest(peer_.url("/fail"));
    // Counts the send below as the first. The callback sends the same object again after the first
    // and second failure and stops at 3, which gives three outcomes and three hits on the server.
    int sends = 1;
    std::vector<bool> outcomes;
    request->setResponseCallback([&](HttpClient* client, HttpResponse* response) {
        outcomes.push_back(response->isSucceeded());
        if (!response->isSucceeded() && sends < 3) {
            ++sends;
            client->send(response->getRequest());
        }
    });
    HttpClient::getInstance()->send(request);
    ASSERT_TRUE(drainUntil([&] { return outcomes.size() == 3; }));
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(peer_.failHits(), 3);
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsSchemesAreAllowed) {
    const std::string port = std::to_string(peer_.port());
    // The URL without a scheme names a page that exists, so it would succeed if http were assumed.
    // Every entry has to fail with status 0 and an error text, still delivered through the
    // callback.
    const std::string urls[] = {"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/ok",
                                "dict://127.0.0.1:" + port + "/ok", "127.0.0.1:" + port + "/ok", ""};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        std::vector<Seen> seen;
        HttpClient::getInstance()->send(makeRequest(url, &seen));
        ASSERT_TRUE(drainUntil([&] { return !seen.empty(); }));
        EXPECT_FALSE(seen[0].succeeded);
        EXPECT_EQ(seen[0].status, 0);
        EXPECT_EQ(seen[0].body, "");
        EXPECT_FALSE(seen[0].error.empty());
    }
    std::vector<Seen> seen;
    // Schemes are compared without regard to case, so upper-case HTTP goes through.
    HttpClient::getInstance()->send(makeRequest("HTTP://127.0.0.1:" + port + "/ok", &seen));
    ASSERT_TRUE(drainUntil([&] { return !seen.empty(); }));
    EXPECT_TRUE(seen[0].succeeded) << seen[0].error;
}

TEST_F(HttpClientTest, HeaderWithLineBreakIsRefused) {
    std::vector<Seen> seen;
    HttpRequest* request = makeRequest(peer_.url("/echo"), &seen);
    request->setMethod(HttpRequest::Method::Post);
    // Sent as it stands, the line break would turn one header into two. The whole request is
    // refused, so the server never sees even the X-Probe part and its stored value stays empty.
    request->setHeaders({"X-Probe: yes\r\nX-Smuggled: 1"});
    HttpClient::getInstance()->send(request);
    ASSERT_TRUE(drainUntil([&] { return !seen.empty(); }));
    EXPECT_FALSE(seen[0].succeeded);
    EXPECT_EQ(peer_.echoedHeader(), "");
}

TEST_F(HttpClientTest, TransferTimeoutEndsAStalledRequest) {
    std::vector<Seen> seen;
    HttpClient::getInstance()->setTransferTimeout(1);
    HttpClient::getInstance()->send(makeRequest(peer_.url("/hold"), &seen));
    // The server holds the request for up to 10 seconds and this wait gives up after 8, so only
    // the client's timeout can end it in time.
    ASSERT_TRUE(drainUntil([&] { return !seen.empty(); }, 8s));
    EXPECT_FALSE(seen[0].succeeded);
    EXPECT_FALSE(seen[0].error.empty());
}

TEST_F(HttpClientTest, DestroyDropsDeliveredInFlightAndQueuedCallbacks) {
    std::vector<Seen> seen;
    HttpClient* client = HttpClient::getInstance();
    client->send(makeRequest(peer_.url("/ok"), &seen));    // done: its callback waits in the queue
    client->send(makeRequest(peer_.url("/hold"), &seen));  // in flight
    client->send(makeRequest(peer_.url("/ok"), &seen));    // not started
    // The worker is sequential, so the held request arriving means the first one is done.
    ASSERT_TRUE(peer_.waitForHeldRequests(1));
    // Called with the three requests in three different states; none of their callbacks may run
    // afterwards.
    HttpClient::destroyInstance();
    // The handler is still held at this point, so a count of 0 shows that destroying the client
    // returned without the server's answer.
    EXPECT_EQ(peer_.holdCompletions(), 0) << "destroy waited for the transfer in flight";
    peer_.releaseHeld();
    // Here running out of time is the success: half a second of draining after the release brings
    // no callback.
    EXPECT_FALSE(drainUntil([&] { return !seen.empty(); }, 500ms));

    // The next getInstance gives a client that works, and its traffic doesn't bring the dropped
    // callbacks back.
    std::vector<Seen> fresh;
    HttpClient::getInstance()->send(makeRequest(peer_.url("/ok"), &fresh));
    ASSERT_TRUE(drainUntil([&] { return !fresh.empty(); }));
    EXPECT_TRUE(fresh[0].succeeded);
    EXPECT_TRUE(seen.empty());
}

TEST_F(HttpClientTest, DestroyFromInsideACallback) {
    HttpRequest* request = makeRequest(peer_.url("/fail"));
    bool called = false;
    request->setResponseCallback([&](HttpClient*, HttpResponse*) {
        called = true;
        // Ends the client while it is delivering this very callback. TearDown then destroys it
        // once more and checks that the request's reference was handed back.
        HttpClient::destroyInstance();
    });
    HttpClient::getInstance()->send(request);
    ASSERT_TRUE(drainUntil([&] { return called; }));
}

}  // namespace
