/*
 * Checks the messages between the game and its Java side in both directions, and the codec that
 * writes and reads them. Outgoing messages are read back from the recorded SDK calls. Incoming
 * ones go straight to handleMessageFromJava, which runs the selector at once, or through
 * callFromJava, which leaves them for the next main loop pass. Selectors are kept by group and
 * name outside the fixture, so it removes its two groups after a test.
 */
#include "SDK/NDKHelper.h"

#include "SDK/NDKMessageCodec.h"
#include "engine/GameThread.h"
#include "engine/Log.h"
#include "support/ScriptedSdk.h"

#include <gtest/gtest.h>

namespace {

using support::callFromJava;
using support::sdkMessages;

class NDKHelperTest : public ::testing::Test {
protected:
    NDKHelperTest() {
        support::freshEngine();
        // The reset has to come before the install, since it also takes away the receiver that
        // outgoing messages need.
        platform::JavaSide::getInstance()->reset();
        support::installSdkJavaSide();
    }
    ~NDKHelperTest() override {
        // The selectors hold a pointer to this fixture; one left registered would write into a
        // destroyed object when a later message came.
        NDKHelper::removeSelectorsInGroup("Test");
        NDKHelper::removeSelectorsInGroup("Other");
        platform::JavaSide::getInstance()->reset();
    }

    // The group is captured by value because the callback outlives this call. Recording it in
    // heard tells which of two selectors with the same name ran.
    void listen(const std::string& group, const std::string& name) {
        NDKHelper::addSelector(
            group, name,
            [this, group](engine::Node*, const engine::Value& params) {
                heard.push_back(group);
                lastParams = params;
            },
            nullptr);
    }

    std::vector<std::string> heard;
    engine::Value lastParams;
    engine::LogCapture logs;
};

TEST_F(NDKHelperTest, CallsToJavaAreCompactAndEscapeEveryNonAsciiCharacter) {
    NDKHelper::sendMessageWithParams("login", engine::Value());
    // An empty map is treated like a null value: the message has no calling_method_params key.
    NDKHelper::sendMessageWithParams("x", engine::Value(engine::ValueMap{}));
    NDKHelper::sendMessageWithParams("pay", engine::Value(engine::ValueMap{{"name", engine::Value("钻石 é")},
                                                                           {"count", engine::Value(3)},
                                                                           {"paid", engine::Value(true)},
                                                                           {"rate", engine::Value(1.5)}}));
    // A message without a method name is not sent, so the four calls here leave three messages.
    NDKHelper::sendMessageWithParams("", engine::Value());
    EXPECT_EQ(
        sdkMessages(),
        (std::vector<std::string>{
            R"({"calling_method_name":"login"})", R"({"calling_method_name":"x"})",
            R"({"calling_method_name":"pay","calling_method_params":{"count":3,"name":"\u94BB\u77F3 \u00E9","paid":true,"rate":1.5}})"}));
}

// The bytes 0xff and 0xfe cannot occur in UTF-8. The key stays with a null value, and the rest of
// the message still goes out.
TEST_F(NDKHelperTest, TextThatIsNotUtf8GoesOutAsNull) {
    NDKHelper::sendMessageWithParams("submit",
                                     engine::Value(engine::ValueMap{{"roleName", engine::Value("\xff\xfe")}}));
    EXPECT_EQ(
        sdkMessages(),
        (std::vector<std::string>{R"({"calling_method_name":"submit","calling_method_params":{"roleName":null}})"}));
}

TEST_F(NDKHelperTest, AJavaSideWithoutTheReceiverGetsNothing) {
    // Removes the receiver that the fixture installed; sending must then log the failure and make
    // no call.
    platform::JavaSide::getInstance()->reset();
    NDKHelper::sendMessageWithParams("login", engine::Value());
    EXPECT_TRUE(platform::JavaSide::getInstance()->calls().empty());
    EXPECT_TRUE(logs.contains("not found"));
}

TEST_F(NDKHelperTest, MessagesFromAnotherThreadRunOnTheNextFrame) {
    listen("Test", "OnPing");
    callFromJava(R"({"calling_method_name":"OnPing","calling_method_params":{"a":[1,"b",null],"n":7,"ok":false}})");
    // Nothing may run yet: the selector belongs on the game thread, and the pass of the main loop
    // below is what runs it.
    EXPECT_TRUE(heard.empty());
    engine::Director::getInstance()->mainLoop(0.0f);
    ASSERT_EQ(heard, std::vector<std::string>{"Test"});
    const engine::ValueMap& params = lastParams.asValueMap();
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params.at("n"), engine::Value(int64_t(7)));
    EXPECT_EQ(params.at("ok"), engine::Value(false));
    EXPECT_EQ(params.at("a"),
              engine::Value(engine::ValueVector{engine::Value(int64_t(1)), engine::Value("b"), engine::Value()}));
}

TEST_F(NDKHelperTest, TheFirstSelectorOfANameRunsAndGroupsComeAndGo) {
    listen("Test", "OnPing");
    listen("Other", "OnPing");
    NDKHelper::handleMessageFromJava(R"({"calling_method_name":"OnPing"})");
    // Both groups listen for the same name, but the message goes to the one added first and is not
    // handed on. Without params in the message, the selector gets a null value.
    EXPECT_EQ(heard, std::vector<std::string>{"Test"});
    EXPECT_TRUE(lastParams.isNull());

    NDKHelper::removeSelectorsInGroup("Test");
    EXPECT_FALSE(NDKHelper::hasSelector("Test", "OnPing"));
    NDKHelper::handleMessageFromJava(R"({"calling_method_name":"OnPing"})");
    // The list still holds "Test" from the first message; the second adds only "Other", which is
    // now first for that name.
    EXPECT_EQ(heard, (std::vector<std::string>{"Test", "Other"}));
}

TEST_F(NDKHelperTest, MalformedMessagesAreLoggedAndDropped) {
    listen("Test", "OnPing");
    // The cases are empty text, text that is not JSON, an array instead of an object, a missing
    // name, a name that is not a string, a missing closing brace, and a sound message for which no
    // selector is registered.
    const char* const messages[] = {
        "",
        "not json",
        "[1,2]",
        R"({"calling_method_params":{}})",
        R"({"calling_method_name":5})",
        R"({"calling_method_name":"OnPing")",
        R"({"calling_method_name":"OnUnknown"})",
    };
    for (const char* message : messages) {
        SCOPED_TRACE(message);
        // Cleared for each message, so that a line logged for an earlier one cannot satisfy the
        // check.
        logs.clear();
        NDKHelper::handleMessageFromJava(message);
        EXPECT_TRUE(logs.contains("NDKHelper:"));
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(NDKHelperTest, AMalformedMessageIsLoggedByPlaceAndLengthNeverByItsText) {
    // A login result cut short in the middle of its token.
    const std::string message = R"({"calling_method_name":"OnLoginSuc","calling_method_params":{"token":"SECRET-TOK)";
    NDKHelper::handleMessageFromJava(message);
    EXPECT_TRUE(logs.contains("NDKHelper: message from Java refused: not JSON at line 1, column "));
    EXPECT_TRUE(logs.contains("(" + std::to_string(message.size()) + " bytes)"));
    // The text breaks off inside the token, so a log line that quoted the input near the error
    // would give part of it away. Position and byte count are enough to recognise a truncated
    // message.
    EXPECT_FALSE(logs.contains("SECRET"));
}

// The round trip covers text that needs escaping (a non-ASCII letter, a quote and a backslash), a
// list of mixed types with a negative number, a nested map and a fraction.
TEST(NDKMessageCodec, DecodesWhatItEncodes) {
    const engine::Value params(
        engine::ValueMap{{"text", engine::Value("ü\"\\")},
                         {"list", engine::Value(engine::ValueVector{engine::Value(true), engine::Value(int64_t(-4))})},
                         {"inner", engine::Value(engine::ValueMap{{"x", engine::Value(0.25)}})}});
    std::string name;
    engine::Value decoded;
    std::string error;
    ASSERT_TRUE(NDKMessageCodec::decode(NDKMessageCodec::encode("call", params), name, decoded, error)) << error;
    EXPECT_EQ(name, "call");
    EXPECT_EQ(decoded, params);
}

}  // namespace
