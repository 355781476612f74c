#include "Communication/SocketCommunicator.h"

#include "LinkFixture.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Scheduler.h"
#include "support/RawPeer.h"

#include <thread>

using namespace linktest;

namespace {

// A listener that asks for something of its own as soon as the reconnect login is answered.
class ReconnectFollower : public ICommListener {
public:
    explicit ReconnectFollower(SocketCommunicator* link) : mLink(link) { mLink->addListener(this); }
    ~ReconnectFollower() override { mLink->removeListener(this); }
    void onRecvMessage(int command, const char*) override {
        if (command == SocketCommunicator::kReconnectLogin) mLink->sendMessage(kFollowUp, "");
    }

    static constexpr int kFollowUp = 20010;

private:
    SocketCommunicator* mLink;
};

}  // namespace

TEST_F(LinkTest, ConnectionSendsOneRoleLoginAndDeliversItsReply) {
    server.setReplyDelay(200ms);
    LayerWaiting::showWaiting();
    LayerWaiting* loginScreenMask = LayerWaiting::shown();
    // Held, so that a new mask cannot take its freed address and pass for it.
    loginScreenMask->retain();
    link->startSocket();

    ASSERT_TRUE(runUntil([&] { return link->isConnected(); }));
    // The connection's mask gave way to the one of the role login's wait.
    EXPECT_NE(LayerWaiting::shown(), nullptr);
    EXPECT_NE(LayerWaiting::shown(), loginScreenMask);
    loginScreenMask->release();
    ASSERT_TRUE(runUntil([&] { return recorder.has(11000); }));
    EXPECT_EQ(LayerWaiting::shown(), nullptr);

    const auto records = server.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].command, 11000);
    EXPECT_EQ(records[0].json, R"({"subChannelId":0,"token":"tok-SECRET-4242","userId":12345})");
    EXPECT_EQ(recorder.heard[0].json, R"({"result":1,"hasRole":false})");

    EXPECT_TRUE(
        logs.contains(R"(------Send Socket Message 11000:{"subChannelId":0,"token":"***","userId":12345}------)"));
    EXPECT_TRUE(logs.contains("++++++++++ loginRole:"));
    EXPECT_FALSE(logs.contains("tok-SECRET-4242"));
}

// The desktop host's fast frames wait while the link awaits the server, and run on once a
// reply is here, before the pump has taken it.
TEST_F(LinkTest, TheLinkAwaitsTheServerUntilTheReplyIsReceived) {
    EXPECT_FALSE(link->awaitsServer());
    // Long enough that a busy machine still asks before the reply comes.
    server.setReplyDelay(2s);
    link->startSocket();
    ASSERT_TRUE(runUntil([&] { return link->isConnected(); }));
    EXPECT_TRUE(link->awaitsServer());  // the role login's reply is on its way
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (link->awaitsServer() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(link->awaitsServer());
    EXPECT_FALSE(recorder.has(11000));
    frame();
    EXPECT_TRUE(recorder.has(11000));
    EXPECT_FALSE(link->awaitsServer());
}

// A server that closes the link right after an answer: the link is awaited until its
// receiving thread has found the close, so a fast frame never sends into a closed link.
TEST_F(LinkTest, ALinkTheServerClosedIsAwaitedUntilTheCloseIsFound) {
    server.answer(14002, R"({"result":1})");
    server.dropAfter(14002, 10s);
    connect();
    link->sendMessage(14002, "{}");
    ASSERT_TRUE(runUntil([&] { return recorder.has(14002); })) << "the answer before the drop";
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (link->awaitsServer() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    ASSERT_FALSE(link->awaitsServer()) << "the receiving thread's finding the close";
    frame();
    EXPECT_FALSE(link->isConnected());
}

TEST_F(LinkTest, EveryFrameIsOneDeliveryInOrderHoweverItArrives) {
    connect();
    server.sendRaw(GameFrames::reply(20001, R"({"result":1,"n":1})", key) +
                   GameFrames::reply(20002, R"({"result":1,"n":2})", key, BodyCompression::Gzip));
    server.sendInPieces(GameFrames::reply(20003, R"({"result":1,"n":3})", key), {10, 20, 1000});
    ASSERT_TRUE(runUntil([&] { return recorder.has(20003); }));

    const std::vector<Recorder::Heard> heard(recorder.heard.begin() + 1, recorder.heard.end());
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].command, 20001);
    EXPECT_EQ(heard[1].command, 20002);
    EXPECT_EQ(heard[1].json, R"({"result":1,"n":2})");
    EXPECT_EQ(heard[2].command, 20003);
    // At most one delivery per engine frame.
    EXPECT_LT(heard[0].frame, heard[1].frame);
    EXPECT_LT(heard[1].frame, heard[2].frame);
}

TEST_F(LinkTest, AnsweredHeartbeatsKeepTheLinkUp) {
    connect();
    struct Tick {
        float at;
        size_t heartbeats;
    };
    const Tick ticks[] = {{4.9f, 0}, {5.0f, 1}, {9.9f, 1}, {10.0f, 2}, {15.0f, 3}, {30.0f, 6}};
    float now = 0;
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(tick.at);
        advance(tick.at - now);
        now = tick.at;
        EXPECT_TRUE(runUntil([&] { return heartbeats().size() >= tick.heartbeats; }));
        runFrames(30);
        EXPECT_EQ(heartbeats().size(), tick.heartbeats);
        for (const auto& beat : heartbeats()) {
            EXPECT_EQ(beat.command, 1);
            EXPECT_EQ(beat.frameSize, 18u);
        }
    }
    EXPECT_TRUE(link->isConnected());
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
}

TEST_F(LinkTest, SilentServerIsDroppedAndTheNextRequestReconnectsAndResends) {
    server.answer(11000, R"({"result":1,"hasRole":true})");
    server.answer(9999, R"({"result":1})");
    server.answerHeartbeats(false);
    connect();
    for (int tick = 1; tick <= 3; ++tick) {
        advance(5.0f);
        ASSERT_TRUE(server.waitForRecords(1 + tick, 3000ms));
    }
    EXPECT_TRUE(link->isConnected());
    advance(5.0f);
    EXPECT_FALSE(link->isConnected());
    ASSERT_TRUE(server.waitForOpenConnections(0, 3000ms));
    // The login reply led to the main city's loading scene, which asked for the lists.
    EXPECT_EQ(server.commands(), (std::vector<int>{11000, 10005, 12001, 14001, 11007, 1, 1, 1}));

    // Nothing reconnects by itself.
    advance(30.0f);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.connectionCount(), 1);

    server.clearRecords();
    ReconnectFollower follower(link);
    link->sendMessage(14002, R"({"a":1})");
    link->sendMessage(12001, "");
    ASSERT_TRUE(runUntil([&] { return recorder.has(9999); }));
    EXPECT_TRUE(server.waitForRecords(9, 3000ms));
    EXPECT_EQ(server.connectionCount(), 2);
    // 12001 went out with the connection; the listeners hear the reconnect login's reply
    // first, so what one sends on it leads; then every pending request goes again, in
    // ascending command order (the follow-up, still unanswered, among them).
    EXPECT_EQ(server.commands(), (std::vector<int>{12001, 9999, 20010, 10005, 11007, 12001, 14001, 14002, 20010}));
}

TEST_F(LinkTest, IgnoredRequestTimesOutWithAPopupWhoseOkResendsAndCancelDrops) {
    connect();
    link->sendMessage(12001, R"({"page":1})");
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_NE(LayerWaiting::shown(), nullptr);
    advance(17.9f);
    EXPECT_TRUE(popups().empty());
    advance(0.1f);
    ASSERT_EQ(popups().size(), 1u);
    CustomPop* pop = popups()[0];
    EXPECT_EQ(pop->getText(), DataManager::getInstance()->searchCommonTexdtById(10086));
    EXPECT_EQ(pop->getPopType(), CustomPopType::OkCancel);
    EXPECT_EQ(LayerWaiting::shown(), nullptr);

    pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(requests().back(), 12001);
    EXPECT_NE(LayerWaiting::shown(), nullptr);

    advance(18.0f);
    ASSERT_EQ(popups().size(), 1u);
    popups()[0]->onBtnClicked(popups()[0], engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Cancel);
    frame();

    // Cancel gave up 12001: the next time-out's OK resends only what came after it.
    link->sendMessage(14002, "{}");
    advance(18.0f);
    ASSERT_EQ(popups().size(), 1u);
    popups()[0]->onBtnClicked(popups()[0], engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(waitForRequests(5));
    runFrames(50);
    EXPECT_EQ(requests(), (std::vector<int>{11000, 12001, 12001, 14002, 14002}));
}

TEST_F(LinkTest, TimeOutCountsFromTheLatestRequest) {
    connect();
    link->sendMessage(12001, "{}");
    advance(10.0f);
    link->sendMessage(14002, "{}");
    advance(17.9f);
    EXPECT_TRUE(popups().empty());
    advance(0.2f);
    EXPECT_EQ(popups().size(), 1u);
}

TEST_F(LinkTest, FailedSeriesShowsThePopupAndItsOkMakesThreeMoreAttempts) {
    // A refused connect reports writable too: only its socket error tells it from a connection.
    // Not a valid name: refused at once, without a name server that may stall the lookup.
    LoopbackGameServer refusing(key);
    refusing.stopListening();
    struct Case {
        const char* name;
        std::string host;
        std::string port;
    };
    const Case cases[] = {
        {"unresolvable host", "not a host name", "7000"},
        {"refused port", "127.0.0.1", std::to_string(refusing.port())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshEngine();
        link->clear();
        logs.clear();
        tagServerParam zone;
        zone.ip = c.host;
        zone.port = c.port;
        LoginModel::getInstance()->setServerParam(zone);
        link->startSocket();
        ASSERT_TRUE(runUntil([&] { return !popups().empty(); }));
        EXPECT_EQ(logs.count("============startSocket============"), 4u);
        EXPECT_FALSE(logs.contains("============net connect success============"));
        CustomPop* pop = popups()[0];
        EXPECT_EQ(pop->getText(), DataManager::getInstance()->searchCommonTexdtById(10085));
        EXPECT_EQ(pop->getPopType(), CustomPopType::Ok);
        EXPECT_EQ(LayerWaiting::shown(), nullptr);

        pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
        ASSERT_TRUE(runUntil([&] { return !popups().empty(); }));
        EXPECT_EQ(logs.count("============startSocket============"), 7u);
    }
}

// A server that goes down after an answer and comes back a while later: the next request's
// three attempts are refused and the give-up pop-up shows; its OK, once the server is back,
// reconnects with the reconnect login and sends the request again.
TEST_F(LinkTest, AServerDownForAWhileIsGivenUpOnAndReachedAgainByThePopUpsOk) {
    server.answer(11000, R"({"result":1,"hasRole":true})");
    server.answer(9999, R"({"result":1})");
    server.answer(14002, R"({"result":1})");
    server.dropAfter(14002, 2s);
    connect();
    link->sendMessage(14002, "{}");
    ASSERT_TRUE(runUntil([&] { return recorder.has(14002) && !link->isConnected(); }));
    EXPECT_FALSE(server.isListening());

    logs.clear();
    link->sendMessage(12001, "");
    ASSERT_TRUE(runUntil([&] { return !popups().empty(); }));
    EXPECT_EQ(logs.count("============startSocket============"), 3u);
    EXPECT_EQ(popups()[0]->getText(), DataManager::getInstance()->searchCommonTexdtById(10085));
    EXPECT_EQ(server.connectionCount(), 1);

    const auto back = std::chrono::steady_clock::now() + 5s;
    while (!server.isListening() && std::chrono::steady_clock::now() < back) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(server.isListening());
    server.clearRecords();
    popups()[0]->onBtnClicked(popups()[0], engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    const auto sentAgain = [&] {
        const std::vector<int> sent = server.commands();
        return std::find(sent.begin(), sent.end(), 12001) != sent.end();
    };
    ASSERT_TRUE(runUntil([&] { return recorder.has(9999) && sentAgain(); }));
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(server.commands().front(), 9999);
}

TEST_F(LinkTest, BodiesThatAreNoJsonTextSettleTheirRequestButReachNoListener) {
    connect();
    struct Case {
        HostileFrame kind;
        int command;
        const char* line;
    };
    const Case cases[] = {
        {HostileFrame::NotInflatable, 12001, "inflate error: command=12001"},
        {HostileFrame::EmptyInflated, 12002, "command=12002, compressed="},
        {HostileFrame::NotJson, 12003, "-----recvMessage: json decode error!-----"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        link->sendMessage(c.command, "{}");
        ASSERT_TRUE(runUntil([&] { return requests().back() == c.command; }));
        EXPECT_NE(LayerWaiting::shown(), nullptr);
        server.sendHostile(c.kind, c.command);
        EXPECT_TRUE(runUntil([&] { return LayerWaiting::shown() == nullptr; }));
        EXPECT_TRUE(logs.contains(c.line));
        EXPECT_FALSE(recorder.has(c.command));
    }
    EXPECT_TRUE(link->isConnected());
}

TEST_F(LinkTest, FramesThatBreakTheStreamCloseTheConnection) {
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* line;
    };
    const Case cases[] = {
        {"oversize reply", [&] { server.sendHostile(HostileFrame::Oversize, 20001); },
         "threadReceive:message.length > m_cbRecvBuf.getCapacity()!!!"},
        {"length field 2", [&] { server.sendHostile(HostileFrame::LengthBelowFour, 20002); },
         "threadReceive:message.length < 4"},
        {"oversize request", [&] { link->sendMessage(15000, std::string(70000, '7').c_str()); },
         "threadSend:send buffer full error!"},
    };
    int connection = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.heard.clear();
        connect();
        ASSERT_TRUE(server.waitForConnections(++connection, 3000ms));
        c.act();
        EXPECT_TRUE(runUntil([&] { return !link->isConnected(); }));
        EXPECT_TRUE(logs.contains(c.line));
        EXPECT_EQ(recorder.commands(), (std::vector<int>{11000}));
    }
}

TEST_F(LinkTest, HeartbeatNeitherMasksNorWaits) {
    connect();
    server.answerHeartbeats(false);
    link->sendMessage(1, "");
    ASSERT_TRUE(server.waitForRecords(2, 3000ms));
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
    advance(18.5f);
    EXPECT_TRUE(popups().empty());
}

TEST_F(LinkTest, PushWithNothingPendingStillHidesTheMask) {
    connect();
    LayerWaiting::showWaiting();
    server.push(905, R"({"result":1})");
    ASSERT_TRUE(runUntil([&] { return recorder.has(905); }));
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
}

namespace {

// The link's calls upward, as a list, with the zone and answers a test gives.
class RecordingHooks : public LinkHooks {
public:
    void showWaiting() override { calls.push_back("showWaiting"); }
    void hideWaiting() override { calls.push_back("hideWaiting"); }
    void askPlayer(int textId, bool withCancel, AnswerCallback onAnswer) override {
        calls.push_back("ask " + std::to_string(textId) + (withCancel ? " ok/cancel" : " ok"));
        pending = std::move(onAnswer);
    }
    void onConnected() override { calls.push_back("onConnected"); }
    LinkZone zone() override { return zoneGiven; }

    std::vector<std::string> calls;
    LinkZone zoneGiven;
    AnswerCallback pending;
};

}  // namespace

TEST_F(LinkTest, TheLinkReachesTheGameOnlyThroughItsHooks) {
    RecordingHooks hooks;
    hooks.zoneGiven = {"127.0.0.1", std::to_string(server.port())};
    LinkHooks::install(&hooks);
    link->startSocket();
    ASSERT_TRUE(runUntil([&] { return link->isConnected(); }));
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"hideWaiting", "onConnected"}));
    EXPECT_TRUE(requests().empty());  // the role login is the game's to send

    hooks.calls.clear();
    link->sendMessage(20001, "{}");
    advance(SocketCommunicator::kTimeOutSeconds + 0.1f);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"showWaiting", "ask 10086 ok/cancel", "hideWaiting"}));
    ASSERT_TRUE(hooks.pending);
    hooks.pending(LinkHooks::Answer::Other);  // a button the time-out does not know: nothing
    hooks.pending(LinkHooks::Answer::Ok);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(requests(), (std::vector<int>{20001, 20001}));
    link->clear();
    LinkHooks::install(nullptr);
}

TEST_F(LinkTest, WithoutItsKeyTheLinkIsNotStartedAndSendsNothing) {
    GameSettings::destroyInstance();
    GameSettings::getInstance()->loadFromText("{}");
    link->clear();
    logs.clear();
    link->startSocket();
    link->sendMessage(9000, R"({"a":1})");
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(
        logs.contains("settings: \"socketKey\" is not set: 32 hexadecimal digits are looked for in "
                      "config/settings.json"));
    EXPECT_FALSE(server.waitForConnections(1, 200ms));
    EXPECT_TRUE(server.records().empty());

    // Once the key is there, the next request connects.
    socketKey();
    link->sendMessage(9000, R"({"a":1})");
    ASSERT_TRUE(runUntil([&] { return link->isConnected(); }));
}

TEST_F(LinkTest, TwoRequestsOfOneCommandBeforeItsReplyKeepOnlyTheSecondPending) {
    connect();
    link->sendMessage(12001, R"({"n":1})");
    link->sendMessage(12001, R"({"n":2})");
    ASSERT_TRUE(waitForRequests(3));
    advance(18.0f);
    ASSERT_EQ(popups().size(), 1u);
    popups()[0]->onBtnClicked(popups()[0], engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(waitForRequests(4));
    runFrames(50);
    EXPECT_EQ(requests(), (std::vector<int>{11000, 12001, 12001, 12001}));
    EXPECT_EQ(server.records().back().json, R"({"n":2})");
}

TEST_F(LinkTest, AWholeFrameBeforeTheServerClosesMidFrameIsDeliveredAndTheRestDropped) {
    connect();
    const std::string cut = GameFrames::reply(15002, R"({"b":2})", key);
    server.sendRaw(GameFrames::reply(15001, R"({"a":1})", key) + cut.substr(0, cut.size() / 2));
    server.closeConnections();
    ASSERT_TRUE(runUntil([&] { return logs.contains("============stopSocket============"); }));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(recorder.has(15001));
    EXPECT_FALSE(recorder.has(15002));
    EXPECT_FALSE(link->isConnected());
}

TEST_F(LinkTest, ARequestWhileConnectingRidesThatConnectionWithoutATimeOut) {
    // Its one-place queue taken, the peer leaves the link's connection in the connecting state.
    RawPeer pending(0);
    ASSERT_NE(pending.port(), 0);
    ASSERT_TRUE(pending.fillQueue());
    tagServerParam zone;
    zone.ip = "127.0.0.1";
    zone.port = std::to_string(pending.port());
    LoginModel::getInstance()->setServerParam(zone);
    link->startSocket();
    frame();
    link->sendMessage(12001, "{}");
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled("SocketCommunicator::msgTimeOut", link));
    EXPECT_EQ(logs.count("============startSocket============"), 1u);
    EXPECT_NE(LayerWaiting::shown(), nullptr);

    // The connection it waited for carries it first.
    const std::string expected = GameFrames::request(12001, "{}", key);
    std::string received;
    std::thread reader([&] {
        // The filler first, which makes room; then the link's connection.
        if (pending.accept() && pending.accept()) received = pending.read(expected.size());
    });
    const bool connected = runUntil([&] { return link->isConnected(); }, 10000);
    reader.join();
    EXPECT_TRUE(connected);
    EXPECT_EQ(received, expected);
}
