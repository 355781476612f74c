// tablewriter: enciphers a data table's CSV file into the ".d" file the game reads.
//   tablewriter <table.csv> <table.d> --settings <settings.json>
//   tablewriter <table.csv> <table.d> --key <32 hexadecimal digits>
// The key comes from the "tableKey" of a settings file or from the argument; it is
// never printed.
#include <cstdio>
#include <string>

#include "Utils/Storage/GameSettings.h"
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

int usage() {
    std::fprintf(stderr,
                 "usage: tablewriter <table.csv> <table.d> --settings <settings.json>\n"
                 "       tablewriter <table.csv> <table.d> --key <32 hexadecimal digits>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return usage();
    const std::string input = argv[1];
    const std::string output = argv[2];
    const std::string option = argv[3];
    const std::string value = argv[4];

    GameSettings::Key key{};
    if (option == "--settings") {
        if (!keyFromSettings(value, key)) return 1;
    } else if (option == "--key") {
        if (!GameSettings::parseKey(value, key)) {
            std::fprintf(stderr, "tablewriter: the key must be 32 hexadecimal digits\n");
            return 1;
        }
    } else {
        return usage();
    }

    std::string csv;
    if (!readWholeFile(input, csv)) {
        std::fprintf(stderr, "tablewriter: cannot read %s\n", input.c_str());
        return 1;
    }
    if (!support::writeTableFile(output, csv, key)) {
        std::fprintf(stderr, "tablewriter: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
