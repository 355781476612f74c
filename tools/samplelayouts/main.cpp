// samplelayouts: writes the common widgets' sample layouts (skill tips, loading screen,
// rules, head bar, buy dialog) and the main city's layouts and pictures under a resource
// folder.
//   samplelayouts <resources folder>
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/MainCityLayouts.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: samplelayouts <resources folder>\n");
        return 2;
    }
    std::string root = argv[1];
    if (root.back() != '/') root += '/';
    if (!support::writeCommonWidgetLayouts(root) || !support::writeMainCityLayouts(root)) {
        std::fprintf(stderr, "samplelayouts: cannot write under %s\n", root.c_str());
        return 1;
    }
    return 0;
}
