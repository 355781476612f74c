/*
 * Checks the scripted channel SDK from two sides: as a mapping from a request's JSON text to the
 * answer's text, and installed under the game, where a login has to end up in the login model.
 * Both tests use one script of account values. The second works on instances the whole process
 * shares, so it resets them before it starts and again when it is done.
 */
#include "ScriptedChannelSdk.h"

#include "LoginModule/LoginModel.h"
#include "SDKComponent.h"
#include "VipModule/VipModel.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "platform/JavaSide.h"
#include "support/FreshEngine.h"
#include "support/WritableFolder.h"

#include <gtest/gtest.h>

namespace {

// The five account values all differ, so an answer that mixes up two fields, such as userId and
// sdkUserId, cannot compare equal.
ChannelSdkScript script(bool paySucceeds = true) {
    ChannelSdkScript sdk;
    sdk.enabled = true;
    sdk.userId = "10086";
    sdk.sdkUserId = "sdk-7";
    sdk.username = "ann";
    sdk.sdkUsername = "Ann S";
    sdk.token = "tok-1";
    sdk.paySucceeds = paySucceeds;
    return sdk;
}

TEST(ScriptedChannelSdk, AnswersLoginLogoutAndPay) {
    struct Case {
        const char* message;
        bool paySucceeds;
        const char* answer;
    };
    // An empty answer means that nothing is sent back: for a payment scripted to fail, for a
    // method the script has no answer to and for text that is not JSON. Answers are compared as
    // text, so key order and spacing count too.
    const Case cases[] = {
        {R"({"calling_method_name":"login"})", true,
         R"({"calling_method_name":"OnU8LoginSuc","calling_method_params":{"isSuc":true,"isSwitchAccount":false,)"
         R"("sdkUserID":"sdk-7","sdkUsername":"Ann S","token":"tok-1","userID":"10086","username":"ann"}})"},
        {R"({"calling_method_name":"logout"})", true, R"({"calling_method_name":"OnU8Logout"})"},
        {R"({"calling_method_name":"pay","calling_method_params":{"price":6}})", true,
         R"({"calling_method_name":"OnU8PaySuc"})"},
        {R"({"calling_method_name":"pay"})", false, ""},
        {R"({"calling_method_name":"submitExtraData"})", true, ""},
        {"not json", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ScriptedChannelSdk::answerTo(script(c.paySucceeds), c.message), c.answer);
    }
}

TEST(ScriptedChannelSdk, TheGameLogsInThroughIt) {
    WritableFolder folder;
    support::freshEngine();
    platform::JavaSide::getInstance()->reset();
    LoginModel::destroyInstance();
    ScriptedChannelSdk::install(script());
    engine::LogCapture logs;
    SDKComponent::getInstance()->login();
    // The login has this one frame to reach the model.
    engine::Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(LoginModel::getInstance()->getToken(), "tok-1");
    EXPECT_EQ(LoginModel::getInstance()->getU8UserId(), "10086");
    EXPECT_FALSE(logs.contains("tok-1"));

    SDKComponent::releaseInstance();
    LoginModel::destroyInstance();
    VipModel::destroyInstance();
    support::freshEngine();
    platform::JavaSide::getInstance()->reset();
}

}  // namespace
