#pragma once

#include <string>

// What the scripted channel SDK answers (the host config's "channelSdk").
struct ChannelSdkScript {
    bool enabled = false;
    std::string userId;
    std::string sdkUserId;
    std::string username;
    std::string sdkUsername;
    std::string token;  // a secret: never printed
    bool paySucceeds = true;
};

// Plays the channel SDK's Java side on the host: "login" is answered with "OnU8LoginSuc"
// and the scripted ids and token, "logout" with "OnU8Logout", "pay" with "OnU8PaySuc" or,
// when payments fail, nothing (the SDK shows its own error). Answers come through the
// native callback entry from a thread of their own, as on the device; every other call
// is taken without an answer.
class ScriptedChannelSdk {
public:
    static void install(const ChannelSdkScript& script);
    // The answer to one message from native code ("" for none).
    static std::string answerTo(const ChannelSdkScript& script, const std::string& message);
};
