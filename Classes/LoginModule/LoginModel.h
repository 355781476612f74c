#pragma once

#include "LoginModule/tagHistoryRoleParam.h"
#include "LoginModule/tagServerParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <string>
#include <vector>

// What the login flow learns before and during the role login: the account's identifiers
// and token from the channel SDK, the zone list and the account's roles from the account
// service, the zone the player chose, the typed role name and the pay type.
class LoginModel : public Observable, public SingleInstance<LoginModel> {
public:
    // Notification ids: the zone list (data: the int index of the last zone, valid only
    // during the call) and the role history (no data).
    static constexpr int kNotifyZoneList = 0;
    static constexpr int kNotifyHistoryRoles = 2;
    // Local store key of the zone entered last.
    static constexpr int kLastZoneKey = 7;
    static constexpr int kZonesPerPage = 10;

    std::vector<tagServerParam> getServerList() const { return mServerList; }
    // Null: nothing. Else the list is replaced, sorted by index and announced.
    void updateServerZoneList(const std::vector<tagServerParam>* list);
    std::vector<tagHistoryRoleParam> getHistoryRoleList() const { return mHistoryRoleList; }
    // Null: nothing. Else the list is replaced, sorted by id as texts and announced.
    void updateHistoryRoleList(const std::vector<tagHistoryRoleParam>* list);

    // The zone entered last when it is still listed, else the best open zone; valid until
    // the next zone list.
    tagServerParam* getDefaultServer();
    // The last zone of status 2, else the last one not closed, else the last; null when
    // there is none.
    tagServerParam* getValidServer();
    // Appends up to `count` zones of the page (10 zone numbers a page, from 1).
    void getZoneList(int page, std::vector<tagServerParam>& out, int count) const;
    // Pages of ten zone numbers up to the highest number `lastIndex`.
    static int pageCount(int lastIndex);

    // The held record; valid for the model's life.
    tagServerParam* getServerParam() { return &mServerParam; }
    void setServerParam(const tagServerParam& param);

    void setRoleName(const std::string& name) { mRoleName = name; }
    const std::string& getRoleName() const { return mRoleName; }
    void setUserId(int userId) { mUserId = userId; }
    int getUserId() const { return mUserId; }
    void setSessionId(const std::string& sessionId) { mSessionId = sessionId; }
    const std::string& getSessionId() const { return mSessionId; }
    void setToken(const std::string& token) { mToken = token; }
    const std::string& getToken() const { return mToken; }
    // The channel user id, text as the SDK gives it; every "userId" sent is its number.
    void setU8UserId(const std::string& userId) { mU8UserId = userId; }
    const std::string& getU8UserId() const { return mU8UserId; }
    void setU8UserName(const std::string& userName) { mU8UserName = userName; }
    const std::string& getU8UserName() const { return mU8UserName; }
    // The channel SDK's own user id, which the customer-service link carries.
    void setSdkUserId(const std::string& userId) { mSdkUserId = userId; }
    const std::string& getSdkUserId() const { return mSdkUserId; }
    void setSdkUserName(const std::string& userName) { mSdkUserName = userName; }
    const std::string& getSdkUserName() const { return mSdkUserName; }
    void setPayType(int payType) { mPayType = payType; }
    int getPayType() const { return mPayType; }

private:
    friend class SingleInstance<LoginModel>;
    LoginModel() = default;

    std::vector<tagServerParam> mServerList;
    tagServerParam mServerParam;
    std::vector<tagHistoryRoleParam> mHistoryRoleList;
    std::string mRoleName;
    int mUserId = -1;
    std::string mSessionId;
    std::string mToken;
    std::string mSdkUserId;
    std::string mSdkUserName;
    std::string mU8UserId;
    std::string mU8UserName;
    int mPayType = 0;
};
