#include "engine/spine/SkeletonFileParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::spine::SkeletonFileParser::parse(text, "fuzz.skel");
    return 0;
}
