#include "Utils/Device/SystemUtils.h"

#include "engine/Log.h"
#include "platform/JavaSide.h"

#include <gtest/gtest.h>

namespace {

const char* const kActivity = "com/kestu/vardel/AppActivity";
const char* const kStringQuery = "()Ljava/lang/String;";

class SystemUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::JavaSide::getInstance()->reset();
        SystemUtils::resetFontForTest();
    }
    void TearDown() override { platform::JavaSide::getInstance()->reset(); }

    void answer(const char* method, const std::string& text) {
        platform::JavaSide::getInstance()->setStaticMethod(
            kActivity, method, kStringQuery,
            [text](const std::vector<platform::JavaValue>&) { return platform::JavaValue(text); });
    }
};

TEST_F(SystemUtilsTest, DefaultsWithoutTheHostMethods) {
    EXPECT_EQ(SystemUtils::getChannelId(), 1001);
    EXPECT_EQ(SystemUtils::getSubChannel(), 0);
    EXPECT_EQ(SystemUtils::getUaid(), 0);
    EXPECT_EQ(SystemUtils::getCpAppId(), "");
    EXPECT_EQ(SystemUtils::getServerId(), "");
    EXPECT_EQ(SystemUtils::getMAC(), "");
    EXPECT_EQ(SystemUtils::getIMEI(), "");
    EXPECT_FALSE(SystemUtils::isOrvaneConfig());
    EXPECT_EQ(SystemUtils::getLogoImg(), "Image/Bg/logo.jpg");
    EXPECT_EQ(SystemUtils::getZONE_LIST_URL(), "http://127.0.0.1/userver/game/getSvrList");
    EXPECT_EQ(SystemUtils::getLOGIN_SERVER_URL(), "http://127.0.0.1/userver/game/login");
    EXPECT_EQ(SystemUtils::getFontFileName(), "fonts/DEFAULT-FONT.TTF");
}

// The scripted Java side answers only the exact name and signature: a misspelt method
// would fall back to its default without a word.
TEST_F(SystemUtilsTest, EachFactComesFromItsOwnJavaMethod) {
    struct Case {
        const char* method;
        const char* answer;
        std::string (*fact)();
    };
    const Case cases[] = {
        {"getChannelId", "35", [] { return std::to_string(SystemUtils::getChannelId()); }},
        {"getSubChannel", "4", [] { return std::to_string(SystemUtils::getSubChannel()); }},
        {"getCpAppId", "cp-9", SystemUtils::getCpAppId},
        {"getServerId", "s-3", SystemUtils::getServerId},
        {"getUaid", "77", [] { return std::to_string(SystemUtils::getUaid()); }},
        {"getLogoImg", "Image/Bg/other.jpg", SystemUtils::getLogoImg},
        {"getCentralServer", "10.1.2.3:9", SystemUtils::getCentralServer},
        {"isOrvaneConfig", "1", [] { return std::string(SystemUtils::isOrvaneConfig() ? "1" : "0"); }},
        {"getMacAdress", "02:aa", SystemUtils::getMAC},
        {"getIMEI", "8600", SystemUtils::getIMEI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        platform::JavaSide::getInstance()->reset();
        answer(c.method, c.answer);
        EXPECT_EQ(c.fact(), c.answer);
    }
    for (const bool on : {true, false}) {
        platform::JavaSide::getInstance()->reset();
        const char* method = on ? "setScreenLightOn" : "setScreenLightOff";
        bool called = false;
        platform::JavaSide::getInstance()->setStaticMethod(kActivity, method, "()Z",
                                                           [&called](const std::vector<platform::JavaValue>&) {
                                                               called = true;
                                                               return platform::JavaValue(true);
                                                           });
        SystemUtils::setScreenLight(on);
        EXPECT_TRUE(called) << method;
    }
}

TEST_F(SystemUtilsTest, QueriesLogTheirAnswerEvenWhenDefaulted) {
    engine::LogCapture log;
    SystemUtils::getChannelId();
    SystemUtils::getSubChannel();
    SystemUtils::getCpAppId();
    SystemUtils::getUaid();
    SystemUtils::getLogoImg();
    SystemUtils::getCentralServer();
    answer("getServerId", "s7");
    SystemUtils::getServerId();
    const std::vector<std::string> expected = {"++++++++++ cpp: getChannelId = 1001",
                                               "++++++++++ cpp: getSubChannel = 0",
                                               "++++++++++ cpp: cpAppId = ",
                                               "++++++++++ cpp: getUaid = 0",
                                               "++++++++++ cpp: getLogoImg = Image/Bg/logo.jpg",
                                               "++++++++++ cpp: getCentralServer = 127.0.0.1",
                                               "++++++++++ cpp: getServerId = s7"};
    EXPECT_EQ(log.lines(), expected);
}

TEST_F(SystemUtilsTest, AccountUrlsAskForTheServerEachTime) {
    struct Case {
        std::string (*url)();
        const char* path;
    };
    const Case cases[] = {
        {SystemUtils::getLOGIN_SERVER_URL, "/userver/game/login"},
        {SystemUtils::getREGISTER_URL, "/userver/game/regUser"},
        {SystemUtils::getTRY_GAME_URL, "/userver/game/regTasteUser"},
        {SystemUtils::getMODIFY_PWD_URL, "/userver/game/changePwd"},
        {SystemUtils::getACTIVATE_URL, "/userver/game/activeUser"},
        {SystemUtils::getZONE_LIST_URL, "/userver/game/getSvrList"},
        {SystemUtils::getHistory_ROLE_LIST_URL, "/userver/game/getHisRoleList"},
        {SystemUtils::getSEND_DEV_ID_URL, "/userver/game/updateMacId"},
        {SystemUtils::getVERSION_INFO_URL, "/userver/game/checkVersion"},
        {SystemUtils::getGAME_BOARD_URL, "/userver/game/notice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        answer("getCentralServer", "a.example:81");
        EXPECT_EQ(c.url(), std::string("http://a.example:81") + c.path);
        answer("getCentralServer", "b.example");
        EXPECT_EQ(c.url(), std::string("http://b.example") + c.path);
    }
}

TEST_F(SystemUtilsTest, NumbersAreTheLeadingInteger) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"35", 35}, {"abc", 0}, {"  -12x", -12}, {"+7", 7}, {"", 0}, {"99999999999", 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        answer("getChannelId", c.text);
        EXPECT_EQ(SystemUtils::getChannelId(), c.value);
    }
}

TEST_F(SystemUtilsTest, OrvaneConfigSwitchesLoginAndRegisterPaths) {
    answer("getCentralServer", "10.0.0.5:8080");
    answer("isOrvaneConfig", "1");
    EXPECT_EQ(SystemUtils::getLOGIN_SERVER_URL(), "http://10.0.0.5:8080/userver/game/login2");
    EXPECT_EQ(SystemUtils::getREGISTER_URL(), "http://10.0.0.5:8080/userver/game/regUser2");
    answer("isOrvaneConfig", "0");
    EXPECT_EQ(SystemUtils::getLOGIN_SERVER_URL(), "http://10.0.0.5:8080/userver/game/login");
    EXPECT_EQ(SystemUtils::getREGISTER_URL(), "http://10.0.0.5:8080/userver/game/regUser");
}

TEST_F(SystemUtilsTest, FontIsChosenOncePerProcess) {
    answer("getChannelId", "1006");
    EXPECT_EQ(SystemUtils::getFontFileName(), "fonts/UTM Cafeta.ttf");
    answer("getChannelId", "1001");
    EXPECT_EQ(SystemUtils::getFontFileName(), "fonts/UTM Cafeta.ttf");
}

TEST_F(SystemUtilsTest, ScreenLightCallsTheHostAndToleratesItsAbsence) {
    SystemUtils::setScreenLight(true);
    platform::JavaSide::getInstance()->setStaticMethod(
        kActivity, "setScreenLightOff", "()Z",
        [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(true); });
    SystemUtils::setScreenLight(false);
    bool offCalled = false;
    for (const auto& call : platform::JavaSide::getInstance()->calls()) {
        if (call.method == "setScreenLightOff") offCalled = true;
    }
    EXPECT_TRUE(offCalled);
}

}  // namespace
