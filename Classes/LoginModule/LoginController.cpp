#include "LoginModule/LoginController.h"

#include "Communication/SocketCommunicator.h"
#include "LoginModule/LoginModel.h"
#include "Utils/JsonReader.h"
#include "Utils/LeadingNumber.h"
#include "Utils/LogMask.h"
#include "Utils/SystemUtils.h"
#include "engine/Log.h"

#include <json/json.h>

namespace {

constexpr int kRoleLogin = 11000;
constexpr int kReconnectLogin = 9999;

}  // namespace

LoginController* LoginController::getInstance() {
    // Kept for the whole process, registered with the link all the while.
    static LoginController* instance = new LoginController();
    return instance;
}

LoginController::LoginController() {
    SocketCommunicator::getInstance()->addListener(this);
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
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    const std::string text = Json::writeString(writer, body);
    engine::log("++++++++++ loginRole:%s", LogMask::masked(text).c_str());
    SocketCommunicator::getInstance()->sendMessage(m_isRoleLoggedIn ? kReconnectLogin : kRoleLogin, text.c_str());
}

void LoginController::processLoginRoleData(const char* json) {
    Json::Value root;
    if (!json || !reply::parse(json, root)) return;
    if (throwException(root)) return;
    // The player's stores are filled from this reply by the login flow proper; what the
    // link needs is that the next connection logs in as a reconnect.
    if (reply::toBool(root, "hasRole", false)) m_isRoleLoggedIn = true;
}
