/*
 * Takes the place of the Java static method that native code calls, and answers its messages from
 * a script. The handler set by install passes a call's first argument to answerTo, which decodes
 * it and encodes the reply; the handler then delivers that reply through the JNI callback.
 */
#include "ScriptedChannelSdk.h"

#include "SDK/Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler.h"
#include "SDK/NDKHelper.h"
#include "SDK/NDKMessageCodec.h"
#include "engine/Log.h"
#include "platform/JavaSide.h"
#include "platform/JavaString.h"

#include <thread>
#include <vector>

std::string ScriptedChannelSdk::answerTo(const ChannelSdkScript& script, const std::string& message) {
    std::string name;
    engine::Value params;
    std::string error;
    // A message that does not decode is answered as an unknown name is: with nothing.
    if (!NDKMessageCodec::decode(message, name, params, error)) return "";
    if (name == "login") {
        const engine::ValueMap result{
            {"isSuc", engine::Value(true)},
            {"isSwitchAccount", engine::Value(false)},
            {"userID", engine::Value(script.userId)},
            {"sdkUserID", engine::Value(script.sdkUserId)},
            {"username", engine::Value(script.username)},
            {"sdkUsername", engine::Value(script.sdkUsername)},
            {"token", engine::Value(script.token)},
        };
        return NDKMessageCodec::encode("OnU8LoginSuc", engine::Value(result));
    }
    if (name == "logout") return NDKMessageCodec::encode("OnU8Logout", engine::Value());
    if (name == "pay") {
        if (script.paySucceeds) return NDKMessageCodec::encode("OnU8PaySuc", engine::Value());
        // Falls through to the empty answer, so no callback follows.
        engine::log("host: the scripted channel SDK refuses the payment");
    }
    return "";
}

void ScriptedChannelSdk::install(const ChannelSdkScript& script) {
    // The handler keeps its own copy of the script, so later changes to the caller's do not reach
    // it.
    platform::JavaSide::getInstance()->setStaticMethod(
        NDKHelper::kJavaClass, NDKHelper::kJavaMethod, NDKHelper::kJavaSignature,
        [script](const std::vector<platform::JavaValue>& args) {
            const std::string answer = args.empty() ? std::string() : answerTo(script, args[0].asString());
            if (!answer.empty()) {
                std::thread java([answer] {
                    // Built on the new thread, since a JNI environment belongs to one thread.
                    const platform::JavaString text(answer);
                    Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler(platform::JniEnvironment::current(),
                                                                              nullptr, text);
                });
                // The native call returns only after its callback has run, so a non-recursive lock
                // held across the call must not be one the callback takes.
                java.join();
            }
            return platform::JavaValue();
        });
}
