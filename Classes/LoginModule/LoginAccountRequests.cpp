// The login controller's account requests: the channel SDK login, the zone list, the role
// history and the signed device report.
#include "LoginModule/LoginController.h"

#include "Communication/HttpCommunicator.h"
#include "LoginModule/ILoginView.h"
#include "LoginModule/LoginHooks.h"
#include "LoginModule/LoginModel.h"
#include "SDK/U8LoginResult.h"
#include "Utils/Crypto/MD5Checksum.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Widget/LayerWaiting.h"
#include "engine/Log.h"

namespace {

constexpr int kZoneList = 100002;
constexpr int kDeviceReport = 100009;
constexpr int kHistoryRoles = 100010;
// On this channel the SDK logs in by itself before a login screen is there.
constexpr int kSelfLoginChannel = 35;

// The login model keeps the id as text, while the requests send it as a number.
int channelUserId() { return leading::toInt(LoginModel::getInstance()->getU8UserId().c_str()); }

// For fields that arrive as numbers but are kept as text, such as a port: 8080 becomes "8080".
std::string decimalOf(const Json::Value& item, const char* key) { return std::to_string(reply::toInt(item, key)); }

}  // namespace

// Neither argument is used: the account comes from the channel SDK, whose answer arrives in
// onSdkLoginAccountResult.
void LoginController::loginAcount(const std::string&, const char*) {
    // The SDK may have finished before the screen existed. onSdkLoginAccountResult then left
    // m_isAutoLogin set, so success is reported at once and no second SDK login starts.
    if (SystemUtils::getChannelId() == kSelfLoginChannel && m_isAutoLogin) {
        if (m_pView) m_pView->onRecvLoginData(kLoginSucceeded, "");
        return;
    }
    LoginHooks::get()->sdkLogin();
}

// Stores the SDK's account data and passes the outcome to the view. A failed login leaves the
// model and the saved user name as they were.
void LoginController::onSdkLoginAccountResult(U8LoginResult* result) {
    if (!result) return;
    if (!result->isSuc) {
        engine::log("++++++++++ LOGIN_RESULT_FAILED ++++++++++");
        if (m_pView) m_pView->onRecvLoginData(kLoginFailed, "");
        return;
    }
    CLocalData::getInstance()->setStringForKeyValue(kLastUserNameKey, result->username);
    // The model is filled before the view hears of the success, so whatever the view starts in its
    // callback already finds the new ids and token.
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
        // With no view to tell, the success is noted here for loginAcount to deliver later.
        m_isAutoLogin = true;
    }
}

std::string LoginController::getIdentify() const { return SystemUtils::getIMEI(); }

// The key is appended directly after the fields, so the caller has to pass them in exactly the
// order and spelling that are to be signed.
std::string LoginController::signText(const std::string& fields) {
    return MD5Checksum::GetMD5OfString(fields + GameSettings::getInstance()->secret(kSignKeySetting));
}

void LoginController::getServerZoneList() {
    Json::Value body(Json::objectValue);
    body["mac"] = getIdentify();
    body["channelId"] = SystemUtils::getServerId();
    body["installId"] = SystemUtils::getGameVersion();
    body["CpAppId"] = SystemUtils::getCpAppId();
    HttpCommunicator::getInstance()->sendGetZoneListMsg(kZoneList, reply::compact(body).c_str());
}

// Sends the user id that onSdkLoginAccountResult stored, so it belongs after a successful SDK
// login.
void LoginController::getHistoryRoleList() {
    Json::Value body(Json::objectValue);
    body["channelId"] = SystemUtils::getChannelId();
    body["cpAppId"] = SystemUtils::getCpAppId();
    body["userId"] = channelUserId();
    HttpCommunicator::getInstance()->sendGetHistoryRoleListMsg(kHistoryRoles, reply::compact(body).c_str());
}

void LoginController::sendDeviceId() {
    // Without the key no valid sign can be made, so the report is dropped with a log line that
    // names the setting.
    if (GameSettings::getInstance()->secret(kSignKeySetting).empty()) {
        engine::log("LoginController::sendDeviceId: no \"%s\" setting, the report is not sent", kSignKeySetting);
        return;
    }
    const int userId = channelUserId();
    const std::string device = getIdentify();
    const std::string idfv = SystemUtils::getIDFV();
    Json::Value body(Json::objectValue);
    body["appID"] = 1;
    body["userId"] = userId;
    body["umacid"] = device;
    body["idfv"] = idfv;
    // The signed text repeats the body's values as name=value pairs with nothing between them:
    // user 42 on device "abc" starts "appID=1userId=42umacid=abc". The appID is written out both
    // here and in the body, so the two must change together.
    body["sign"] = signText("appID=1userId=" + std::to_string(userId) + "umacid=" + device + "idfv=" + idfv);
    HttpCommunicator::getInstance()->sendMessage(kDeviceReport, reply::compact(body).c_str(),
                                                 SystemUtils::getSEND_DEV_ID_URL().c_str(), false);
}

// Nothing waits for the report's answer; a refused sign is a wrong key, which only the
// log can tell.
void LoginController::processDeviceReportReply(const char* json) {
    Json::Value root;
    // Acts on one answer only; a reply that can't be parsed or has another message is dropped
    // silently.
    if (!reply::parse(json, root) || reply::toString(root, "msg") != "wrong sign") return;
    engine::log("LoginController: the account service refused the device report's sign (\"wrong sign\"): the "
                "\"%s\" setting that signs it is not the service's key",
                kSignKeySetting);
}

void LoginController::processZoneListData(const char* json) {
    Json::Value root;
    // A reply that acceptReply turns down ends here: the model keeps its zone list, and this
    // method does not hide the waiting layer.
    if (!acceptReply(json, root)) return;
    LayerWaiting::hideWaiting();
    engine::log("=====ZoneList=== %s ", json);
    std::vector<tagServerParam> zones;
    for (const Json::Value& item : reply::array(root, "data")) {
        tagServerParam zone;
        zone.index = reply::toInt(item, "index");
        zone.id = decimalOf(item, "id");
        zone.name = reply::toString(item, "name");
        zone.ip = reply::toString(item, "ip");
        zone.port = decimalOf(item, "port");
        zone.status = reply::toInt(item, "status");
        zones.push_back(zone);
    }
    // The pointer leads to a local vector, valid only until this method returns. The list is
    // handed over once, after all zones are read, not zone by zone.
    LoginModel::getInstance()->updateServerZoneList(&zones);
}

// Works like processZoneListData, with one more level: every server entry carries its own list of
// the player's roles.
void LoginController::processHistoryRoleListData(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    LayerWaiting::hideWaiting();
    engine::log("=====HistoryRoleList=== %s ", json);
    std::vector<tagHistoryRoleParam> zones;
    for (const Json::Value& item : reply::array(root, "data")) {
        tagHistoryRoleParam zone;
        zone.showId = reply::toInt(item, "showId");
        zone.serverName = reply::toString(item, "serverName");
        zone.ip = reply::toString(item, "ip");
        zone.port = decimalOf(item, "port");
        zone.status = reply::toInt(item, "status");
        zone.id = decimalOf(item, "id");
        // The inner list is complete before the server entry is added, because push_back stores a
        // copy and roles added afterwards would be missing from it.
        for (const Json::Value& role : reply::array(item, "rolelist")) {
            HistoryRoleItem entry;
            entry.roleId = reply::toInt(role, "roleId");
            entry.roleSex = reply::toInt(role, "roleSex");
            entry.roleLevel = reply::toInt(role, "roleLevel");
            entry.roleName = reply::toString(role, "roleName");
            entry.roleVipLevel = reply::toInt(role, "roleVipLevel");
            zone.roles.push_back(entry);
        }
        zones.push_back(zone);
    }
    LoginModel::getInstance()->updateHistoryRoleList(&zones);
}
