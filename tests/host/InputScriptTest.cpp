/*
 * Drives the script parser through parseLine on single lines, parseAmount and quoted on their own,
 * and loadAll and loadFile on whole streams and files, whose commands are then taken out with pop.
 * A line ends in one of three ways: a filled ScriptCommand, a refusal with an error that names the
 * line, or no command at all, when the call returns false and the error stays empty. Many tests
 * compare whole error messages, so rewording one in the parser means changing the tables here too.
 */
#include "InputScript.h"

#include "support/TempFolder.h"
#include "support/fixtures/FileWriter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

TEST(InputScript, CommandsParse) {
    struct Case {
        const char* line;
        Kind kind;
        double amount;
        const char* name;
        size_t points;
        const char* text;
    };
    // A bare wait counts frames and a closing s turns it into seconds; waitfor and waitgone fall
    // back to kWaitForSeconds when the line gives no time. For type, the spaces around the text
    // and the comment are dropped, while the space inside "Ada Lovelace" stays. A place such as
    // [12] is left in the name as written, since the parser checks its form and does not look for
    // the node.
    const Case cases[] = {
        {"wait 50", Kind::WaitFrames, 50, "", 0, ""},
        {"wait 1.5s  # comment", Kind::WaitSeconds, 1.5, "", 0, ""},
        {"waitfor Lab_title", Kind::WaitFor, ScriptCommand::kWaitForSeconds, "Lab_title", 0, ""},
        {"waitfor Lab_title 2.5s", Kind::WaitFor, 2.5, "Lab_title", 0, ""},
        {"waitgone Pnl_pop", Kind::WaitGone, ScriptCommand::kWaitForSeconds, "Pnl_pop", 0, ""},
        {"waitgone Pnl_pop 3s", Kind::WaitGone, 3, "Pnl_pop", 0, ""},
        {"tap Btn_tap", Kind::Tap, 0, "Btn_tap", 0, ""},
        {"tap Pnl_Goods/Btn_Item", Kind::Tap, 0, "Pnl_Goods/Btn_Item", 0, ""},
        {"tap Pnl_Goods/Btn_Item[12]", Kind::Tap, 0, "Pnl_Goods/Btn_Item[12]", 0, ""},
        {"type Txt_name  Ada Lovelace  # typed", Kind::Type, 0, "Txt_name", 0, "Ada Lovelace"},
        {"return Txt_name", Kind::Return, 0, "Txt_name", 0, ""},
        {"touch 640 360", Kind::Touch, 0, "", 2, ""},
        {"drag 100 300 600 300", Kind::Drag, 0, "", 4, ""},
        {"back", Kind::Back, 0, "", 0, ""},
        {"dump", Kind::Dump, 0, "", 0, ""},
        {"background", Kind::Background, 0, "", 0, ""},
        {"foreground", Kind::Foreground, 0, "", 0, ""},
        {"quit", Kind::Quit, 0, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptCommand command;
        std::string error;
        // The assert ends the test at the first refused line, because the checks below need a
        // parsed command. The 3 passed here must come back in command.line.
        ASSERT_TRUE(InputScript::parseLine(c.line, 3, command, error)) << error;
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_DOUBLE_EQ(command.amount, c.amount);
        EXPECT_EQ(command.name, c.name);
        EXPECT_EQ(command.points.size(), c.points);
        EXPECT_EQ(command.text, c.text);
        EXPECT_EQ(command.line, 3);
    }
}

TEST(InputScript, BadLinesAreRefusedWithTheirLineNumber) {
    // The lines fail for different reasons: a missing argument ("type Txt_name" has a name but no
    // text), a malformed number (nan, infs, 5x), a time that is zero, negative or too long, a word
    // too many, and an unknown command.
    const char* const lines[] = {"wait",          "wait nan",       "wait 1e30",     "wait 5x",         "wait -2",
                                 "wait infs",     "wait s",         "tap",           "touch 1",         "drag 1 2 3",
                                 "jump",          "type",           "type Txt_name", "return",          "waitfor",
                                 "waitfor Lab 0", "waitfor Lab -1", "waitfor Lab x", "waitfor Lab 7200",
                                 "waitfor Lab 2 more", "dump 3", "back now", "waitgone", "waitgone Pnl 0"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        ScriptCommand command;
        std::string error;
        EXPECT_FALSE(InputScript::parseLine(line, 7, command, error));
        // Only the line number is checked here; the exact wording is held by the next test.
        EXPECT_NE(error.find("script line 7"), std::string::npos) << error;
    }
}

// The line names what is wrong: a number out of range as such, a word too many by itself,
// and a byte of no text escaped (a zero byte would cut a name short in the log).
TEST(InputScript, ARefusalNamesTheFault) {
    struct Case {
        // A std::string and not a char pointer, because one case holds a zero byte inside the line
        // and would end there as a C string. That case passes its length, 11, for the same reason.
        std::string line;
        std::string error;
    };
    // The form of a number is judged before its size, so 1e308 is refused as not decimal, while
    // forty nines are decimal and fail on the largest float. The two wait limits agree at 60
    // frames a second: 35791394 s is 2147483640 frames, within 2147483647, and one second more is
    // 2147483700. The quoted 403 bytes are "0.", 400 zeros and the 1, with the closing s already
    // taken off.
    const Case cases[] = {
        {"touch 1e308 5", "touch coordinate takes a number in decimal digits (as 12, 1.5 or -3), not 1e308"},
        {"drag 1 2 3 " + std::string(40, '9'),
         "drag coordinate out of range: " + std::string(40, '9') + " (at most 340282346638528859811704183484516925440)"},
        {"touch 1 x", "touch coordinate takes a number in decimal digits (as 12, 1.5 or -3), not x"},
        {"touch +1 5", "touch coordinate takes a number in decimal digits (as 12, 1.5 or -3), not +1"},
        {"touch 1", "touch needs 2 coordinates"},
        {"wait 5.5", "wait counts whole frames, not 5.5 (seconds end in s: 5.5s)"},
        {"wait abc", "wait takes a number in decimal digits (as 12 or 1.5), not abc"},
        // Every number in decimal digits, as the README has it, and no wait past the most frames.
        {"wait 1e3s", "wait takes a number in decimal digits (as 12 or 1.5), not 1e3"},
        {"wait 1e308s", "wait takes a number in decimal digits (as 12 or 1.5), not 1e308"},
        {"wait +5", "wait takes a number in decimal digits (as 12 or 1.5), not +5"},
        {"wait .5s", "wait takes a number in decimal digits (as 12 or 1.5), not .5"},
        {"wait 5.s", "wait takes a number in decimal digits (as 12 or 1.5), not 5."},
        {"wait 2147483648", "wait out of range: 2147483648 (at most 2147483647)"},
        {"wait 35791395s", "wait out of range: 35791395 (at most 35791394)"},
        {"wait 0." + std::string(400, '0') + "1s",
         "wait out of range: 0." + std::string(198, '0') + "... (403 bytes in all) (at most 35791394)"},
        {"waitfor Lab 1e1", "waitfor takes a number in decimal digits (as 12 or 1.5), not 1e1"},
        {"tap Btn_ok extra", "tap takes nothing more, yet extra follows"},
        {"tap Pnl_Goods//Btn_Item", "tap takes a name or a path of names without an empty part, not Pnl_Goods//Btn_Item"},
        {"waitgone /Pnl_pop", "waitgone takes a name or a path of names without an empty part, not /Pnl_pop"},
        {"type Txt_name/ Ada", "type takes a name or a path of names without an empty part, not Txt_name/"},
        {"waitgone Pnl_pop 7200", "waitgone out of range: 7200 (at most 3600)"},
        // A place among shown nodes counts from 1, at the end of the name.
        {"tap Btn_Buy[0]", "tap Btn_Buy[0]: a place among shown nodes is a whole number from 1, not 0"},
        {"tap Btn_Buy[-1]", "tap Btn_Buy[-1]: a place among shown nodes is a whole number from 1, not -1"},
        {"waitfor Btn_Buy[abc]", "waitfor Btn_Buy[abc]: a place among shown nodes is a whole number from 1, not abc"},
        {"tap Btn_Buy[]", "tap Btn_Buy[]: a place among shown nodes is a whole number from 1, not "},
        {"tap Btn_Buy[1.5]", "tap Btn_Buy[1.5]: a place among shown nodes is a whole number from 1, not 1.5"},
        // Ten digits, beyond an int: never read as another place.
        {"tap Btn[4294967297]",
         "tap Btn[4294967297]: a place among shown nodes is a whole number from 1, not 4294967297"},
        {"tap Btn[01]", "tap Btn[01]: a place among shown nodes is a whole number from 1, not 01"},
        {"tap Btn_Buy[2", "tap Btn_Buy[2: a place is a [ and a ] at the end of the name, as Btn_Buy[2]"},
        {"return Btn_Buy2]", "return Btn_Buy2]: a ] closes no place"},
        {"tap Pnl[2]/Btn_Buy", "tap Pnl[2]/Btn_Buy: a place is a [ and a ] at the end of the name, as Btn_Buy[2]"},
        {"tap Btn[1][2]", "tap Btn[1][2]: a name gives one place, at its end"},
        {"waitgone Pnl/[2]", "waitgone Pnl/[2]: a place follows the name it counts"},
        {"quit now", "quit takes nothing more, yet now follows"},
        {std::string("tap Btn_\0ok", 11), "byte 9 is \\x00, no text"},
        {"tap \x1b[31mBtn", "byte 5 is \\x1B, no text"},
        {"tap Btn_\xff", "byte 9 is \\xFF, no UTF-8 text"},
        {"\xEF\xBB\xBFwait 2", "unknown command \xEF\xBB\xBFwait"},
    };
    // Byte positions in the messages count from 1 over the whole line: "tap " takes four bytes and
    // "Btn_" four more, so the bad byte after them is byte 9. The last case shows that parseLine
    // does not skip a byte-order mark, which becomes part of the command word.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ScriptCommand command;
        std::string error;
        EXPECT_FALSE(InputScript::parseLine(c.line, 4, command, error));
        EXPECT_EQ(error, std::string("script line 4: ") + c.error);
    }
}

// An editor's byte-order mark before the first line is skipped; it is no part of the command.
TEST(InputScript, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The mark is dropped by loadAll, before the line is parsed. Had it stayed, the first word
    // would be an unknown command and the load would fail.
    std::istringstream marked("\xEF\xBB\xBFwait 2\nquit\n");
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.loadAll(marked, error)) << error;
    ScriptCommand command;
    ASSERT_TRUE(script.pop(command));
    EXPECT_EQ(command.kind, Kind::WaitFrames);
    EXPECT_DOUBLE_EQ(command.amount, 2);
}

// A runaway line is quoted in the log by its first 200 characters, never cut inside one.
TEST(InputScript, ALongLineIsQuotedByItsFirst200Characters) {
    // One mebibyte, 1048576 bytes, the total that the shortened quote has to report.
    const std::string megabyte(1 << 20, 'x');
    ScriptCommand command;
    std::string error;
    EXPECT_FALSE(InputScript::parseLine(megabyte, 3, command, error));
    EXPECT_EQ(error, "script line 3: unknown command " + std::string(200, 'x') + "... (1048576 bytes in all)");
    EXPECT_FALSE(InputScript::parseLine("wait " + megabyte, 4, command, error));
    // The number message shortens its quote as well: 15 characters of prefix, 58 of wording, 200
    // quoted and 26 for the byte count make 299.
    EXPECT_LT(error.size(), 300u);

    std::string wide;
    // Each round adds one character of three UTF-8 bytes, so 300 characters are 900 bytes and the
    // first 200 end at byte 600. A cut counted in bytes would fall at 200, inside the 67th
    // character.
    for (int i = 0; i < 300; ++i) wide += "\xe4\xb8\xad";
    EXPECT_EQ(InputScript::quoted(wide), wide.substr(0, 600) + "... (900 bytes in all)");
    // Exactly 200 characters come back unchanged, with no dots and no byte count.
    EXPECT_EQ(InputScript::quoted(wide.substr(0, 600)), wide.substr(0, 600));
}

TEST(InputScript, AmountsAreDecimalAndWithinTheirBound) {
    // The refused text is put at the end as it came, so for empty input the message stops after
    // "not ".
    const std::string digits = "--frames takes a number in decimal digits (as 12 or 1.5), not ";
    struct Case {
        const char* text;
        double most;
        bool accepted;
        std::string error;
    };
    // The bound itself is accepted (10 of at most 10), and so are leading zeros (007). The minus
    // sign is refused for itself, which is why -0 fails though its value is zero. Spaces are not
    // trimmed, and an exponent is refused even where its value would fit, as 1e1 would within 10.
    const Case cases[] = {
        {"0", 10, true, ""},
        {"2.5", 10, true, ""},
        {"10", 10, true, ""},
        {"007", 10, true, ""},
        {"11", 10, false, "--frames out of range: 11 (at most 10)"},
        {"1e400", 1e300, false, digits + "1e400"},
        {"-1", 10, false, "--frames takes no negative number: -1"},
        {"-0", 10, false, "--frames takes no negative number: -0"},
        {"nan", 10, false, digits + "nan"},
        {"inf", 1e300, false, digits + "inf"},
        {"", 10, false, digits},
        {"3 ", 10, false, digits + "3 "},
        {" 3", 10, false, digits + " 3"},
        {"+3", 10, false, digits + "+3"},
        {"0x10", 100, false, digits + "0x10"},
        {"1e1", 10, false, digits + "1e1"},
        {"1e-400", 10, false, digits + "1e-400"},
        {"1.", 10, false, digits + "1."},
        {"1.2.3", 10, false, digits + "1.2.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double amount = -1;
        std::string error;
        // The second argument is the label that opens each message, so the same check can serve an
        // option as well as a script command.
        EXPECT_EQ(InputScript::parseAmount(c.text, "--frames", c.most, amount, error), c.accepted);
        EXPECT_EQ(error, c.error);
    }
}

// A line that never ends (a device, a typed stream with no newline) is refused once it goes
// past the most a command takes, and so is a script file past its most.
TEST(InputScript, ALineOrScriptPastItsMostIsRefused) {
    std::istringstream longLine("wait 2\n" + std::string(InputScript::kMostLineBytes + 1, 'a') + "\nquit\n");
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.loadAll(longLine, error));
    EXPECT_EQ(error, "script line 2 goes on past 65536 bytes; no command is that long");

    // "type Txt_name " is 14 bytes, so this line is exactly kMostLineBytes long and must pass; the
    // newline is not counted.
    std::istringstream longest("type Txt_name " + std::string(InputScript::kMostLineBytes - 14, 'a') + "\n");
    InputScript fits;
    EXPECT_TRUE(fits.loadAll(longest, error)) << error;

    InputScript device;
    // This device gives zero bytes without end, so the load returns only because reading stops at
    // a limit. The error names the path and the limit for the whole input, not a script line.
    EXPECT_FALSE(device.loadFile("/dev/zero", error));
    EXPECT_EQ(error, "/dev/zero goes on past 16777216 bytes; no input is that long");
}

TEST(InputScript, BlankAndCommentLinesAreNoCommandAndNoError) {
    for (const char* line : {"", "   ", "# only a comment"}) {
        ScriptCommand command;
        // Starts non-empty to prove that parseLine clears it. An empty error is how a caller tells
        // a line without a command from a refused one, as both return false.
        std::string error = "stale";
        EXPECT_FALSE(InputScript::parseLine(line, 1, command, error));
        EXPECT_TRUE(error.empty());
    }
}

TEST(InputScript, LoadAllStopsAtTheFirstBadLine) {
    std::istringstream good("wait 2\n\ndump\nquit\n");
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.loadAll(good, error));
    ScriptCommand command;
    int count = 0;
    while (script.pop(command)) ++count;
    // Four lines give three commands, because the blank one adds nothing to the queue.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(script.ended());

    std::istringstream bad("wait 2\nfly\n");
    InputScript other;
    EXPECT_FALSE(other.loadAll(bad, error));
    EXPECT_NE(error.find("script line 2"), std::string::npos);
}

// A folder opens as a stream that reads nothing; it is refused, not played as an empty script.
TEST(InputScript, LoadFileRefusesAFolderAndWhatCannotBeRead) {
    TempFolder folder;
    std::string error;
    InputScript fromFolder;
    EXPECT_FALSE(fromFolder.loadFile(folder.path(), error));
    EXPECT_EQ(error, folder.path() + " is a folder, not a file");
    InputScript missing;
    EXPECT_FALSE(missing.loadFile(folder / "none.txt", error));
    // The / binds tighter than the +, so the path is joined before the words are added.
    EXPECT_EQ(error, folder / "none.txt" + " cannot be read");

    ASSERT_TRUE(support::writeFile(folder / "script.txt", "wait 2\nquit\n"));
    InputScript script;
    // given() turns true through a load, which lets a caller tell a script that was loaded from
    // none.
    EXPECT_FALSE(script.given());
    ASSERT_TRUE(script.loadFile(folder / "script.txt", error)) << error;
    EXPECT_TRUE(script.given());
    ScriptCommand command;
    EXPECT_TRUE(script.pop(command));
    EXPECT_EQ(command.kind, Kind::WaitFrames);
}

}  // namespace
