#pragma once

class U8ExtraGameData;

// What the login asks of the application: the channel SDK's account calls and the release
// of a login's stores, which know every feature. The app installs the real ones as it is
// made; until then each does nothing.
class LoginHooks {
public:
    virtual ~LoginHooks() = default;

    virtual void sdkLogin() {}
    virtual void submitExtraData(U8ExtraGameData* data);
    // Releases every store that belongs to the login that ends.
    virtual void clearLoginData() {}
    virtual void sdkLogout() {}

    // Never null. `hooks` is not owned and must outlive its use; null puts back the
    // silent ones.
    static LoginHooks* get();
    static void install(LoginHooks* hooks);
};
