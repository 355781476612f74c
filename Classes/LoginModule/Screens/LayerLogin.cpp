/*
 * Runs the login screen as a chain of callbacks: once the scene transition has finished it starts
 * the update check, onUpgradeDone continues with the account login, and onRecvLoginData either
 * puts the zone layer on top or offers a retry. init registers the layer as the controller's view
 * and onExit takes it off again, so results reach it in between. The login button doubles as the
 * retry after a failed login.
 */
#include "LoginModule/Screens/LayerLogin.h"

#include "Communication/HttpCommunicator.h"
#include "LoginModule/Screens/LayerCreateRole.h"
#include "LoginModule/Screens/LayerLoginRole.h"
#include "LoginModule/LoginController.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

using engine::ui::Widget;

namespace {

constexpr int kTextLoginLine = 10253;
constexpr int kTextNetworkFailed = 10255;
constexpr int kTextNoUpdateScreen = 10262;
constexpr int kZoneLayerZOrder = 9;
// Layout names of the panels that start hidden. The order matches the indices of mUI.panels, and
// the loop in initUI counts to six, so the two arrays and the loop must change together.
constexpr const char* kPanels[] = {"Panel_denglu",        "Panel_kuaisuzhuce",        "Panel_xiugaimima",
                                   "Panel_jihuozhanghao", "Panel_zhanghaodenglutips", "Panel_youkedenglutips"};

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// The channels whose SDK logs in by itself; the button is only a way back after a failure.
bool isSelfLoginChannel() {
    const int channel = SystemUtils::getChannelId();
    return channel == 35 || channel == 10;
}

}  // namespace

LayerLogin* LayerLogin::create() { return engine::createInitialised(new LayerLogin()); }

bool LayerLogin::init() {
    if (!Layer::init()) return false;
    LoginController::getInstance()->onSetView(this);
    initUI();
    return true;
}

void LayerLogin::initUI() {
    mUI.pRoot = ScreenFrame("LayerLogin", kLayoutFile).unfitted().background("Image/Bg/img_bg_login.jpg").addTo(this);
    if (!mUI.pRoot) return;
    // Centred in the window rather than fitted to it.
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size size = mUI.pRoot->getContentSize();
    // Half of the leftover space goes on each side: a layout 960 wide in a window of 1136 starts
    // at x = 88. A layout larger than the window gets a negative offset and overhangs evenly.
    mUI.pRoot->setPosition(engine::Vec2((window.width - size.width) * 0.5f, (window.height - size.height) * 0.5f));
    const auto hide = [](Widget* widget) { widget->setVisible(false); };
    for (int i = 0; i < 6; ++i) bindChildWidgets(mUI.pRoot, {{kPanels[i], &mUI.panels[i], hide}});
    bindChildWidgets(mUI.pRoot, {
                                    {"Btn_login_SDK", &mUI.pBtnLoginSdk,
                                     [](engine::ui::Button* button) { button->setVisible(false); }},
                                    {"Lab_88", &mUI.pLab88,
                                     [](engine::ui::Text* label) {
                                         label->setVisible(true);
                                         useUiFont(label);
                                         label->setString(commonText(kTextLoginLine));
                                     }},
                                });
}

void LayerLogin::onEnter() {
    Layer::onEnter();
    SoundUtils::playSoundMusic("login");
}

void LayerLogin::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    checkUpdate();
}

void LayerLogin::onExit() {
    engine::ui::LayoutReader::destroyInstance();
    // existingInstance may give null; then there is no controller left to deregister from.
    if (LoginController* login = LoginController::existingInstance()) login->onRemoveView(this);
    Layer::onExit();
}

void LayerLogin::checkUpdate() {
    engine::log("+++++++++++++++ checkUpdate +++++++++++++++++");
    // The layer passes itself as parent and as owner; the owner role is what brings the result
    // back to onUpgradeDone.
    if (!routes::upgradeCheck.make(this, this)) {
        engine::log("create layerUpgrade error !!!!!!!!!!");
        CustomPop::showUtf8(commonText(kTextNoUpdateScreen), nullptr, CustomPopType::Ok);
    }
}

// The login starts by itself on every channel. Where the SDK doesn't log in alone, the button
// appears right away too; on the other channels it waits for a failure.
void LayerLogin::onUpgradeDone(std::string) {
    loginSdk();
    if (!isSelfLoginChannel()) showSdkButton();
}

void LayerLogin::showSdkButton() {
    // A visible button already has its listener, so a second failure doesn't set it up again.
    if (!mUI.pBtnLoginSdk || mUI.pBtnLoginSdk->isVisible()) return;
    mUI.pBtnLoginSdk->setVisible(true);
    mUI.pBtnLoginSdk->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == Widget::TouchEventType::ENDED) loginSdk();
    });
}

// Going through the scheduler lets the touch or upgrade callback that asked for the login return
// before the login begins.
void LayerLogin::loginSdk() {
    scheduleOnce(
        [this](float) {
            unschedule(kLoginSdkKey);
            LoginController::getInstance()->loginAcount("", nullptr);
        },
        0.0f, kLoginSdkKey);
}

void LayerLogin::onRecvLoginData(int result, const char*) {
    if (result == LoginController::kLoginSucceeded) {
        engine::log("login success");
        // A repeated success replaces the zone layer instead of stacking a second one over it.
        if (getChildByName(kZoneLayerName)) removeChildByName(kZoneLayerName, true);
        if (LayerLoginRole* zones = LayerLoginRole::create()) addChild(zones, kZoneLayerZOrder, kZoneLayerName);
    } else if (result == HttpCommunicator::kFailureCommand) {
        CustomPop::showUtf8(commonText(kTextNetworkFailed), nullptr, CustomPopType::Ok);
    } else if (result == LoginController::kLoginFailed) {
        // A failed or cancelled SDK login: on every channel the button is the way to retry.
        showSdkButton();
    }
}

void LayerLogin::onRecvCreateRoleData() {
    // If no scene could be made, the login screen simply stays.
    if (engine::Scene* scene = LayerCreateRole::createScene()) engine::Director::getInstance()->replaceScene(scene);
}
