#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Utils/Model/SingleInstance.h"

// The secrets the build must not carry: the data-table key, the socket key and the
// signing keys. They come from "config/settings.json" (found through the search paths)
// or from the host's configuration, and are never logged.
class GameSettings : public SingleInstance<GameSettings> {
public:
    using Key = std::array<uint32_t, 4>;

    // Merges the settings of a JSON object; false (nothing changed) when the text is not
    // one. Key values are 32 hexadecimal digits, the four words in big-endian order.
    bool loadFromText(const std::string& json);

    // Empty, with one log line naming the setting and where it is looked for (never its
    // value), when the key is missing or not 32 hexadecimal digits.
    std::optional<Key> tableKey();
    std::optional<Key> socketKey();
    // A named secret such as a signing key; empty when not set.
    std::string secret(const std::string& name);

    static bool parseKey(const std::string& hex, Key& out);

private:
    friend class SingleInstance<GameSettings>;
    GameSettings() = default;
    void loadFileOnce();
    std::optional<Key> keyNamed(const std::string& name);

    bool fileLoaded_ = false;
    std::map<std::string, std::string> values_;
};
