// Input: two bytes giving the old file's length (least significant first, cut to what is
// there), the old file's bytes, then the patch.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "UpgradeModule/Package/bspatch.h"
#include "engine/Log.h"
#include "support/TempFolder.h"

namespace {

// The static folder is made on the first call and reused by later inputs; an empty path aborts,
// since "/old" would otherwise land at the filesystem root.
const std::string& scratchDir() {
    static const TempFolder dir("vardel-fuzz-patcher");
    if (dir.path().empty()) std::abort();
    return dir.path();
}

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// patcher opens it; truncation drops a longer previous input's tail.
void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    size_t oldSize = data[0] | (static_cast<size_t>(data[1]) << 8);
    data += 2;
    size -= 2;
    // Length bytes 5 and 1 ask for 261; with 100 bytes left, the old file takes all 100 and the
    // patch is empty.
    if (oldSize > size) oldSize = size;

    const std::string dir = scratchDir();
    const std::string oldPath = dir + "/old", newPath = dir + "/new", patchPath = dir + "/patch";
    writeFile(oldPath, data, oldSize);
    writeFile(patchPath, data + oldSize, size - oldSize);

    engine::LogCapture quiet;
    const char* const argv[] = {"bspatch", oldPath.c_str(), newPath.c_str(), patchPath.c_str(), nullptr};
    bspatch(argv);
    ::unlink(newPath.c_str());
    return 0;
}
