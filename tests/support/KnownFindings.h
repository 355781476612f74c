#pragma once

#include "support/SampleWorld.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The findings of the host's checks that the widget screens and the roads show today, while
// the sample world and the screens are mended: tests/support/known-findings.txt, one
// "<screen or road>: <finding>" a line, numbers as "#" (a box moves with a scroll). A known
// finding passes; any other fails its screen or road.
namespace support {

// The finding with every number that stands on its own (not in a name; both of a size
// "12x100") as "#".
inline std::string findingPattern(const std::string& finding) {
    std::string pattern;
    for (size_t at = 0; at < finding.size();) {
        const unsigned char before = at > 0 ? static_cast<unsigned char>(finding[at - 1]) : ' ';
        const bool inSize = pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, "#x") == 0;
        const bool after = !inSize && (std::isalnum(before) || before == '_');
        size_t end = at + (finding[at] == '-' ? 1 : 0);
        if (after || end >= finding.size() || !std::isdigit(static_cast<unsigned char>(finding[end]))) {
            pattern += finding[at++];
            continue;
        }
        while (end < finding.size() && (std::isdigit(static_cast<unsigned char>(finding[end])) || finding[end] == '.')) {
            ++end;
        }
        pattern += '#';
        at = end;
    }
    return pattern;
}

// The findings a host's log names ("host: check ..."), each once, in order.
inline std::vector<std::string> findingsIn(const std::string& log) {
    std::vector<std::string> found;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t at = line.find("host: check ");
        if (at == std::string::npos) continue;
        const std::string finding = line.substr(at + 6);
        if (std::find(found.begin(), found.end(), finding) == found.end()) found.push_back(finding);
    }
    return found;
}

// The lines of tests/support/known-findings.txt.
inline const std::set<std::string>& knownFindings() {
    static const std::set<std::string> known = [] {
        std::set<std::string> lines;
        std::istringstream in(fileText(sourcePath("tests/support/known-findings.txt")));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] != '#') lines.insert(line);
        }
        return lines;
    }();
    return known;
}

// Those of the findings not known for the screen or road `name`.
inline std::vector<std::string> unknownFindings(const std::string& name, const std::vector<std::string>& found,
                                                const std::set<std::string>& known = knownFindings()) {
    std::vector<std::string> unknown;
    for (const std::string& finding : found) {
        if (known.count(name + ": " + findingPattern(finding)) == 0) unknown.push_back(finding);
    }
    return unknown;
}

}  // namespace support
