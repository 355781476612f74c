#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class LogCapture;
}

// What the game's log says a player misses, read from the lines logged since the last look:
//   missing-animation  an armature or skeleton played whose file, or the movement asked
//                      for, is not there ("armature file not found: ...");
//   missing-row        a table lookup that found no row ("<reader>: missing table row
//                      <id> in <TABLE>").
// Findings are lines as DumpChecks writes them, quoting the log.
class LoggedFaults {
public:
    LoggedFaults();
    ~LoggedFaults();

    std::vector<std::string> take();
    // The finding one log line makes, after the lines before it; empty for a line that
    // tells of none.
    std::string findingOf(const std::string& line);

private:
    bool tellsMissingAnimation(const std::string& line);

    std::unique_ptr<engine::LogCapture> capture_;
    std::set<std::string> missingFiles_;
};
