#pragma once

#include "LoginModule/ILoginView.h"
#include "UpgradeModule/IUpgradeOwner.h"
#include "engine/Layer.h"

namespace engine::ui {
class Button;
class Layout;
class Text;
class Widget;
}  // namespace engine::ui

// Widgets of the login layout; none owned.
struct UI_LOGIN {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Widget* panels[6] = {};
    engine::ui::Button* pBtnLoginSdk = nullptr;
    engine::ui::Text* pLab88 = nullptr;
};

// The login scene's screen: the update once the scene is on screen, then the channel SDK
// login, then the zone and role layer over it. It is the login controller's view while it
// exists.
class LayerLogin : public engine::Layer, public ILoginView, public IUpgradeOwner {
public:
    static LayerLogin* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void checkUpdate();
    void onUpgradeDone(std::string message) override;
    // The account login, on the next frame.
    void loginSdk();

    void onRecvLoginData(int result, const char* message) override;
    void onRecvRegisterData(int, const char*) override {}
    void onRecvModifyPwdData(int, const char*) override {}
    void onRecvActivateData(int, const char*) override {}
    void onRecvTryGameData(int, const char*) override {}
    void onRecvCreateRoleData() override;

    static constexpr const char* kLayoutFile = "Image/UILogin/UILogin.ExportJson";
    static constexpr const char* kZoneLayerName = "LAYER_LOGIN_ROLE";
    static constexpr const char* kLoginSdkKey = "LayerLogin::loginSdk";

private:
    void initUI();
    void showSdkButton();

    UI_LOGIN mUI;
};
