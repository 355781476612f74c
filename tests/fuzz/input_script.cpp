// The host's input scripts are written by hand: any text is read, or refused with an
// error naming its line, without a fault.
#include "InputScript.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    InputScript script;
    std::string error;
    if (!script.loadAll(in, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    ScriptCommand command;
    while (script.pop(command)) {}
    return 0;
}
