#include "SDK/NDKHelper.h"
#include "SDK/U8SDKCallback.h"
#include "SDK/U8SDKInterface.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace {

// Takes every callback and does nothing, so only the parsing runs.
class QuietReceiver : public U8SDKCallback {
public:
    void OnInitSuc() override {}
    void OnLoginSuc(U8LoginResult*) override {}
    void OnSwitchLogin() override {}
    void OnLogout() override {}
    void OnPaySuc() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietReceiver receiver;
    static const bool registered = (U8SDKInterface::getInstance()->initSDK(&receiver), true);
    (void)registered;
    engine::LogCapture quiet;
    NDKHelper::handleMessageFromJava(std::string(reinterpret_cast<const char*>(data), size));
    // Login results are autoreleased: drain as the end of a frame would.
    engine::PoolManager::getInstance()->drain();
    return 0;
}
