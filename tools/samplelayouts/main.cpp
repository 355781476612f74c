// samplelayouts: writes the sample layouts, pictures, armatures and skeletons of every
// screen the host opens under a resource folder.
//   samplelayouts <resources folder>
#include "support/fixtures/SampleFiles.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: samplelayouts <resources folder>\n");
        return 2;
    }
    std::string root = argv[1];
    if (root.back() != '/') root += '/';
    if (!support::writeSampleFiles(root)) {
        std::fprintf(stderr, "samplelayouts: cannot write under %s\n", root.c_str());
        return 1;
    }
    return 0;
}
