// Every command names what is wrong with its command line in one line before its usage,
// and the file it cannot use with what is wrong with it.
#include "Utils/Text/JsonReader.h"
#include "support/SampleWorld.h"
#include "support/TempFolder.h"
#include "support/peers/ChildProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Ends in a slash because run() puts a program's name straight after it. kWorld below ends in one
// for the same reason, while kPlay and kEveryShape name whole files.
const std::string kBinary = std::string(VARDEL_BINARY_DIR) + "/";
const std::string kDevSettings = std::string(VARDEL_SOURCE_DIR) + "/resources/config/settings.json";
const std::string kWorld = std::string(VARDEL_SOURCE_DIR) + "/tools/devpeers/";
const std::string kPlay = std::string(VARDEL_SOURCE_DIR) + "/scripts/play";
const std::string kEveryShape = std::string(VARDEL_SOURCE_DIR) + "/scripts/every-shape";
// Far more than any of them takes to refuse or to play its few frames: one that starts where
// it should refuse is named, and the rest of the table still runs.
const std::chrono::seconds kTimeLimit{60};

// googletest builds a new fixture object for each test, so every test has its own folder and what
// one writes is not there for the next. Within one test the folder is shared by all its runs, so
// files written earlier stay until something removes them.
class CommandLine : public ::testing::Test {
protected:
    // The program's exit status; its standard output and error are kept in `out` and `err`.
    // A shell ("sh") runs as it is, with the build's programs on its PATH.
    int run(const std::vector<std::string>& argv) {
        // A copy, so that the caller's argv keeps the bare program name. The tables compare
        // messages and usage lines with that bare name, while the child is started by its full
        // path.
        std::vector<std::string> full = argv;
        // For a shell only argv[1] is used, as the whole command text, and further words would be
        // dropped. The PATH assignment is a command of its own before it, so the programs that the
        // text or a script names bare are looked for in the build folder first. The text goes to
        // the shell unquoted, so quotes, pipes and "&" in it work as typed.
        if (argv[0] == "sh") {
            full = {"sh", "-c", "PATH=" + kBinary + ":$PATH; " + argv[1]};
        } else {
            full[0] = kBinary + argv[0];
        }
        const ChildProgramResult result = runChildProgram(full, folder / "out.txt", folder / "err.txt", kTimeLimit);
        // An EXPECT and not an ASSERT, because googletest's ASSERT macros return without a value
        // and this method returns an int. A program that did not start is therefore reported here
        // and the method still goes on to read its output files.
        EXPECT_TRUE(result.started) << full[0];
        std::string command;
        // Joins the words with single spaces for the failure message alone. Nothing is quoted, so
        // an empty argument shows only as a doubled space.
        for (const std::string& word : argv) command += (command.empty() ? "" : " ") + word;
        EXPECT_FALSE(result.ranPastLimit) << command << " ran past " << kTimeLimit.count() << " s";
        // Both files are read once the child has returned, and each run replaces what the last one
        // left in `out` and `err`. A check on them must therefore come before the next call of
        // run().
        out = support::fileText(folder / "out.txt");
        err = support::fileText(folder / "err.txt");
        return result.exitStatus;
    }

    // The stream is a temporary, so it is flushed and closed at the end of its statement and the
    // text is on disk before the path is returned. Binary mode keeps line ends, zero bytes and
    // byte-order marks as given. A name used twice replaces the earlier file, and a name with
    // slashes needs its folders to be there already, because none is made here.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    // With no newline in `err`, find gives npos and substr then returns the whole text, so a
    // single unended line still counts as the first. An empty `err` gives an empty string.
    std::string firstLine() const { return err.substr(0, err.find('\n')); }

    TempFolder folder{"vardel-command-line"};
    std::string out;
    std::string err;
};

// Each case is held to three things: status 2, a first line equal to `says` to the letter, and a
// usage that starts a later line.
TEST_F(CommandLine, AnUnknownOptionOrAMissingValueIsNamedBeforeTheUsage) {
    struct Case {
        std::vector<std::string> argv;
        std::string says;
    };
    // Several cases sit one letter from a real option, such as --game-scrip and --seeds, so
    // neither a shortened nor a lengthened name may pass for it. "--frames 10 --config" puts a
    // good option before the one that lacks its value. The port " +7" is there because common
    // number parsers such as strtol skip the space and take the sign, reading 7, while the option
    // must refuse it. The message quotes the value, which keeps the leading space visible.
    const Case cases[] = {
        {{"vardel", "--fats"}, "vardel: unknown option --fats"},
        {{"vardel", "--frames", "10", "--config"}, "vardel: --config needs a value"},
        {{"vardel", "--widget"}, "vardel: --widget needs a value"},
        {{"devpeers", "--settings", kDevSettings, "--game-scrip", "x"}, "devpeers: unknown option --game-scrip"},
        {{"devpeers", "--settings"}, "devpeers: --settings needs a value"},
        {{"devpeers", "--settings", kDevSettings}, "devpeers: no --game-script given"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", kWorld + "game-script.json", "--game-port", "x"},
         "devpeers: --game-port takes a port from 0 to 65535, not \"x\""},
        {{"devpeers", "--settings", kDevSettings, "--game-script", kWorld + "game-script.json", "--game-port", " +7"},
         "devpeers: --game-port takes a port from 0 to 65535, not \" +7\""},
        {{"devpeers", "--settings", kDevSettings, "--game-script", kWorld + "game-script.json", "--account-port", "0"},
         "devpeers: --account-port needs --account-script"},
        // The host config's central server is where the account service answers.
        {{"devpeers", "--settings", kDevSettings, "--game-script", kWorld + "game-script.json", "--host-config",
          kWorld + "host-config.json"},
         "devpeers: --host-config needs --account-script, for the account service at its central server"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", kWorld + "game-script.json", "--write-host-config",
          "used.json"},
         "devpeers: --write-host-config needs --host-config"},
        {{"fightsim", "--fight", "f.json", "--seeds", "1"}, "fightsim: unknown option --seeds"},
        {{"fightsim", "--fight"}, "fightsim: --fight needs a value"},
        {{"fightsim", "--fight", "f.json"}, "fightsim: no --tables given"},
        // The next option taken for the path, or nothing, is not "no --fight given".
        {{"fightsim", "--fight", "--tables", "t", "--settings", "s.json"},
         "fightsim: --fight --tables is an option, not a path; give one"},
        {{"fightsim", "--fight", "f.json", "--tables", "t", "--settings", "s.json", "--draws", ""},
         "fightsim: --draws is an empty path; give one"},
        {{"tablewriter", "in.csv", "out.d", "--keys", "x"}, "tablewriter: unknown option --keys"},
        {{"tablewriter", "in.csv", "out.d", "--settings"}, "tablewriter: --settings needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(run(c.argv), 2);
        EXPECT_EQ(firstLine(), c.says) << err;
        // The newline before "usage: " makes the usage begin a line of its own, and since
        // something must stand before that newline it cannot be the first line. The name looked
        // for is the bare one from the case, not the path the program was started by.
        EXPECT_NE(err.find("\nusage: " + c.argv[0]), std::string::npos) << err;
    }
}

// devpeers names the file it cannot read or parse, and where the parse stopped: a game
// script that is no JSON is said to be so, before anything is started, and refused as a bad
// command line is.
TEST_F(CommandLine, DevpeersNamesTheFileItCannotUse) {
    const std::string broken = write("broken.json", "{\n  \"answers\": {\n}\n");
    // This one parses well but is an array, so it reaches the check that comes after parsing and
    // gets a message of its own.
    const std::string list = write("list.json", "[1]");
    const std::string gone = folder / "gone.json";
    const std::string game = kWorld + "game-script.json";
    const std::string accounts = kWorld + "account-script.json";
    // The path in "extends" is relative, and the message expected for it names gone.json inside
    // the test's folder. It is thus taken from the folder of the script that names it, not from
    // the folder the program runs in.
    const std::string extending = write("extends.json", "{\"extends\": \"gone.json\"}");
    struct Case {
        std::vector<std::string> argv;
        std::string says;
    };
    // The same broken file is given as settings, as game script and as account script, so each
    // message must name the role of the file as well as its path. In the expected texts "/" binds
    // tighter than "+", so a path is joined first and then added to the message.
    const Case cases[] = {
        {{"devpeers", "--settings", gone, "--game-script", game}, "devpeers: the settings file " + gone + " cannot be read"},
        {{"devpeers", "--settings", broken, "--game-script", game},
         "devpeers: the settings file " + broken + " is no JSON: line 4, column 1: Missing ',' or '}' in object declaration"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", broken},
         "devpeers: the game script " + broken + " is no JSON: line 4, column 1: Missing ',' or '}' in object declaration"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", list},
         "devpeers: the game script " + list + " is not a JSON object"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", extending},
         "devpeers: the extended game script " + folder / "gone.json" + " cannot be read"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", game, "--account-port", "0", "--account-script",
          broken},
         "devpeers: the account script " + broken + " is no JSON: line 4, column 1: Missing ',' or '}' in object declaration"},
        {{"devpeers", "--settings", kDevSettings, "--game-script", game, "--host-config", gone, "--account-script",
          accounts},
         "devpeers: the host config " + gone + " cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(run(c.argv), 2);
        // Compares the whole of standard error, not just its first line: for a file that cannot be
        // used, one line is all there is and no usage follows it.
        EXPECT_EQ(err, c.says + "\n");
    }
}

// Each bad input gets one line naming the file, option or line and what is wrong with it,
// and a status that says it was refused; --help is the usage, on standard output.
TEST_F(CommandLine, EveryBadInputIsNamedInOneLine) {
    const std::string key = support::sampleTableKey();
    std::string wrongKey = key;
    // Changes the first digit to one that surely differs: '0' becomes '1' and anything else
    // becomes '0'. The length stays the same, so the key is still well formed and simply not the
    // one the tables were made with.
    wrongKey[0] = wrongKey[0] == '0' ? '1' : '0';
    std::string settings = support::fileText(kDevSettings);
    // Needs the sample key to stand in the dev settings as plain text. Were it not there, find
    // would give npos and replace would throw std::out_of_range, ending the test before any case
    // runs.
    settings.replace(settings.find(key), key.size(), wrongKey);
    const std::string wrong = write("wrong.json", settings);
    const std::string dir = folder.path();
    const std::string game = kWorld + "game-script.json";
    // Writes a script and plays it on the sample screen. The byte numbers in the messages count
    // from 1 within the line: in "tap \x01" the four bytes "tap " come first, so the control byte
    // is byte 5, and in "tap Btn_" eight bytes come before the zero, so it is byte 9. That zero
    // text is built with its length, 12, because a plain literal would end at the zero. A
    // byte-order mark at the start of a script is taken and the script still reaches quit.
    auto script = [&](const std::string& name, const std::string& text) {
        return std::vector<std::string>{"vardel", "--sample-screen", "--fast", "--script", write(name, text)};
    };
    auto table = [&](const std::string& name, const std::string& csv) {
        return std::vector<std::string>{"tablewriter", write(name, csv), folder / "out.d", "--key", key};
    };
    // Port 0 asks the system for a free port, so a peer that did start would not clash with
    // another program. The delay cases stand on both sides of a limit: 59999 is the largest the
    // message allows and 60000 is refused, while 1e10 shows that a far larger number is named as
    // given and not cut to fit.
    auto world = [&](const std::string& name, const std::string& text) {
        return std::vector<std::string>{"devpeers", "--settings",     kDevSettings,
                                        "--game-script", write(name, text), "--game-port", "0"};
    };
    // devpeers on a host config whose central server is that address.
    auto central = [&](const std::string& name, const std::string& address) {
        const std::string config = "{\"activity\": {\"getCentralServer\": \"" + address + "\"}}";
        return std::vector<std::string>{"devpeers", "--settings", kDevSettings, "--game-script", game,
                                        "--account-script", kWorld + "account-script.json", "--host-config",
                                        write(name, config)};
    };
    // `answer` is JSON text, put in as the value of the one path "/a", which is why the messages
    // name that path. A status of 200.5 and one of "ok" get the same message, since neither is a
    // whole number.
    auto accounts = [&](const std::string& name, const std::string& answer) {
        return std::vector<std::string>{"devpeers",       "--settings",     kDevSettings, "--game-script",
                                        game,             "--game-port",    "0",          "--account-port",
                                        "0",              "--account-script", write(name, "{\"answers\": {\"/a\": " + answer + "}}")};
    };
    const std::string duel = std::string(VARDEL_SOURCE_DIR) + "/tests/tools/fights/duel/fight.json";
    // The duel's tables, enciphered under the dev key.
    const std::string tables = folder / "tables/";
    // The fight cases need these tables under the key that the dev settings hold, so they are made
    // by tablewriter itself from the CSV files. An ASSERT ends the test here when one cannot be
    // made, for every fight below would otherwise fail for that reason and hide it. Making the
    // Data folder again on each pass changes nothing.
    for (const char* name : {"SKILL", "SKILL_EFFECT", "BUFF_INFO", "MONSTER"}) {
        const std::string csv = std::string(VARDEL_SOURCE_DIR) + "/tests/tools/fights/duel/" + name + ".csv";
        std::filesystem::create_directories(tables + "Data");
        ASSERT_EQ(run({"tablewriter", csv, tables + "Data/" + name + ".d", "--settings", kDevSettings}), 0) << err;
    }
    auto fightsim = [&](const std::string& path) {
        return std::vector<std::string>{"fightsim", "--fight", path, "--tables", tables, "--settings", kDevSettings};
    };
    // The duel with the player's fighter's field set to that JSON text.
    auto fight = [&](const std::string& name, const std::string& field, const std::string& value) {
        Json::Value root;
        EXPECT_TRUE(reply::parse(support::fileText(duel), root));
        Json::Value given;
        EXPECT_TRUE(reply::parse(value, given));
        root["petsInfo"]["petList"][0][field] = given;
        return fightsim(write(name, reply::compact(root)));
    };
    std::string twoOnOnePlace;
    {
        // Copies the first fighter, gives the copy the id 101 and appends it with its position
        // unchanged. Two fighters then claim position 0: the one listed first keeps it and 101 is
        // left out, so the fight still has both sides and ends with status 0. The copy is taken
        // before the append, so it does not refer into the list that grows.
        Json::Value root;
        EXPECT_TRUE(reply::parse(support::fileText(duel), root));
        Json::Value second = root["petsInfo"]["petList"][0];
        second["id"] = 101;
        root["petsInfo"]["petList"].append(second);
        twoOnOnePlace = reply::compact(root);
    }
    // Writes a config for the sample screen. The places in the messages can be counted:
    // {"frameSize": [1280, 720]} is 26 characters, so after it a zero byte is byte 27, and a space
    // and a second object put that object at column 28. The text with the zero byte is built with
    // its length, 27, or the zero would be lost and the config would be a good one.
    auto config = [&](const std::string& name, const std::string& text) {
        return std::vector<std::string>{"vardel", "--sample-screen", "--config", write(name, text)};
    };
    // `args` is shell text that follows the script's two folders, so quoting works in it:
    // --dump-folder '' hands over an empty argument, while a bare --dump-folder at the end hands
    // over none. The two cases get different messages. Some refusals begin with "play:" and others
    // with "vardel:", which tells whether the script or the host it starts refused the line.
    auto play = [&](const std::string& args) {
        return std::vector<std::string>{"sh", kPlay + " " + kBinary + " " + kWorld + " " + args};
    };
    // Like `play`, but the script takes the path of the vardel program and not the build folder.
    // The --jobs cases stand at both ends of the range: 0 is below it, 2147483648 is one past its
    // end, and 99999999999 does not fit in 32 bits at all. Frame sizes are held to 1 to 16384 on
    // each side, so 0x720 and 100000x100000 are both refused.
    auto everyShape = [&](const std::string& args) {
        return std::vector<std::string>{"sh", kEveryShape + " " + kBinary + "vardel " + args};
    };
    // Shared by three configs that break the rule in different ways: fractions, numbers far too
    // big and a zero. The file's name is left out, so these cases look for the rule's wording
    // alone.
    const std::string kFrameSize = "\"frameSize\" must be two whole numbers of pixels from 1 to 16384, as [1280, 720]";
    // Some cases name these two files as the output too. The settings are a copy in the test's
    // folder, so a program that did write over its input would spoil the copy and not the file in
    // the source tree. Both are compared with their first text after the loop.
    const std::string csv = write("t.csv", "id,name\n1,one\n");
    const std::string keys = write("keys.json", support::fileText(kDevSettings));
    // Says which of the child's two outputs must hold the line. With Out, standard error must be
    // empty as well.
    enum Stream { Err, Out };
    // `line` is looked for anywhere in the chosen output and need not be the whole of it, so a
    // case may give just the telling part. Where a case has two lines with a newline between them,
    // they must stand next to each other in that order.
    struct Case {
        std::vector<std::string> argv;
        int status;
        std::string line;
        Stream stream;
    };
    // Status 0 is not always silence: the wrong-key run and the fight with a bad "hp" go on to
    // their end and still must name what they passed over. In the key-given-twice config, the
    // second "frameSize" opens at column 23, and the message points there and not at the first.
    // Cases with /dev/zero, which has no end, pass only if reading stops at the 16777216-byte
    // limit. Cases that differ only in the order of two options check that the message names them
    // in the order typed.
    const Case cases[] = {
        {{"vardel", "--settings", wrong, "--frames", "600", "--fast"}, 0,
         "DataTable: COMMON_TEXT.d does not decipher under the \"tableKey\" given", Err},
        {{"fightsim", "--fight", game, "--tables", support::generatedFolder(), "--settings", wrong}, 2,
         "fightsim: the table Data/SKILL.d is there but reads as no table with an \"id\" column under the "
         "settings' \"tableKey\"",
         Err},
        {script("bom.txt", "\xEF\xBB\xBFwait 2\nquit\n"), 0, "reached quit at line 2", Err},
        {script("binary.txt", "wait 1\ntap \x01\x02\xff\n"), 2, "vardel: script line 2: byte 5 is \\x01, no text", Err},
        {script("zero.txt", std::string("tap Btn_\0ok\n", 12)), 2, "vardel: script line 1: byte 9 is \\x00, no text",
         Err},
        {script("touch.txt", "touch 1e308 5\n"), 2,
         "vardel: script line 1: touch coordinate takes a number in decimal digits (as 12, 1.5 or -3), not 1e308", Err},
        {script("tap.txt", "tap Btn_ok extra\n"), 2, "vardel: script line 1: tap takes nothing more, yet extra follows",
         Err},
        {script("quit.txt", "quit now\n"), 2, "vardel: script line 1: quit takes nothing more, yet now follows", Err},
        {script("frames.txt", "wait 5.5\n"), 2, "vardel: script line 1: wait counts whole frames, not 5.5", Err},
        {{"sh", "printf 'wait 2\\nfly\\nquit\\n' | vardel --sample-screen --fast --script -"}, 2,
         "vardel: script line 2: unknown command fly", Err},
        // The run's last line names the bad line as what stopped the script.
        {{"sh", "printf 'wait 2\\nfly\\nquit\\n' | vardel --sample-screen --fast --script -"}, 2,
         "the script did not reach quit (a bad line, script line 2: unknown command fly)\n", Err},
        {script("place.txt", "wait 1\ntap Btn_Buy[0]\n"), 2,
         "vardel: script line 2: tap Btn_Buy[0]: a place among shown nodes is a whole number from 1, not 0", Err},
        {{"vardel", "--config", dir}, 2, "vardel: " + dir + " is a folder, not a file", Err},
        {{"vardel", "--config", write("twice.json", "{\"frameSize\": [1, 1], \"frameSize\": [2, 2]}")}, 2,
         "vardel: " + folder / "twice.json" + " gives a key twice: line 1, column 23: Duplicate key: 'frameSize'", Err},
        {{"vardel", "--seconds", "abc"}, 2, "vardel: --seconds takes a number in decimal digits (as 12 or 1.5), not abc",
         Err},
        {{"vardel", "--frames", "5.5"}, 2, "vardel: --frames counts whole frames, not 5.5", Err},
        // Decimals alone: not a space or a plus before them.
        {{"fightsim", "--fight", "f.json", "--seed", " 5"}, 2, "fightsim: --seed takes a whole number from 0, not \" 5\"",
         Err},
        // Nothing, or an option taken for it, in place of a file to read.
        {{"vardel", "--sample-screen", "--config", "--fast"}, 2, "vardel: --config --fast is an option, not a path; give one",
         Err},
        {{"vardel", "--sample-screen", "--settings", ""}, 2, "vardel: --settings needs a file, not an empty path", Err},
        {{"vardel", "--sample-screen", "--script", "--fast"}, 2, "vardel: --script --fast is an option, not a path; give one",
         Err},
        {{"vardel", "--widget", "hero", "--world", ""}, 2, "vardel: --world needs a file, not an empty path", Err},
        {{"devpeers", "--settings", "", "--game-script", game}, 2, "devpeers: --settings is an empty path; give one", Err},
        {{"devpeers", "--settings", kDevSettings, "--game-script", "--game-port", "0"}, 2,
         "devpeers: --game-script --game-port is an option, not a path; give one", Err},
        // A script no peer answers from.
        {{"devpeers", "--settings", kDevSettings, "--game-script", game, "--game-port", "0", "--update-script",
          kWorld + "update-script.json"},
         2, "devpeers: --update-script needs --update-port or --host-config", Err},
        {{"tablewriter", "", folder / "out.d", "--key", key}, 2, "tablewriter: the CSV file is an empty path; give one", Err},
        {{"tablewriter", csv, folder / "out.d", "--settings", "--key"}, 2,
         "tablewriter: --settings --key is an option, not a path; give one", Err},
        {{"vardel", "--widget", "hero", "--sample-screen"}, 2,
         "vardel: --widget and --sample-screen each ask for a screen in place of the game; give one", Err},
        {{"vardel", "--help"}, 0, "usage: vardel", Out},
        {{"devpeers", "--help"}, 0, "usage: devpeers", Out},
        {{"fightsim", "--help"}, 0, "usage: fightsim", Out},
        {{"tablewriter", "--help"}, 0, "usage: tablewriter", Out},
        {{"tablewriter", "--no-such-flag"}, 2, "tablewriter: unknown option --no-such-flag", Err},
        {{"tablewriter", dir, folder / "out.d", "--key", key}, 1, "tablewriter: the CSV file " + dir + " is a folder, not a file",
         Err},
        {table("bom.csv", "\xEF\xBB\xBFid,name\n1,a\n"), 1, "line 1: begins with a byte-order mark", Err},
        {table("x.csv", "id,name\nx,a\n"), 1, "line 2: the id in column 1 \"x\" is not a whole number from 0", Err},
        {table("12abc.csv", "id,name\n12abc,a\n"), 1, "the game's reader keys the row under 12", Err},
        {table("blank7.csv", "id,name\n 7,a\n"), 1, "line 2: the id in column 1 \" 7\" is not a whole number", Err},
        {table("fraction.csv", "id,name\n7.5,a\n"), 1, "the id in column 1 \"7.5\" is not a whole number", Err},
        {table("empty.csv", "id,name\n,a\n"), 1, "line 2: the id in column 1 is empty", Err},
        {table("blank.csv", "id,name\n1,a\n\n2,b\n"), 1, "line 3: a blank line", Err},
        {table("repeat.csv", "id,name\n1,a\n1,b\n"), 1, "line 3: id 1 is the id of line 2 too", Err},
        {table("short.csv", "id,name,level\n1,a\n"), 1, "line 2: 2 cells where the header names 3", Err},
        {table("long.csv", "id,name\n1,a,9\n"), 1, "line 2: 3 cells where the header names 2", Err},
        {{"devpeers", "--settings", kDevSettings, "--game-script", dir}, 2,
         "devpeers: the game script " + dir + " is a folder, not a file", Err},
        {{"placeholders", dir, folder / "pictures"}, 2, "placeholders: the list " + dir + " is a folder, not a file", Err},
        {{"devpeers", "--settings", kDevSettings, "--game-script", game, "--game-port", "0", "--game-port", "1"}, 2,
         "devpeers: --game-port is given twice", Err},
        {accounts("status.json", "{\"status\": \"ok\"}"), 2,
         "devpeers: answer \"/a\" has a \"status\" that is no whole number", Err},
        {accounts("body.json", "{\"status\": 200, \"body\": 5}"), 2,
         "devpeers: answer \"/a\" has a \"body\" that is no text, object or array", Err},
        {world("beat.json", "{\"heartbeat\": \"yes\"}"), 2, "beat.json: \"heartbeat\" must be true or false", Err},
        {{"fightsim", "--seed", "-5"}, 2, "fightsim: --seed takes a whole number from 0, not \"-5\"", Err},
        {{"fightsim", "--fight", duel, "--fight", duel}, 2, "fightsim: --fight is given twice", Err},
        // The reply plays as the game takes it, with the game's line.
        {fight("lots.json", "hp", "\"lots\""), 0, "fightsim: fight data: \"hp\" is not a number\n", Err},
        {fight("far.json", "pos", "99"), 2,
         "fightsim: fight data: fighter 100 left out, position 99 is off the grid or taken\n"
         "fightsim: the fight has no fighters on the player's side\n",
         Err},
        {fightsim(write("two-on-one.json", twoOnOnePlace)), 0,
         "fightsim: fight data: fighter 101 left out, position 0 is off the grid or taken\n", Err},
        {{"fightsim", "--fight", duel, "--tables", tables, "--settings", kDevSettings, "--launch", "9999:5"},
         2, "fightsim: --launch 9999:5 comes after the fight's last round, 20", Err},
        {{"vardel", "--frames", "10", "--frames", "20"}, 2, "vardel: --frames is given twice", Err},
        {{"vardel", "--sample-screen", "--fast", "--fast"}, 2, "vardel: --fast is given twice", Err},
        {{"vardel", "--script", ""}, 2, "vardel: --script needs a file or -, not an empty path", Err},
        {{"vardel", "--config", ""}, 2, "vardel: --config needs a file, not an empty path", Err},
        {{"vardel", "--list-widgets", "--widget", "hero"}, 2,
         "vardel: --list-widgets and --widget exclude each other; give one", Err},
        {{"vardel", "--sample-screen", "--list-widgets"}, 2,
         "vardel: --list-widgets and --sample-screen exclude each other; give one", Err},
        {{"vardel", "--sample-screen", "--widget", "hero"}, 2,
         "vardel: --sample-screen and --widget each ask for a screen in place of the game; give one", Err},
        {play("--config"), 2, "play: --config needs a value", Err},
        {play("--new-account --veteran"), 2, "play: --new-account and --veteran exclude each other; give one", Err},
        {play("--peers --no-peers"), 2, "play: --peers and --no-peers exclude each other; give one", Err},
        {play("--no-peers --config c.json --no-peers"), 2, "play: --no-peers is given twice", Err},
        {play("--veteran --veteran"), 2, "play: --veteran is given twice", Err},
        {play("--link-drop --no-peers"), 2,
         "play: --link-drop picks the dev peers' world, and none start here (--no-peers, a --config of one's own or a "
         "screen); give --peers or leave it out",
         Err},
        {play("--json --compact-dump"), 2, "play: --json and --compact-dump exclude each other; give one", Err},
        // The host's own word on a --dump-folder of one's own, not that it is given twice.
        {play("--sample-screen --dump-folder ''"), 2, "vardel: --dump-folder is an empty path; give one", Err},
        {play("--sample-screen --dump-folder"), 2, "vardel: --dump-folder needs a value", Err},
        {everyShape("--roads --widgets"), 2,
         "every-shape: --roads and --widgets exclude each other; give neither for both", Err},
        {everyShape("--jobs 2 --jobs 3"), 2, "every-shape: --jobs is given twice", Err},
        // The next option is no value.
        {everyShape("--logs --jobs 2"), 2, "every-shape: --logs needs a folder, not the option --jobs", Err},
        {everyShape("--world --roads"), 2, "every-shape: --world needs a name, not the option --roads", Err},
        {everyShape("--share --jobs 2"), 2, "every-shape: --share needs I/K, not the option --jobs", Err},
        // More runs at once than xargs starts.
        {everyShape("--jobs 99999999999"), 2,
         "every-shape: --jobs takes a number from 1 to 2147483647, not \"99999999999\"", Err},
        {everyShape("--jobs 2147483648"), 2, "every-shape: --jobs takes a number from 1 to 2147483647, not", Err},
        {everyShape("--jobs 0"), 2, "every-shape: --jobs takes a number from 1 to 2147483647, not \"0\"", Err},
        {everyShape("1280x720 960x640 1280x720"), 2, "every-shape: 1280x720 is given twice", Err},
        // The account service's script is no world a road logs in to.
        {everyShape("--world account"), 2,
         "every-shape: no world \"account\"; one of new-account, veteran, new-player, guildless, link-drop", Err},
        {everyShape("--logs " + csv), 2, "every-shape: --logs " + csv + ": it is a file, not a folder", Err},
        {everyShape("--logs " + folder / "gone/logs"), 2,
         "every-shape: --logs " + folder / "gone/logs" + ": no folder " + folder / "gone" +
             " holds it (only the last folder named is made)",
         Err},
        {everyShape("1280x720 100000x100000"), 2,
         "every-shape: \"100000x100000\" is no frame size WxH of whole numbers from 1 to 16384", Err},
        {everyShape("0x720"), 2, "every-shape: \"0x720\" is no frame size WxH of whole numbers from 1 to 16384", Err},
        {everyShape("1280.5x720"), 2,
         "every-shape: \"1280.5x720\" is no frame size WxH of whole numbers from 1 to 16384", Err},
        {config("after.json", "{\"frameSize\": [1280, 720]} {}"), 2,
         "vardel: " + folder / "after.json" + " goes on after its JSON object: line 1, column 28", Err},
        {config("zero.json", std::string("{\"frameSize\": [1280, 720]}\0", 27)), 2,
         "vardel: " + folder / "zero.json" + " holds a zero byte at byte 27, no JSON text", Err},
        {config("token.json", "{\"channelSdk\": {\"token\": \"" + std::string(100000, 't') + "\"}}"), 2,
         "\"channelSdk\" token takes 100000 bytes in the role login, more than the 64512 its request has room for", Err},
        {config("half-pixels.json", "{\"frameSize\": [1280.5, 720.25]}"), 2, kFrameSize, Err},
        {config("huge.json", "{\"frameSize\": [1e9, 1e9]}"), 2, kFrameSize, Err},
        {config("none.json", "{\"frameSize\": [0, 720]}"), 2, kFrameSize, Err},
        {config("file.json", "{\"writablePath\": \"" + write("plain.txt", "") + "\"}"), 2,
         "host: the writable folder " + folder / "plain.txt" + ": it is a file, not a folder", Err},
        {config("deep.json", "{\"writablePath\": \"" + folder / "gone/a/b/" + "\"}"), 2,
         "host: the writable folder " + folder / "gone/a/b/" + ": no folder " + folder / "gone/a" +
             " holds it (only the last folder named is made)",
         Err},
        {{"tablewriter", csv, csv, "--key", key}, 2, "tablewriter: the table file " + csv + " is its CSV file; give another",
         Err},
        {{"tablewriter", csv, keys, "--settings", keys}, 2,
         "tablewriter: the table file " + keys + " is its settings file; give another", Err},
        {{"tablewriter", csv, folder / "out.d", "--settings", keys, "--key", key}, 2,
         "tablewriter: --settings and --key both give the key; give one", Err},
        {{"tablewriter", csv, folder / "out.d", "--key", key, "--key", key}, 2, "tablewriter: --key is given twice", Err},
        {world("number.json", "{\"answers\": {\"10000\": 5}}"), 2, "number.json: answer \"10000\" is no JSON object", Err},
        {world("late.json", "{\"delayMs\": -5}"), 2, "late.json: \"delayMs\" must be a whole number from 0", Err},
        // A reply later than the host waits for fails every run.
        {world("later.json", "{\"delayMs\": 1e10}"), 2,
         "later.json: \"delayMs\" must be a whole number from 0 to 59999 (the host's fast frames wait 60 s of the wall "
         "clock for a reply of the dev world), not 10000000000.0",
         Err},
        {world("minute.json", "{\"delayMs\": 60000}"), 2, "\"delayMs\" must be a whole number from 0 to 59999", Err},
        // One command by another key: decimal digits alone name it.
        {world("plus.json", "{\"answers\": {\"+10005\": {}}}"), 2,
         "plus.json: \"answers\" key \"+10005\" is no request's command number (a whole number from 2 to 2147483647 "
         "in decimal digits, without a sign or a leading zero)",
         Err},
        {world("zero-led.json", "{\"answers\": {\"010005\": {}}}"), 2,
         "zero-led.json: \"answers\" key \"010005\" is no request's command number", Err},
        {world("huge-command.json", "{\"follows\": {\"12031\": {\"99999999999\": {}}}}"), 2,
         "huge-command.json: \"follows\" \"12031\" key \"99999999999\" is no request's command number", Err},
        // A script that never ends is none.
        {{"devpeers", "--settings", kDevSettings, "--game-script", "/dev/zero"}, 2,
         "devpeers: the game script /dev/zero goes on past 16777216 bytes; no input is that long", Err},
        {{"tablewriter", "/dev/zero", folder / "out.d", "--key", key}, 1,
         "tablewriter: the CSV file /dev/zero goes on past 16777216 bytes; no input is that long", Err},
        {{"placeholders", "/dev/zero", folder / "pictures"}, 2,
         "placeholders: the list /dev/zero goes on past 16777216 bytes; no input is that long", Err},
        // A script extends one that extends none: not itself, by any road, nor one that extends it.
        {world("self.json", "{\"extends\": \"./self.json\"}"), 2,
         "devpeers: the game script's \"extends\" " + folder / "./self.json" + " is its game script; give another",
         Err},
        {world("one.json", "{\"extends\": \"" + write("other.json", "{\"extends\": \"one.json\"}") + "\"}"), 2,
         "devpeers: the extended game script " + folder / "other.json" +
             " extends one.json in turn; a game script extends one that extends none",
         Err},
        // A central server that is no address is not one elsewhere.
        {central("no-address.json", "256.256.256.256"), 2,
         "devpeers: the host config's central server \"256.256.256.256\" names no address (four numbers from 0 to "
         "255, or a host name)",
         Err},
        {central("no-name.json", "peers..example:8080"), 2,
         "devpeers: the host config's central server \"peers..example:8080\" names no address", Err},
        {central("no-port.json", "192.0.2.1:99999"), 2,
         "devpeers: the host config's central server \"192.0.2.1:99999\" names no port from 1 to 65535", Err},
        {central("elsewhere.json", "peers.example:8080"), 0,
         "devpeers: the central server \"peers.example:8080\" is not on this machine; no peers started", Out},
        {{"devpeers", "--settings", kDevSettings, "--game-script", game, "--account-script",
          kWorld + "account-script.json", "--host-config", write("no-central.json", "{}")},
         2, "devpeers: the host config names no central server", Err},
        // A misspelt key, and an answer or push keyed by no request's command.
        {world("misspelt.json", "{\"delayMS\": 3000}"), 2,
         "misspelt.json: key \"delayMS\" is none of \"extends\", \"answers\", \"follows\", \"heartbeat\", "
         "\"delayMs\", \"compression\", \"dropLink\"",
         Err},
        {world("negative.json", "{\"answers\": {\"-7\": {}}}"), 2,
         "negative.json: \"answers\" key \"-7\" is no request's command number (a whole number from 2", Err},
        {world("named.json", "{\"answers\": {\"login\": {}}}"), 2,
         "named.json: \"answers\" key \"login\" is no request's command number", Err},
        {world("push.json", "{\"follows\": {\"12031\": {\"pay\": {}}}}"), 2,
         "push.json: \"follows\" \"12031\" key \"pay\" is no request's command number", Err},
        {world("pushes.json", "{\"follows\": {\"12031\": 5}}"), 2,
         "pushes.json: \"follows\" \"12031\" must be an object of pushes by command", Err},
        {world("drop.json", "{\"dropLink\": {\"after\": 15001, \"refusedConnections\": 1.5}}"), 2,
         "drop.json: \"dropLink\" needs \"refusedConnections\", a whole number from 0", Err},
        {world("nodrop.json", "{\"dropLink\": {\"refusedConnections\": 3}}"), 2,
         "nodrop.json: \"dropLink\" needs \"after\", the command whose answer drops the link", Err},
        {world("downms.json", "{\"dropLink\": {\"after\": 15001, \"downMs\": 6000}}"), 2,
         "downms.json: \"dropLink\" key \"downMs\" is none of \"after\", \"refusedConnections\"", Err},
        {world("repeated.json", "{\"answers\": {\"10012\": {}, \"10012\": {\"result\": 1}}}"), 2,
         "repeated.json: the script gives a key twice: line 1", Err},
        // In the script another extends, named as that one.
        {world("base.json", "{\"extends\": \"" + write("wrong-base.json", "{\"heartbeats\": true}") + "\"}"), 2,
         "devpeers: the extended game script " + folder / "wrong-base.json" + ": key \"heartbeats\" is none of", Err},
        {accounts("half.json", "{\"status\": 200.5}"), 2, "devpeers: answer \"/a\" has a \"status\" that is no whole number",
         Err},
        {{"devpeers", "--settings", kDevSettings, "--game-script",
          write("pushvalue.json", "{\"follows\": {\"10000\": {\"20000\": 5}}}"), "--game-port", "0"},
         2, "pushvalue.json: push \"20000\" is no JSON object", Err},
        {{"devpeers", "--settings", kDevSettings, "--game-script",
          write("back.json", "{\"dropLink\": {\"after\": 15001, \"refusedConnections\": -5}}"), "--game-port", "0"},
         2, "\"dropLink\" needs \"refusedConnections\", a whole number from 0", Err},
        {{"devpeers", "--settings", kDevSettings, "--game-script", game, "--account-script", kWorld + "account-script.json",
          "--host-config", write("zero-port.json", "{\"activity\": {\"getCentralServer\": \"127.0.0.1:0\"}}")},
         2, "devpeers: the host config's central server \"127.0.0.1:0\" names no port from 1 to 65535", Err},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // run() fills `out` and `err` before the checks below read them. An EXPECT lets the rest
        // of the table run after a failure, and the trace names the case by the line it looks for.
        EXPECT_EQ(run(c.argv), c.status) << err;
        const std::string& text = c.stream == Out ? out : err;
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        // The runs that answer on standard output, the --help ones and the central server
        // elsewhere, must leave standard error empty, so that a caller can tell an answer from a
        // complaint.
        if (c.stream == Out) {
            EXPECT_EQ(err, "");
        }
        // A refusal comes before anything is played or written; a typed line is read only
        // as the game plays.
        const bool typed = c.argv[0] == "sh" && c.argv[1].find("--script -") != std::string::npos;
        // Only status 2 is held to this. The refusals with status 1 in this table are all
        // tablewriter's, and for them standard output is left unchecked.
        if (c.status == 2 && !typed) {
            EXPECT_EQ(out, "");
        }
    }
    // None wrote where it was not asked: the tables' inputs are as they were, and no
    // writable folder was made.
    EXPECT_EQ(support::fileText(csv), "id,name\n1,one\n");
    EXPECT_EQ(support::fileText(keys), support::fileText(kDevSettings));
    // A config named this file as its writable folder, so it must still be a plain, empty file.
    EXPECT_EQ(support::fileText(folder / "plain.txt"), "");
    // Paths below "gone" were given both as a logs folder and as a writable folder. In each the
    // parent of the last folder is not there either, so nothing may be made, not even the upper
    // part of the path.
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

// Every path a program writes to is checked before anything is written: one that is empty,
// an option taken for its value, or one of its inputs by another road is refused with one
// line and status 2, and of a folder's path only the last folder may be missing, which is
// then made. No case writes over an input, or anything but what the case names.
TEST_F(CommandLine, EveryOutputPathIsCheckedBeforeAnythingIsWritten) {
    namespace fs = std::filesystem;
    // The one place where cases may make something. It is not created here, and it is removed
    // before each case.
    const std::string missing = folder / "missing";
    const std::string file = write("file.txt", "");
    const std::string csv = write("t.csv", "id,name\n1,one\n");
    const std::string list = write("list.txt", "Image/a.png 4 4\n");
    // A list that names itself among its pictures.
    const std::string named = write("named.png", "named.png 4 4\n");
    // A real script whose name is also one that a dump could get. Dumps put beside it could not be
    // told from it or might replace it, so the whole folder is refused as a dump folder.
    const std::string dumpNamed = write("dump-002.txt", "wait 2\ndump\nquit\n");
    // From here on the settings, scripts and host config are copies of the source tree's files. A
    // case that aims an output at an input can then harm only the copy.
    const std::string settings = write("settings.json", support::fileText(kDevSettings));
    const std::string game = write("game.json", support::fileText(kWorld + "game-script.json"));
    const std::string host = write("host.json", support::fileText(kWorld + "host-config.json"));
    const std::string accounts = write("accounts.json", support::fileText(kWorld + "account-script.json"));
    const std::vector<std::string> inputs = {file, csv, list, named, dumpNamed, settings, game, host, accounts};
    std::vector<std::string> kept;
    // Runs in step with `inputs`: kept[i] is the text of inputs[i] before any case has run. A new
    // input must be added to the list above this loop to be watched.
    for (const std::string& input : inputs) kept.push_back(support::fileText(input));
    const std::string gameLink = folder / "game-link.json";
    // A symbolic link leads to its target once the path is resolved, so these two inputs can be
    // recognised by their resolved paths.
    fs::create_symlink(game, gameLink);
    const std::string csvLink = folder / "t-link.csv";
    fs::create_symlink(csv, csvLink);
    // The same file by a name of its own: no road of paths leads from one to the other.
    const std::string gameHardLink = folder / "game-hard-link.json";
    // A hard link is a second name of the same file, and resolving either path leaves two
    // different names. Only asking the file system whether both are one file shows it, so this
    // case keeps a check on paths alone from being enough.
    fs::create_hard_link(game, gameHardLink);
    const std::string key = support::sampleTableKey();
    // A resource folder of the host's config, by another road.
    fs::create_directory(folder / "res");
    // The same folder as the one in the config below but spelled with "./", so comparing the two
    // texts would miss it. The message must show the path as it was typed.
    const std::string resources = folder / "./res";
    const std::string searched = write("searched.json", "{\"resourceFolders\": [\"" + folder / "res" + "\"]}");
    // The least command line that devpeers takes, on the copied inputs and a free port, with the
    // case's options after it.
    auto devpeers = [&](const std::vector<std::string>& more) {
        std::vector<std::string> argv = {"devpeers", "--settings", settings, "--game-script", game, "--game-port", "0"};
        argv.insert(argv.end(), more.begin(), more.end());
        return argv;
    };
    const std::vector<std::string> central = {"--host-config", host, "--account-script", accounts, "--account-port", "0"};
    // Adds the host config, the account script it needs and the file to write, then whatever the
    // case wants besides. Without the options in `central`, --write-host-config would be refused
    // for lack of --host-config, and the check on its path would not be reached.
    auto withCentral = [&](const std::string& written, const std::vector<std::string>& also = {}) {
        std::vector<std::string> more = central;
        more.insert(more.end(), {"--write-host-config", written});
        more.insert(more.end(), also.begin(), also.end());
        return devpeers(more);
    };
    // Not "cd && ...": a list that ends in "&" would run whole, the cd too, in the background.
    const std::string inFolder = "cd " + folder.path() + " || exit 3; ";
    // For a path ending in missing/a/b only b would be the last folder. Its parent missing/a is
    // not there, so that is the folder the message names, though `missing` itself is not there
    // either.
    const std::string kDeep = ": no folder " + missing + "/a holds it (only the last folder named is made)";
    // A case with `made` empty must leave no `missing` folder at all. Otherwise `made` is the full
    // path of something that must exist after the run.
    struct Case {
        std::vector<std::string> argv;
        int status;
        std::string says;   // the first line of standard error; empty: not looked at
        std::string made;   // what the run leaves, or "" for nothing under `missing`
    };
    // Some outputs are compared before they exist, when no file can be asked: used.json and
    // ./used.json match only once their paths are put in plain form, and so does
    // missing/../settings.json while `missing` is not there. Status 1 belongs to devpeers and
    // tablewriter where the folder for the file cannot be made; refused arguments give 2. In the
    // case that listens, the loop waits for the started line, `kill -0` only asks whether the
    // peers still run, and `wait` hands their own exit status to the shell.
    const Case cases[] = {
        {{"vardel", "--sample-screen", "--dump-folder", ""}, 2, "vardel: --dump-folder is an empty path; give one", ""},
        {{"vardel", "--sample-screen", "--dump-folder", "--fast"}, 2,
         "vardel: --dump-folder --fast is an option, not a path; give one", ""},
        {{"vardel", "--sample-screen", "--config", searched, "--dump-folder", resources}, 2,
         "D/vardel: host: the dump folder " + resources + " is its resource folder; give another", ""},
        {{"vardel", "--sample-screen", "--dump-folder", missing + "/a/b"}, 2,
         "D/vardel: host: the dump folder " + missing + "/a/b" + kDeep, ""},
        {{"vardel", "--sample-screen", "--dump-folder", file}, 2,
         "D/vardel: host: the dump folder " + file + ": it is a file, not a folder", ""},
        {{"vardel", "--sample-screen", "--dump-folder", missing + "/"}, 0, "", missing + "/dump-001.json"},
        // A script kept in the dump folder, under a dump's name too: dumps would pass for it.
        {{"vardel", "--sample-screen", "--fast", "--compact-dump", "--script", dumpNamed, "--dump-folder", folder.path()},
         2, "D/vardel: host: the dump folder " + folder.path() + " is its script's folder; give another", ""},
        // A bare relative folder lies in the working folder.
        {{"sh", inFolder + "vardel --sample-screen --dump-folder missing"}, 0, "", missing + "/dump-001.json"},
        {{"vardel", "--sample-screen", "--writable-folder", ""}, 2,
         "vardel: --writable-folder is an empty path; give one", ""},
        {{"vardel", "--sample-screen", "--writable-folder", "--no-checks"}, 2,
         "vardel: --writable-folder --no-checks is an option, not a path; give one", ""},
        {{"vardel", "--sample-screen", "--config", searched, "--writable-folder", resources}, 2,
         "D/vardel: host: the writable folder " + resources + " is its resource folder; give another", ""},
        {{"vardel", "--sample-screen", "--writable-folder", missing + "/a/b"}, 2,
         "D/vardel: host: the writable folder " + missing + "/a/b" + kDeep, ""},
        {withCentral(gameLink), 2, "devpeers: --write-host-config " + gameLink + " is its game script; give another", ""},
        {withCentral(folder / "./host.json"), 2,
         "devpeers: --write-host-config " + folder / "./host.json" + " is its host config; give another", ""},
        {withCentral(""), 2, "devpeers: --write-host-config is an empty path; give one", ""},
        {devpeers({"--log", folder / "missing/../settings.json"}), 2,
         "devpeers: --log " + folder / "missing/../settings.json" + " is its settings file; give another", ""},
        {devpeers({"--log", gameLink}), 2, "devpeers: --log " + gameLink + " is its game script; give another", ""},
        {devpeers({"--log", accounts, "--account-port", "0", "--account-script", accounts}), 2,
         "devpeers: --log " + accounts + " is its account script; give another", ""},
        {devpeers({"--log", ""}), 2, "devpeers: --log is an empty path; give one", ""},
        {devpeers({"--log", folder / "res"}), 2, "devpeers: --log " + folder / "res" + " is a folder; give a file", ""},
        // The two files it writes, one by two roads, before either is there.
        {withCentral(missing + "/used.json", {"--log", missing + "/./used.json"}), 2, "devpeers: --log " + missing + "/./used.json is its --write-host-config; give another", ""},
        {devpeers({"--log", "--game-port", "0"}), 2, "devpeers: --log --game-port is an option, not a path; give one", ""},
        {devpeers({"--log", gameHardLink}), 2, "devpeers: --log " + gameHardLink + " is its game script; give another",
         ""},
        // Neither is there yet: "x" and "./x" are one file of the working folder.
        {{"sh", inFolder + "exec devpeers --settings settings.json --game-script game.json --game-port 0 --host-config "
                           "host.json --account-script accounts.json --account-port 0 --write-host-config used.json "
                           "--log ./used.json"},
         2, "devpeers: --log ./used.json is its --write-host-config; give another", ""},
        {devpeers({"--log", missing + "/a/b/requests.log"}), 1,
         "devpeers: cannot write the --log " + missing + "/a/b/requests.log: its folder " + missing + "/a/b" + kDeep,
         ""},
        // The peers listen, then end on the termination.
        {{"sh", inFolder + "rm -f started.txt; devpeers --settings settings.json --game-script game.json "
                           "--game-port 0 --log missing/requests.log > started.txt & peers=$!; until grep -q 'game "
                           "server listening' started.txt; do kill -0 $peers || exit 3; sleep 0.05; done; kill $peers; "
                           "wait $peers"},
         0, "", missing + "/requests.log"},
        {{"tablewriter", csv, "", "--key", key}, 2, "tablewriter: the table file is an empty path; give one", ""},
        {{"tablewriter", csv, "--out.d", "--key", key}, 2, "tablewriter: unknown option --out.d", ""},
        {{"tablewriter", csv, folder / "res", "--key", key}, 2,
         "tablewriter: the table file " + folder / "res" + " is a folder; give a file", ""},
        {{"tablewriter", csv, csvLink, "--key", key}, 2,
         "tablewriter: the table file " + csvLink + " is its CSV file; give another", ""},
        {{"tablewriter", csv, missing + "/a/b/T.d", "--settings", kDevSettings}, 1,
         "tablewriter: cannot write " + missing + "/a/b/T.d: its folder " + missing + "/a/b" + kDeep, ""},
        {{"tablewriter", csv, missing + "/T.d", "--settings", kDevSettings}, 0, "", missing + "/T.d"},
        {{"sh", inFolder + "tablewriter t.csv missing/T.d --settings " + kDevSettings}, 0, "", missing + "/T.d"},
        {{"placeholders", list, ""}, 2, "placeholders: the resources folder is an empty path; give one", ""},
        {{"placeholders", list, "--pictures"}, 2, "placeholders: unknown option --pictures", ""},
        {{"placeholders", list, folder / "./list.txt"}, 2,
         "placeholders: the resources folder " + folder / "./list.txt" + " is its list; give another", ""},
        {{"placeholders", list, missing + "/a/b"}, 2, "placeholders: the resources folder " + missing + "/a/b" + kDeep,
         ""},
        {{"placeholders", list, missing}, 0, "", missing + "/Image/a.png"},
        // The list among the pictures it names, by another road.
        {{"placeholders", named, folder / "res/.."}, 2,
         "placeholders: the picture " + folder / "res/../" + "named.png is its list; give another", ""},
        // Its logs folder is made only once every argument is taken.
        {{"sh", kEveryShape + " " + kBinary + "vardel --logs " + missing + " 0x720"}, 2,
         "every-shape: \"0x720\" is no frame size WxH of whole numbers from 1 to 16384", ""},
        {{"samplelayouts", ""}, 2, "samplelayouts: the resources folder is an empty path; give one", ""},
        {{"samplelayouts", "--pictures"}, 2, "samplelayouts: unknown option --pictures", ""},
        {{"samplelayouts", missing + "/a/b"}, 2, "samplelayouts: the resources folder " + missing + "/a/b" + kDeep, ""},
        {{"samplelayouts", missing}, 0, "", missing + "/Image"},
        {{"sh", inFolder + "samplelayouts --help"}, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says.empty() ? c.made : c.says);
        // Removes what the case before left. Several cases make the same missing/T.d or
        // missing/dump-001.json, and a file kept from the first would let a later one pass without
        // writing. Removing a folder that is not there is no error.
        fs::remove_all(missing);
        EXPECT_EQ(run(c.argv), c.status) << err;
        // A run that succeeds may still write lines of its own to standard error, so those cases
        // leave `says` empty and are judged by what they made.
        if (!c.says.empty()) {
            EXPECT_EQ(firstLine(), c.says) << err;
        }
        if (c.made.empty()) {
            EXPECT_FALSE(fs::exists(missing));
        } else {
            EXPECT_TRUE(fs::exists(c.made)) << c.made;
        }
        // Checked after each case and not once at the end, so the trace names the case that
        // changed an input. The path in the message names the input.
        for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(support::fileText(inputs[i]), kept[i]) << inputs[i];
        // Nothing beside what the case names: no folder named as an option or made at the root.
        EXPECT_FALSE(fs::exists(folder / "--help"));
        // An empty resources folder joined to "/Image" would give a path at the root of the file
        // system, which is where a program that let the empty path through would write.
        EXPECT_FALSE(fs::exists("/Image"));
        // This folder was offered as dump folder, writable folder, log file and table file, and
        // each was refused. Anything found in it comes from a program that wrote before it
        // checked.
        EXPECT_TRUE(fs::is_empty(folder / "res"));
    }
    // The table looked only at this option's status and at what it left behind. Here the usage is
    // compared in full, and standard error must be empty.
    EXPECT_EQ(run({"samplelayouts", "--help"}), 0);
    EXPECT_EQ(out, "usage: samplelayouts <resources folder>\n");
    EXPECT_EQ(err, "");
}

}  // namespace

// Started to outlive hang-ups (nohup), the peers outlive them as the host does; started
// without, a hang-up ends them as a termination does.
TEST_F(CommandLine, DevpeersOutlivesHangUpsWhereStartedTo) {
    // A file of its own for each start: the last one's line would pass for its own.
    const std::string start = "cd " + folder.path() + " || exit 3; rm -f started.txt; devpeers --settings " +
                              kDevSettings + " --game-script " + kWorld +
                              "game-script.json --game-port 0 > started.txt & peers=$!; until grep -q 'game server "
                              "listening' started.txt; do kill -0 $peers || exit 3; sleep 0.05; done; kill -HUP $peers; ";
    // Still there a while after the hang-up, then ended by the termination.
    EXPECT_EQ(run({"sh", "trap '' HUP; " + start + "sleep 0.5; kill -0 $peers || exit 4; kill $peers; wait $peers"}), 0)
        << err;
    // Here nothing ignores the hang-up, and no other signal is sent. Status 0 means the peers took
    // it and ended by themselves, because a process killed by the signal would make `wait` return
    // 128 + 1 = 129. Peers that outlived it would keep `wait` waiting until run() reaches its time
    // limit.
    EXPECT_EQ(run({"sh", start + "wait $peers"}), 0) << err;
}

// every-shape plays the roads of the world's folder alone: a dump the host wrote there, or a
// text without a road's heading, is refused by name before any run.
TEST_F(CommandLine, EveryShapeTakesRoadsAlone) {
    namespace fs = std::filesystem;
    // A small tree laid out like the source tree, with the script and one real road. The messages
    // expected below name the world's folder inside this tree, so the script finds it from its own
    // place, and the dump and the notes are put here without touching the real folder.
    const std::string root = folder / "tree";
    fs::create_directories(root + "/scripts");
    fs::create_directories(root + "/tools/devpeers");
    fs::copy_file(kEveryShape, root + "/scripts/every-shape");
    fs::copy_file(kWorld + "road.txt", root + "/tools/devpeers/road.txt");
    const std::string roads = root + "/tools/devpeers/";
    // Lets the host itself write the dump, so the test follows the form of a real one. With
    // --compact-dump the file is dump-001.txt, a text like the roads beside it, so its ending does
    // not tell it apart. Two frames are enough to end the run.
    ASSERT_EQ(run({"vardel", "--sample-screen", "--compact-dump", "--frames", "2", "--dump-folder", roads}), 0) << err;
    // Ends the test if the dump has another name or is not there, because the refusal below would
    // then have nothing to refuse.
    ASSERT_TRUE(fs::exists(roads + "dump-001.txt"));
    // Started through "sh", so the copied script needs no right to be executed. It is run twice
    // with the same arguments, and only the contents of the world's folder differ between the two.
    const std::string everyShape = "sh " + root + "/scripts/every-shape " + kBinary + "vardel --roads 1280x720";
    EXPECT_EQ(run({"sh", everyShape}), 2);
    // The whole of standard error is this one line, so the refusal comes alone, with no line from
    // a run that had already begun.
    EXPECT_EQ(err, "every-shape: " + roads + "dump-001.txt is a dump the host wrote, not a road; take it out of the "
                   "world's folder\n");
    // Taken out before the second text is added, so that the second refusal can only be about
    // notes.txt.
    fs::remove(roads + "dump-001.txt");
    // The name leads into the tree made above, whose folders are already there. The text is a
    // sound script, but it opens with a command and not with a comment, and that alone makes it no
    // road.
    write("tree/tools/devpeers/notes.txt", "wait 5\nquit\n");
    EXPECT_EQ(run({"sh", everyShape}), 2);
    EXPECT_EQ(err, "every-shape: " + roads + "notes.txt is no road: a road's first line is a comment saying what it "
                   "plays\n");
    // Looks at the second run's output, as each run replaces the last one's. An empty one shows
    // that nothing was played before the refusal.
    EXPECT_EQ(out, "");
}
