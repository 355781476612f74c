#pragma once

#include <chrono>
#include <string>
#include <vector>

// Runs a program (looked up on PATH) to its end, for tests and benchmarks that drive a
// real tool such as Debian's bsdiff.
struct ChildProgramResult {
    bool started = false;  // false when the program could not be run; `spawnError` says why
    int spawnError = 0;
    int exitStatus = -1;  // -1 when it ended on a signal
    bool ranPastLimit = false;  // killed at the time limit given
};

// Standard output and error go to the files given (created or emptied), else to the test's.
// A program still running after `limit` (zero: none) is killed.
ChildProgramResult runChildProgram(const std::vector<std::string>& argv, const std::string& stdoutPath = "",
                                   const std::string& stderrPath = "",
                                   std::chrono::milliseconds limit = std::chrono::milliseconds::zero());
