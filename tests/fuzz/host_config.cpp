// The desktop host's configuration file is written by hand: any text is read or refused
// with an error, without a fault.
#include "HostConfig.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        char name[] = "/tmp/fuzz-host-config-XXXXXX";
        const int descriptor = mkstemp(name);
        if (descriptor >= 0) close(descriptor);
        return std::string(name);
    }();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    HostConfig config;
    std::string error;
    if (!config.loadFile(path, error) && error.empty()) __builtin_trap();
    return 0;
}
