#include "engine/spine/SkeletonFileParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Every refusal logs a line; unsilenced, a long run writes gigabytes of them.
    engine::LogCapture quiet;
    engine::spine::SkeletonFileParser::parse(text, "fuzz.skel");
    return 0;
}
