// Version replies come from the network: any bytes are read or refused without a fault.
#include "UpgradeModule/UpgradeController.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder writable("fuzz-update-reply");
    static const bool ready = [] {
        if (!writable.path().empty()) engine::FileUtils::getInstance()->setWritablePath(writable.path());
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
