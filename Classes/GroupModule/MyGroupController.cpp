/*
 * Turns guild actions into JSON requests for SocketCommunicator and routes the replies into
 * MyGroupModel, which keeps the state and tells its observers. An incoming message passes
 * isGuildReply, then acceptData, and only then reaches the switch in onRecvMessage. Several
 * replies serve as a bare confirmation: what gets applied is the value the model has held since
 * the request, so that value has to be in the model before the reply arrives. Leaving a guild, the
 * push and a grid pick also write to models outside the guild, and they do so before MyGroupModel
 * notifies.
 */
#include "GroupModule/MyGroupController.h"

#include "Communication/SocketCommunicator.h"
#include "GroupModule/JoinGroupModel.h"
#include "GroupModule/MyGroupModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

MyGroupController::MyGroupController() { SocketCommunicator::getInstance()->addListener(this); }

MyGroupController::~MyGroupController() { SocketCommunicator::getInstance()->removeListener(this); }

// A null body goes out as an empty string, not as the JSON text "null"; the requests without
// parameters rely on this by passing a default Json::Value.
void MyGroupController::send(int command, const Json::Value& body) {
    SocketCommunicator::getInstance()->sendMessage(command, body.isNull() ? "" : reply::compact(body).c_str());
}

void MyGroupController::sendId(int command, int id) {
    Json::Value body;
    body["id"] = id;
    send(command, body);
}

void MyGroupController::sendGetGroupMainMsg() { send(kGroupMain, Json::Value()); }
void MyGroupController::sendGetDynamicEventMsg() { send(kDynamicEvent, Json::Value()); }
void MyGroupController::sendExitGroupMsg() { send(kExitGroup, Json::Value()); }
void MyGroupController::sendDisbandGroupMsg() { send(kDisband, Json::Value()); }
void MyGroupController::sendGetApplicantMsg() { send(kApplicants, Json::Value()); }
void MyGroupController::sendRefreshList() { send(kRefresh, Json::Value()); }
void MyGroupController::sendXunlongHistory() { send(kHistory, Json::Value()); }
void MyGroupController::sendExpelMsg(int id) { sendId(kExpel, id); }
void MyGroupController::sendAppointMsg(int id) { sendId(kAppoint, id); }
void MyGroupController::sendAbdicateMsg(int id) { sendId(kAbdicate, id); }

void MyGroupController::sendModifyDeclarationMsg(std::string inside, std::string outside) {
    Json::Value body;
    body["remark1"] = inside;
    body["remark2"] = outside;
    send(kModifyDeclaration, body);
}

void MyGroupController::sendModifyHeadIconMsg(int resId) {
    Json::Value body;
    body["resId"] = resId;
    send(kModifyHeadIcon, body);
}

void MyGroupController::sendSetJoinLimitMsg(JoinLimit limit) {
    // A limit of another type is dropped before the model's pending limit is touched, so the
    // pending one still matches the last request sent.
    if (limit.type != JOIN_CHECK && limit.type != JOIN_FREE) return;
    // The reply's data is not read for the limit; onRecvMessage applies this stored copy once the
    // server has agreed.
    MyGroupModel::getInstance()->setTempJoinLimit(limit);
    Json::Value body;
    body["checkFlag"] = limit.type == JOIN_CHECK ? 1 : 0;
    body["level"] = limit.level;
    send(kSetJoinLimit, body);
}

// Nothing is stored in the model here. When the reply comes, updateProposerInfo reads mApplicantID
// and mTempIsAllow, so by then they must hold the same id and answer as this request.
void MyGroupController::sendCheckJoinMsg(int id, bool accept) {
    Json::Value body;
    body["id"] = id;
    body["status"] = accept ? 1 : 2;
    send(kCheckJoin, body);
}

// The reply is applied to the building named by the model's getTempBuildType(), not to this
// argument, so the two must agree. The same holds for sendDonateBuildMsg.
void MyGroupController::sendGetBuildInfoMsg(BuildType type) {
    Json::Value body;
    body["flag"] = static_cast<int>(type);
    send(kBuildInfo, body);
}

void MyGroupController::sendDonateBuildMsg(BuildType type, DonateType kind) {
    // Kept for the reply, where updateBuildInfoByType uses the kind to choose which purchase to
    // report.
    MyGroupModel::getInstance()->setTempDonateType(kind);
    Json::Value body;
    body["flag"] = static_cast<int>(type);
    body["itemType"] = static_cast<int>(kind);
    send(kDonateBuild, body);
}

void MyGroupController::sendClieckNineList(int flag) {
    Json::Value body;
    body["flag"] = flag;
    send(kClickNine, body);
}

namespace {

// The guild's replies and the push; the join window's 30003 to 30005 are not.
bool isGuildReply(int command) {
    // This list and the switch in onRecvMessage must be changed together: a command listed here
    // without a case of its own there falls to parseExitGroupMsg, which ends in clearing the
    // guild's lists. 30014 is also JoinGroupController::kGroupInfo, so the join window's reply
    // passes here too.
    switch (command) {
        case MyGroupController::kModifyHeadIcon:
        case MyGroupController::kSetJoinLimit:
        case MyGroupController::kCheckJoin:
        case MyGroupController::kExpel:
        case MyGroupController::kModifyDeclaration:
        case MyGroupController::kDynamicEvent:
        case MyGroupController::kAbdicate:
        case MyGroupController::kAppoint:
        case MyGroupController::kExitGroup:
        case MyGroupController::kDisband:
        case MyGroupController::kGroupMain:
        case MyGroupController::kBuildInfo:
        case MyGroupController::kDonateBuild:
        case MyGroupController::kApplicants:
        case MyGroupController::kClickNine:
        case MyGroupController::kRefresh:
        case MyGroupController::kHistory:
        case MyGroupController::kPush: return true;
        default: return false;
    }
}

}  // namespace

bool MyGroupController::acceptData(const char* json, Json::Value& data) {
    Json::Value root;
    if (!acceptReply(json, root)) return false;
    // The value is copied out of root, which is destroyed on return.
    data = reply::object(root, "data");
    return true;
}

void MyGroupController::onRecvMessage(int command, const char* json) {
    if (!isGuildReply(command)) return;
    Json::Value data;
    // A refusal leaves the guild state as it was. Observers get a pointer to this call's own
    // parameter, so they must read the number during the notification and not keep the pointer.
    if (!acceptData(json, data)) {
        // A window waiting on the reply must not wait for ever.
        MyGroupModel::getInstance()->notifyChange(kCommandRefused, &command);
        return;
    }
    MyGroupModel* model = MyGroupModel::getInstance();
    switch (command) {
        case kModifyHeadIcon:
            model->getMyGroupInfo()->resId = model->getFlagTempID();
            model->notifyChange(command);
            break;
        case kSetJoinLimit:
            model->updateJoinLimit(model->getTempJoinLimit());
            model->notifyChange(command);
            break;
        case kCheckJoin:
            model->updateProposerInfo();
            model->notifyChange(command);
            break;
        case kModifyDeclaration: model->updateGroupDeclaration(); break;
        case kDynamicEvent: model->updateGroupEvent(data); break;
        // The stored member list is not changed here; the positions in it stay as they were until
        // a kGroupMain reply rebuilds it.
        case kAbdicate:
        case kAppoint: model->notifyChange(command); break;
        case kGroupMain: model->updateGroupInfoFromSvr(data); break;
        case kBuildInfo:
        case kDonateBuild: model->updateBuildInfoByType(data, model->getTempBuildType(), command); break;
        case kApplicants: model->updateProposerList(data); break;
        case kClickNine: parseClickNineList(data); break;
        case kRefresh: model->updateGroupActivityRefresh(data); break;
        case kHistory: model->updateGroupActivityHistory(data); break;
        default: parseExitGroupMsg(command, data); break;  // 30007, 30012, 30013, the push
    }
}

// The player's guild is updated before updateExitGroup notifies, so observers already find the new
// guild id and name in MainModel. kExpel matches neither branch and goes straight to the
// notification, because the player's own membership is unchanged.
void MyGroupController::parseExitGroupMsg(int command, const Json::Value& data) {
    MyGroupModel* model = MyGroupModel::getInstance();
    if (command == kExitGroup || command == kDisband) {
        MainModel::getInstance()->setGroupInfo(0, MyGroupModel::kNoGuildName);
    } else if (command == kPush) {
        const int guildId = reply::toInt(data, "bangpaiId");
        const int flag = reply::toInt(data, "flag");
        MainModel::getInstance()->setGroupInfo(guildId, reply::toString(data, "bangpaiName"));
        model->setFlagPushMsg(flag);
        // Both conditions count: flag 6 with a guild id of 0 still updates the player's record,
        // but the join window's model is not told.
        if (flag == kPushAccepted && guildId > 0) JoinGroupModel::getInstance()->notifyChange(kPush);
    }
    model->updateExitGroup(command);
}

void MyGroupController::parseClickNineList(const Json::Value& data) {
    // The items and the player's record are brought up to date first, since
    // updateGroupActivityClick notifies at its end. A reply without "changeInfo" skips both.
    if (reply::has(data, "changeInfo")) {
        const Json::Value& change = reply::object(data, "changeInfo");
        ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, nullptr);
        MainModel::getInstance()->updateData(change, nullptr);
    }
    MyGroupModel::getInstance()->updateGroupActivityClick(data);
}
