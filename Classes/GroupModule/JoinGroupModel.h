#pragma once

#include "GroupModule/GroupInfo.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <vector>

// The join window's state for a player without a guild: one page of guilds, the paging
// total, the price of founding one and the guilds applied to.
class JoinGroupModel : public Observable, public SingleInstance<JoinGroupModel> {
public:
    int getCreateSpend() const { return mCreateSpend; }
    int getTotalNum() const { return mTotalNum; }
    std::vector<GROUP_INFO>* getGroupInfo() { return &mGroups; }
    std::vector<int>* getApplyId() { return &mAppliedIds; }

    // Every change is told with the command that caused it.
    void notify(int command, void* data);

    void parseGetGroupInfoData(const Json::Value& data);
    void parseCreateGroupData(const Json::Value& data);
    void parseGroupFindData(const Json::Value& data);
    void parseApplyJoinGroupData(const Json::Value& data);
    void parseCancleApplyGroupData(const Json::Value& data);

private:
    friend class SingleInstance<JoinGroupModel>;
    JoinGroupModel() = default;
    virtual ~JoinGroupModel() = default;

    void readGroups(const Json::Value& list);
    void readAppliedIds(const Json::Value& list);

    int mCreateSpend = 0;
    int mTotalNum = 0;
    std::vector<GROUP_INFO> mGroups;
    std::vector<int> mAppliedIds;
};
