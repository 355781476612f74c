#include "support/peers/ChildProgram.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

ChildProgramResult runChildProgram(const std::vector<std::string>& argv) {
    ChildProgramResult result;
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        result.spawnError = error;
        return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return result;
    }
    // posix_spawnp reports a missing program as exit status 127 of the child.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        result.spawnError = ENOENT;
        return result;
    }
    result.started = true;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
