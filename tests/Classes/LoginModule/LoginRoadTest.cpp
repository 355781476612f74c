#include "LoginFixture.h"
#include "LoginModule/Screens/LayerLogin.h"
#include "LoginModule/Screens/SceneLogin.h"
#include "LoginModule/Screens/SceneLogo.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Storage/CLocalData.h"
#include "engine/TransitionFade.h"
#include "engine/UserDefault.h"
#include "support/SentBodies.h"

namespace {

using namespace logintest;

size_t sdkLogins() {
    size_t count = 0;
    for (const std::string& message : support::sdkMessages()) count += message == R"({"calling_method_name":"login"})";
    return count;
}

// From the logo to the main city's loading scene, frame by frame, against the loopback
// central server and game server and the scripted SDK.
TEST_F(LoginFlow, TheRoadFromTheLogoToTheMainCity) {
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(SceneLogo::create());
    frame(0.0f);
    // The logo stays two seconds.
    for (int i = 0; i < 19; ++i) frame(0.1f);
    EXPECT_NE(dynamic_cast<SceneLogo*>(scene()), nullptr);
    frame(0.15f);
    frame(0.0f);
    ASSERT_NE(dynamic_cast<engine::TransitionFade*>(scene()), nullptr);

    // During the fade nothing is checked and a tap reaches nothing.
    engine::tap(engine::Vec2(640, 160));
    frame(0.5f);
    EXPECT_TRUE(central.recordsFor("/userver/game/checkVersion").empty());
    EXPECT_EQ(sdkLogins(), 0u);

    // The fade ends: the update check runs, finds the latest version and the SDK login starts.
    frame(0.6f);
    ASSERT_TRUE(runUntil([] { return dynamic_cast<SceneLogin*>(scene()) != nullptr; }));
    ASSERT_TRUE(runUntil([] { return sdkLogins() == 1; }));
    EXPECT_EQ(central.recordsFor("/userver/game/checkVersion").size(), 1u);
    EXPECT_TRUE(shown("Btn_login_SDK"));

    sdkLogin();
    ASSERT_TRUE(runUntil([] {
        auto* login = dynamic_cast<SceneLogin*>(scene());
        return login && login->getLayer()->getChildByName(LayerLogin::kZoneLayerName);
    }));
    // The zone layer asks for the zones, the device report and the roles; the open zone is chosen.
    ASSERT_TRUE(runUntil([] { return text("Lab_ZoneName") == "t20339002t10277  Two"; }));
    // Both requests go out at once; the service records each as it arrives.
    ASSERT_TRUE(runUntil([&] { return central.recordsFor("/userver/game/updateMacId").size() == 1u; }));
    ASSERT_TRUE(runUntil([&] { return central.recordsFor("/userver/game/getHisRoleList").size() == 1u; }));

    // The notice board comes up over the zone layer a frame after the zones: closed first.
    ASSERT_TRUE(runUntil([this] { return shown("Button_guanbi"); }));
    ASSERT_TRUE(tap("Button_guanbi"));
    ASSERT_TRUE(runUntil([this] { return findOrNull("Button_guanbi") == nullptr; }));
    ASSERT_TRUE(tap("Btn_Enter"));
    // The entered zone is the one the next login offers first.
    EXPECT_EQ(CLocalData::getInstance()->getStringForKeyValue(LoginModel::kLastZoneKey), "12");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("data_7", ""), "02330230")
        << "where earlier builds look for it";
    ASSERT_TRUE(runUntil([&] { return sent(11000); }));
    EXPECT_EQ(lastBody(11000), parsed(R"({"subChannelId":0,"token":"tok-SECRET-1","userId":4242})"));
    ASSERT_TRUE(runUntil([] { return dynamic_cast<MainCityLoadingScene*>(scene()) != nullptr; }));
    ASSERT_TRUE(runUntil([&] { return sent(10005) && sent(12001); }));
    // The hero and item lists are asked for with an empty body.
    EXPECT_EQ(support::textsOf(server, 10005), std::vector<std::string>{""});
    EXPECT_EQ(support::textsOf(server, 12001), std::vector<std::string>{""});
    EXPECT_TRUE(runUntil([] { return ToolModel::getInstance()->isInit(); }));
    EXPECT_FALSE(logs.contains("tok-SECRET-1"));
}

}  // namespace
