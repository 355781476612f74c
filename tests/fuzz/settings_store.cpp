// The settings store file and the masked values in it live on the device, where anything
// may have changed them: any file is read or refused without a fault.
#include "Utils/Storage/CLocalData.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder writable("fuzz-settings-store");
    static const std::string folder = [] {
        engine::FileUtils::getInstance()->setWritablePath(writable.path() + "/");
        return writable.path() + "/";
    }();
    if (writable.path().empty()) return 0;
    engine::LogCapture quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder + engine::UserDefault::kFileName, std::ios::binary | std::ios::trunc) << bytes;
    engine::UserDefault::destroyInstance();
    const CLocalData* local = CLocalData::getInstance();
    for (int key = 0; key < 12; ++key) {
        local->getStringForKeyValue(key, "default");
        local->getIntegerForKeyValue(key, 5);
        local->getBoolForKeyValue(key, true);
    }
    engine::UserDefault::getInstance()->getBoolForKey("isMusicOn", true);
    // The same bytes as one stored value: unmasked, or refused as empty.
    const std::string unmasked = local->CrevasseData(bytes.c_str());
    if (unmasked.size() > CLocalData::kMaxValueLength) __builtin_trap();
    engine::UserDefault::destroyInstance();
    return 0;
}
