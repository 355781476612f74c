// placeholders: writes a flat placeholder picture of each size the list gives under a
// resource folder, for the pictures the sample world's screens show but has no art for; the
// list's "{TABLE.column}" reads the folder's tables/TABLE.csv.
//   placeholders <list> <resources folder>
#include <cstdio>
#include <optional>
#include <string>

#include "FlatPicture.h"
#include "PlaceholderList.h"
#include "devkit/WholeFile.h"

int main(int argc, char** argv) {
    if (argc != 3 || argv[2][0] == '\0') {
        std::fprintf(stderr, "usage: placeholders <list> <resources folder>\n");
        return 2;
    }
    std::string text;
    const std::string unread = readWholeFile(argv[1], text);
    if (!unread.empty()) {
        std::fprintf(stderr, "placeholders: the list %s %s\n", argv[1], unread.c_str());
        return 2;
    }
    std::string root = argv[2];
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
        std::fprintf(stderr, "placeholders: %s %s\n", argv[1], error.c_str());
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
