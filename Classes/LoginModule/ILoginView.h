/*
 * Lets the login controller report outcomes without knowing the screen class; apart from role
 * creation, each callback carries a result code and a message.
 */
#pragma once

// What the login screen hears from the login controller.
class ILoginView {
public:
    virtual void onRecvLoginData(int result, const char* message) = 0;
    virtual void onRecvRegisterData(int result, const char* message) = 0;
    virtual void onRecvModifyPwdData(int result, const char* message) = 0;
    virtual void onRecvActivateData(int result, const char* message) = 0;
    virtual void onRecvTryGameData(int result, const char* message) = 0;
    virtual void onRecvCreateRoleData() = 0;
};
