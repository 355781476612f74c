/*
 * Sends the guild boss requests and routes their replies to GroupBossModel. Requests go out as a
 * command number with a compact JSON body, or an empty one, and replies come back through
 * onRecvMessage under the same number. The controller keeps no state: the asked ranking type and
 * the current reward boss live in the model.
 */
#include "GroupBossModule/GroupBossController.h"

#include "Communication/SocketCommunicator.h"
#include "GroupBossModule/GroupBossModel.h"
#include "Utils/Text/JsonReader.h"
#include "Widget/LayerWaiting.h"

GroupBossController::GroupBossController() { SocketCommunicator::getInstance()->addListener(this); }

GroupBossController::~GroupBossController() { SocketCommunicator::getInstance()->removeListener(this); }

void GroupBossController::sendGetRankMsg(rankType type) {
    // Stored before sending, because the model picks the ranking to fill from this value when the
    // reply arrives.
    GroupBossModel::getInstance()->setRankTemp(type);
    Json::Value body;
    body["type"] = static_cast<int>(type);
    SocketCommunicator::getInstance()->sendMessage(kRank, reply::compact(body).c_str());
}

void GroupBossController::sendGetMainInfoMsg() {
    SocketCommunicator::getInstance()->sendMessage(kMainInfo, "");
    // Comes after the send, so that a mask raised while sending is taken down at once.
    LayerWaiting::hideWaiting();
}

void GroupBossController::sendInspireMsg() { SocketCommunicator::getInstance()->sendMessage(kInspire, ""); }

void GroupBossController::sendGetBossRewardMsg(getRewardMethod method, int rewardId) {
    // REWARD_ALL sends flag 0 and rewardId 0, whatever id was passed; other methods send flag 1
    // with the given id.
    const bool one = method != REWARD_ALL;
    Json::Value body;
    body["flag"] = one ? 1 : 0;
    body["bossId"] = GroupBossModel::getInstance()->getCurRewardBossId();
    body["rewardId"] = one ? rewardId : 0;
    SocketCommunicator::getInstance()->sendMessage(kBossReward, reply::compact(body).c_str());
}

void GroupBossController::sendGetDamRewardMsg(int rewardId) { sendRewardId(kDamReward, rewardId); }

void GroupBossController::sendGetJinNangRewardMsg(int rewardId) { sendRewardId(kExchange, rewardId); }

void GroupBossController::sendRewardId(int command, int rewardId) {
    Json::Value body;
    body["rewardId"] = rewardId;
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

void GroupBossController::onRecvMessage(int command, const char* json) {
    // The switch only chooses the handler, so commands of other modules leave before their JSON is
    // parsed. After it the pointer is never null; a new command needs its own case.
    void (GroupBossModel::*update)(const Json::Value&) = nullptr;
    switch (command) {
        case kRank: update = &GroupBossModel::updateRankData; break;
        case kMainInfo: update = &GroupBossModel::initFromSvr; break;
        case kInspire: update = &GroupBossModel::updateInspireInfo; break;
        case kDamReward: update = &GroupBossModel::updateGetRewardInfo; break;
        case kExchange: update = &GroupBossModel::updateExchangeJnang; break;
        case kBossReward: update = &GroupBossModel::updateKilledBossRewardData; break;
        default: return;  // the fight's 30026 and 30027 among them
    }
    Json::Value root;
    if (!acceptReply(json, root)) return;
    (GroupBossModel::getInstance()->*update)(reply::object(root, "data"));
}
