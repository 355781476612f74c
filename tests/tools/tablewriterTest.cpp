/*
 * Runs the tablewriter program as a child process on small CSV files and checks its exit status,
 * the start of its error text and whether a table file exists afterwards. The fixture's run() puts
 * the tool's standard error into err, which firstLine() cuts at the first line feed. Tests that
 * expect success read the table back through DataManager, so the tool and the game's reader are
 * checked against each other. DataManager is a shared instance, so a test that may meet rows read
 * earlier calls resetAll() before its lookups.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/SampleWorld.h"
#include "support/peers/ChildProgram.h"
#include "support/peers/TableFolder.h"

namespace {

const std::string kTool = std::string(VARDEL_BINARY_DIR) + "/tablewriter";

// The temporary stream is destroyed at the end of the statement, so the file is flushed and closed
// before the tool opens it. Binary mode keeps "\r\n" and "\n" as the test gives them.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string keyHex() {
    char hex[40];
    const support::TableKey& key = TableFolder::key();
    // Each word is padded to eight digits, so 0x1f gives "0000001f" and the four words give the 32
    // digits that --key demands. With the closing zero that is 33 bytes, which fit in hex.
    std::snprintf(hex, sizeof(hex), "%08x%08x%08x%08x", key[0], key[1], key[2], key[3]);
    return hex;
}

class TablewriterTest : public ::testing::Test {
protected:
    // Returns the tool's exit status and replaces err with what this run wrote. A failed start is
    // reported with EXPECT because the ASSERT macros return without a value and need a void
    // function.
    int run(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {kTool};
        argv.insert(argv.end(), args.begin(), args.end());
        const std::string errPath = folder.writablePath() + "tool.err";
        const ChildProgramResult result = runChildProgram(argv, "", errPath);
        EXPECT_TRUE(result.started) << kTool;
        err = support::fileText(errPath);
        return result.exitStatus;
    }

    // The first line the tool wrote to standard error.
    std::string firstLine() const { return err.substr(0, err.find('\n')); }

    // Must stay declared before csv and table: members are initialised in declaration order, and
    // both take their paths from it.
    TableFolder folder;
    std::string err;
    const std::string csv = folder.writablePath() + "texts.csv";
    const std::string table = folder.packageRoot() + "Data/" + DATA_COMMON_TEXT;
};

}  // namespace

TEST_F(TablewriterTest, WritesFilesTheGameReads) {
    writeText(csv, "id,context\n1,\"hello, world\"\n");
    const std::string settings = folder.writablePath() + "settings.json";
    writeText(settings, "{\"tableKey\":\"" + keyHex() + "\"}");

    ASSERT_EQ(run({csv, table, "--settings", settings}), 0);
    EXPECT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "hello, world");

    writeText(csv, "id,context\n1,by argument\n");
    // The second table goes to the same path with another text under id 1, so the lookup after
    // resetAll() can only match if this table was read and not the first one's rows.
    ASSERT_EQ(run({csv, table, "--key", keyHex()}), 0);
    DataManager::getInstance()->resetAll();
    EXPECT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "by argument");
}

// Quoted cells, doubled quotes, the line-feed escape and line ends of either kind read back
// as written.
TEST_F(TablewriterTest, TheGameReadsBackWhatItTakes) {
    // Row 1 holds a comma and doubled quotes, which read as a, "b". Row 2 has a backslash and an n
    // outside quotes, which become a line feed, while the same two characters in the quoted row 3
    // stay as they are. Row 4 is one character of three UTF-8 bytes. The first two lines end in
    // "\r\n", the others in "\n".
    writeText(csv, "id,context\r\n1,\"a, \"\"b\"\"\"\r\n2,one\\ntwo\n3,\"\\n stays\"\n4,\xe4\xb8\xad\n");
    ASSERT_EQ(run({csv, table, "--key", keyHex()}), 0) << err;
    DataManager* tables = DataManager::getInstance();
    tables->resetAll();
    EXPECT_EQ(tables->searchCommonTexdtById(1), "a, \"b\"");
    EXPECT_EQ(tables->searchCommonTexdtById(2), "one\ntwo");
    EXPECT_EQ(tables->searchCommonTexdtById(3), "\\n stays");
    EXPECT_EQ(tables->searchCommonTexdtById(4), "\xe4\xb8\xad");
    // The largest id read whole is taken.
    writeText(csv, "id,context\n9007199254740992,x\n");
    EXPECT_EQ(run({csv, table, "--key", keyHex()}), 0) << err;
}

// A text the game's reader would not read as written is refused, naming its line, and no
// table is written.
TEST_F(TablewriterTest, RefusesTextTheGameWouldNotReadAsWritten) {
    std::string random;
    unsigned int state = 12345;
    // The fixed seed gives the same 3000 bytes in each run, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition, and the cast keeps bits 16 to 23 of the state.
    for (int i = 0; i < 3000; ++i) random += static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    struct Case {
        // A std::string, because one case holds a zero byte, where a C string would end. That case
        // passes its length: 11 bytes of header line and 6 of "1,a\0b\n" make 17.
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"id,context\n1,\"open\n2,x\n", "line 2: a quote that does not end on its line"},
        {"id,context\n1,\"shut\"after\n", "line 2: text after the quote that closes cell 2"},
        {"id,context\n1,ok\n2,\xff\xfe\n", "line 3: bytes that are no UTF-8 (from byte 3)"},
        {"id,context\n1,\xc0\xaf\n", "line 2: bytes that are no UTF-8 (from byte 3)"},
        {"id,context\n1,a\xed\xa0\x80\n", "line 2: bytes that are no UTF-8 (from byte 4)"},
        {std::string("id,context\n1,a\0b\n", 17), "line 2: a zero byte (byte 4)"},
        {"id,context\n1,a\\b\n", "line 2: the game's reader reads cell 2 as \"ab\", where the text has \"a\\b\""},
        {"id,context\n1,a\rb\n", "line 2: the game's reader reads cell 2 as \"a\", where the text has \"a\rb\""},
        {"id,context\n1,last", "line 2: no line feed at its end"},
        {"id,context,id\n", "line 1: columns 1 and 3 are both \"id\""},
        {"id, context,context \n", "line 1: columns 2 and 3 are both \"context\""},
        {"key,context\n1,x\n", "line 1: no \"id\" column"},
        {"\xEF\xBB\xBFid,context\n1,x\n", "line 1: begins with a byte-order mark"},
        {"id,context\n1,x\n\n2,y\n", "line 3: a blank line"},
        {"id,context\n1,x\n\r\n", "line 3: a blank line"},
        {"context,id\nx,\n", "line 2: the id in column 2 is empty"},
        {"context,id\nx\n", "line 2: 1 cells where the header names 2"},
        {"id,context\n1,x,y\n", "line 2: 3 cells where the header names 2"},
        {"id,context\n-1,x\n", "line 2: the id in column 1 \"-1\" is negative"},
        {"id,context\n1,x\n1,y\n", "line 3: id 1 is the id of line 2 too"},
        {"id,context\n1,x\n01,y\n", "line 3: the id in column 1 \"01\" is not a whole number from 0 in digits alone; "
                                     "the game's reader keys the row under 1"},
        {"id,context\n12345678901234567890,x\n",
         "line 2: the id in column 1 \"12345678901234567890\" is beyond the ids from 0 to 9007199254740992 that the "
         "game's reader reads whole"},
        {"id,context\n9007199254740993,x\n", "line 2: the id in column 1 \"9007199254740993\" is beyond the ids"},
        {"", "the text is empty"},
        {random, "line "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        writeText(csv, c.text);
        EXPECT_EQ(run({csv, table, "--key", keyHex()}), 1);
        // rfind with position 0 tries a match at the start alone, so this asks whether the line
        // begins with the expected text. The line is cut at "\n" only, so the message that quotes
        // a "\r" stays whole.
        EXPECT_EQ(firstLine().rfind("tablewriter: " + csv + ": " + c.says, 0), 0u) << err;
    }
    // One look after the loop covers the cases together, since they share one table path.
    EXPECT_FALSE(std::ifstream(table).good());
}

TEST_F(TablewriterTest, RefusesBadInput) {
    // This CSV is a good one, so a case that uses it can fail only through its other arguments.
    writeText(csv, "id,context\n1,x\n");
    const std::string noKey = folder.writablePath() + "nokey.json";
    writeText(noKey, "{\"socketKey\":\"" + keyHex() + "\"}");
    struct Case {
        std::vector<std::string> args;
        // 2 is for a command line that cannot be used; 1 is for a key, settings file or CSV file
        // that is given but unusable.
        int status;
        std::string says;
    };
    const Case cases[] = {
        {{}, 2, "needs the CSV file and the table file"},
        {{csv, table}, 2, "needs --settings or --key"},
        {{csv, table, "--password", "x"}, 2, "unknown option --password"},
        {{csv, table, "--key"}, 2, "--key needs a value"},
        {{csv, table, "--key", keyHex(), "extra"}, 2, "one argument too many: extra"},
        {{csv, table, "--key", "1234"}, 1, "the key must be 32 hexadecimal digits"},
        {{csv, table, "--settings", noKey}, 1, noKey + " has no \"tableKey\""},
        {{csv, table, "--settings", folder.writablePath() + "none.json"}, 1,
         "the settings file " + folder.writablePath() + "none.json cannot be read"},
        {{folder.writablePath() + "none.csv", table, "--key", keyHex()}, 1,
         "the CSV file " + folder.writablePath() + "none.csv cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(run(c.args), c.status);
        EXPECT_EQ(firstLine().rfind("tablewriter: " + c.says, 0), 0u) << err;
        // A bad command line names what is wrong, then gives the usage.
        if (c.status == 2) {
            // The leading line feed makes sure that the usage starts a line of its own after the
            // message.
            EXPECT_NE(err.find("\nusage: tablewriter"), std::string::npos) << err;
        }
    }
    EXPECT_FALSE(std::ifstream(table).good());
}
