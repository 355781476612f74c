// "config/settings.json" ships with the build and the host hands its own: any text is
// merged or refused without a fault, and a key is taken only as 32 hexadecimal digits.
#include "Utils/Storage/GameSettings.h"

#include "engine/Log.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameSettings::destroyInstance();
    GameSettings* settings = GameSettings::getInstance();
    settings->loadFromText(text);
    for (const char* name : {"tableKey", "socketKey"}) {
        const std::string given = settings->secret(name);
        const bool wellFormed = given.size() == 32 && [&] {
            for (const char c : given) {
                if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
            }
            return true;
        }();
        const bool taken =
            std::string(name) == "tableKey" ? settings->tableKey().has_value() : settings->socketKey().has_value();
        if (taken != wellFormed) __builtin_trap();
    }
    GameSettings::Key key{};
    GameSettings::parseKey(text, key);
    GameSettings::destroyInstance();
    return 0;
}
