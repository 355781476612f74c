/*
 * Drives the login controller from the first role login to the logout and checks what it leaves in
 * the models, the local keys, the logs and the scene. Some tests connect to a loopback game server
 * and wait for real exchanges, others hand a reply text straight to the controller, and the
 * account requests go to a loopback web service. A role login decides what follows: it fills the
 * stores, starts the server clock, leads to the loading scene, and turns later connections into
 * reconnects until a logout. Scene changes are checked after a frame has run. Views, observers and
 * hooks are locals, so tests detach them before returning.
 */
#include "LoginModule/LoginController.h"

#include "AppLoginHooks.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "FormationModule/FormationModel.h"
#include "HeroModule/HeroModel.h"
#include "LoginFixture.h"
#include "LoginModule/Screens/SceneLogout.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "MainModule/MainModel.h"
#include "OperateActivity/OperateActModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Crypto/MD5Checksum.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Time/LocalTimer.h"
#include "Utils/Time/TimeLocalListener.h"
#include "VipModule/VipModel.h"
#include "Widget/LayerWaiting.h"
#include "engine/DeviceClock.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace logintest;

// The reconnect check is scheduled on the controller itself.
TEST(LoginControllerRef, IsATargetOfTheScheduler) {
    support::freshEngine();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    LoginController* controller = LoginController::getInstance();
    int calls = 0;
    // An interval of 0.5 with a repeat of 0 means one call. The thirty frames of 0.02 add up to
    // 0.6 seconds, enough to pass the interval once, after which the entry must be gone from the
    // scheduler.
    scheduler->schedule([&](float) { ++calls; }, controller, 0.5f, 0, 0.0f, false,
                        "LoginController::processReconnectRet");
    for (int i = 0; i < 30; ++i) engine::Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler->isScheduled("LoginController::processReconnectRet", controller));
    support::freshEngine();
}

// The controller on a connected link: the chosen zone is the loopback game server.
class LoginControllerTest : public LoginFlow {
protected:
    LoginControllerTest() {
        tagServerParam zone;
        zone.id = "12";
        zone.name = "Two";
        zone.ip = "127.0.0.1";
        zone.port = std::to_string(server.port());
        LoginModel::getInstance()->setServerParam(zone);
        // The letter at the end is deliberate: the id is sent as a number read from its leading
        // digits, so the bodies below carry 4242.
        LoginModel::getInstance()->setU8UserId("4242x");
        LoginModel::getInstance()->setToken("tok-SECRET-1");
    }
    LoginController* controller() { return LoginController::getInstance(); }
    void reply(int command, const std::string& json) { controller()->onRecvMessage(command, json.c_str()); }
    // Waits for either command because a first login sends 11000 and a reconnect 9999, depending
    // on what the controller remembers. A failed ASSERT here leaves just this helper; the calling
    // test runs on, so its own checks must still hold or fail by themselves.
    void connect() {
        SocketCommunicator::getInstance()->startSocket();
        ASSERT_TRUE(runUntil([&] { return sent(11000) || sent(9999); }));
    }
    CLocalData* local() { return CLocalData::getInstance(); }
};

TEST_F(LoginControllerTest, RoleLoginSendsTheAccountAndNeverLogsTheToken) {
    connect();
    EXPECT_EQ(lastBody(11000), parsed(R"({"subChannelId":0,"token":"tok-SECRET-1","userId":4242})"));
    // The login has to be complete before loginRole is called again, since that state is what
    // turns the second call into a 9999.
    ASSERT_TRUE(runUntil([&] { return controller()->isRoleLoggedIn(); }));
    // A later connection of the same login is a reconnect with the same body.
    controller()->loginRole();
    ASSERT_TRUE(runUntil([&] { return sent(9999); }));
    EXPECT_EQ(lastBody(9999), lastBody(11000));
    controller()->createRole("Bo", 41098);
    ASSERT_TRUE(runUntil([&] { return sent(98001); }));
    EXPECT_EQ(lastBody(98001), parsed(R"({"petId":41098,"nickName":"Bo","channelId":1001,"subChannelId":0,)"
                                      R"("userId":4242,"token":"tok-SECRET-1"})"));
    EXPECT_FALSE(logs.contains("tok-SECRET-1"));
    // Shows that the login was logged and captured, which gives the missing token in the check
    // before its meaning; an empty log would pass that one too.
    EXPECT_TRUE(logs.contains("++++++++++ loginRole:"));

    // After a logout the next login is a first one again.
    controller()->logoutAccount();
    // The records still hold the earlier 11000 and 9999, which would satisfy connect at once and
    // fail the last check. The zone must be set again as well, because the logout dropped the
    // address of the loopback server.
    server.clearRecords();
    tagServerParam zone;
    zone.ip = "127.0.0.1";
    zone.port = std::to_string(server.port());
    LoginModel::getInstance()->setServerParam(zone);
    connect();
    EXPECT_TRUE(sent(11000));
    EXPECT_FALSE(sent(9999));
}

TEST_F(LoginControllerTest, LoginReplyFillsTheStoresAndLeadsToTheLoadingScene) {
    reply(11000, roleReply(77, "Ann", 1767139200, R"(,"paytype":3)"));
    EXPECT_TRUE(controller()->isRoleLoggedIn());
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->name, "Ann");
    EXPECT_EQ(LoginModel::getInstance()->getPayType(), 3);
    EXPECT_EQ(local()->getIntegerForKeyValue(LoginController::kTotalPayKey), 30);
    frame();
    EXPECT_NE(dynamic_cast<MainCityLoadingScene*>(scene()), nullptr);
    // A reply without "paytype" keeps the one from before.
    reply(11000, roleReply(77, "Ann"));
    EXPECT_EQ(LoginModel::getInstance()->getPayType(), 3);
}

// What a login keeps of the last role on the device: battle speed (6), automatic battle
// (5) and the VIP start amount (9) stay for the same role and reset for another.
TEST_F(LoginControllerTest, LocalKeysFollowTheRoleIdentityAndTheDate) {
    struct Login {
        const char* zone;
        int role;
        long long stamp;
        bool keepsBattleKeys;
        bool rewritesDate;
    };
    const long long day = 1767139200;  // 2025-12-31 00:00 UTC
    // The rows build on each other, each compared with the role and date the one before stored.
    // The first finds no matching role, so the battle keys reset and the date is written. An hour
    // later nothing changes. The third has a new role on the same day, so the battle keys reset
    // but the date stays. The fourth is the same role a day later: the battle keys stay and the
    // date is rewritten.
    const Login logins[] = {
        {"12", 77, day, false, true},
        {"12", 77, day + 3600, true, false},
        {"1", 277, day + 3600, false, false},  // "1"+"277" must not equal "12"+"77"
        {"1", 277, day + 86400, true, true},
    };
    // The stored date is a calendar day, so it depends on the time zone. Five hours west of UTC,
    // for example, day + 86400 would still be December 31 and the expected "20260101" would not
    // appear.
    setenv("TZ", "UTC", 1);
    for (const Login& login : logins) {
        SCOPED_TRACE(std::string(login.zone) + "/" + std::to_string(login.role));
        LoginModel::getInstance()->getServerParam()->id = login.zone;
        // Each round plants values that differ from the reset ones, so a reset can be told from a
        // key left alone: speed 3 falls to 1, automatic battle to false, and the seen amount 5
        // becomes 30, the total paid.
        local()->setIntegerForKeyValue(LoginController::kBattleSpeedKey, 3);
        local()->setBoolForKeyValue(LoginController::kBattleAutoKey, true);
        local()->setIntegerForKeyValue(LoginController::kTotalPaySeenKey, 5);
        local()->setBoolForKeyValue(LoginController::kEventDotSeenKey, true);
        reply(11000, roleReply(login.role, "Ann", login.stamp));
        EXPECT_EQ(local()->getIntegerForKeyValue(LoginController::kBattleSpeedKey), login.keepsBattleKeys ? 3 : 1);
        EXPECT_EQ(local()->getBoolForKeyValue(LoginController::kBattleAutoKey), login.keepsBattleKeys);
        EXPECT_EQ(local()->getIntegerForKeyValue(LoginController::kTotalPaySeenKey), login.keepsBattleKeys ? 5 : 30);
        EXPECT_EQ(local()->getBoolForKeyValue(LoginController::kEventDotSeenKey), !login.rewritesDate);
        // The default passed here is true, so a false result proves that the login wrote false
        // under the key; a key that was merely absent would answer true.
        for (int key : {17, 18, 19}) EXPECT_FALSE(local()->getBoolForKeyValue(key, true));
    }
    EXPECT_EQ(local()->getStringForKeyValue(LoginController::kLoginDateKey), "20260101");
    EXPECT_EQ(local()->getStringForKeyValue(LoginController::kLastRoleKey), "1001_1_277");
    unsetenv("TZ");
}

class SecondTicks : public TimeLocalListener {
public:
    void timeTick(int elapsed) override { ticks.push_back(elapsed); }
    std::vector<int> ticks;
};

TEST_F(LoginControllerTest, TheReplyStartsTheClockFromItsTimestamp) {
    int64_t device = 1000;
    // The source captures the local variable by reference, so it has to be replaced before the
    // test returns; the last line does that. Device time then moves only when the loop raises it,
    // and two steps take the server time from 1767139200 to 1767139202.
    engine::DeviceClock::setSource([&] { return engine::TimeValue{device, 0}; });
    reply(11000, roleReply(77, "Ann", 1767139200));
    LocalTimer* clock = LocalTimer::getInstance();
    EXPECT_EQ(clock->getCurServerTime(), 1767139200);
    SecondTicks listener;
    listener.setEndTimeStamp(1767139200 + 100);
    clock->addLocalTimerListener(&listener);
    for (int second = 1; second <= 2; ++second) {
        ++device;
        frame(1.0f);
    }
    EXPECT_EQ(clock->getCurServerTime(), 1767139202);
    EXPECT_EQ(listener.ticks, (std::vector<int>{1, 1}));
    // The listener lives on the stack and must leave the timer before it is destroyed.
    clock->removeLocalTimerListener(&listener);
    engine::DeviceClock::setSource({});
}

TEST_F(LoginControllerTest, UnreadableValuesGiveDefaultsAndALogLine) {
    const char* const replies[] = {
        R"({"result":1,"hasRole":true,"data":{"id":"abc","gold":"x","timestamp":-5,"matrix":"no"}})",
        R"({"result":1,"hasRole":true,"data":[1,2]})",
        R"({"result":1,"hasRole":true,"data":{"timestamp":"soon","guideMap":[1]}})",
    };
    for (const char* text : replies) {
        SCOPED_TRACE(text);
        // Without this, the log line of an earlier reply would satisfy the check for the current
        // one.
        logs.clear();
        reply(11000, text);
        EXPECT_EQ(MainModel::getInstance()->getMainParam()->id, 0);
        EXPECT_EQ(LocalTimer::getInstance()->getCurServerTime(), 0);
        EXPECT_TRUE(logs.contains("LoginController:"));
    }
    // No expectations follow these three: they require just that the handlers return from text
    // that does not parse and from data of the wrong type.
    reply(11000, "not json");
    reply(10101, R"({"result":1,"data":"names"})");
    reply(12001, R"({"result":1,"data":7})");
}

// The role's replies taken for a session already logged in: what the stores cannot take is
// named and leaves them as they were; no reply leads anywhere.
TEST_F(LoginControllerTest, RoleRepliesNameWhatTheStoresCannotTake) {
    struct Case {
        std::string (LoginController::*take)(const char*);
        const char* json;
        const char* why;  // empty: taken
    };
    // The accepted replies stand last, after the refused ones, and the checks behind the loop read
    // what they stored: hero level 3, a stack of 999999 taken in full, VIP level 15, and hero 1 in
    // the first place of the line-up.
    const Case cases[] = {
        {&LoginController::takeHeroList, R"({"result":1,"data":{"id":1,"templateId":41099}})",
         "its \"data\" is no array of heroes"},
        {&LoginController::takeHeroList, R"({"result":1,"data":7})", "its \"data\" is no array of heroes"},
        {&LoginController::takeHeroList, R"({"result":0,"msg":"busy","data":[]})",
         "it is refused: \"result\" 0, \"msg\" \"busy\""},
        {&LoginController::takeHeroList, "[1]", "it is no JSON object"},
        {&LoginController::takeItemList, R"({"result":1,"data":[]})", "its \"data\" is no object"},
        {&LoginController::takeItemList, R"({"result":1,"data":{"itemList":{"id":1}}})",
         "its \"itemList\" is no array"},
        {&LoginController::takeRoleLogin, R"({"result":1,"hasRole":true,"data":[1]})", "its \"data\" is no object"},
        {&LoginController::takeRoleLogin, R"({"result":1,"data":{"id":5}})",
         "it gives no role (\"hasRole\" is not true)"},
        {&LoginController::takeHeroList, R"({"result":1,"data":[{"id":1,"templateId":41099,"type":1,"level":3}]})",
         ""},
        {&LoginController::takeItemList,
         R"({"result":1,"data":{"pkgUsesize":1,"pkgsize":9,"itemList":[{"id":5,"templateId":1001,"stack":999999}]}})",
         ""},
        {&LoginController::takeRoleLogin,
         R"({"result":1,"hasRole":true,"data":{"id":5,"vipLevel":15,"matrix":[1,-1,-1,-1,-1,-1,-1,-1,-1]}})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ((controller()->*c.take)(c.json), c.why);
    }
    EXPECT_EQ(HeroModel::getInstance()->getMainHeroLevel(), 3);
    ASSERT_NE(ToolModel::getInstance()->GetToolInfo(5), nullptr);
    EXPECT_EQ(ToolModel::getInstance()->GetToolInfo(5)->stack, 999999);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->vipLevel, 15);
    std::vector<int> lineUp;
    FormationModel::getInstance()->getFormation(lineUp, false);
    ASSERT_FALSE(lineUp.empty());
    EXPECT_EQ(lineUp[0], 1);
    // Although takeRoleLogin accepted a role, the controller does not count as logged in and no
    // loading scene appears; that part belongs to the path through onRecvMessage.
    EXPECT_FALSE(controller()->isRoleLoggedIn());
    frame();
    EXPECT_EQ(dynamic_cast<MainCityLoadingScene*>(scene()), nullptr);
}

class NameRecorder : public Observer {
public:
    // The id is checked before the data pointer is cast, because other notices may carry another
    // type or none. The names are copied during the call, so the test holds no pointer into the
    // notice.
    void updateSelf(void* param) override {
        auto* notice = static_cast<ObserverParam*>(param);
        if (notice->id != 10101) return;
        received = *static_cast<NameParam*>(notice->data);
        ++calls;
    }
    NameParam received;
    int calls = 0;
};

TEST_F(LoginControllerTest, NamesOfARoleLessReplyAndOfARandomNameReply) {
    support::RecordingLoginView view;
    controller()->onSetView(&view);
    reply(11000, R"({"result":1,"hasRole":false,"data":{"boyNames":["A","B"],"grilNames":["C"]}})");
    EXPECT_EQ(controller()->getNameParam()->maleNames, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(controller()->isRoleLoggedIn());
    // A reply without name lists empties the ones from the reply before, so no old suggestions
    // remain.
    reply(11000, R"({"result":1,"hasRole":false,"data":{}})");
    EXPECT_TRUE(controller()->getNameParam()->maleNames.empty());

    NameRecorder names;
    MainModel::getInstance()->addObserver(&names);
    // With "sex" 1 the names go to the female list and the male one is empty. They travel in the
    // notice alone: the controller's own lists, emptied above, must still be empty afterwards.
    reply(10101, R"({"result":1,"data":{"sex":1,"nameList":["D","E"]}})");
    EXPECT_EQ(names.calls, 1);
    EXPECT_TRUE(names.received.maleNames.empty());
    EXPECT_EQ(names.received.femaleNames, (std::vector<std::string>{"D", "E"}));
    EXPECT_TRUE(controller()->getNameParam()->femaleNames.empty());
    MainModel::getInstance()->removeObserver(&names);
    controller()->onRemoveView(&view);
}

// Every closing button of the two pop-ups leads to the logout scene.
TEST_F(LoginControllerTest, RefusedReconnectAndLoginElsewhereLeadToTheLogoutScene) {
    struct Push {
        int command;
        const char* json;
        const char* text;
    };
    const Push pushes[] = {{9999, R"({"result":false})", "t10283"}, {905, R"({"result":1})", "t10284"}};
    for (const Push& push : pushes) {
        // Two commands and three buttons make six rounds. Each starts from a fresh engine, so
        // exactly one pop-up is open and a logout scene from the round before cannot pass for this
        // one's.
        for (CustomRetType button : {CustomRetType::Ok, CustomRetType::Cancel, CustomRetType::Close}) {
            SCOPED_TRACE(push.command);
            support::freshEngine();
            LayerWaiting::showWaiting();
            reply(push.command, push.json);
            ASSERT_EQ(support::popups().size(), 1u);
            EXPECT_EQ(popupText(), push.text);
            frame();
            // The waiting layer was put up before the reply. A refused reconnect must take it
            // down, or it would stay over the pop-up; for 905 nothing is required of it.
            if (push.command == 9999) {
                EXPECT_EQ(LayerWaiting::shown(), nullptr);
            }
            support::popups()[0]->onBtnClicked(support::popups()[0], engine::ui::Widget::TouchEventType::ENDED, button);
            frame();
            EXPECT_NE(dynamic_cast<SceneLogout*>(scene()), nullptr);
        }
    }
    support::freshEngine();
    reply(9999, R"({"result":true})");
    EXPECT_TRUE(support::popups().empty());
    // Command 9998 takes the shorter way: it leads to the logout scene with no button pressed.
    reply(9998, R"({"result":1})");
    frame();
    EXPECT_NE(dynamic_cast<SceneLogout*>(scene()), nullptr);
}

class RechargeRecorder : public Observer {
public:
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

TEST_F(LoginControllerTest, PayResultSetsTheRecordAndTheTotals) {
    RechargeRecorder recharge;
    FirstRechargeModel::getInstance()->addObserver(&recharge);
    // Gives the gold a known start, so the log line can be checked as a change from 10 to 110 and
    // not just for its end value.
    MainModel::getInstance()->getMainParam()->gold = 10;
    reply(99003, R"({"result":1,"data":{"gold":110,"presentGold":10,"vipLevel":2,"vipexp":300,)"
                 R"("payReward":1,"totalPay":60}})");
    const MainParam* player = MainModel::getInstance()->getMainParam();
    EXPECT_EQ(player->gold, 110);
    EXPECT_EQ(player->vipLevel, 2);
    EXPECT_EQ(player->vipexp, 300);
    EXPECT_EQ(FirstRechargeModel::getInstance()->getRewardState(), 1);
    EXPECT_EQ(recharge.ids, (std::vector<int>{99003}));
    EXPECT_EQ(local()->getIntegerForKeyValue(LoginController::kTotalPayKey), 60);
    EXPECT_EQ(local()->getIntegerForKeyValue(LoginController::kTotalPaySeenKey), 60);
    EXPECT_TRUE(logs.contains("++++++++++++++++ PayResult: [gold]10 -> 110 "));
    FirstRechargeModel::getInstance()->removeObserver(&recharge);
}

// The push names the product paid and the month card's end; the VIP model marks the
// product, records a month or extreme card in the operations events and counts the days.
TEST_F(LoginControllerTest, PayResultPushReachesTheVipModel) {
    // Products 1 and 2 belong to channel 1001, the one in use, while product 3 belongs to 2002. It
    // is left out with a log line, so two products remain, and index 0 and 1 below are products 1
    // and 2.
    tables.writePackageTable(DATA_PAY, "id,channel,money,payGold,resId,mark,markDes,des\n"
                                       "1,1001,30,300,12001,1,,\n2,1001,98,980,12002,2,,\n3,2002,6,60,12003,0,,\n");
    tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10140,12\n10077,300\n10078,300\n10125,30\n");
    // Dropped before connecting, so that the data is read anew from the tables just written.
    DataManager::destroyInstance();
    connect();
    ASSERT_TRUE(runUntil([&] { return controller()->isRoleLoggedIn(); }));
    VipModel* vip = VipModel::getInstance();
    EXPECT_TRUE(logs.contains("渠道号和配表不一致! 当前渠道号 = 1001, 表中渠道号 = 2002"));
    ASSERT_EQ(vip->getVecRechargeInfo().size(), 2u);
    RechargeRecorder seen;
    vip->addObserver(&seen);
    const long now = LocalTimer::getInstance()->getCurServerTime();
    const auto push = [&](int product, long monthCardEnd) {
        server.push(99003, R"({"result":1,"data":{"gold":110,"vipLevel":2,"vipexp":300,"payReward":1,"totalPay":60,)"
                           R"("buyItemId":)" + std::to_string(product) + R"(,"monthcard":)" +
                               std::to_string(monthCardEnd) + "}}");
        const size_t before = seen.ids.size();
        return runUntil([&] { return seen.ids.size() > before; });
    };

    // Three whole days and five seconds. The remaining days are rounded down, so the spare seconds
    // keep the count at 3 even if the clock moves a little before the check.
    ASSERT_TRUE(push(1, now + 3 * 86400 + 5));
    OperateActModel* operations = OperateActModel::getInstance();
    EXPECT_EQ(seen.ids, (std::vector<int>{VIP_EVENT_PAY_RESULT}));
    EXPECT_EQ(vip->getCurVipLv(), 2);
    EXPECT_EQ(vip->getCurVipExp(), 300);
    EXPECT_EQ(vip->getMonthCardResDays(), 3);
    EXPECT_TRUE(vip->getVecRechargeInfo()[0].bought);
    EXPECT_FALSE(vip->getVecRechargeInfo()[1].bought);
    EXPECT_TRUE(operations->getIsBuyMonthCard());
    EXPECT_EQ(operations->getRemaday(), 30);
    EXPECT_FALSE(operations->getIsBuyExtremeCard());

    // An end already past: no card runs.
    ASSERT_TRUE(push(2, now - 1));
    // An end in the past gives -1, which sets it apart from a count of days. The second purchase
    // still marks its product and the extreme card, and the 30 recorded with the month card is
    // unchanged.
    EXPECT_EQ(vip->getMonthCardResDays(), -1);
    EXPECT_TRUE(vip->getVecRechargeInfo()[1].bought);
    EXPECT_TRUE(operations->getIsBuyExtremeCard());
    EXPECT_TRUE(operations->getCard2Status());
    EXPECT_EQ(operations->getRemaday(), 30);
    vip->removeObserver(&seen);
}

TEST_F(LoginControllerTest, LogoutClearsTheLinkTheTexturesAndTheStores) {
    connect();
    ASSERT_TRUE(runUntil([&] { return controller()->isRoleLoggedIn(); }));
    MainModel* before = MainModel::getInstance();
    // The counter may already stand above zero, so the test keeps its value and asks for exactly
    // one more after the logout.
    const unsigned removals = engine::TextureCache::getInstance()->getRemoveUnusedTexturesCount();
    controller()->logoutAccount();
    EXPECT_FALSE(SocketCommunicator::getInstance()->isConnected());
    EXPECT_EQ(engine::TextureCache::getInstance()->getRemoveUnusedTexturesCount(), removals + 1);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->name, "");
    EXPECT_NE(LoginModel::getInstance()->getServerParam()->ip, "127.0.0.1");
    (void)before;
    EXPECT_FALSE(controller()->isRoleLoggedIn());
    size_t sdkLogouts = 0;
    for (const std::string& message : support::sdkMessages())
        sdkLogouts += message == R"({"calling_method_name":"logout"})";
    EXPECT_EQ(sdkLogouts, 1u);
}

// The stores go after the link and the textures, and the channel's session last.
TEST(LoginControllerLogout, ReleasesTheStoresThenEndsTheSdkSession) {
    // Stands in for the application's hooks and writes down the order of the calls. The texture
    // counter is read inside clearLoginData because a look after the logout could not tell whether
    // the textures went before the stores or after them.
    struct Recording final : LoginHooks {
        std::vector<std::string> calls;
        unsigned removalsAtClear = 0;
        void clearLoginData() override {
            calls.push_back("clearLoginData");
            removalsAtClear = engine::TextureCache::getInstance()->getRemoveUnusedTexturesCount();
        }
        void sdkLogout() override { calls.push_back("sdkLogout"); }
    } hooks;
    support::freshEngine();
    const unsigned removals = engine::TextureCache::getInstance()->getRemoveUnusedTexturesCount();
    LoginHooks::install(&hooks);
    LoginController::getInstance()->logoutAccount();
    // Puts the application's hooks back before the local recorder goes out of scope; otherwise the
    // installed pointer would outlive its object.
    AppLoginHooks::install();
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"clearLoginData", "sdkLogout"}));
    EXPECT_EQ(hooks.removalsAtClear, removals + 1);
}

// The account requests against the loopback account service.
TEST_F(LoginControllerTest, ZoneListAndHistoryFillTheModel) {
    // The reply lists index 2 before index 1, and the model has to sort them, so the zone named
    // "Far" ends up second. It has no address or port, which read as an empty string and "0", and
    // its numeric id is kept as the string "5".
    central.answer(
        "/userver/game/getSvrList", 200,
        R"({"result":1,"data":[{"index":2,"id":5,"name":"Far","status":1},{"index":1,"id":3,"ip":"h","port":81}]})");
    central.answer("/userver/game/getHisRoleList", 200,
                   R"({"result":1,"data":[{"showId":4,"id":12,"serverName":"Z","status":2,)"
                   R"("rolelist":[{"roleId":9,"roleName":"Ann","roleLevel":30,"roleVipLevel":2}]}]})");
    controller()->getServerZoneList();
    controller()->getHistoryRoleList();
    // The two requests are answered independently, so each result gets its own wait and no order
    // between them is assumed.
    ASSERT_TRUE(runUntil([] { return !LoginModel::getInstance()->getHistoryRoleList().empty(); }));
    ASSERT_TRUE(runUntil([] { return LoginModel::getInstance()->getServerList().size() == 2; }));
    const std::vector<tagServerParam> zones = LoginModel::getInstance()->getServerList();
    EXPECT_EQ(zones[0].ip, "h");
    EXPECT_EQ(zones[0].port, "81");
    EXPECT_EQ(zones[1].ip, "");
    EXPECT_EQ(zones[1].port, "0");
    EXPECT_EQ(zones[1].id, "5");
    const tagHistoryRoleParam zone = LoginModel::getInstance()->getHistoryRoleList()[0];
    EXPECT_EQ(zone.id, "12");
    ASSERT_EQ(zone.roles.size(), 1u);
    EXPECT_EQ(zone.roles[0].roleName, "Ann");
    EXPECT_EQ(zone.roles[0].roleLevel, 30);
    const auto history = central.recordsFor("/userver/game/getHisRoleList");
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history[0].body, R"(data={"channelId":1001,"cpAppId":"","userId":4242})");
}

TEST_F(LoginControllerTest, DeviceReportIsSignedWithTheAccountKey) {
    // An id with no leading digits is sent as 0, and the same 0 goes into the sign. The sign is
    // the MD5 of the names and values joined without separators, with the key at the end; "idfv="
    // has nothing behind it here, so the key follows it directly.
    LoginModel::getInstance()->setU8UserId("abc");
    controller()->sendDeviceId();
    ASSERT_TRUE(central.waitForRecords(1, 3000ms));
    const auto records = central.recordsFor("/userver/game/updateMacId");
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].body.rfind("data=", 0), 0u);
    const Json::Value body = parsed(records[0].body.substr(5));
    EXPECT_EQ(body["userId"].asInt(), 0);
    EXPECT_EQ(body["umacid"].asString(), "imei-77");
    EXPECT_EQ(body["sign"].asString(),
              MD5Checksum::GetMD5OfString(std::string("appID=1userId=0umacid=imei-77idfv=") + kSignKey));
    EXPECT_FALSE(logs.contains(kSignKey));
}

// A service that takes another key refuses the sign; the log names the setting that signs
// the report, never its value. A sign it takes leaves no such line.
TEST_F(LoginControllerTest, ARefusedSignIsOneLogLineNamingTheSigningSetting) {
    const std::string refused = "the account service refused the device report's sign (\"wrong sign\"): the "
                                "\"accountSignKey\" setting that signs it is not the service's key";
    controller()->sendDeviceId();
    // The completed request has to be in the log before the refusal can be called absent; checked
    // earlier, the line might simply not have been written yet.
    ASSERT_TRUE(runUntil([this] { return logs.contains("100009 completed"); }));
    EXPECT_FALSE(logs.contains(refused));

    logs.clear();
    central.checkSigns("fedcba9876543210fedcba9876543210");
    controller()->sendDeviceId();
    ASSERT_TRUE(runUntil([this, &refused] { return logs.contains(refused); }));
    EXPECT_EQ(logs.count("wrong sign"), 1u);
    EXPECT_FALSE(logs.contains(kSignKey));
}

TEST_F(LoginControllerTest, ChannelSelfLoginAnswersAtOnceOnlyOnChannel35) {
    support::RecordingLoginView view;
    U8LoginResult result;
    result.isSuc = true;
    result.userID = "4242";
    // The SDK may answer before a login screen exists. The result is kept, and the later
    // loginAcount on channel 35 can then report success to the view at once, whereas on channel
    // 1001 the kept result brings no immediate answer.
    controller()->onSdkLoginAccountResult(&result);  // no view yet: remembered
    EXPECT_TRUE(controller()->isAutoLogin());
    controller()->onSetView(&view);
    controller()->loginAcount("", nullptr);
    EXPECT_TRUE(view.loginResults.empty());  // channel 1001 asks the SDK
    host("getChannelId", "35");
    controller()->loginAcount("", nullptr);
    EXPECT_EQ(view.loginResults, (std::vector<int>{1}));
    controller()->onRemoveView(&view);
}

}  // namespace
