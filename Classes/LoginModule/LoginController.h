#pragma once

#include "Communication/ICommListener.h"
#include "LoginModule/NameParam.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

#include <string>

class ILoginView;
class U8LoginResult;

// The login subsystem's controller: a process-wide listener on the socket and HTTP links
// that sends the login-time commands and turns their replies into the player's stores.
// A Ref, so that it can be a target of the engine's scheduler.
class LoginController : public ICommListener, public engine::Ref, public SingleInstance<LoginController> {
public:
    void onRecvMessage(int command, const char* json) override;

    // The login screen that hears of account results, while it is shown.
    void onSetView(ILoginView* view) { m_pView = view; }
    void onRemoveView(ILoginView* view);
    // The names that came with a role-less login reply.
    NameParam* getNameParam() { return &m_nameParam; }

    // 11000 with {"subChannelId","token","userId"}; 9999, the reconnect login, once a
    // role has logged in.
    void loginRole();
    // 98001; the reply is a new role's login reply.
    void createRole(const std::string& name, int petId);
    void sendGetRandomNameMsg(bool male);
    void sendGetHeroDataMsg();
    void sendGetToolsMsg();
    // The role of a session already logged in, from the replies' texts as the link hands
    // them: the role login's standing and line-up, the hero list, the bag. Each says why the
    // stores took nothing of the reply (empty once they took it).
    std::string takeRoleLogin(const char* json);
    std::string takeHeroList(const char* json);
    std::string takeItemList(const char* json);
    // The role's data for the channel SDK: 2 after a new role's login, 3 with the heroes.
    void submitExtraData(int dataType);

    // Account requests over HTTP.
    void loginAcount(const std::string& name, const char* password);
    // The channel SDK's login: a success is stored in LoginModel and told to the view
    // (or remembered when no view is set yet); a failure is only told to the view.
    void onSdkLoginAccountResult(U8LoginResult* result);
    void getServerZoneList();
    void getHistoryRoleList();
    void sendDeviceId();
    std::string getIdentify() const;
    // The "sign" of an account request: the MD5 of the signed fields' text and the key.
    static std::string signText(const std::string& fields);

    void sendLogoutMsg();
    // Ends the session: socket first, then unused textures, the stores and the SDK.
    void logoutAccount();

    bool isRoleLoggedIn() const { return m_isRoleLoggedIn; }
    bool isAutoLogin() const { return m_isAutoLogin; }

    // onRecvLoginData results.
    static constexpr int kLoginFailed = 0;
    static constexpr int kLoginSucceeded = 1;
    // Local store keys.
    static constexpr int kLastUserNameKey = 0;
    static constexpr int kBattleAutoKey = 5;
    static constexpr int kBattleSpeedKey = 6;
    static constexpr int kTotalPayKey = 8;
    static constexpr int kTotalPaySeenKey = 9;
    static constexpr int kLastRoleKey = 11;
    static constexpr int kLoginDateKey = 15;
    static constexpr int kEventDotSeenKey = 16;
    // The setting that holds the account requests' signing key.
    static constexpr const char* kSignKeySetting = "accountSignKey";
    static constexpr const char* kReconnectKey = "LoginController::processReconnectRet";

private:
    friend class SingleInstance<LoginController>;
    using SingleInstance<LoginController>::destroyInstance;  // lives for the whole process
    LoginController();

    void processLoginRoleData(const char* json, bool newRole);
    static void takeRoleStanding(const Json::Value& data);
    void applyLoginReply(const Json::Value& root, const Json::Value& data, bool newRole);
    void processRandomNamesData(const char* json);
    void proccessHeroListData(const char* json);
    void processGetToolsData(const char* json);
    void processZoneListData(const char* json);
    void processHistoryRoleListData(const char* json);
    void processDeviceReportReply(const char* json);
    void processReconnectRet(const char* json);
    void processRepeatLoginMsg(const char* json);
    void processLogoutMsg(const char* json);
    void processPayResult(const char* json);
    // The confirmation whose every closing button leads to the logout scene.
    static void showLogoutPop(int textId);
    static void showLogoutScene();

    ILoginView* m_pView = nullptr;
    NameParam m_nameParam;
    bool m_isRoleLoggedIn = false;
    bool m_isAutoLogin = false;
};
