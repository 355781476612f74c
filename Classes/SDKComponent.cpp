/*
 * Stands between the game and the SDK bridge. Requests from the game pass straight through to
 * U8SDKInterface, while callbacks are sent on to the login controller, the VIP model or the logout
 * scene. A logout can start on either side, so m_logoutOrigin remembers which one began it and
 * keeps one logout from being answered with another.
 */
#include "SDKComponent.h"

#include "LoginModule/LoginController.h"
#include "LoginModule/Screens/SceneLogout.h"
#include "SDK/U8LoginResult.h"
#include "SDK/U8SDKInterface.h"
#include "VipModule/VipModel.h"
#include "engine/Director.h"
#include "engine/Log.h"

SDKComponent* SDKComponent::m_pInstance = nullptr;

SDKComponent* SDKComponent::getInstance() {
    if (!m_pInstance) {
        m_pInstance = new SDKComponent();
        // Registration happens just once per instance; after releaseInstance the next call creates
        // a new instance and registers that.
        U8SDKInterface::getInstance()->initSDK(m_pInstance);
    }
    return m_pInstance;
}

void SDKComponent::releaseInstance() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Detaching here means the bridge holds no pointer to this object once it is deleted.
SDKComponent::~SDKComponent() { U8SDKInterface::getInstance()->detachSDK(this); }

void SDKComponent::login() {
    engine::log("++++++++++ SDKComponent::login");
    U8SDKInterface::getInstance()->login();
}

void SDKComponent::pay(U8PayParams* params) {
    if (!params) return;
    engine::log("++++++++++ SDKComponent::pay");
    U8SDKInterface::getInstance()->pay(params);
}

void SDKComponent::submitExtraData(U8ExtraGameData* data) { U8SDKInterface::getInstance()->submitGameData(data); }

void SDKComponent::logout() {
    // The SDK has already logged out, so this call just clears the mark and sends nothing. From
    // None, OnLogout sets Sdk, the next logout() returns to None, and the one after that does ask
    // the SDK.
    if (m_logoutOrigin == LogoutOrigin::Sdk) {
        m_logoutOrigin = LogoutOrigin::None;
        return;
    }
    // The mark is set before the request, so that a confirmation is recognised as the game's own
    // even if it comes at once.
    m_logoutOrigin = LogoutOrigin::Game;
    U8SDKInterface::getInstance()->logout();
}

void SDKComponent::OnInitSuc() {}

void SDKComponent::OnLoginSuc(U8LoginResult* result) {
    engine::log("=====================OnLoginSuc");
    if (!result) return;
    // A failed login is no account change: the login flow reports it to its screen.
    if (result->isSuc && result->isSwitchAccount) {
        showLogoutScene();
        return;
    }
    LoginController::getInstance()->onSdkLoginAccountResult(result);
}

void SDKComponent::OnSwitchLogin() {
    engine::log("=====================OnSwitchLogin");
    showLogoutScene();
}

void SDKComponent::OnLogout() {
    switch (m_logoutOrigin) {
        case LogoutOrigin::Game:
            // The SDK confirms the game's own logout, which is already under way.
            m_logoutOrigin = LogoutOrigin::None;
            return;
        case LogoutOrigin::None:
        case LogoutOrigin::Sdk:
            m_logoutOrigin = LogoutOrigin::Sdk;
            engine::log("=====================OnLogout");
            showLogoutScene();
            return;
    }
}

void SDKComponent::OnPaySuc() {
    engine::log("++++++++++ SDKComponent::OnPaySuc");
    VipModel::getInstance()->onPaySuc("");
}

void SDKComponent::showLogoutScene() {
    SceneLogout* scene = SceneLogout::create();
    // When the scene cannot be created, the current one stays.
    if (scene) engine::Director::getInstance()->replaceScene(scene);
}
