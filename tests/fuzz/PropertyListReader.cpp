/*
 * Reads each input as a property list into a fresh map and error string, accepting success or
 * refusal alike.
 */
#include "engine/PropertyListReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::ValueMap map;
    std::string error;
    engine::PropertyListReader::readDictionary(text, map, error);
    return 0;
}
