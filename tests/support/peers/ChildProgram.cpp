/*
 * Spawns the child, then either blocks in waitpid or polls it against a deadline, and folds the
 * ending into one result. A failed spawn returns before any wait.
 */
#include "support/peers/ChildProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <thread>

extern char** environ;

ChildProgramResult runChildProgram(const std::vector<std::string>& argv, const std::string& stdoutPath,
                                   const std::string& stderrPath, std::chrono::milliseconds limit) {
    ChildProgramResult result;
    std::vector<char*> args;
    // The array borrows the strings' own buffers, which outlive the spawn. argv needs at least the
    // program name, since args[0] is used as the path.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!stdoutPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    if (!stderrPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    // The error comes back as the return value, not through errno.
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        result.spawnError = error;
        return result;
    }
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // With a limit, WNOHANG makes this return 0 while the child runs; without one it blocks.
        const pid_t ended = waitpid(pid, &status, limit.count() > 0 ? WNOHANG : 0);
        if (ended == pid) break;
        if (ended < 0 && errno != EINTR) return result;
        if (ended == 0 && std::chrono::steady_clock::now() >= until) {
            kill(pid, SIGKILL);
            result.ranPastLimit = true;
            // Makes the next waitpid block, so the killed child is still reaped and no zombie
            // remains.
            limit = std::chrono::milliseconds::zero();
        } else if (ended == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // posix_spawnp reports a missing program as exit status 127 of the child.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        // A program that itself exits with 127 is reported the same way.
        result.spawnError = ENOENT;
        return result;
    }
    result.started = true;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
