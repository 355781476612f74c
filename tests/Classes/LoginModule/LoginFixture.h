/*
 * Builds the world a login test runs in and offers the helpers that drive and observe it. Members
 * start the account service and game server, then the constructor resets shared singletons, writes
 * tables and layouts, and scripts the host and both servers' replies. A test then calls a helper
 * that advances frames, such as frame, tap or runUntil, and reads results from the screen or from
 * the requests the servers recorded. Settings, director, Java side and controllers are
 * process-wide, so both constructor and destructor reset state there to keep one test from leaking
 * into the next.
 */
#pragma once

#include "AppLinkHooks.h"
#include "Communication/SocketCommunicator.h"
#include "LoginModule/LoginController.h"
#include "LoginModule/LoginModel.h"
#include "SDK/U8LoginResult.h"
#include "SDKComponent.h"
#include "ToolModule/CustomPop.h"
#include "UpgradeModule/UpgradeController.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/LayerGameBoard.h"
#include "devkit/LoopbackGameServer.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "platform/JavaSide.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/FramePump.h"
#include "support/FreshEngine.h"
#include "support/Popups.h"
#include "support/ScriptedSdk.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/LoginLayouts.h"
#include "support/peers/LoopbackAccountService.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace logintest {

using namespace std::chrono_literals;

inline const char* const kActivity = "com/kestu/vardel/AppActivity";
// Goes both into the client's settings and to the account service's sign check, so the two sides
// have to keep using this one constant.
inline const char* const kSignKey = "0123456789abcdef0123456789abcdef";
inline const char* const kLatestVersion =
    R"({"result":true,"msg":"","data":{"isSubmit":0,"imagesUrl":"","publishTyp":0,"publish":true,)"
    R"("newVersion":"","packSize":0,"download":"","diffMD5":"","installMD5":""}})";
// The texts the login screens show: "t<id>".
inline const int kTexts[] = {10252, 10253, 10255, 10262, 10275, 10276, 10277,
                             10278, 10280, 10281, 10282, 10283, 10284, 20339};

// Comparing parsed values instead of text makes a check independent of key order and spacing. The
// parser's result is not looked at, so text that is not JSON shows up as a failed comparison.
inline Json::Value parsed(const std::string& text) {
    Json::Value root;
    Json::Reader().parse(text, root);
    return root;
}

// The login against real peers: a central server (the account service, which also
// answers the version check) and a game server, a scripted host activity and SDK, the
// login layouts and texts, driven frame by frame.
class LoginFlow : public ::testing::Test {
protected:
    // The members are already constructed here, so both servers have their addresses and ports
    // before any reply or host answer is written. Anything a test wants different can be
    // overridden afterwards, by calling host or answer again before the client asks.
    LoginFlow() {
        AppLinkHooks::install();
        UpgradeController::destroyInstance();
        support::freshEngine();
        SocketCommunicator::getInstance()->clear();
        std::string texts = "id,context\n";
        // Each row maps an id to a recognisable text, for example 10252 to "t10252", so an
        // expectation names the table entry and not a translation.
        for (const int id : kTexts) texts += std::to_string(id) + ",t" + std::to_string(id) + "\n";
        tables.writePackageTable(DATA_COMMON_TEXT, texts);
        tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10140,12\n10077,300\n10078,300\n");
        support::writeLoginLayouts(tables.packageRoot());
        // The notice board the zone layer brings up, as shipped: it covers the zone layer.
        support::writeLayout(tables.packageRoot() + LayerGameBoard::kLayoutFile, support::noticeBoardLayout());
        // The socket key repeats the one in socketKey(), with which the game server member was
        // built. Change both together, or client and server no longer share a key.
        GameSettings::getInstance()->loadFromText(std::string(R"({"socketKey":"3f1c5a7e9b2d4f60a1c3e5f7092b4d6f",)") +
                                                  R"("accountSignKey":")" + kSignKey + R"("})");
        // The reset comes before the SDK and host methods are installed, because it would drop
        // them again.
        platform::JavaSide::getInstance()->reset();
        support::installSdkJavaSide();
        host("getCentralServer", central.address());
        host("getChannelId", "1001");
        host("getIMEI", "imei-77");
        central.checkSigns(kSignKey);
        central.answer("/userver/game/checkVersion", 200, kLatestVersion);
        central.answer("/userver/game/getSvrList", 200, zoneListReply());
        central.answer("/userver/game/getHisRoleList", 200, R"({"result":1,"msg":"","data":[]})");
        central.answer("/userver/game/updateMacId", 200, R"({"result":1,"msg":""})");
        server.answer(11000, roleReply(77, "Ann"));
        server.answer(10005, R"({"result":1,"msg":"","data":[]})");
        server.answer(12001, R"({"result":1,"msg":"","data":{"pkgUsesize":0,"pkgsize":100,"itemList":[]}})");
    }

    // This body runs before the members are destroyed, so the loopback servers and the table
    // folder still exist while the client logs out and its singletons go.
    ~LoginFlow() override {
        LoginController::getInstance()->logoutAccount();
        UpgradeController::destroyInstance();
        support::freshEngine();
        engine::ui::LayoutReader::destroyInstance();
        SDKComponent::releaseInstance();
        platform::JavaSide::getInstance()->reset();
    }

    // Scripts a static method of the activity that takes no arguments and returns a string. The
    // answer is captured by value, so it stays valid after this call returns.
    void host(const char* method, const std::string& answer) {
        platform::JavaSide::getInstance()->setStaticMethod(
            kActivity, method, "()Ljava/lang/String;",
            [answer](const std::vector<platform::JavaValue>&) { return platform::JavaValue(answer); });
    }

    // Zones with indexes 1 and 2, the second open (status 2) on the loopback game server.
    std::string zoneListReply() const {
        // The game server's port is known at run time, so the reply is put together here. It is
        // written as a JSON number, without quotes.
        const std::string port = std::to_string(server.port());
        return R"({"result":1,"msg":"","data":[{"index":1,"id":11,"name":"One","ip":"127.0.0.1","port":)" + port +
               R"(,"status":0},{"index":2,"id":12,"name":"Two","ip":"127.0.0.1","port":)" + port + R"(,"status":2}]})";
    }

    // The extra text lands after the data object has closed, at the top level of the reply, so it
    // must start with a comma, as in ,"key":1. The name is inserted without escaping and must not
    // contain quotes.
    static std::string roleReply(int roleId, const std::string& name, long long stamp = 1767139200,
                                 const std::string& extra = "") {
        return R"({"result":1,"msg":"","hasRole":true,"data":{"id":)" + std::to_string(roleId) + R"(,"name":")" + name +
               R"(","gold":50,"vipLevel":1,"totalPay":30,"timestamp":)" + std::to_string(stamp) +
               R"(,"guideMap":{},"matrix":[3,4]})" + extra + "}";
    }

    // The SDK's answer to a login, from its own thread.
    static void sdkLogin(const std::string& userId = "4242", const std::string& token = "tok-SECRET-1") {
        support::callFromJava(R"({"calling_method_name":"OnU8LoginSuc","calling_method_params":{"isSuc":true,)"
                              R"("isSwitchAccount":false,"userID":")" +
                              userId + R"(","sdkUserID":"sdk-7","username":"ann","sdkUsername":"Ann","token":")" +
                              token + R"("}})");
    }

    // One turn of the main loop, by default 0.02 seconds. Tests pass another dt to step over timed
    // parts such as the logo, or zero to let a pending scene change happen without time passing.
    void frame(float dt = 0.02f) {
        ++frames;
        engine::Director::getInstance()->mainLoop(dt);
    }
    // The global function has to be named with its leading ::, since this member hides it.
    // Ignoring the result would let a test go on after a timeout, hence nodiscard.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, int most = kPumpFrames) {
        return ::runUntil(done, most, [this] { frame(); });
    }

    static engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
    // The screens come and go: the polling helpers take a missing widget as not shown.
    template <class T = engine::ui::Widget>
    static T* findOrNull(const std::string& name) {
        return support::widgetOrNull<T>(scene(), name);
    }
    template <class T = engine::ui::Widget>
    static T* find(const std::string& name) {
        return support::widget<T>(scene(), name);
    }
    // A node counts as shown when it and all its ancestors are visible, because a hidden parent
    // hides its children. Whether something else lies on top is not considered.
    static bool shown(const std::string& name) {
        engine::Node* node = findOrNull(name);
        if (!node) return false;
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }
    static std::string text(const std::string& name) {
        auto* label = findOrNull<engine::ui::Text>(name);
        return label ? label->getString() : "<none>";
    }
    // A tap in the middle of a widget on screen, then a frame; false when it is not shown.
    bool tap(const std::string& name) {
        engine::ui::Widget* widget = findOrNull(name);
        if (!widget || !shown(name)) return false;
        // The tap is sent to a point on the screen and not to the widget itself, so a layer above
        // can take it. True therefore means that the tap was made, not that the widget reacted.
        engine::tap(support::aimAt(widget));
        frame();
        return true;
    }
    // The requests the game server received, heartbeats left out.
    std::vector<LoopbackGameServer::Record> requests() const {
        // Heartbeats come on their own schedule; without this filter a check that nothing was sent
        // would depend on timing.
        std::vector<LoopbackGameServer::Record> list;
        for (const auto& record : server.records()) {
            if (record.command != SocketCommunicator::kHeartbeat) list.push_back(record);
        }
        return list;
    }
    bool sent(int command) const {
        for (const auto& record : requests()) {
            if (record.command == command) return true;
        }
        return false;
    }
    // Later records overwrite earlier ones, so the newest body wins. If the command was not sent
    // the result is a JSON null, which also differs from an empty object.
    Json::Value lastBody(int command) const {
        Json::Value body;
        for (const auto& record : requests()) {
            if (record.command == command) body = parsed(record.json);
        }
        return body;
    }
    static std::string popupText() {
        const auto pops = support::popups();
        return pops.empty() ? "<none>" : pops.back()->getText();
    }

    // Runs while the members are being initialised, before the constructor body, so it loads the
    // settings itself instead of relying on the load there. It is static because it must not touch
    // the half-built fixture.
    static GameFrames::Key socketKey() {
        GameSettings::getInstance()->loadFromText(R"({"socketKey":"3f1c5a7e9b2d4f60a1c3e5f7092b4d6f"})");
        return GameSettings::getInstance()->socketKey().value();
    }

    // Members are built in this order and destroyed in reverse. The server needs its key at
    // construction, which is why it is initialised through socketKey().
    TableFolder tables;
    engine::LogCapture logs;
    LoopbackAccountService central;
    LoopbackGameServer server{socketKey()};
    long frames = 0;
};

}  // namespace logintest
