#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

#include <string>

class ILoginView;
class U8LoginResult;

// The login subsystem's controller: a process-wide listener on the socket and HTTP links
// that sends the role login each time the socket link comes up. A Ref, so that it can be a
// target of the engine's scheduler.
class LoginController : public ICommListener, public engine::Ref, public SingleInstance<LoginController> {
public:
    void onRecvMessage(int command, const char* json) override;
    // 11000 with {"subChannelId","token","userId"}; 9999, the reconnect login, once a
    // role has logged in.
    void loginRole();
    // Ends the player's session on the link: the next role login is a first one again.
    // It also releases the login's single instances and logs out of the channel SDK.
    void logoutAccount();

    // The login screen that hears of account results, while it is shown.
    void onSetView(ILoginView* view) { m_pView = view; }
    void onRemoveView(ILoginView* view);
    // The channel SDK's login: a success is stored in LoginModel and told to the view
    // (or remembered when no view is set yet); a failure is only told to the view.
    void onSdkLoginAccountResult(U8LoginResult* result);

    bool isRoleLoggedIn() const { return m_isRoleLoggedIn; }
    bool isAutoLogin() const { return m_isAutoLogin; }

    // onRecvLoginData results.
    static constexpr int kLoginFailed = 0;
    static constexpr int kLoginSucceeded = 1;
    // Local store key of the last SDK login's channel user name.
    static constexpr int kLastUserNameKey = 0;

private:
    friend class SingleInstance<LoginController>;
    using SingleInstance<LoginController>::destroyInstance;  // lives for the whole process
    LoginController();

    void processLoginRoleData(const char* json);

    ILoginView* m_pView = nullptr;
    bool m_isRoleLoggedIn = false;
    bool m_isAutoLogin = false;
};
