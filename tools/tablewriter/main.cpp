// tablewriter: enciphers a data table's CSV file into the ".d" file the game reads.
//   tablewriter <table.csv> <table.d> --settings <settings.json>
//   tablewriter <table.csv> <table.d> --key <32 hexadecimal digits>
// The key comes from the "tableKey" of a settings file or from the argument; it is
// never printed. A text the game's table reader would not read back as written is refused,
// naming its line, and nothing is written. Of the table file's folders only the last may be
// missing; it is then made.
#include <cstdio>
#include <filesystem>
#include <string>

#include "TableTextCheck.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Storage/OutputFolder.h"
#include "Utils/Text/JsonReader.h"
#include "support/peers/TableFile.h"
#include "support/peers/WholeFile.h"

namespace {

bool keyFromSettings(const std::string& path, GameSettings::Key& key) {
    std::string text;
    Json::Value root;
    if (!readWholeFile(path, text) || !reply::parse(text, root)) {
        std::fprintf(stderr, "tablewriter: %s is not a readable JSON settings file\n", path.c_str());
        return false;
    }
    if (!GameSettings::parseKey(reply::toString(root, "tableKey"), key)) {
        std::fprintf(stderr, "tablewriter: %s has no \"tableKey\" of 32 hexadecimal digits\n", path.c_str());
        return false;
    }
    return true;
}

// After a line naming what is wrong with the command line.
int usage(const std::string& wrong) {
    std::fprintf(stderr, "tablewriter: %s\n", wrong.c_str());
    std::fprintf(stderr,
                 "usage: tablewriter <table.csv> <table.d> --settings <settings.json>\n"
                 "       tablewriter <table.csv> <table.d> --key <32 hexadecimal digits>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage("needs the CSV file and the table file");
    if (argc < 4) return usage("needs --settings or --key");
    const std::string input = argv[1];
    const std::string output = argv[2];
    const std::string option = argv[3];
    if (option != "--settings" && option != "--key") return usage("unknown option " + option);
    if (argc < 5) return usage(option + " needs a value");
    if (argc > 5) return usage(std::string("one argument too many: ") + argv[5]);
    const std::string value = argv[4];

    GameSettings::Key key{};
    if (option == "--settings") {
        if (!keyFromSettings(value, key)) return 1;
    } else if (!GameSettings::parseKey(value, key)) {
        std::fprintf(stderr, "tablewriter: the key must be 32 hexadecimal digits\n");
        return 1;
    }

    std::string csv;
    if (!readWholeFile(input, csv)) {
        std::fprintf(stderr, "tablewriter: cannot read %s\n", input.c_str());
        return 1;
    }
    std::string error;
    if (!checkTableText(csv, error)) {
        std::fprintf(stderr, "tablewriter: %s: %s\n", input.c_str(), error.c_str());
        return 1;
    }
    // Its folder may be made, but none above it.
    const std::string folder = std::filesystem::path(output).parent_path().string();
    const std::string unusable = folder.empty() ? "" : OutputFolder::prepare(folder);
    if (!unusable.empty()) {
        std::fprintf(stderr, "tablewriter: cannot write %s: its folder %s: %s\n", output.c_str(), folder.c_str(),
                     unusable.c_str());
        return 1;
    }
    if (!support::writeTableFile(output, csv, key)) {
        std::fprintf(stderr, "tablewriter: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
