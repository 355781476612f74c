#pragma once

#include "Communication/ICommListener.h"

#include <string>

// The login subsystem's controller: a process-wide listener on the socket link that
// sends the role login each time the link comes up.
class LoginController : public ICommListener {
public:
    static LoginController* getInstance();

    void onRecvMessage(int command, const char* json) override;
    // 11000 with {"subChannelId","token","userId"}; 9999, the reconnect login, once a
    // role has logged in.
    void loginRole();

    bool isRoleLoggedIn() const { return m_isRoleLoggedIn; }

private:
    LoginController();

    void processLoginRoleData(const char* json);

    bool m_isRoleLoggedIn = false;
};
