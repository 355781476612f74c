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
#include "devkit/PathArguments.h"
#include "devkit/WholeFile.h"

int main(int argc, char** argv) {
    const PathArguments arguments("placeholders", "usage: placeholders <list> <resources folder>\n");
    std::vector<std::string> paths;
    if (const auto status = arguments.read(argc, argv, 2, "the list and the resources folder", paths)) return *status;
    const std::string& listPath = paths[0];
    std::string root = paths[1];
    const std::string wrong = OutputPath::refusal("the resources folder", root, {{"list", listPath}});
    if (!wrong.empty()) return arguments.refuse(wrong);
    std::string text;
    const std::string unread = readWholeFile(listPath, text, kMostInputBytes);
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
        if (!readWholeFile(root + "tables/" + table + ".csv", cells, kMostInputBytes).empty()) return std::nullopt;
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
        if (!over.empty()) return arguments.refuse(over);
    }
    const std::string unusable = OutputFolder::prepare(root);
    if (!unusable.empty()) {
        std::fprintf(stderr, "placeholders: the resources folder %s: %s\n", paths[1].c_str(), unusable.c_str());
        return 2;
    }
    for (const Placeholder& picture : *list) {
        if (!writeFlatPicture(root + picture.path, picture.width, picture.height,
                              static_cast<uint8_t>(picture.alpha))) {
            std::fprintf(stderr, "placeholders: cannot write %s%s\n", root.c_str(), picture.path.c_str());
            return 1;
        }
    }
    return 0;
}
