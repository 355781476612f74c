// tablewriter: enciphers a data table's CSV file into the ".d" file the game reads.
//   tablewriter <table.csv> <table.d> --settings <settings.json>
//   tablewriter <table.csv> <table.d> --key <32 hexadecimal digits>
// The key comes from the "tableKey" of a settings file or from the argument; it is
// never printed. A text the game's table reader would not read back as written is refused,
// naming its line, and nothing is written. Of the table file's folders only the last may be
// missing; it is then made.
#include <cstdio>
#include <string>
#include <vector>

#include "TableTextCheck.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/JsonReader.h"
#include "devkit/JsonFaults.h"
#include "devkit/OutputFolder.h"
#include "devkit/OutputPath.h"
#include "devkit/WholeFile.h"
#include "support/peers/TableFile.h"

namespace {

bool readFile(const std::string& path, const char* what, std::string& text) {
    const std::string unread = readWholeFile(path, text, kMostInputBytes);
    if (!unread.empty()) std::fprintf(stderr, "tablewriter: the %s %s %s\n", what, path.c_str(), unread.c_str());
    return unread.empty();
}

bool keyFromSettings(const std::string& path, GameSettings::Key& key) {
    std::string text;
    Json::Value root;
    if (!readFile(path, "settings file", text)) return false;
    if (!reply::parse(text, root)) {
        std::fprintf(stderr, "tablewriter: %s is no JSON: %s\n", path.c_str(), whereParseStops(text).c_str());
        return false;
    }
    if (!GameSettings::parseKey(reply::toString(root, "tableKey"), key)) {
        std::fprintf(stderr, "tablewriter: %s has no \"tableKey\" of 32 hexadecimal digits\n", path.c_str());
        return false;
    }
    return true;
}

const char* const kUsage =
    "usage: tablewriter <table.csv> <table.d> --settings <settings.json>\n"
    "       tablewriter <table.csv> <table.d> --key <32 hexadecimal digits>\n";

// After a line naming what is wrong with the command line.
int usage(const std::string& wrong) {
    std::fprintf(stderr, "tablewriter: %s\n%s", wrong.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::string option;
    std::string value;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--settings" || arg == "--key") {
            if (option == arg) return usage(arg + " is given twice");
            if (!option.empty()) return usage(option + " and " + arg + " both give the key; give one");
            if (i + 1 >= argc) return usage(arg + " needs a value");
            option = arg;
            value = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage("unknown option " + arg);
        } else if (files.size() == 2) {
            return usage("one argument too many: " + arg);
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() < 2) return usage("needs the CSV file and the table file");
    if (option.empty()) return usage("needs --settings or --key");
    const std::string& input = files[0];
    const std::string& output = files[1];
    // The enciphered table would take the place of what it is made from.
    std::vector<OutputPath::Input> inputs = {{"CSV file", input}};
    if (option == "--settings") inputs.push_back({"settings file", value});
    // Nothing, or an option taken for it, is no file to read either.
    for (const std::string& unnamed :
         {OutputPath::refusal("the CSV file", input, {}), option == "--settings" ? OutputPath::refusal(option, value, {}) : ""}) {
        if (!unnamed.empty()) return usage(unnamed);
    }
    const std::string unwritable = OutputPath::fileRefusal("the table file", output, inputs);
    if (!unwritable.empty()) return usage(unwritable);

    GameSettings::Key key{};
    if (option == "--settings") {
        if (!keyFromSettings(value, key)) return 1;
    } else if (!GameSettings::parseKey(value, key)) {
        std::fprintf(stderr, "tablewriter: the key must be 32 hexadecimal digits\n");
        return 1;
    }

    std::string csv;
    if (!readFile(input, "CSV file", csv)) return 1;
    std::string error;
    if (!checkTableText(csv, error)) {
        std::fprintf(stderr, "tablewriter: %s: %s\n", input.c_str(), error.c_str());
        return 1;
    }
    // Its folder may be made, but none above it.
    const std::string unusable = OutputFolder::prepareFor(output);
    if (!unusable.empty()) {
        std::fprintf(stderr, "tablewriter: cannot write %s: %s\n", output.c_str(), unusable.c_str());
        return 1;
    }
    if (!support::writeTableFile(output, csv, key)) {
        std::fprintf(stderr, "tablewriter: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
