// samplelayouts: writes the sample layouts, pictures, armatures and skeletons of every
// screen the host opens under a resource folder, of whose path only the last folder may be
// missing (it is then made).
//   samplelayouts <resources folder>
#include "devkit/OutputFolder.h"
#include "devkit/OutputPath.h"
#include "devkit/PathArguments.h"
#include "support/fixtures/SampleFiles.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const PathArguments arguments("samplelayouts", "usage: samplelayouts <resources folder>\n");
    std::vector<std::string> folders;
    if (const auto status = arguments.read(argc, argv, 1, "the resources folder", folders)) return *status;
    std::string root = folders[0];
    const std::string wrong = OutputPath::refusal("the resources folder", root, {});
    if (!wrong.empty()) return arguments.refuse(wrong);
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
