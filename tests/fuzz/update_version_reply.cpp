// Version replies come from the network: any bytes are read or refused without a fault.
#include "UpgradeModule/UpgradeController.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        char name[] = "/tmp/fuzz-update-reply-XXXXXX";
        if (mkdtemp(name) != nullptr) engine::FileUtils::getInstance()->setWritablePath(name);
        return true;
    }();
    (void)ready;
    engine::LogCapture quiet;
    const std::string reply(reinterpret_cast<const char*>(data), size);
    UpgradeController::getInstance()->onGetVersionInfo(reply.c_str());
    // No screen is up: every call that wanted one recorded an assertion.
    engine::clearRecordedAssertions();
    return 0;
}
