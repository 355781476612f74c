#pragma once

#include "GroupModule/MyGroupTypes.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <string>
#include <vector>

// The player's own guild: its record, members, applicants, notices, event log, join limit,
// buildings, donations and the nine-cell prize hunt, from the guild replies and the tables.
// Every change is told with the command that caused it.
class MyGroupModel : public Observable, public SingleInstance<MyGroupModel> {
public:
    // What the guild has when the player has left it.
    static constexpr const char* kNoGuildName = "暂无帮派";

    virtual int getFlagNum() const { return mFlagNum; }
    virtual int getFlagPushMsg() const { return mFlagPushMsg; }
    virtual void setFlagPushMsg(int flag) { mFlagPushMsg = flag; }
    virtual int getFlagTempID() const { return mFlagTempID; }
    virtual void setFlagTempID(int id) { mFlagTempID = id; }
    virtual int getNewLeaderID() const { return mNewLeaderID; }
    virtual void setNewLeaderID(int id) { mNewLeaderID = id; }
    virtual int getOldLeaderID() const { return mOldLeaderID; }
    virtual void setOldLeaderID(int id) { mOldLeaderID = id; }
    virtual int getOldViceID() const { return mOldViceID; }
    virtual void setOldViceID(int id) { mOldViceID = id; }
    virtual int getNewViceID() const { return mNewViceID; }
    virtual void setNewViceID(int id) { mNewViceID = id; }
    virtual int getApplicantID() const { return mApplicantID; }
    virtual void setApplicantID(int id) { mApplicantID = id; }
    virtual bool getTempIsAllow() const { return mTempIsAllow; }
    virtual void setTempIsAllow(bool allow) { mTempIsAllow = allow; }
    virtual int getExpelID() const { return mExpelID; }
    virtual void setExpelID(int id) { mExpelID = id; }
    virtual JoinLimit getTempJoinLimit() const { return mTempJoinLimit; }
    virtual void setTempJoinLimit(JoinLimit limit) { mTempJoinLimit = limit; }
    virtual std::string getTempInNotice() const { return mTempInNotice; }
    virtual void setTempInNotice(std::string notice) { mTempInNotice = std::move(notice); }
    virtual std::string getTempOutNotice() const { return mTempOutNotice; }
    virtual void setTempOutNotice(std::string notice) { mTempOutNotice = std::move(notice); }
    virtual BuildType getTempBuildType() const { return mTempBuildType; }
    virtual void setTempBuildType(BuildType type) { mTempBuildType = type; }
    virtual DonateType getTempDonateType() const { return mTempDonateType; }
    virtual void setTempDonateType(DonateType kind) { mTempDonateType = kind; }
    virtual int getIsXunLong() const { return mIsXunLong; }
    virtual void setIsXunLong(int flag) { mIsXunLong = flag; }

    // The live records and lists.
    MyGroupData* getMyGroupInfo() { return &mMyGroupInfo; }
    std::vector<PlayerInfo>* getAllPlayerInfo() { return &mAllPlayerInfo; }
    MyInfo* getMyInfo() { return &mMyInfo; }
    std::vector<ProposerInfo>* getAllProposerInfo() { return &mProposers; }
    Declaration* getGroupDeclaration() { return &mDeclaration; }
    std::vector<EventDate>* getGroupEventDate() { return &mEventDates; }
    std::vector<BuildInfo>* getGroupBuildInfo() { return &mBuildInfo; }
    std::vector<ActivityBuildInfo>* getGroupActivityBuildInfo() { return &mActivityBuildInfo; }
    JoinLimit* getJoinLimit() { return &mJoinLimit; }
    ActivityInfo* getGroupActivityInfo() { return &mActivityInfo; }

    // 30014: everything but the notices, the event log and the applicants.
    void updateGroupInfoFromSvr(const Json::Value& data);
    void updateAllPlayerInfoFromSvr(const Json::Value& bangPai, int* viceNum);
    void updateJoinLimit(JoinLimit limit) { mJoinLimit = limit; }
    void updateGroupBuildInfo(const Json::Value& guild);
    // Type 0 with id 0 fills every building in turn up to the first row missing; otherwise
    // the first building of `type` from row `id`.
    void initBuildInfo(BuildType type, int id);
    // 30015 and 30016.
    void updateBuildInfoByType(const Json::Value& data, BuildType type, int command);
    void initGroupActivityBuildInfo();
    void updateGroupActivity(const Json::Value& activity);
    void updateGroupActivityClick(const Json::Value& data);
    void updateGroupActivityRefresh(const Json::Value& data);
    void updateGroupActivityHistory(const Json::Value& data);
    void updateGroupEvent(const Json::Value& data);
    void updateGroupDeclaration();
    void updateProposerList(const Json::Value& data);
    // Tells nothing: the controller does.
    void updateProposerInfo();
    // Empties the guild's lists and the player's member record, but for an expulsion.
    void updateExitGroup(int command);
    void sortAllPlayer();

    PlayerInfo* getPlayerInfoByUid(int uid);
    BuildInfo* getBuildInfoByID(BuildType type);
    void getGroupEventByDate(EventDate date, std::vector<DynamicEvent>* out) const;
    void getDonateDataById(int id, DonateLocalDT* out) const;
    void getDonateDataByType(DonateType kind, DonateLocalDT* out) const { getDonateDataById(kind, out); }
    std::string getPostPowerName(postPower post) const;
    std::string getLastLoginTimeDes(int uid);
    std::string getGroupIconPath(int emblem) const;
    std::string getBuildIconPath(int resId) const;
    // The event's table text with the content's "|" parts, made markup-safe, in its "@" gaps.
    std::string formatEventByType(std::string content, int type) const;
    std::string formatTime(int hour, int minute) const;

private:
    friend class SingleInstance<MyGroupModel>;
    MyGroupModel();
    virtual ~MyGroupModel() = default;

    int mFlagNum = 0;
    int mFlagPushMsg = 0;
    int mFlagTempID = 0;
    int mNewLeaderID = 0;
    int mOldLeaderID = 0;
    int mOldViceID = 0;
    int mNewViceID = 0;
    int mApplicantID = 0;
    bool mTempIsAllow = false;
    int mExpelID = 0;
    JoinLimit mTempJoinLimit;
    std::string mTempInNotice;
    std::string mTempOutNotice;
    BuildType mTempBuildType = BUILD_NONE;
    DonateType mTempDonateType = DONATE_NONE;
    int mIsXunLong = 0;
    MyGroupData mMyGroupInfo;
    std::vector<PlayerInfo> mAllPlayerInfo;
    MyInfo mMyInfo;
    std::vector<ProposerInfo> mProposers;
    Declaration mDeclaration;
    std::vector<EventDate> mEventDates;
    std::vector<DynamicEvent> mEvents;
    std::vector<BuildInfo> mBuildInfo;
    std::vector<DonateLocalDT> mDonateData;
    std::vector<ActivityBuildInfo> mActivityBuildInfo;
    JoinLimit mJoinLimit;
    ActivityInfo mActivityInfo;
    int mLastPrice = 0;  // the price a pick is reported at
};
