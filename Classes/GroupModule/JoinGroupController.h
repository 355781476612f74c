#pragma once

#include "Communication/ICommListener.h"
#include "GroupModule/GroupInfo.h"

#include <string>

// The join window's requests; the window holds one, so it hears replies only while the
// window exists.
class JoinGroupController : public ICommListener {
public:
    static constexpr int kCreateGroup = 30000;
    static constexpr int kApplyJoin = 30003;
    static constexpr int kCancelApply = 30004;
    static constexpr int kGroupFind = 30005;
    static constexpr int kGroupInfo = 30014;

    JoinGroupController();
    ~JoinGroupController() override;
    JoinGroupController(const JoinGroupController&) = delete;
    JoinGroupController& operator=(const JoinGroupController&) = delete;

    void getGroupInfo();
    void createGroup(std::string name, int resId);
    // bpId is 0 unless searching by id; pages count from 1.
    void groupFind(SEARCH_TYPE flag, int bpId, int pageNum);
    void applyJoinGroup(int id);
    void cancleApplyGroup(int id);

    void onRecvMessage(int command, const char* json) override;

private:
    void procesGetGroupInfoData(const char* json);
    void processCreateGroupData(const char* json);
    void processGroupFindData(const char* json);
    void processApplyJoinGroupData(const char* json);
    void processCancleApplyGroupData(const char* json);
    // The reply's "data" when it parsed and was not refused.
    bool acceptData(const char* json, Json::Value& data);
    void sendGuildId(int command, int id);
};
