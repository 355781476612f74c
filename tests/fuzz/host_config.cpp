// The desktop host's configuration file is written by hand: any text is read or refused
// with an error, without a fault.
#include "HostConfig.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder("fuzz-host-config");
    if (folder.path().empty()) return 0;
    const std::string path = folder / "config.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    HostConfig config;
    std::string error;
    if (!config.loadFile(path, error) && error.empty()) __builtin_trap();
    return 0;
}
