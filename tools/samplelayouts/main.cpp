// samplelayouts: writes the sample layouts, pictures, armatures and skeletons of every
// screen the host opens under a resource folder, of whose path only the last folder may be
// missing (it is then made).
//   samplelayouts <resources folder>
#include "devkit/OutputFolder.h"
#include "devkit/OutputPath.h"
#include "support/fixtures/SampleFiles.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const kUsage = "usage: samplelayouts <resources folder>\n";

// After a line naming what is wrong with the command line.
int usage(const std::string& wrong) {
    std::fprintf(stderr, "samplelayouts: %s\n%s", wrong.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg.size() > 1 && arg[0] == '-') return usage("unknown option " + arg);
        if (!folders.empty()) return usage("one argument too many: " + arg);
        folders.push_back(arg);
    }
    if (folders.empty()) return usage("needs the resources folder");
    std::string root = folders[0];
    const std::string wrong = OutputPath::refusal("the resources folder", root, {});
    if (!wrong.empty()) return usage(wrong);
    const std::string unusable = OutputFolder::prepare(root);
    if (!unusable.empty()) {
        std::fprintf(stderr, "samplelayouts: the resources folder %s: %s\n", root.c_str(), unusable.c_str());
        return 2;
    }
    if (root.back() != '/') root += '/';
    if (!support::writeSampleFiles(root)) {
        std::fprintf(stderr, "samplelayouts: cannot write under %s\n", root.c_str());
        return 1;
    }
    return 0;
}
