/*
 * Exercises U8SDKInterface in both directions. Messages from Java enter through
 * NDKHelper::handleMessageFromJava, are matched by name to a receiver in the interface's selector
 * group, and end in a U8SDKCallback. Calls by the game leave as JSON text, which sdkMessages()
 * returns in the order sent. The interface is a singleton that keeps its target and support flags
 * between tests, so the fixture sets the flags at the start and detaches its callbacks at the end.
 */
#include "SDK/U8SDKInterface.h"

#include "SDK/NDKHelper.h"
#include "SDK/U8ExtraGameData.h"
#include "SDK/U8PayParams.h"
#include "SDK/U8SDKCallback.h"
#include "engine/Log.h"
#include "support/ScriptedSdk.h"

#include <gtest/gtest.h>

namespace {

using support::sdkMessages;

// Counts what reaches it, without any game behind it.
class CountingCallback : public U8SDKCallback {
public:
    // The counters are public and start at 0, so a test can tell which of its two callbacks was
    // reached and how often. The login result is ignored, so a message need not carry a usable
    // one.
    void OnInitSuc() override { ++inits; }
    void OnLoginSuc(U8LoginResult*) override { ++logins; }
    void OnSwitchLogin() override { ++switches; }
    void OnLogout() override { ++logouts; }
    void OnPaySuc() override { ++payments; }

    int inits = 0, logins = 0, switches = 0, logouts = 0, payments = 0;
};

class U8SDKInterfaceTest : public ::testing::Test {
protected:
    // The support flags live in the singleton, so they are put back to false here; otherwise a
    // true left by an earlier test could make the flag checks pass without a message.
    U8SDKInterfaceTest() {
        support::freshEngine();
        platform::JavaSide::getInstance()->reset();
        support::installSdkJavaSide();
        sdk->setSupports(false, false, false);
    }
    // Both callbacks are members of the fixture and die with it, while the interface lives on.
    // Detaching both works whichever one a test registered last, and a callback that is not the
    // current target is accepted too.
    ~U8SDKInterfaceTest() override {
        sdk->detachSDK(&first);
        sdk->detachSDK(&second);
        platform::JavaSide::getInstance()->reset();
    }

    U8SDKInterface* sdk = U8SDKInterface::getInstance();
    CountingCallback first;
    CountingCallback second;
    engine::LogCapture logs;
};

TEST_F(U8SDKInterfaceTest, InitRegistersTheFiveReceiversOnceForTheLatestTarget) {
    // The list is compared as a whole, so the order of registration counts as well as the names. A
    // second initSDK must leave the same five names, not ten.
    const std::vector<std::string> names = {"OnU8InitSuc", "OnU8LoginSuc", "OnU8SwitchLogin", "OnU8Logout",
                                            "OnU8PaySuc"};
    sdk->initSDK(&first);
    EXPECT_EQ(NDKHelper::selectorNamesInGroup(U8SDKInterface::kSelectorGroup), names);
    sdk->initSDK(&second);
    EXPECT_EQ(NDKHelper::selectorNamesInGroup(U8SDKInterface::kSelectorGroup), names);

    // These messages carry a name and no parameters. Three receivers need none and reach the
    // second callback; the first one, replaced by the later initSDK, must stay at 0.
    for (const std::string& name : names)
        NDKHelper::handleMessageFromJava(R"({"calling_method_name":")" + name + "\"}");
    EXPECT_EQ(first.switches + first.logouts + first.payments, 0);
    EXPECT_EQ(second.switches, 1);
    EXPECT_EQ(second.logouts, 1);
    EXPECT_EQ(second.payments, 1);
    // Init and login take their parameters as a map, and there is none here.
    EXPECT_EQ(second.inits, 0);
    EXPECT_EQ(second.logins, 0);
    EXPECT_TRUE(logs.contains("OnU8InitSuc Data Type Error:: curr data type is not map."));
    EXPECT_TRUE(logs.contains("OnU8LoginSuc Data Type Error:: curr data type is not map."));
}

// One message covers a true flag and a flag of the wrong type: "yes" is a string, not a boolean,
// and must leave isSupportAccountCenter false. The callback is still told once, so a badly typed
// flag does not stop the init.
TEST_F(U8SDKInterfaceTest, InitCallbackStoresTheSupportFlags) {
    sdk->initSDK(&first);
    NDKHelper::handleMessageFromJava(
        R"({"calling_method_name":"OnU8InitSuc","calling_method_params":{"isSupportExit":true,"isSupportLogout":true,"isSupportAccountCenter":"yes"}})");
    EXPECT_EQ(first.inits, 1);
    EXPECT_TRUE(sdk->isSupportExit());
    EXPECT_FALSE(sdk->isSupportAccountCenter());
    EXPECT_TRUE(sdk->isSupportLogout());
}

TEST_F(U8SDKInterfaceTest, DetachedTargetsHearNothing) {
    sdk->initSDK(&first);
    // Detaching a callback that is not the current target must change nothing, so the selector is
    // still there. Detaching the current one removes it, and the later message finds no receiver.
    sdk->detachSDK(&second);
    EXPECT_TRUE(NDKHelper::hasSelector(U8SDKInterface::kSelectorGroup, "OnU8Logout"));
    sdk->detachSDK(&first);
    EXPECT_FALSE(NDKHelper::hasSelector(U8SDKInterface::kSelectorGroup, "OnU8Logout"));
    NDKHelper::handleMessageFromJava(R"({"calling_method_name":"OnU8Logout"})");
    EXPECT_EQ(first.logouts, 0);
}

TEST_F(U8SDKInterfaceTest, CallsWithoutParametersCarryOnlyTheName) {
    sdk->login();
    sdk->switchLogin();
    sdk->logout();
    // The name sent is not always the method's own: showAccoutCenter goes out as showAccountCenter
    // and sdkExit as exit. Java matches on the text, so these strings have to stay as they are.
    sdk->showAccoutCenter();
    sdk->sdkExit();
    // A quote inside the value has to be escaped, or the JSON would end early. The text a"b must
    // leave as a\"b.
    sdk->loginCustom("a\"b");
    EXPECT_EQ(sdkMessages(),
              (std::vector<std::string>{
                  R"({"calling_method_name":"login"})",
                  R"({"calling_method_name":"switchLogin"})",
                  R"({"calling_method_name":"logout"})",
                  R"({"calling_method_name":"showAccountCenter"})",
                  R"({"calling_method_name":"exit"})",
                  R"({"calling_method_name":"loginCustom","calling_method_params":{"customData":"a\"b"}})",
              }));
}

TEST_F(U8SDKInterfaceTest, PaySendsEveryFieldWithItsType) {
    // Every field gets a value of its own, so a field written under a wrong key shows up in the
    // comparison.
    U8PayParams* pay = U8PayParams::create();
    pay->productId = "p6";
    pay->productName = "钻石";
    pay->productDesc = "60 gold";
    pay->price = 6;
    pay->buyNum = 1;
    pay->coinNum = 60;
    pay->serverId = "3";
    pay->serverName = "Zone 3";
    pay->roleId = "1001";
    pay->roleName = "Ann";
    pay->roleLevel = 12;
    pay->vip = "2";
    pay->orderID = "ord-9";
    pay->extension = "ext";
    sdk->pay(pay);
    EXPECT_EQ(
        sdkMessages(),
        std::vector<std::string>{
            R"({"calling_method_name":"pay","calling_method_params":{"buyNum":1,"coinNum":60,"extension":"ext",)"
            R"("orderID":"ord-9","price":6,"productDesc":"60 gold","productId":"p6","productName":"\u94BB\u77F3",)"
            R"("roleId":"1001","roleLevel":12,"roleName":"Ann","serverId":"3","serverName":"Zone 3","vip":"2"}})"});
    EXPECT_TRUE(logs.contains("++++++++++ U8SDKInterface::pay"));
}

TEST_F(U8SDKInterfaceTest, PayWithoutParametersLogsAndSendsNothing) {
    // A null argument has to be caught before a message is built: the log line appears and the
    // list of sent messages stays empty.
    sdk->pay(nullptr);
    EXPECT_TRUE(sdkMessages().empty());
    EXPECT_TRUE(logs.contains("U8SDKInterface::pay data is null."));
}

TEST_F(U8SDKInterfaceTest, RoleDataGoesOutAsSubmitExtraData) {
    U8ExtraGameData* data = U8ExtraGameData::create();
    data->dataType = 3;
    data->roleID = "77";
    data->roleName = "Bo";
    data->roleLevel = 9;
    data->serverID = 4;
    data->serverName = "Four";
    data->moneyNum = 250;
    data->roleVip = 1;
    data->roleGroup = "";
    // The message name differs from the method: submitGameData sends submitExtraData. Here
    // serverID is a number, unlike the quoted serverId of a payment, and an empty roleGroup is
    // still sent as "" and not left out.
    sdk->submitGameData(data);
    EXPECT_EQ(sdkMessages(),
              std::vector<std::string>{
                  R"({"calling_method_name":"submitExtraData","calling_method_params":{"dataType":3,"moneyNum":250,)"
                  R"("roleGroup":"","roleID":"77","roleLevel":9,"roleName":"Bo","roleVip":1,"serverID":4,)"
                  R"("serverName":"Four"}})"});
}

}  // namespace
