#pragma once

#include "Communication/ICommListener.h"
#include "GroupModule/MyGroupTypes.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <string>

// A guild member's requests and the guild push. It listens from the main city's opening
// until logout, so the push reaches the player record on any screen.
class MyGroupController : public ICommListener, public SingleInstance<MyGroupController> {
public:
    static constexpr int kModifyHeadIcon = 30001;
    static constexpr int kSetJoinLimit = 30002;
    static constexpr int kCheckJoin = 30006;
    static constexpr int kExpel = 30007;
    static constexpr int kModifyDeclaration = 30008;
    static constexpr int kDynamicEvent = 30009;
    static constexpr int kAbdicate = 30010;
    static constexpr int kAppoint = 30011;
    static constexpr int kExitGroup = 30012;
    static constexpr int kDisband = 30013;
    static constexpr int kGroupMain = 30014;
    static constexpr int kBuildInfo = 30015;
    static constexpr int kDonateBuild = 30016;
    static constexpr int kApplicants = 30017;
    static constexpr int kClickNine = 30018;
    static constexpr int kRefresh = 30019;
    static constexpr int kHistory = 30020;
    static constexpr int kPush = 99006;
    // The push's "flag" when an application was accepted.
    static constexpr int kPushAccepted = 6;
    // Told to the model's observers for a refused or unreadable reply, the command as data.
    static constexpr int kCommandRefused = 19999;

    void sendGetGroupMainMsg();
    void sendGetDynamicEventMsg();
    void sendExitGroupMsg();
    void sendDisbandGroupMsg();
    void sendModifyDeclarationMsg(std::string inside, std::string outside);
    void sendModifyHeadIconMsg(int resId);
    // Only the two join types are sent.
    void sendSetJoinLimitMsg(JoinLimit limit);
    void sendGetApplicantMsg();
    void sendCheckJoinMsg(int id, bool accept);
    void sendExpelMsg(int id);
    void sendAppointMsg(int id);
    void sendAbdicateMsg(int id);
    void sendGetBuildInfoMsg(BuildType type);
    void sendDonateBuildMsg(BuildType type, DonateType kind);
    // A covered cell of the grid, or 10 for the start button.
    void sendClieckNineList(int flag);
    void sendRefreshList();
    void sendXunlongHistory();

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<MyGroupController>;
    MyGroupController();
    ~MyGroupController() override;

    // The reply's "data" when it parsed and was not refused.
    bool acceptData(const char* json, Json::Value& data);
    void send(int command, const Json::Value& body);
    void sendId(int command, int id);
    void parseExitGroupMsg(int command, const Json::Value& data);
    void parseClickNineList(const Json::Value& data);
};
