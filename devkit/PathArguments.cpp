/*
 * Reads arguments from left to right and stops at the first that settles the outcome, so a bad
 * argument before "--help" wins over it. A returned status means the tool should end; no value
 * means the paths are complete.
 */
#include "PathArguments.h"

#include <cstdio>

std::optional<int> PathArguments::read(int argc, char** argv, std::size_t count, const std::string& missing,
                                       std::vector<std::string>& paths) const {
    paths.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(usage_.c_str(), stdout);
            return 0;
        }
        // A lone "-" is taken as a path.
        if (arg.size() > 1 && arg[0] == '-') return refuse("unknown option " + arg);
        if (paths.size() == count) return refuse("one argument too many: " + arg);
        paths.push_back(arg);
    }
    if (paths.size() < count) return refuse("needs " + missing);
    return std::nullopt;
}

int PathArguments::refuse(const std::string& wrong) const {
    std::fprintf(stderr, "%s: %s\n%s", tool_.c_str(), wrong.c_str(), usage_.c_str());
    return 2;
}
