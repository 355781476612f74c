#pragma once

#include "LoginModule/ILoginView.h"
#include "SDK/Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler.h"
#include "SDK/NDKHelper.h"
#include "Widget/LayerWaiting.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "platform/JavaSide.h"
#include "platform/JavaString.h"
#include "support/FreshEngine.h"

#include <string>
#include <thread>
#include <vector>

// The channel SDK as tests play it: its Java side, what native code sent it, and its
// calls back from a thread of its own.
namespace support {

// The Java side as the channel SDK's NDK helper class plays it: it takes every call.
inline void installSdkJavaSide() {
    platform::JavaSide::getInstance()->setStaticMethod(
        NDKHelper::kJavaClass, NDKHelper::kJavaMethod, NDKHelper::kJavaSignature,
        [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(); });
}

// Every JSON text native code handed to the SDK, in order.
inline std::vector<std::string> sdkMessages() {
    std::vector<std::string> messages;
    for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
        if (call.method == NDKHelper::kJavaMethod && !call.args.empty()) messages.push_back(call.args[0].asString());
    }
    return messages;
}

// The SDK calling back, as it does, from a thread of its own.
inline void callFromJava(const std::string& json) {
    std::thread java([json] {
        const platform::JavaString text(json);
        Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler(platform::JniEnvironment::current(), nullptr, text);
    });
    java.join();
}

// A login screen that keeps what it hears.
class RecordingLoginView : public ILoginView {
public:
    void onRecvLoginData(int result, const char*) override { loginResults.push_back(result); }
    void onRecvRegisterData(int, const char*) override {}
    void onRecvModifyPwdData(int, const char*) override {}
    void onRecvActivateData(int, const char*) override {}
    void onRecvTryGameData(int, const char*) override {}
    void onRecvCreateRoleData() override {}

    std::vector<int> loginResults;
};

}  // namespace support
