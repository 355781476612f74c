#pragma once

#include "LoginModule/tagServerParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <string>

// What the login flow learns before and during the role login: the account's identifiers
// and token from the channel SDK and the zone the player chose.
class LoginModel : public Observable, public SingleInstance<LoginModel> {
public:
    // The held record; valid for the model's life.
    tagServerParam* getServerParam() { return &mServerParam; }
    void setServerParam(const tagServerParam& param);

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

private:
    friend class SingleInstance<LoginModel>;
    LoginModel() = default;

    tagServerParam mServerParam;
    std::string mToken;
    std::string mU8UserId;
    std::string mU8UserName;
    std::string mSdkUserId;
    std::string mSdkUserName;
};
