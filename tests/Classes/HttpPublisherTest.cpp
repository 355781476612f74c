/*
 * Checks the customer service link that HttpPublisher builds from the player, the login, the
 * settings and the host's answers. The fixture fills those singletons with fixed values and stops
 * the clock, since the time is part of both the query and the signed text. Most tests change one
 * input and compare the whole link, and the destructor clears those singletons and the clock for
 * the next test.
 */
#include "LoginModule/HttpPublisher.h"

#include "LoginModule/LoginModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Storage/GameSettings.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "platform/JavaSide.h"

#include <gtest/gtest.h>

namespace {

const char* const kActivity = "com/kestu/vardel/AppActivity";

// The digests below were made with coreutils' md5sum from the signed texts named beside them.
class HttpPublisherTest : public ::testing::Test {
protected:
    HttpPublisherTest() {
        platform::JavaSide::getInstance()->reset();
        GameSettings::getInstance()->loadFromText(
            R"({"customerServicePage":"http://service.test/page","customerServiceChatPage":"http://chat.test/room",)"
            R"("customerServiceKey":"test-signing-key-0123456789ab"})");
        // The link carries whole seconds; the 250000 does not show in it.
        engine::DeviceClock::setSource([] { return engine::TimeValue{1700000000, 250000}; });
        MainParam* player = MainModel::getInstance()->getMainParam();
        player->name = "Ann";
        player->id = 4242;
        player->totalPay = 640;
        LoginModel::getInstance()->setSdkUserId("sdk-7");
        tagServerParam zone;
        zone.id = "12";
        LoginModel::getInstance()->setServerParam(zone);
        host("getUaid", "88");
    }
    ~HttpPublisherTest() override {
        engine::DeviceClock::setSource({});
        MainModel::destroyInstance();
        LoginModel::destroyInstance();
        GameSettings::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }

    // A second call for the same method replaces the first answer, as one test does with getUaid.
    // The lambda keeps its own copy of the answer because it runs after the caller's string is
    // gone.
    void host(const char* method, const std::string& answer) {
        platform::JavaSide::getInstance()->setStaticMethod(
            kActivity, method, "()Ljava/lang/String;",
            [answer](const std::vector<platform::JavaValue>&) { return platform::JavaValue(answer); });
    }

    engine::LogCapture logs;
};

TEST_F(HttpPublisherTest, TheLinkIsSignedOverThePlayersFacts) {
    // "Annsdk-74242121700000000" "88" and the key.
    const std::string expected =
        "http://service.test/page?uname=Ann&sign=151f2077d324bb22c5993743c18e7f36&sid=12&time=1700000000"
        "&uid=4242&openid=sdk-7&ac=1&cid=88&pay=640";
    EXPECT_EQ(HttpPublisher::getInstance()->getCustomerServiceSystemUrl(), expected);
    // The log line masks sign, uid and openid, while the returned link keeps them in full.
    EXPECT_TRUE(
        logs.contains("CustomerServiceSystemUrl = http://service.test/page?uname=Ann&sign=***&sid=12"
                      "&time=1700000000&uid=***&openid=***&ac=1&cid=88&pay=640"));
    EXPECT_FALSE(logs.contains("151f2077d324bb22c5993743c18e7f36"));
    EXPECT_FALSE(logs.contains("sdk-7"));
    EXPECT_FALSE(logs.contains("test-signing-key"));
}

TEST_F(HttpPublisherTest, TheDefaultPublisherUserIdIsLeftOutOfTheSignatureOnly) {
    // cid=1 still stands in the query, but the signed text goes from the time straight to the key.
    host("getUaid", "1");
    // "Annsdk-74242121700000000" and the key.
    EXPECT_EQ(HttpPublisher::getInstance()->getCustomerServiceSystemUrl(),
              "http://service.test/page?uname=Ann&sign=b2a61187e7ad4932c84ad2c0fdc76412&sid=12&time=1700000000"
              "&uid=4242&openid=sdk-7&ac=1&cid=1&pay=640");
}

TEST_F(HttpPublisherTest, ValuesAreEscapedInTheQueryButSignedAsTheyAre) {
    MainModel::getInstance()->getMainParam()->name = "Li Wei 李";
    // Unescaped, the & would end sid at 3 and start a new parameter x. The digest is taken over
    // the raw 3&x.
    LoginModel::getInstance()->getServerParam()->id = "3&x";
    // "Li Wei 李" "sdk-7" "4242" "3&x" "1700000000" "88" and the key.
    EXPECT_EQ(HttpPublisher::getInstance()->getCustomerServiceSystemUrl(),
              "http://service.test/page?uname=Li+Wei+%e6%9d%8e&sign=1bac36f965ff6561470a18c2c6ec5db0&sid=3%26x"
              "&time=1700000000&uid=4242&openid=sdk-7&ac=1&cid=88&pay=640");
}

TEST_F(HttpPublisherTest, ChannelWithChatPageGetsItWithoutQuery) {
    host("getChannelId", "1006");
    EXPECT_EQ(HttpPublisher::getInstance()->getCustomerServiceSystemUrl(), "http://chat.test/room");
}

TEST_F(HttpPublisherTest, WithoutItsSigningKeyThereIsNoLink) {
    // The fixture's settings hold a key, so they are dropped before a text without one is loaded;
    // the result is an empty string and not an unsigned link.
    GameSettings::destroyInstance();
    GameSettings::getInstance()->loadFromText(R"({"customerServicePage":"http://service.test/page"})");
    EXPECT_EQ(HttpPublisher::getInstance()->getCustomerServiceSystemUrl(), "");
    EXPECT_TRUE(logs.contains("signing key is not set"));
}

}  // namespace
