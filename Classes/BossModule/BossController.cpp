/*
 * Sends the world boss requests and hands each reply to the matching parser of BossModel, which
 * stores the data and notifies its observers. The controller keeps no state, and it is registered
 * with the socket from construction to destruction.
 */
#include "BossModule/BossController.h"

#include "BossModule/BossModel.h"
#include "Communication/SocketCommunicator.h"
#include "Utils/Text/JsonReader.h"
#include "Widget/LayerWaiting.h"

BossController::BossController() { SocketCommunicator::getInstance()->addListener(this); }

BossController::~BossController() { SocketCommunicator::getInstance()->removeListener(this); }

void BossController::sendGetBossMainMsg() {
    SocketCommunicator::getInstance()->sendMessage(kMainInfo, "");
    // The screen sends this request from its own timers, so no waiting layer is left over the
    // view.
    LayerWaiting::hideWaiting();
}

void BossController::sendInspireMsg() { SocketCommunicator::getInstance()->sendMessage(kInspire, ""); }

void BossController::sendClearCoolTimeMsg() { SocketCommunicator::getInstance()->sendMessage(kClearCoolTime, ""); }

void BossController::sendGetRewardMsg(int rewardId) {
    Json::Value body;
    body["rewardId"] = rewardId;
    SocketCommunicator::getInstance()->sendMessage(kGetReward, reply::compact(body).c_str());
}

void BossController::sendGetDamageRankMsg() { SocketCommunicator::getInstance()->sendMessage(kDamageRank, ""); }

void BossController::onRecvMessage(int command, const char* json) {
    // The command picks the parser first, so replies meant for other listeners are dropped before
    // their JSON is looked at.
    void (BossModel::*parse)(const Json::Value&) = nullptr;
    switch (command) {
        case kMainInfo: parse = &BossModel::parseBossMain; break;
        case kInspire: parse = &BossModel::parseInspire; break;
        case kClearCoolTime: parse = &BossModel::parseClearCoolTime; break;
        case kGetReward: parse = &BossModel::parseGetReward; break;
        case kDamageRank: parse = &BossModel::parseDamageRank; break;
        default: return;  // the fight's 17002 and 17003 among them
    }
    Json::Value root;
    // A refused reply leaves the model untouched and notifies nobody.
    if (!acceptReply(json, root)) return;
    (BossModel::getInstance()->*parse)(reply::object(root, "data"));
}
