#include "LoginModule/LoginController.h"

#include "Communication/HttpCommunicator.h"
#include "Communication/SocketCommunicator.h"
#include "DataCollection.h"
#include "LoginModule/ILoginView.h"
#include "LoginModule/LoginModel.h"
#include "SDK/U8LoginResult.h"
#include "SDKComponent.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/LogMask.h"
#include "engine/Log.h"

#include <json/json.h>

namespace {

constexpr int kRoleLogin = 11000;
constexpr int kReconnectLogin = 9999;

}  // namespace

LoginController::LoginController() {
    SocketCommunicator::getInstance()->addListener(this);
    HttpCommunicator::getInstance()->addListener(this);
    engine::log("++++++++++++ logincontroller created ++++++++++++");
}

void LoginController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case 10000:
        case 10001:
        case kRoleLogin:
        case 98001: processLoginRoleData(json); break;
        default: break;
    }
}

void LoginController::loginRole() {
    LoginModel* model = LoginModel::getInstance();
    Json::Value body(Json::objectValue);
    body["userId"] = leading::toInt(model->getU8UserId().c_str());
    body["token"] = model->getToken();
    body["subChannelId"] = SystemUtils::getSubChannel();
    const std::string text = reply::compact(body);
    engine::log("++++++++++ loginRole:%s", LogMask::masked(text).c_str());
    SocketCommunicator::getInstance()->sendMessage(m_isRoleLoggedIn ? kReconnectLogin : kRoleLogin, text.c_str());
}

void LoginController::logoutAccount() {
    m_isRoleLoggedIn = false;
    m_isAutoLogin = false;
    SocketCommunicator::getInstance()->clear();
    DataCollection::clearData();
    SDKComponent::getInstance()->logout();
}

void LoginController::onRemoveView(ILoginView* view) {
    if (m_pView == view) m_pView = nullptr;
}

void LoginController::onSdkLoginAccountResult(U8LoginResult* result) {
    if (!result) return;
    if (!result->isSuc) {
        engine::log("++++++++++ LOGIN_RESULT_FAILED ++++++++++");
        if (m_pView) m_pView->onRecvLoginData(kLoginFailed, "");
        return;
    }
    CLocalData::getInstance()->setStringForKeyValue(kLastUserNameKey, result->username);
    LoginModel* model = LoginModel::getInstance();
    model->setToken(result->token);
    model->setU8UserId(result->userID);
    model->setU8UserName(result->username);
    model->setSdkUserId(result->sdkUserID);
    model->setSdkUserName(result->sdkUsername);
    engine::log("++++++++++ u8UserId: %s ++++++++++", model->getU8UserId().c_str());
    engine::log("++++++++++ u8UserName: %s ++++++++++", model->getU8UserName().c_str());
    engine::log("++++++++++ sdkUserId: %s ++++++++++", model->getSdkUserId().c_str());
    engine::log("++++++++++ sdkUserName: %s ++++++++++", model->getSdkUserName().c_str());
    if (m_pView) {
        engine::log("++++++++++ LOGIN_RESULT_SUCCESS ++++++++++");
        m_pView->onRecvLoginData(kLoginSucceeded, "");
    } else {
        engine::log("++++++++++ m_isAutoLogin = true ++++++++++");
        m_isAutoLogin = true;
    }
}

void LoginController::processLoginRoleData(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    // The player's stores are filled from this reply by the login flow proper; what the
    // link needs is that the next connection logs in as a reconnect.
    if (reply::toBool(root, "hasRole", false)) m_isRoleLoggedIn = true;
}
