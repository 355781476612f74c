/*
 * Follows SDK messages through SDKComponent into the game: login results reach LoginController and
 * LoginModel, a logout or account switch replaces the running scene with SceneLogout, and a
 * payment raises a stored total. A test creates the component, sends JSON with callFromJava, then
 * runs a frame, because the message is handled on the main loop. The component also remembers
 * whether the game itself asked for a logout, which decides how the next OnU8Logout is treated.
 * Component, models and controller are singletons, so the fixture clears or detaches them around
 * each test.
 */
#include "SDKComponent.h"

#include "LoginModule/LoginController.h"
#include "LoginModule/LoginModel.h"
#include "LoginModule/Screens/SceneLogout.h"
#include "SDK/NDKHelper.h"
#include "SDK/U8SDKInterface.h"
#include "Utils/Storage/CLocalData.h"
#include "VipModule/VipModel.h"
#include "engine/Log.h"
#include "support/ScriptedSdk.h"
#include "support/WritableFolder.h"

#include <gtest/gtest.h>

namespace {

using support::callFromJava;
using support::sdkMessages;

// A successful login with isSwitchAccount set. It carries a user and a token of its own, so a test
// can prove that neither is stored.
const char* const kLoginAsSwitch =
    R"({"calling_method_name":"OnU8LoginSuc","calling_method_params":{"isSuc":true,"isSwitchAccount":true,)"
    R"("userID":"u-2","token":"t-2"}})";
// The ordinary login. Its five text fields all differ, so a mix-up between the plain and the sdk
// fields would be noticed.
const char* const kLogin =
    R"({"calling_method_name":"OnU8LoginSuc","calling_method_params":{"isSuc":true,"isSwitchAccount":false,)"
    R"("userID":"10086","sdkUserID":"sdk-7","username":"ann","sdkUsername":"Ann S","token":"tok-1"}})";
const char* const kLogout = R"({"calling_method_name":"OnU8Logout"})";

class SDKComponentTest : public ::testing::Test {
protected:
    // Keeps the scene that freshEngine returns: comparing the running scene with it later tells
    // whether a message replaced the scene. The component and both models are dropped here as well
    // as in the destructor, so a test does not depend on what ran before it.
    SDKComponentTest() {
        scene = support::freshEngine();
        platform::JavaSide::getInstance()->reset();
        support::installSdkJavaSide();
        SDKComponent::releaseInstance();
        LoginModel::destroyInstance();
        VipModel::destroyInstance();
        LoginController::getInstance()->onSetView(&view);
    }
    // The view is a member and dies after this body, so the controller, which stays alive, has to
    // let go of it first.
    ~SDKComponentTest() override {
        LoginController::getInstance()->onRemoveView(&view);
        SDKComponent::releaseInstance();
        LoginModel::destroyInstance();
        VipModel::destroyInstance();
        support::freshEngine();
        platform::JavaSide::getInstance()->reset();
    }

    // One turn of the main loop. Messages sent through callFromJava take effect here, so a check
    // placed before this call sees the old state.
    void frame() { engine::Director::getInstance()->mainLoop(0.02f); }
    // The cast gives null for a scene of another type and also when there is no running scene, so
    // both count as not shown.
    bool logoutSceneShown() const {
        return dynamic_cast<SceneLogout*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
    }
    // Counts over the whole test, not since the last check. Each comparison adds 0 or 1, and the
    // text must match in full, so a login message is not counted.
    size_t sdkLogoutCalls() const {
        size_t count = 0;
        for (const std::string& message : sdkMessages()) count += message == R"({"calling_method_name":"logout"})";
        return count;
    }

    WritableFolder folder;
    engine::Scene* scene = nullptr;
    support::RecordingLoginView view;
    engine::LogCapture logs;
};

TEST_F(SDKComponentTest, StartUpCreatesTheComponentAndRegistersItsReceivers) {
    // This check has to come before getInstance(), which creates the component. The second
    // getInstance() must return the same pointer, and creation alone must register the five
    // receivers.
    EXPECT_FALSE(SDKComponent::hasInstance());
    SDKComponent* component = SDKComponent::getInstance();
    EXPECT_TRUE(SDKComponent::hasInstance());
    EXPECT_EQ(SDKComponent::getInstance(), component);
    EXPECT_EQ(NDKHelper::selectorNamesInGroup(U8SDKInterface::kSelectorGroup).size(), 5u);

    component->login();
    EXPECT_EQ(sdkMessages(), std::vector<std::string>{R"({"calling_method_name":"login"})"});
    EXPECT_TRUE(logs.contains("++++++++++ SDKComponent::login"));
}

TEST_F(SDKComponentTest, AccountSwitchFromAJavaThreadShowsTheLogoutSceneOnTheNextFrame) {
    SDKComponent::getInstance();
    // The scene is compared right after the call and before the frame, which proves that the work
    // is put off to the main loop and not done on the calling thread.
    callFromJava(kLoginAsSwitch);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    frame();
    EXPECT_TRUE(logoutSceneShown());
    // A switch is not passed on as a login: the view hears no result and the token t-2 is not
    // stored, although isSuc is true in the message.
    EXPECT_TRUE(view.loginResults.empty());
    EXPECT_EQ(LoginModel::getInstance()->getToken(), "");
    EXPECT_TRUE(logs.contains("=====================OnLoginSuc"));
}

TEST_F(SDKComponentTest, LoginFromAJavaThreadReachesTheLoginController) {
    SDKComponent::getInstance();
    callFromJava(kLogin);
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(view.loginResults, std::vector<int>{LoginController::kLoginSucceeded});
    // The five values land in five separate places of the model, and the user name is also written
    // to CLocalData under kLastUserNameKey. The token must not appear in the log.
    LoginModel* model = LoginModel::getInstance();
    EXPECT_EQ(model->getToken(), "tok-1");
    EXPECT_EQ(model->getU8UserId(), "10086");
    EXPECT_EQ(model->getU8UserName(), "ann");
    EXPECT_EQ(model->getSdkUserId(), "sdk-7");
    EXPECT_EQ(model->getSdkUserName(), "Ann S");
    EXPECT_EQ(CLocalData::getInstance()->getStringForKeyValue(LoginController::kLastUserNameKey), "ann");
    EXPECT_TRUE(logs.contains("++++++++++ LOGIN_RESULT_SUCCESS ++++++++++"));
    EXPECT_FALSE(logs.contains("tok-1"));
}

TEST_F(SDKComponentTest, LoginBeforeAnyLoginScreenIsRememberedAsAutoLogin) {
    // Takes away the view that the constructor set, so the login finds no screen to tell. The
    // result is then kept as the auto login flag while the token is stored as usual. The fixture's
    // destructor removes the view a second time, which has to stay allowed.
    LoginController::getInstance()->onRemoveView(&view);
    SDKComponent::getInstance();
    callFromJava(kLogin);
    frame();
    EXPECT_TRUE(LoginController::getInstance()->isAutoLogin());
    EXPECT_EQ(LoginModel::getInstance()->getToken(), "tok-1");
    EXPECT_TRUE(logs.contains("++++++++++ m_isAutoLogin = true ++++++++++"));
}

TEST_F(SDKComponentTest, AFailedLoginIsReportedAsFailedAndStoresNothing) {
    SDKComponent::getInstance();
    // Runs a failed login with and without the switch flag. In both cases isSuc decides: the scene
    // stays, the view gets kLoginFailed, and u-9 and t-9 are not stored. With the flags tested in
    // the other order, the second message would show the logout scene.
    for (const char* flags : {R"("isSuc":false,"isSwitchAccount":false)", R"("isSuc":false,"isSwitchAccount":true)"}) {
        SCOPED_TRACE(flags);
        callFromJava(std::string(R"({"calling_method_name":"OnU8LoginSuc","calling_method_params":{)") + flags +
                     R"(,"userID":"u-9","token":"t-9"}})");
        frame();
    }
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(view.loginResults, (std::vector<int>{LoginController::kLoginFailed, LoginController::kLoginFailed}));
    EXPECT_EQ(LoginModel::getInstance()->getToken(), "");
    EXPECT_EQ(LoginModel::getInstance()->getU8UserId(), "");
}

TEST_F(SDKComponentTest, LoginParametersThatAreNoMapAreLoggedAndIgnored) {
    SDKComponent::getInstance();
    // The parameters are valid JSON but an array, so the message reaches the receiver and is
    // refused there for its type.
    callFromJava(R"({"calling_method_name":"OnU8LoginSuc","calling_method_params":[true]})");
    frame();
    EXPECT_TRUE(view.loginResults.empty());
    EXPECT_TRUE(logs.contains("OnU8LoginSuc Data Type Error:: curr data type is not map."));
}

TEST_F(SDKComponentTest, AnSdkLogoutShowsTheLogoutSceneEachTimeAndTheGameDoesNotAskAgain) {
    SDKComponent* component = SDKComponent::getInstance();
    // The second round starts with a logout scene already running, so its type alone would prove
    // nothing. Comparing with the pointer taken before shows that a new scene was made.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        engine::Scene* before = engine::Director::getInstance()->getRunningScene();
        component->OnLogout();
        frame();
        EXPECT_TRUE(logoutSceneShown());
        EXPECT_NE(engine::Director::getInstance()->getRunningScene(), before);
        // The logout scene's first frame logs the game out, which does not ask the SDK again.
        frame();
        // Still 0 after the scene has logged the game out: the SDK started this logout, so sending
        // it a logout request would be an echo.
        EXPECT_EQ(sdkLogoutCalls(), 0u);
    }
    EXPECT_EQ(logs.count("=====================OnLogout"), 2u);
    // The mark is cleared: the next game logout asks the SDK.
    component->logout();
    EXPECT_EQ(sdkLogoutCalls(), 1u);
}

TEST_F(SDKComponentTest, TheSdkConfirmingAGameLogoutLeavesTheSceneAlone) {
    SDKComponent* component = SDKComponent::getInstance();
    // Marks a logout as started by the game. The OnU8Logout that follows is taken as its
    // confirmation and uses up the mark, so the scene stays; a second one counts as the SDK's own.
    component->logout();
    EXPECT_EQ(sdkLogoutCalls(), 1u);
    callFromJava(kLogout);
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    // Back at no logout under way: the SDK's own logout now shows the scene.
    callFromJava(kLogout);
    frame();
    EXPECT_TRUE(logoutSceneShown());
}

TEST_F(SDKComponentTest, SwitchLoginShowsTheLogoutScene) {
    SDKComponent::getInstance();
    // Comes without parameters, unlike kLoginAsSwitch, and still has to lead to the same scene.
    callFromJava(R"({"calling_method_name":"OnU8SwitchLogin"})");
    frame();
    EXPECT_TRUE(logoutSceneShown());
    EXPECT_TRUE(logs.contains("=====================OnSwitchLogin"));
}

TEST_F(SDKComponentTest, AfterReleaseCallbacksReachOnlyTheNewComponent) {
    // Leaves a game logout unconfirmed when the component goes away. Release must unregister the
    // receivers, so the late reply is logged as having no selector. If the mark survived into the
    // new component, its first OnU8Logout would be taken for a confirmation and the scene would
    // not appear.
    SDKComponent::getInstance()->logout();
    SDKComponent::releaseInstance();
    callFromJava(kLogout);
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_TRUE(logs.contains("NDKHelper: no selector for \"OnU8Logout\""));

    // A new component starts with no logout under way, so the SDK's logout is its own.
    SDKComponent::getInstance();
    callFromJava(kLogout);
    frame();
    EXPECT_TRUE(logoutSceneShown());
}

TEST_F(SDKComponentTest, APaymentAddsTheAmountUnderWayToTheLocalTotal) {
    SDKComponent::getInstance();
    CLocalData::getInstance()->setIntegerForKeyValue(VipModel::kTotalPaidKey, 100);
    // The sum comes from the game's own record of the payment under way, not from the message,
    // whose parameters are arbitrary here: 100 stored plus 30 under way gives 130.
    VipModel::getInstance()->setCurPayRmb(30);
    callFromJava(R"({"calling_method_name":"OnU8PaySuc","calling_method_params":{"anything":1}})");
    frame();
    EXPECT_EQ(CLocalData::getInstance()->getIntegerForKeyValue(VipModel::kTotalPaidKey), 130);
    EXPECT_TRUE(logs.contains("++++++++++ SDKComponent::OnPaySuc"));
}

TEST_F(SDKComponentTest, TheLogoutSceneEndsTheSessionOnItsFirstFrame) {
    SDKComponent* component = SDKComponent::getInstance();
    LoginModel::getInstance()->setToken("tok-old");
    // Called directly, so no Java message is involved. The first frame puts the scene up with the
    // old token still in place; the second is the scene's own first frame and clears it.
    component->OnSwitchLogin();
    frame();
    ASSERT_TRUE(logoutSceneShown());
    EXPECT_EQ(LoginModel::getInstance()->getToken(), "tok-old");
    EXPECT_EQ(sdkLogoutCalls(), 0u);
    frame();
    EXPECT_EQ(LoginModel::getInstance()->getToken(), "");
    // The game asks the SDK to log out once; later frames do nothing more.
    EXPECT_EQ(sdkLogoutCalls(), 1u);
    // A further frame guards against a scene that repeats its logout on each update: the count
    // must stay at 1.
    frame();
    EXPECT_EQ(sdkLogoutCalls(), 1u);
}

}  // namespace
