#include "UpgradeModule/Package/PatchNumber.h"

std::optional<int64_t> decodePatchNumber(const unsigned char* bytes) {
    uint64_t magnitude = bytes[7] & 0x7fu;
    for (int i = 6; i >= 0; --i) magnitude = (magnitude << 8) | bytes[i];
    if (magnitude > static_cast<uint64_t>(kMaxPatchNumber)) return std::nullopt;
    const int64_t value = static_cast<int64_t>(magnitude);
    return (bytes[7] & 0x80u) ? -value : value;
}
