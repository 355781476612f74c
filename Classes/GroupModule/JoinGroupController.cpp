/*
 * Carries the join window's requests to the server and its replies to JoinGroupModel. Requests are
 * packed as JSON and sent under a command number; a reply comes back through onRecvMessage, is
 * dispatched by that number, passes acceptData, and is then parsed by the model. The controller
 * keeps no record of pending requests, so nothing here ties a reply to the call that caused it.
 */
#include "GroupModule/JoinGroupController.h"

#include "Communication/SocketCommunicator.h"
#include "GroupModule/JoinGroupModel.h"
#include "SDK/TalkingData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"

namespace {
constexpr int kCreateAnalyticsText = 10166;
}

// The communicator is given a raw pointer to this object, so the destructor must remove it again
// or later messages would reach a destroyed listener.
JoinGroupController::JoinGroupController() { SocketCommunicator::getInstance()->addListener(this); }

JoinGroupController::~JoinGroupController() { SocketCommunicator::getInstance()->removeListener(this); }

void JoinGroupController::getGroupInfo() { SocketCommunicator::getInstance()->sendMessage(kGroupInfo, ""); }

void JoinGroupController::createGroup(std::string name, int resId) {
    Json::Value body;
    body["name"] = name;
    body["resId"] = resId;
    SocketCommunicator::getInstance()->sendMessage(kCreateGroup, reply::compact(body).c_str());
}

void JoinGroupController::groupFind(SEARCH_TYPE flag, int bpId, int pageNum) {
    Json::Value body;
    // Sent as the enum's number, so SEARCH_BY_ID goes out as 3; changing the enum values changes
    // the protocol.
    body["flag"] = static_cast<int>(flag);
    // All three keys are sent for every kind of search, including those that are not by id.
    body["bpId"] = bpId;
    body["pageNum"] = pageNum;
    SocketCommunicator::getInstance()->sendMessage(kGroupFind, reply::compact(body).c_str());
}

void JoinGroupController::applyJoinGroup(int id) { sendGuildId(kApplyJoin, id); }

void JoinGroupController::cancleApplyGroup(int id) { sendGuildId(kCancelApply, id); }

// Applying and cancelling share this body and differ only in the command.
void JoinGroupController::sendGuildId(int command, int id) {
    Json::Value body;
    body["id"] = id;
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

void JoinGroupController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kGroupInfo: procesGetGroupInfoData(json); break;
        case kCreateGroup: processCreateGroupData(json); break;
        case kGroupFind: processGroupFindData(json); break;
        case kApplyJoin: processApplyJoinGroupData(json); break;
        case kCancelApply: processCancleApplyGroupData(json); break;
        // Commands that belong to other listeners are ignored.
        default: break;
    }
}

// A text that is not JSON stops like a refusal: a null "data" would clear the player's
// guild and gold.
bool JoinGroupController::acceptData(const char* json, Json::Value& data) {
    Json::Value root;
    // On false `data` is left untouched, so callers must test the result before they pass it to
    // the model.
    if (!acceptReply(json, root)) return false;
    data = reply::object(root, "data");
    return true;
}

void JoinGroupController::procesGetGroupInfoData(const char* json) {
    Json::Value data;
    if (acceptData(json, data)) JoinGroupModel::getInstance()->parseGetGroupInfoData(data);
}

void JoinGroupController::processCreateGroupData(const char* json) {
    Json::Value data;
    if (!acceptData(json, data)) return;
    JoinGroupModel* model = JoinGroupModel::getInstance();
    // Reached only for an accepted reply, so a refused creation is not reported as a purchase. The
    // cost is read before the model parses the reply, so it is the one held when the reply
    // arrived.
    TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kCreateAnalyticsText), 1,
                            static_cast<double>(model->getCreateSpend()));
    model->parseCreateGroupData(data);
}

void JoinGroupController::processGroupFindData(const char* json) {
    Json::Value data;
    if (acceptData(json, data)) JoinGroupModel::getInstance()->parseGroupFindData(data);
}

void JoinGroupController::processApplyJoinGroupData(const char* json) {
    Json::Value data;
    if (acceptData(json, data)) JoinGroupModel::getInstance()->parseApplyJoinGroupData(data);
}

void JoinGroupController::processCancleApplyGroupData(const char* json) {
    Json::Value data;
    if (acceptData(json, data)) JoinGroupModel::getInstance()->parseCancleApplyGroupData(data);
}
