// The login controller's pushes after the role login and the logout.
#include "LoginModule/LoginController.h"

#include "Communication/SocketCommunicator.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "LoginModule/LoginHooks.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "SDK/TalkingData.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "VipModule/VipModel.h"
#include "Widget/LayerWaiting.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"

namespace {

constexpr int kLogout = 9998;
constexpr int kTextReconnectRefused = 10283;
constexpr int kTextLoggedInElsewhere = 10284;

}  // namespace

void LoginController::showLogoutScene() { routes::logoutScene.replace(); }

void LoginController::showLogoutPop(int textId) {
    CustomPop::showUtf8(
        DataManager::getInstance()->searchCommonTexdtById(textId),
        [](engine::Ref*, CustomRetType button) {
            // The test is on the one result that must not leave the session; whatever else the
            // pop-up reports opens the logout scene.
            if (button != CustomRetType::Recharge) showLogoutScene();
        },
        CustomPopType::Ok);
}

void LoginController::processReconnectRet(const char* json) {
    Json::Value root;
    if (!json || !reply::parse(json, root)) return;
    // A success needs no more work, since the stores filled by the first login are still there. A
    // missing "result" counts as a refusal, whereas a text that cannot be parsed is ignored above.
    if (reply::toBool(root, "result", false)) return;
    // The waiting layer is hidden from the scheduler, not within this message callback. The
    // callback removes its own entry, so the key and the target must be the same in both calls.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            engine::Director::getInstance()->getScheduler()->unschedule(kReconnectKey, this);
            LayerWaiting::hideWaiting();
        },
        this, 0.0f, 0, 0.0f, false, kReconnectKey);
    showLogoutPop(kTextReconnectRefused);
}

void LoginController::processRepeatLoginMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    showLogoutPop(kTextLoggedInElsewhere);
}

void LoginController::processLogoutMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    showLogoutScene();
}

void LoginController::processPayResult(const char* json) {
    if (!json || !*json) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    MainModel* mainModel = MainModel::getInstance();
    MainParam* player = mainModel->getMainParam();
    // Copied first, because `player` points at the live record and shows the new amount after
    // setGold.
    const int oldGold = player->gold;
    mainModel->setGold(reply::toInt(data, "gold"), true);
    engine::log("++++++++++++++++ PayResult: [gold]%d -> %d ", oldGold, player->gold);
    TalkingData::onReward(reply::toDouble(data, "presentGold"), "");
    const int oldVipLevel = player->vipLevel;
    player->vipLevel = reply::toInt(data, "vipLevel");
    engine::log("++++++++++++++++ PayResult: [vipLevel]%d -> %d ", oldVipLevel, player->vipLevel);
    const int oldVipExp = player->vipexp;
    player->vipexp = reply::toInt(data, "vipexp");
    engine::log("++++++++++++++++ PayResult: [vipExp]%d -> %d ", oldVipExp, player->vipexp);

    FirstRechargeModel* firstRecharge = FirstRechargeModel::getInstance();
    // The state is set before the notification, so that observers read the new one.
    firstRecharge->setRewardState(reply::toInt(data, "payReward"));
    firstRecharge->notifyChange(FirstRechargeModel::kNotifyPayResult);
    // Comes after the gold, VIP level and VIP experience are all written, so that observers called
    // here see them together.
    mainModel->notifyObservers(nullptr);
    VipModel::getInstance()->payResultPush(data);

    const int totalPay = reply::toInt(data, "totalPay");
    CLocalData::getInstance()->setIntegerForKeyValue(kTotalPayKey, totalPay);
    // A payment made during the session counts as seen at once, so both keys get the same total.
    // applyLoginReply differs: for a returning role it updates only the first key.
    CLocalData::getInstance()->setIntegerForKeyValue(kTotalPaySeenKey, totalPay);
}

void LoginController::sendLogoutMsg() { SocketCommunicator::getInstance()->sendMessage(kLogout, ""); }

// Sends the server nothing; that is sendLogoutMsg's part. Clearing m_isRoleLoggedIn makes the next
// loginRole send the full login instead of the reconnect one.
void LoginController::logoutAccount() {
    m_isRoleLoggedIn = false;
    m_isAutoLogin = false;
    SocketCommunicator::getInstance()->clear();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    LoginHooks::get()->clearLoginData();
    LoginHooks::get()->sdkLogout();
}
