#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace support {

// The findings of the host's checks that its log names ("host: check ..."), each once, in
// order: any of them fails the screen or road that shows it.
inline std::vector<std::string> findingsIn(const std::string& log) {
    std::vector<std::string> found;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string prefix = "host: ";
        const size_t at = line.find(prefix + "check ");
        if (at == std::string::npos) continue;
        // The finding as DumpChecks words it, from "check" on.
        const std::string finding = line.substr(at + prefix.size());
        if (std::find(found.begin(), found.end(), finding) == found.end()) found.push_back(finding);
    }
    return found;
}

}  // namespace support
