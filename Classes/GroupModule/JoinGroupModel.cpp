#include "GroupModule/JoinGroupModel.h"

#include "GroupModule/JoinGroupController.h"
#include "MainModule/MainModel.h"
#include "Utils/Text/JsonReader.h"

void JoinGroupModel::notify(int command, void* data) { notifyChange(command, data); }

void JoinGroupModel::parseGetGroupInfoData(const Json::Value& data) {
    // The list, the applications and the price all sit in the outer "applyList".
    const Json::Value& all = reply::object(data, "applyList");
    mTotalNum = reply::toInt(all, "totalNum");
    mCreateSpend = reply::toInt(all, "costGold");
    readGroups(reply::array(all, "bangpaiList"));
    readAppliedIds(reply::array(all, "applyList"));
    notify(JoinGroupController::kGroupInfo, nullptr);
}

void JoinGroupModel::parseCreateGroupData(const Json::Value& data) {
    MainModel* player = MainModel::getInstance();
    MainParam* record = player->getMainParam();
    record->bangpaiId = reply::toInt(data, "bangpaiId");
    record->bangpaiName = reply::toString(data, "bangpaiName");
    record->credit = reply::toInt(data, "credit");
    player->setGold(reply::toInt(data, "getGold"), false);  // the gold left, not a difference
    player->notifyObservers(nullptr);
    notify(JoinGroupController::kCreateGroup, nullptr);
}

void JoinGroupModel::parseGroupFindData(const Json::Value& data) {
    mTotalNum = reply::toInt(data, "totalNum");
    readGroups(reply::array(data, "bangpaiInfo"));
    notify(JoinGroupController::kGroupFind, nullptr);
}

void JoinGroupModel::parseApplyJoinGroupData(const Json::Value& data) {
    // True: the application waits for approval; false: the player joined at once.
    bool waiting = reply::toBool(data, "flag");
    readAppliedIds(reply::array(data, "applyList"));
    notify(JoinGroupController::kApplyJoin, &waiting);
}

// The withdrawn guild stays among the applied ids until the next list replaces them.
void JoinGroupModel::parseCancleApplyGroupData(const Json::Value&) { notify(JoinGroupController::kCancelApply, nullptr); }

void JoinGroupModel::readGroups(const Json::Value& list) {
    mGroups.clear();
    for (const Json::Value& guild : list) mGroups.push_back(GROUP_INFO::fromJson(guild));
}

void JoinGroupModel::readAppliedIds(const Json::Value& list) {
    mAppliedIds.clear();
    for (const Json::Value& id : list) mAppliedIds.push_back(reply::asInt(id));
}
