// Every command names what is wrong with its command line in one line before its usage,
// and the file it cannot use with what is wrong with it.
#include "support/SampleWorld.h"
#include "support/TempFolder.h"
#include "support/peers/ChildProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kBinary = std::string(VARDEL_BINARY_DIR) + "/";
const std::string kDevSettings = std::string(VARDEL_SOURCE_DIR) + "/resources/config/settings.json";
const std::string kWorld = std::string(VARDEL_SOURCE_DIR) + "/tools/devpeers/";

class CommandLine : public ::testing::Test {
protected:
    // The program's exit status; its standard error is kept in `err`.
    int run(const std::vector<std::string>& argv) {
        std::vector<std::string> full = argv;
        full[0] = kBinary + argv[0];
        const ChildProgramResult result = runChildProgram(full, folder / "out.txt", folder / "err.txt");
        EXPECT_TRUE(result.started) << full[0];
        err = support::fileText(folder / "err.txt");
        return result.exitStatus;
    }

    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    std::string firstLine() const { return err.substr(0, err.find('\n')); }

    TempFolder folder{"vardel-command-line"};
    std::string err;
};

TEST_F(CommandLine, AnUnknownOptionOrAMissingValueIsNamedBeforeTheUsage) {
    struct Case {
        std::vector<std::string> argv;
        std::string says;
    };
    const Case cases[] = {
        {{"vardel", "--fats"}, "vardel: unknown option --fats"},
        {{"vardel", "--frames", "10", "--config"}, "vardel: --config needs a value"},
        {{"vardel", "--widget"}, "vardel: --widget needs a value"},
        {{"devpeers", "--settings", kDevSettings, "--game-scrip", "x"}, "devpeers: unknown option --game-scrip"},
        {{"devpeers", "--settings"}, "devpeers: --settings needs a value"},
        {{"devpeers", "--settings", kDevSettings}, "devpeers: no --game-script given"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", kWorld + "game-script.json", "--game-port", "x"},
         "devpeers: --game-port takes a port from 0 to 65535, not \"x\""},
        {{"devpeers", "--settings", kDevSettings, "--game-script", kWorld + "game-script.json", "--account-port", "0"},
         "devpeers: --account-port needs --account-script"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", kWorld + "game-script.json", "--write-host-config",
          "used.json"},
         "devpeers: --write-host-config needs --host-config"},
        {{"fightsim", "--fight", "f.json", "--seeds", "1"}, "fightsim: unknown option --seeds"},
        {{"fightsim", "--fight"}, "fightsim: --fight needs a value"},
        {{"fightsim", "--fight", "f.json"}, "fightsim: no --tables given"},
        {{"tablewriter", "in.csv", "out.d", "--keys", "x"}, "tablewriter: unknown option --keys"},
        {{"tablewriter", "in.csv", "out.d", "--settings"}, "tablewriter: --settings needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(run(c.argv), 2);
        EXPECT_EQ(firstLine(), c.says) << err;
        EXPECT_NE(err.find("\nusage: " + c.argv[0]), std::string::npos) << err;
    }
}

// devpeers names the file it cannot read or parse, and where the parse stopped: a game
// script that is no JSON is said to be so, before anything is started.
TEST_F(CommandLine, DevpeersNamesTheFileItCannotUse) {
    const std::string broken = write("broken.json", "{\n  \"answers\": {\n}\n");
    const std::string list = write("list.json", "[1]");
    const std::string gone = folder / "gone.json";
    const std::string game = kWorld + "game-script.json";
    const std::string accounts = kWorld + "account-script.json";
    const std::string extending = write("extends.json", "{\"extends\": \"gone.json\"}");
    struct Case {
        std::vector<std::string> argv;
        std::string says;
    };
    const Case cases[] = {
        {{"devpeers", "--settings", gone, "--game-script", game}, "devpeers: cannot read the settings file " + gone},
        {{"devpeers", "--settings", broken, "--game-script", game},
         "devpeers: the settings file " + broken + " is no JSON: line 4, column 1: Missing ',' or '}' in object declaration"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", broken},
         "devpeers: the game script " + broken + " is no JSON: line 4, column 1: Missing ',' or '}' in object declaration"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", list},
         "devpeers: the game script " + list + " is not a JSON object"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", extending},
         "devpeers: cannot read the extended game script " + folder / "gone.json"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", game, "--account-port", "0", "--account-script",
          broken},
         "devpeers: the account script " + broken + " is no JSON: line 4, column 1: Missing ',' or '}' in object declaration"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", game, "--host-config", gone, "--account-script",
          accounts},
         "devpeers: cannot read the host config " + gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(run(c.argv), 1);
        EXPECT_EQ(err, c.says + "\n");
    }
}

// An output may be missing only as the last folder of its path, which is then made: a path
// with more missing is refused and makes nothing, and so is a dump folder that is a file.
TEST_F(CommandLine, AnOutputFolderIsMadeOnlyAsTheLastOfItsPath) {
    const std::string missing = folder / "missing";
    const std::string file = write("file.txt", "");
    const std::string csv = write("t.csv", "id,name\n1,one\n");
    struct Case {
        std::vector<std::string> argv;
        int status;
        std::string says;   // the first line of standard error; empty: none
        std::string made;   // what the run leaves, or "" for nothing under `missing`
    };
    const Case cases[] = {
        {{"vardel", "--sample-screen", "--dump-folder", missing + "/a/b"}, 2,
         "D/vardel: host: the dump folder " + missing + "/a/b: no folder " + missing +
             "/a holds it (only the last folder named is made)",
         ""},
        {{"vardel", "--sample-screen", "--dump-folder", file}, 2,
         "D/vardel: host: the dump folder " + file + ": it is a file, not a folder", ""},
        {{"vardel", "--sample-screen", "--dump-folder", missing + "/"}, 0, "", missing + "/dump-001.json"},
        {{"tablewriter", csv, missing + "/a/b/T.d", "--settings", kDevSettings}, 1,
         "tablewriter: cannot write " + missing + "/a/b/T.d: its folder " + missing + "/a/b: no folder " + missing +
             "/a holds it (only the last folder named is made)",
         ""},
        {{"tablewriter", csv, missing + "/T.d", "--settings", kDevSettings}, 0, "", missing + "/T.d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says.empty() ? c.made : c.says);
        std::filesystem::remove_all(missing);
        EXPECT_EQ(run(c.argv), c.status) << err;
        if (!c.says.empty()) {
            EXPECT_EQ(firstLine(), c.says) << err;
        }
        if (c.made.empty()) {
            EXPECT_FALSE(std::filesystem::exists(missing));
        } else {
            EXPECT_TRUE(std::filesystem::exists(c.made)) << c.made;
        }
    }
}

}  // namespace
