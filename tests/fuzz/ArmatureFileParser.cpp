/*
 * Copies each input, NUL bytes included, into a string for the armature parser, ignoring its
 * result.
 */
#include "engine/armature/ArmatureFileParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::ArmatureFileParser::parse(text, "fuzz.ExportJson");
    return 0;
}
