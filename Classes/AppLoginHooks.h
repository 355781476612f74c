#pragma once

#include "LoginModule/LoginHooks.h"

// What the login starts in the application: the channel SDK's login, role data and
// logout, and the release of every store of a login.
class AppLoginHooks final : public LoginHooks {
public:
    // Puts them into the login; the application does it as it is made.
    static void install();

    void sdkLogin() override;
    void submitExtraData(U8ExtraGameData* data) override;
    void clearLoginData() override;
    void sdkLogout() override;
};
