#pragma once

#include <string>
#include <string_view>
#include <vector>

// Masks the values of secret keys in a JSON text before it goes to the device log, so
// that tokens, passwords and signatures never reach it. Keys match at any depth and
// without regard to case; a text that is not JSON is still scanned as far as it goes.
class LogMask {
public:
    // "token", "password", "pwd" and "sign".
    static const std::vector<std::string>& defaultKeys();

    static std::string masked(std::string_view json, const std::vector<std::string>& keys = defaultKeys());
    // The same, appended to `out`: a log line is built without a copy of the text.
    static void appendMasked(std::string& out, std::string_view json,
                             const std::vector<std::string>& keys = defaultKeys());
    // The same for the query of an address ("...?a=1&sign=ff"): those parameters' values
    // become "***", matched by name without regard to case.
    static std::string maskedQuery(const std::string& url, const std::vector<std::string>& keys);

    static constexpr const char* kMask = "\"***\"";
    static constexpr const char* kQueryMask = "***";
};
