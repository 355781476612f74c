/*
 * Sends the login-time commands over the socket and turns the replies, which arrive through
 * onRecvMessage, into the state of the model singletons. A role login reply without a role only
 * hands its names to the view for role creation; one with a role goes through applyLoginReply,
 * which fills the stores in a fixed order and then reports the login. The take methods do the
 * storing alone and return a reason text that is empty on success; the hero and item replies pass
 * through them as well. m_isRoleLoggedIn, set by an applied login, switches later loginRole calls
 * to the reconnect command.
 */
#include "LoginModule/LoginController.h"

#include "ChatModule/ChatController.h"
#include "Communication/HttpCommunicator.h"
#include "Communication/SocketCommunicator.h"
#include "FormationModule/FormationModel.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "LoginModule/HttpPublisher.h"
#include "LoginModule/ILoginView.h"
#include "LoginModule/LoginHooks.h"
#include "LoginModule/LoginModel.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "Navigation/Routes.h"
#include "SDK/TalkingData.h"
#include "SDK/U8ExtraGameData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/LogMask.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

#include <ctime>

namespace {

constexpr int kRoleLogin = 11000;
constexpr int kReconnectLogin = 9999;
constexpr int kCreateRole = 98001;
constexpr int kRandomNames = 10101;
constexpr int kHeroList = 10005;
constexpr int kItemList = 12001;
constexpr int kTutorialAtLogin = 10028;
constexpr int kNewRoleData = 2;
constexpr int kHeroListData = 3;
// Local store flags that applyLoginReply puts back to false with each login it applies.
constexpr int kWindowsShownKeys[] = {17, 18, 19};

int channelUserId() { return leading::toInt(LoginModel::getInstance()->getU8UserId().c_str()); }

// Channel, zone and role joined with a separator, so that "1"+"23"+"4" and "12"+"3"+"4"
// are two roles.
std::string roleIdentity(const std::string& zoneId, int roleId) {
    return std::to_string(SystemUtils::getChannelId()) + "_" + zoneId + "_" + std::to_string(roleId);
}

// The reply's server time; a negative or unreadable one is logged and taken as 0.
long loginTimestamp(const Json::Value& data) {
    // The default of -1 sends a missing stamp down the same path as a negative one.
    const long long stamp = reply::toInt64(data, "timestamp", -1);
    if (stamp < 0) {
        engine::log("LoginController: the login reply has no usable timestamp");
        return 0;
    }
    return static_cast<long>(stamp);
}

// Year, month and day in the device's local time, with leading zeros, so two stamps give equal
// texts just when they fall on the same local day.
std::string localDate(long stamp) {
    const std::tm local = engine::DeviceClock::localTime(stamp);
    char date[32] = {0};
    std::strftime(date, sizeof(date), "%Y%m%d", &local);
    return date;
}

void appendNames(const Json::Value& names, std::vector<std::string>& out) {
    // Names go behind those already in `out`, so a caller that wants a fresh list clears it first.
    // A value that is no array leaves `out` as it was.
    if (!names.isArray()) return;
    for (const Json::Value& name : names) out.push_back(reply::asString(name));
}

// A reply's "data" object; anything else is logged and read as an empty one.
const Json::Value& dataObject(const Json::Value& root) {
    // Static because the result is a reference: it points either into `root`, and is then valid
    // only as long as `root`, or to this object.
    static const Json::Value empty(Json::objectValue);
    const Json::Value& data = root["data"];
    if (data.isObject()) return data;
    // A missing or null "data" passes without a log line; only a value of another kind, such as an
    // array or a text, is logged.
    if (!data.isNull()) engine::log("LoginController: the reply's \"data\" is no object");
    return empty;
}

void sendSocket(int command, const Json::Value& body) {
    // The compact text is a temporary that lives until this statement ends, so the pointer is good
    // during the call and no longer.
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

}  // namespace

// Creating the instance is what subscribes it to both links, so no reply reaches this class before
// its first use.
LoginController::LoginController() {
    SocketCommunicator::getInstance()->addListener(this);
    HttpCommunicator::getInstance()->addListener(this);
    engine::log("++++++++++++ logincontroller created ++++++++++++");
}

// Routes by the command number alone, whichever link the message came over. 10000 is handled like
// 11000 and 10001 like 98001; the two pairs differ only in newRole, which decides whether a role
// creation is reported. An unlisted command is ignored.
void LoginController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case 905: processRepeatLoginMsg(json); break;
        case 9998: processLogoutMsg(json); break;
        case kReconnectLogin: processReconnectRet(json); break;
        case 10000:
        case kRoleLogin: processLoginRoleData(json, false); break;
        case 10001:
        case kCreateRole: processLoginRoleData(json, true); break;
        case kHeroList: proccessHeroListData(json); break;
        case kRandomNames: processRandomNamesData(json); break;
        case kItemList: processGetToolsData(json); break;
        case 99003: processPayResult(json); break;
        case 100002: processZoneListData(json); break;
        case 100009: processDeviceReportReply(json); break;
        case 100010: processHistoryRoleListData(json); break;
        case HttpCommunicator::kFailureCommand:
            // The view gets the failure command in the place of a login result, with an empty
            // text; while no view is set, the failure is dropped.
            if (m_pView) m_pView->onRecvLoginData(HttpCommunicator::kFailureCommand, "");
            break;
        default: break;
    }
}

void LoginController::onRemoveView(ILoginView* view) {
    // The comparison matters when one login screen replaces another: if the new one has set itself
    // first, the removal of the old one must not clear it.
    if (m_pView == view) m_pView = nullptr;
}

void LoginController::loginRole() {
    Json::Value body(Json::objectValue);
    body["userId"] = channelUserId();
    body["token"] = LoginModel::getInstance()->getToken();
    body["subChannelId"] = SystemUtils::getSubChannel();
    // Only the log line gets the masked copy; the body sent below is the full one.
    engine::log("++++++++++ loginRole:%s", LogMask::masked(reply::compact(body)).c_str());
    // The reply to 9999 ends in processReconnectRet, which fills no store, while the reply to
    // 11000 goes through processLoginRoleData. logoutAccount clears the flag, so the login after a
    // logout is a full one again.
    sendSocket(m_isRoleLoggedIn ? kReconnectLogin : kRoleLogin, body);
}

void LoginController::createRole(const std::string& name, int petId) {
    // Stored before the request goes out, so LoginModel has the name when the reply arrives, even
    // if that reply turns the role down.
    LoginModel::getInstance()->setRoleName(name);
    Json::Value body(Json::objectValue);
    body["petId"] = petId;
    body["nickName"] = name;
    body["channelId"] = SystemUtils::getChannelId();
    body["subChannelId"] = SystemUtils::getSubChannel();
    body["userId"] = channelUserId();
    body["token"] = LoginModel::getInstance()->getToken();
    engine::log("++++++++++ createRole:%s", LogMask::masked(reply::compact(body)).c_str());
    sendSocket(kCreateRole, body);
}

void LoginController::sendGetRandomNameMsg(bool male) {
    Json::Value body(Json::objectValue);
    // 0 is male and 1 is female; processRandomNamesData reads the "sex" of the reply by the same
    // code.
    body["sex"] = male ? 0 : 1;
    sendSocket(kRandomNames, body);
}

void LoginController::sendGetHeroDataMsg() { SocketCommunicator::getInstance()->sendMessage(kHeroList, ""); }

void LoginController::sendGetToolsMsg() { SocketCommunicator::getInstance()->sendMessage(kItemList, ""); }

void LoginController::processLoginRoleData(const char* json, bool newRole) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = dataObject(root);
    // A missing "hasRole" counts as false. Such a reply leads to role creation and leaves
    // m_isRoleLoggedIn and the player's stores untouched.
    if (!reply::toBool(root, "hasRole", false)) {
        // appendNames only adds, so without the clearing a second role-less reply would pile its
        // names onto those of the first.
        m_nameParam.maleNames.clear();
        m_nameParam.femaleNames.clear();
        appendNames(reply::array(data, "boyNames"), m_nameParam.maleNames);
        appendNames(reply::array(data, "grilNames"), m_nameParam.femaleNames);
        if (m_pView) m_pView->onRecvCreateRoleData();
        return;
    }
    applyLoginReply(root, data, newRole);
}

// The order of the steps matters. takeRoleStanding comes before everything that reads the player:
// the role identity, the reports and the extra data. The clock starts before the shop's time is
// compared with it and before the login time is saved.
void LoginController::applyLoginReply(const Json::Value& root, const Json::Value& data, bool newRole) {
    // The result is dropped: the call is there so that the chat controller exists from the login
    // on.
    ChatController::getInstance();
    m_isRoleLoggedIn = true;
    takeRoleStanding(data);
    const MainParam* player = MainModel::getInstance()->getMainParam();
    CLocalData* local = CLocalData::getInstance();
    const int totalPay = reply::toInt(data, "totalPay");
    local->setIntegerForKeyValue(kTotalPayKey, totalPay);

    const tagServerParam* zone = LoginModel::getInstance()->getServerParam();
    const std::string identity = roleIdentity(zone->id, player->id);
    // A different channel, zone or role from the last login resets the battle settings and takes
    // the current total as already seen. For the same role the seen total stays: if it was 60 and
    // the reply says 100, the store holds 100 as the total and 60 as seen.
    if (identity != local->getStringForKeyValue(kLastRoleKey)) {
        local->setStringForKeyValue(kLastRoleKey, identity);
        local->setIntegerForKeyValue(kBattleSpeedKey, 1);
        local->setBoolForKeyValue(kBattleAutoKey, false);
        local->setIntegerForKeyValue(kTotalPaySeenKey, totalPay);
    }

    GuideManager* guide = GuideManager::getInstance();
    // An array: the tutorial checks its kind and its elements itself.
    guide->initGuideProcess(reply::has(data, "guideMap") ? data["guideMap"] : Json::Value::nullSingleton());
    // The main city is opened only when startGuide returns false; the rest of the method runs in
    // both cases.
    if (!guide->startGuide(kTutorialAtLogin)) routes::mainCityLoading.replace();

    const long stamp = loginTimestamp(data);
    LocalTimer* clock = LocalTimer::getInstance();
    clock->startTimer(stamp);

    const int shopStamp = reply::toInt(data, "guankaStoreTime");
    MysteryShopModel* shop = MysteryShopModel::getInstance();
    shop->setStamp(shopStamp);
    // Only a shop time still ahead of the clock started above sets the two flags: at server time
    // 900, a stamp of 1000 does and one of 900 does not. Otherwise both flags keep their values.
    if (shopStamp > clock->getCurServerTime()) {
        shop->setIsMainShow(true);
        shop->setIsInterShow(false);
    }

    // The pay type stands beside "data" in the reply, not inside it. A reply without it, or with
    // null, leaves the stored one as it was.
    if (reply::has(root, "paytype") && !root["paytype"].isNull()) {
        const int payType = reply::toInt(root, "paytype");
        engine::log("LoginController::processLoginRoleData: paytype=%d", payType);
        LoginModel::getInstance()->setPayType(payType);
    }

    HttpPublisher::getInstance()->sendLoginGameMsg();
    TalkingData::loginTalkingData(identity, zone->id, player->name);
    if (newRole) {
        HttpPublisher::getInstance()->sendCreateRoleMsg();
        submitExtraData(kNewRoleData);
    }

    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey("Login_Gift", true);
    settings->setIntegerForKey("ComeBackMainSeceneCount", 0);
    settings->setBoolForKey("ComeBackMainSecene_GiftPop", false);
    settings->setIntegerForKey("UserLoginTime", clock->getCurServerTime());
    settings->setBoolForKey("UserLoginTime_giftPop", false);
    for (int key : kWindowsShownKeys) local->setBoolForKeyValue(key, false);

    const std::string date = localDate(stamp);
    const std::string lastDate = local->getStringForKeyValue(kLoginDateKey);
    // The event dot is marked unseen once for a new day: a second login on the same local date
    // leaves the flag alone. The test is for inequality, so a date that moves backwards counts as
    // a new day too.
    if (date != lastDate) {
        local->setStringForKeyValue(kLoginDateKey, date);
        local->setBoolForKeyValue(kEventDotSeenKey, false);
    }
    // Read before the new date was stored, so this is the day of the previous login.
    engine::log("===logintime %s===", lastDate.c_str());
}

void LoginController::takeRoleStanding(const Json::Value& data) {
    MainModel::getInstance()->initData(data);
    // The position in the list is the slot, so an unreadable id keeps its place and later heroes
    // do not move up: [7, "x", 9] becomes 7, -1, 9.
    std::vector<int> formation;
    // A slot id that is no number is an empty slot.
    for (const Json::Value& heroId : reply::array(data, "matrix")) formation.push_back(reply::asInt(heroId, -1));
    FormationModel::getInstance()->setFormation(formation);
}

// Stores the standing and nothing else: no scene change, no tutorial, no report, and
// m_isRoleLoggedIn stays as it was. Both checks on the reply come before the first store is
// touched.
std::string LoginController::takeRoleLogin(const char* json) {
    Json::Value root;
    std::string why = acceptedOrWhy(json, root);
    if (!why.empty()) return why;
    if (!root["data"].isObject()) return "its \"data\" is no object";
    if (!reply::toBool(root, "hasRole", false)) return "it gives no role (\"hasRole\" is not true)";
    takeRoleStanding(root["data"]);
    return "";
}

std::string LoginController::takeHeroList(const char* json) {
    Json::Value root;
    std::string why = acceptedOrWhy(json, root);
    if (!why.empty()) return why;
    // A missing "data" reads as null, which is no array, so it is refused here too and the old
    // heroes stay.
    if (!root["data"].isArray()) return "its \"data\" is no array of heroes";
    HeroModel::getInstance()->initData(root["data"]);
    return "";
}

std::string LoginController::takeItemList(const char* json) {
    Json::Value root;
    std::string why = acceptedOrWhy(json, root);
    if (!why.empty()) return why;
    const Json::Value& data = root["data"];
    if (!data.isObject()) return "its \"data\" is no object";
    // A reply without "itemList" is still taken, whereas one of the wrong kind is refused before
    // the bag's counts change.
    if (reply::has(data, "itemList") && !data["itemList"].isArray()) return "its \"itemList\" is no array";
    ToolModel* tools = ToolModel::getInstance();
    tools->updateBackpackUsedCount(reply::toInt(data, "pkgUsesize"), reply::toInt(data, "pkgsize"));
    tools->processToolJsonData(reply::array(data, "itemList"));
    // Set last, so that whoever sees the flag finds the counts and items already in place.
    tools->setIsInit(true);
    return "";
}

void LoginController::processRandomNamesData(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = dataObject(root);
    // Lives only until this method returns, so an observer has to copy the names it keeps. The
    // list of the other sex stays empty, and m_nameParam is not touched.
    NameParam names;
    appendNames(reply::array(data, "nameList"), reply::toInt(data, "sex") == 0 ? names.maleNames : names.femaleNames);
    MainModel::getInstance()->notifyChange(kRandomNames, &names);
}

void LoginController::proccessHeroListData(const char* json) {
    const std::string why = takeHeroList(json);
    if (why.empty()) {
        // Comes after the heroes are stored, because the record takes the main hero's level from
        // HeroModel.
        submitExtraData(kHeroListData);
    } else {
        engine::log("LoginController: the hero list is not taken: %s", why.c_str());
    }
}

void LoginController::processGetToolsData(const char* json) {
    const std::string why = takeItemList(json);
    if (!why.empty()) engine::log("LoginController: the item list is not taken: %s", why.c_str());
}

// Gathers the record from MainModel, LoginModel and HeroModel, so these must hold the current role
// before the call.
void LoginController::submitExtraData(int dataType) {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    const tagServerParam* zone = LoginModel::getInstance()->getServerParam();
    U8ExtraGameData& record = *U8ExtraGameData::create();
    record.dataType = dataType;
    record.roleID = std::to_string(player->id);
    record.roleName = player->name;
    record.roleLevel = HeroModel::getInstance()->getMainHeroLevel();
    // The zone's id is held as text but the record wants a number: "23" goes in as 23.
    record.serverID = leading::toInt(zone->id.c_str());
    record.serverName = zone->name;
    record.moneyNum = player->gold;
    record.roleVip = player->vipLevel;
    record.roleGroup = player->bangpaiName;
    engine::log("VipLayer:: data.dataType = %d", record.dataType);
    engine::log("VipLayer:: data.roleId = %s", record.roleID.c_str());
    engine::log("VipLayer:: data.roleName = %s", record.roleName.c_str());
    engine::log("VipLayer:: data.roleLevel = %d", record.roleLevel);
    engine::log("VipLayer:: data.serverId = %d", record.serverID);
    engine::log("VipLayer:: data.serverName = %s", record.serverName.c_str());
    engine::log("VipLayer:: data.moneyNum = %d", record.moneyNum);
    engine::log("VipLayer:: data.roleVip = %d", record.roleVip);
    engine::log("VipLayer:: data.roleGroup = %s", record.roleGroup.c_str());
    // Does nothing until the application has installed its own hooks.
    LoginHooks::get()->submitExtraData(&record);
}
