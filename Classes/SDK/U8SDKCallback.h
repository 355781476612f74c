#pragma once

class U8LoginResult;

// The game's receiver of the channel SDK's callbacks.
class U8SDKCallback {
public:
    virtual void OnInitSuc() = 0;
    virtual void OnLoginSuc(U8LoginResult* result) = 0;
    virtual void OnSwitchLogin() = 0;
    virtual void OnLogout() = 0;
    virtual void OnPaySuc() = 0;

protected:
    ~U8SDKCallback() = default;
};
