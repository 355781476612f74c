// placeholders: writes a flat placeholder picture of each size the list gives under a
// resource folder, for the pictures the sample world's screens show but has no art for; the
// list's "{TABLE.column}" reads the folder's tables/TABLE.csv. Of the folder's path only the
// last folder may be missing; it is then made.
//   placeholders <list> <resources folder>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "FlatPicture.h"
#include "PlaceholderList.h"
#include "devkit/OutputFolder.h"
#include "devkit/OutputPath.h"
#include "devkit/WholeFile.h"

namespace {

const char* const kUsage = "usage: placeholders <list> <resources folder>\n";

// After a line naming what is wrong with the command line.
int usage(const std::string& wrong) {
    std::fprintf(stderr, "placeholders: %s\n%s", wrong.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg.size() > 1 && arg[0] == '-') return usage("unknown option " + arg);
        if (paths.size() == 2) return usage("one argument too many: " + arg);
        paths.push_back(arg);
    }
    if (paths.size() < 2) return usage("needs the list and the resources folder");
    const std::string& listPath = paths[0];
    std::string root = paths[1];
    const std::string wrong = OutputPath::refusal("the resources folder", root, {{"list", listPath}});
    if (!wrong.empty()) return usage(wrong);
    std::string text;
    const std::string unread = readWholeFile(listPath, text);
    if (!unread.empty()) {
        std::fprintf(stderr, "placeholders: the list %s %s\n", listPath.c_str(), unread.c_str());
        return 2;
    }
    if (root.back() != '/') root += '/';
    // The list's tables are the sample tables of the same resource folder.
    const TableText tables = [&root](const std::string& table) -> std::optional<std::string> {
        if (table.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") !=
            std::string::npos) {
            return std::nullopt;
        }
        std::string cells;
        if (!readWholeFile(root + "tables/" + table + ".csv", cells).empty()) return std::nullopt;
        return cells;
    };
    std::string error;
    const auto list = readPlaceholderList(text, tables, error);
    if (!list) {
        std::fprintf(stderr, "placeholders: %s %s\n", listPath.c_str(), error.c_str());
        return 2;
    }
    // A list kept among the pictures it names would be written over by one of them.
    for (const Placeholder& picture : *list) {
        const std::string over = OutputPath::refusal("the picture", root + picture.path, {{"list", listPath}});
        if (!over.empty()) return usage(over);
    }
    const std::string unusable = OutputFolder::prepare(root);
    if (!unusable.empty()) {
        std::fprintf(stderr, "placeholders: the resources folder %s: %s\n", paths[1].c_str(), unusable.c_str());
        return 2;
    }
    for (const Placeholder& picture : *list) {
        if (!writeFlatPicture(root + picture.path, picture.width, picture.height)) {
            std::fprintf(stderr, "placeholders: cannot write %s%s\n", root.c_str(), picture.path.c_str());
            return 1;
        }
    }
    return 0;
}
