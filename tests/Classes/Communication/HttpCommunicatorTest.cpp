/*
 * Drives the HTTP communicator against an account service on the loopback and checks the requests
 * sent, what listeners hear, the waiting mask and the log. Each test scripts the service's answers
 * per path, sends a command and pumps engine frames until the recorder has heard enough. The
 * communicator, HTTP client, Java side and director are shared singletons, so the fixture sets
 * them up before a test and puts them back after it. Tracked commands are sent up to three times;
 * an untracked one has its first answer handed on.
 */
#include "Communication/HttpCommunicator.h"

#include "AppLinkHooks.h"
#include "Communication/ICommListener.h"
#include "Widget/LayerWaiting.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "platform/JavaSide.h"
#include "support/FramePump.h"
#include "support/FreshEngine.h"
#include "support/peers/LoopbackAccountService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

const char* const kZoneList = "/userver/game/getSvrList";
const char* const kRoleHistory = "/userver/game/getHisRoleList";
const char* const kDeviceReport = "/userver/game/updateMacId";
// The result is 1 here just as in the successful replies below, so a listener tells this failure
// by its command, kFailureCommand, and not by the JSON.
const char* const kFailure = R"({"msg":"net http error","result":1})";

// Copies each JSON text into a string of its own, so a test can still compare it long after the
// callback has returned. The pointer must not be null, since a string is built from it.
class Recorder : public ICommListener {
public:
    struct Heard {
        int command;
        std::string json;
    };
    void onRecvMessage(int command, const char* json) override { heard.push_back({command, json}); }
    std::vector<Heard> heard;
};

class HttpCommunicatorTest : public ::testing::Test {
protected:
    // The communicator learns the server's address through the Java side, so the stub must go in
    // after the reset, which would otherwise wipe it, and before the first send. The lambda holds
    // its own copy of the address.
    HttpCommunicatorTest() {
        AppLinkHooks::install();
        support::freshEngine();
        platform::JavaSide::getInstance()->reset();
        const std::string address = service.address();
        platform::JavaSide::getInstance()->setStaticMethod(
            "com/kestu/vardel/AppActivity", "getCentralServer", "()Ljava/lang/String;",
            [address](const std::vector<platform::JavaValue>&) { return platform::JavaValue(address); });
        http->addListener(&recorder);
    }
    // The communicator outlives the test while the recorder does not, so the listener has to be
    // removed here. The check at the top makes every test also prove that it left no tracked
    // request behind, which would turn a later send of that command into an untracked one.
    ~HttpCommunicatorTest() override {
        EXPECT_TRUE(http->trackedCommands().empty());
        http->removeListener(&recorder);
        engine::HttpClient::destroyInstance();
        LayerWaiting::hideWaiting();
        engine::Director::getInstance()->reset();
        platform::JavaSide::getInstance()->reset();
    }

    // Pumps frames until enough replies were heard and gives false at the limit, so callers assert
    // on it. More replies than asked for pass too; tests that care about duplicates run further
    // frames and compare the exact size.
    bool heardCount(size_t count) {
        return runUntil([&] { return recorder.heard.size() >= count; }, 5000);
    }

    // Declared first, so it already listens when the constructor body asks for its address and is
    // destroyed after the other members.
    LoopbackAccountService service;
    HttpCommunicator* http = HttpCommunicator::getInstance();
    Recorder recorder;
    engine::LogCapture logs;
};

TEST_F(HttpCommunicatorTest, ZoneListIsPostedAsDataAndItsReplyReachesTheListenersAfterTheMask) {
    // The space and the ampersand in the value show that the text is posted raw after "data=",
    // without form encoding.
    const std::string json = R"({"mac":"m-1","channelId":"7","installId":"","CpAppId":"a b&c"})";
    const std::string reply = R"({"result":1,"data":[{"id":3}]})";
    // Holding the first request open gives a stretch in which no reply can arrive, so the mask can
    // be seen to stay up over many frames.
    service.queueStall(kZoneList);
    http->sendGetZoneListMsg(100002, json.c_str());
    ASSERT_NE(LayerWaiting::shown(), nullptr);
    ASSERT_TRUE(service.waitForRecords(1, 3000ms));
    // Still waiting: the mask stays.
    for (int i = 0; i < 20; ++i) engine::Director::getInstance()->mainLoop(0.0f);
    EXPECT_NE(LayerWaiting::shown(), nullptr);
    EXPECT_TRUE(recorder.heard.empty());

    // The standing answer must be in place before the release, or the second send could reach the
    // service with nothing scripted for it.
    service.answer(kZoneList, 200, reply);
    service.releaseStalled();
    // The stalled one is answered 503 and sent again; the second send gets the reply.
    ASSERT_TRUE(heardCount(1));
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0].command, 100002);
    EXPECT_EQ(recorder.heard[0].json, reply);

    const auto records = service.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].method, "POST");
    EXPECT_EQ(records[0].path, kZoneList);
    EXPECT_EQ(records[0].body, "data=" + json);
    EXPECT_EQ(records[1].body, "data=" + json);
}

TEST_F(HttpCommunicatorTest, TwoFailedSendsAreRetriedAndTheThirdIsDeliveredOnce) {
    // Queued answers are used up in order before the standing one: the first send gets the 500,
    // the second a closed connection and the third the 200. That makes three records but a single
    // delivery.
    service.queueAnswer(kRoleHistory, 500, R"({"result":0})");
    service.queueClose(kRoleHistory);
    service.answer(kRoleHistory, 200, R"({"result":1,"data":[]})");
    http->sendGetHistoryRoleListMsg(100010, R"({"userId":5})");
    ASSERT_TRUE(heardCount(1));
    // A few more frames: nothing else arrives.
    for (int i = 0; i < 20; ++i) engine::Director::getInstance()->mainLoop(0.0f);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0].command, 100010);
    EXPECT_EQ(recorder.heard[0].json, R"({"result":1,"data":[]})");
    EXPECT_EQ(service.recordsFor(kRoleHistory).size(), 3u);
    EXPECT_TRUE(logs.contains("sendHttpMessage: nCmdId=100010, sendTimes=3"));
    EXPECT_TRUE(logs.contains("response failed"));
}

TEST_F(HttpCommunicatorTest, ThreeFailedSendsDeliverTheFailureHideTheMaskAndRenewTheClient) {
    service.answer(kZoneList, 500, R"({"result":0})");
    // A value that differs from the default of 30 marks this client instance. Reading 30 after the
    // failure shows that a new instance has taken its place.
    engine::HttpClient::getInstance()->setConnectTimeout(7);
    http->sendGetZoneListMsg(100002, "{}");
    ASSERT_TRUE(heardCount(1));
    for (int i = 0; i < 20; ++i) engine::Director::getInstance()->mainLoop(0.0f);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0].command, HttpCommunicator::kFailureCommand);
    EXPECT_EQ(recorder.heard[0].json, kFailure);
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
    EXPECT_EQ(service.recordsFor(kZoneList).size(), 3u);
    EXPECT_TRUE(logs.contains("net connect error"));
    // The client was dropped: the next request goes through a new one, with its defaults.
    EXPECT_EQ(engine::HttpClient::getInstance()->getConnectTimeout(), 30);

    // The same command works again after the failure: its send count starts afresh and its reply
    // is the second thing heard.
    service.answer(kZoneList, 200, R"({"result":1})");
    http->sendGetZoneListMsg(100002, "{}");
    ASSERT_TRUE(heardCount(2));
    EXPECT_EQ(recorder.heard[1].command, 100002);
}

TEST_F(HttpCommunicatorTest, TheLastFailureIsHeardOnceAndClearsTheOtherTrackedRequests) {
    service.answer(kZoneList, 500, "");
    service.answer(kRoleHistory, 502, "");
    http->sendGetZoneListMsg(100002, "{}");
    http->sendGetHistoryRoleListMsg(100010, "{}");
    ASSERT_TRUE(heardCount(1));
    // The short real sleeps give the network side time to finish, so that a late answer to the
    // other request would show up as a second delivery.
    for (int i = 0; i < 50; ++i) {
        engine::Director::getInstance()->mainLoop(0.0f);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0].command, HttpCommunicator::kFailureCommand);
    EXPECT_TRUE(http->trackedCommands().empty());
    // Whichever request used up its sends first, the other is named.
    EXPECT_TRUE(logs.contains("HTTP requests lost with the client: 100010") ||
                logs.contains("HTTP requests lost with the client: 100002"));
}

TEST_F(HttpCommunicatorTest, ASecondRequestOfATrackedCommandGoesOutUntrackedWithoutRetries) {
    // The two answers differ in n, which shows whose reply was heard. The second is a 500, which a
    // tracked request would send again.
    service.queueAnswer(kZoneList, 200, R"({"result":1,"n":1})");
    service.queueAnswer(kZoneList, 500, R"({"result":0,"n":2})");
    http->sendGetZoneListMsg(100002, R"({"n":1})");
    http->sendGetZoneListMsg(100002, R"({"n":2})");
    // The command is listed once although two requests are under way, because tracking goes by
    // command.
    EXPECT_EQ(http->trackedCommands(), std::vector<int>{100002});
    ASSERT_TRUE(heardCount(2));
    for (int i = 0; i < 20; ++i) engine::Director::getInstance()->mainLoop(0.0f);
    ASSERT_EQ(recorder.heard.size(), 2u);
    EXPECT_EQ(recorder.heard[0].json, R"({"result":1,"n":1})");
    // Its failure is handed on as it came.
    EXPECT_EQ(recorder.heard[1].json, R"({"result":0,"n":2})");
    // Two sends gave two records, so the 500 was not retried.
    EXPECT_EQ(service.recordsFor(kZoneList).size(), 2u);
}

TEST_F(HttpCommunicatorTest, TheDeviceReportShowsNoMaskButItsReplyHidesOne) {
    service.answer(kDeviceReport, 200, R"({"result":1})");
    http->sendMessage(100009, "{}", ("http://" + service.address() + kDeviceReport).c_str(), false);
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
    ASSERT_TRUE(heardCount(1));

    // This mask was raised by someone else, yet the reply to a request sent without one takes it
    // down. Code that shows its own mask must expect that.
    LayerWaiting::showWaiting();
    http->sendMessage(100009, "{}", ("http://" + service.address() + kDeviceReport).c_str(), false);
    ASSERT_TRUE(heardCount(2));
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
}

TEST_F(HttpCommunicatorTest, TheLogLineMasksSecretValues) {
    service.answer(kDeviceReport, 200, R"({"result":1})");
    const std::string url = "http://" + service.address() + kDeviceReport;
    // Each value to be hidden contains the word SECRET, so one search of the log at the end covers
    // them all, including the fields the expected line does not spell out.
    const std::string json =
        R"({"appID":1,"userId":5,"umacid":"IMEI-35-SECRET","idfv":"IDFV-SECRET","sign":"0123abcdSECRET","mac":"MAC-SECRET",)"
        R"("token":"T-SECRET","pwd":"P-SECRET","password":"PW-SECRET","imei":"I-SECRET"})";
    http->sendMessage(100009, json.c_str(), url.c_str(), false);
    ASSERT_TRUE(heardCount(1));
    // Masking applies to the log alone: the service receives the full text, and dataLen counts the
    // unmasked size.
    EXPECT_EQ(service.records()[0].body, "data=" + json);
    EXPECT_TRUE(logs.contains("sendHttpMessage: nCmdId=100009, dataLen=" + std::to_string(json.size()) +
                              R"(, data={"appID":1,"userId":5,"umacid":"***","idfv":"***","sign":"***")"));
    EXPECT_TRUE(logs.contains(", url=" + url));
    EXPECT_FALSE(logs.contains("SECRET"));
}

}  // namespace
