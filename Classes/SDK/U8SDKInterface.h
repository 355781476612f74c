#pragma once

#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

#include <string>

class U8ExtraGameData;
class U8PayParams;
class U8SDKCallback;
class U8SDKNativeCallback;

// The game's calls to the channel SDK on the Java side, and the registration of the
// SDK's callbacks. One instance for the life of the process. Game thread only.
class U8SDKInterface : public engine::Ref, public SingleInstance<U8SDKInterface> {
public:
    // Callbacks from now on reach `target` only.
    void initSDK(U8SDKCallback* target);
    // Drops the callbacks when they still reach `target`, so that none arrives at a
    // receiver that is gone.
    void detachSDK(U8SDKCallback* target);

    void login();
    void loginCustom(const std::string& data);
    void switchLogin();
    void logout();
    void showAccoutCenter();
    void sdkExit();
    void submitGameData(U8ExtraGameData* data);
    void pay(U8PayParams* data);

    void setSupports(bool exit, bool accountCenter, bool logout);
    bool isSupportExit() const { return isSupportExit_; }
    bool isSupportAccountCenter() const { return isSupportAccountCenter_; }
    bool isSupportLogout() const { return isSupportLogout_; }

    static constexpr const char* kSelectorGroup = "U8Selectors";

private:
    friend class SingleInstance<U8SDKInterface>;
    using SingleInstance<U8SDKInterface>::destroyInstance;  // lives for the whole process
    U8SDKInterface() = default;
    ~U8SDKInterface() override;

    void dropCallbacks();

    bool isSupportExit_ = false;
    bool isSupportAccountCenter_ = false;
    bool isSupportLogout_ = false;
    U8SDKNativeCallback* callback_ = nullptr;
};
