// Update archives come from the network: whatever the bytes, unpacking writes only below
// the update folder, and a refused or broken archive leaves that folder empty.
#include "UpgradeModule/Package/ArchiveUnpacker.h"

#include "engine/Log.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string& scratchRoot() {
    static const TempFolder folder("fuzz-update-unpack");
    static const std::string root = folder.path() + "/";
    if (folder.path().empty()) std::abort();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string root = scratchRoot();
    const std::string folder = root + "update/";
    std::error_code ignored;
    fs::remove_all(root + "update", ignored);
    fs::create_directories(folder, ignored);
    FILE* file = std::fopen((root + "package.zip").c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    engine::LogCapture quiet;
    const bool unpacked = ArchiveUnpacker(root + "package.zip", folder).unpack();
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (name != "update" && name != "package.zip") std::abort();  // something climbed out
    }
    if (!unpacked && !fs::is_empty(folder)) std::abort();  // a failure left files behind
    return 0;
}
