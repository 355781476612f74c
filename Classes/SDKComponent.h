#pragma once

#include "SDK/U8SDKCallback.h"

class U8ExtraGameData;
class U8PayParams;

// The game's side of the channel SDK: its login goes to the login flow, an account
// switch or an SDK logout shows the logout scene, a payment reaches the VIP model. The
// callbacks run on the game thread (the NDK helper queues them there).
class SDKComponent final : public U8SDKCallback {
public:
    // Created on first use and registered with the SDK bridge.
    static SDKComponent* getInstance();
    static void releaseInstance();
    static bool hasInstance() { return m_pInstance != nullptr; }

    void login();
    void pay(U8PayParams* params);
    void submitExtraData(U8ExtraGameData* data);
    // Asks the SDK to log out, unless the SDK itself started this logout.
    void logout();

    void OnInitSuc() override;
    void OnLoginSuc(U8LoginResult* result) override;
    void OnSwitchLogin() override;
    void OnLogout() override;
    void OnPaySuc() override;

private:
    // Who started the logout under way.
    enum class LogoutOrigin { None = 0, Sdk = 1, Game = 2 };

    SDKComponent() = default;
    ~SDKComponent();

    static void showLogoutScene();

    static SDKComponent* m_pInstance;

    LogoutOrigin m_logoutOrigin = LogoutOrigin::None;
};
