#include "Utils/Tables/DataTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <vector>

#include "Utils/Crypto/TEACrypt.h"
#include "Utils/Tables/TableColumn.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/TempFolder.h"
#include "support/peers/TableFolder.h"

namespace {

// One table holding every case the reader has to get right.
const char* const kTrickyCsv =
    "id, name ,value,note\r\n"
    "1,\"a,b\",5,x\r\n"
    "2,\"say \"\"hi\"\"\",  5  ,line\\nnext\n"
    "3,back\\slash,12abc,mid\"quote\n"
    "4,\"cr\rinside\"tail,0,\n"
    "7,first,1,\n"
    "7,second,2,\n"
    "-1,negative,0,\n"
    ",empty id,0,\n"
    "abc,letters,0,\n"
    "\n"
    "8,after blank,1,\n"
    "9,no line feed,1,";

class DataTableTest : public ::testing::Test {
protected:
    DataTableTest() {
        unsigned int words[4] = {TableFolder::key()[0], TableFolder::key()[1], TableFolder::key()[2],
                                 TableFolder::key()[3]};
        cipher.setKey(words);
    }

    DataTable& tableOf(const std::string& csv) {
        folder.writePackageTable("T.d", csv);
        table.init("T.d", &cipher);
        return table;
    }

    TableFolder folder;
    TEACrypt cipher;
    DataTable table;
};

}  // namespace

TEST_F(DataTableTest, ParsesTheTrickyCases) {
    engine::LogCapture log;
    DataTable& t = tableOf(kTrickyCsv);

    struct Case {
        int id;
        const char* column;
        const char* text;
    };
    const Case cases[] = {
        {1, "name", "a,b"},             // quoted comma, CRLF line end
        {1, "note", "x"},               // the carriage return ends the cell
        {2, "name", "say \"hi\""},      // doubled quotes
        {2, "value", "  5  "},          // cells are not trimmed
        {2, "note", "line\nnext"},      // backslash-n escape
        {3, "name", "backslash"},       // backslash before another letter is dropped
        {3, "note", "mid\"quote"},      // a quote in mid-cell is plain
        {4, "name", "cr\rinsidetail"},  // CR inside quotes kept, text after the quote appended
        {7, "name", "first"},           // duplicate id: the first wins
        {0, "name", "letters"},         // letters read as id 0
        {8, "name", "after blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.column);
        const RowData* row = t.searchDataById(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getStringData(c.column), c.text);
    }
    EXPECT_EQ(t.searchDataById(2)->getIntData("value"), 5);
    EXPECT_EQ(t.searchDataById(3)->getIntData("value"), 12);
    EXPECT_EQ(t.getFieldIndex("name"), 1);
    EXPECT_EQ(t.getFieldIndex(" name "), -1);

    // Dropped: ids -1 and empty, the blank line and the unterminated last line.
    EXPECT_EQ(t.searchDataById(-1), nullptr);
    EXPECT_EQ(t.searchDataById(9), nullptr);
    EXPECT_EQ(t.getTableData().size(), 8u);
    EXPECT_EQ(log.count("last line has no line feed"), 1u);

    const auto sevens = t.getTableData().equal_range(7);
    ASSERT_EQ(std::distance(sevens.first, sevens.second), 2);
    EXPECT_EQ(sevens.first->second.getStringData("name"), "first");
    EXPECT_EQ(std::next(sevens.first)->second.getStringData("name"), "second");
}

// Rows read their cells from the table's storage, which grows as rows come in.
TEST_F(DataTableTest, RowsKeepTheirCellsWhileTheTableGrowsAndCopiesSurviveReset) {
    DataTable& t = tableOf("id,name\n1,one\n");
    const RowData* first = t.searchDataById(1);
    ASSERT_NE(first, nullptr);
    for (int id = 2; id <= 2000; ++id) {
        std::vector<std::string> cells = {std::to_string(id), "n" + std::to_string(id)};
        t.addRowData(cells);
        EXPECT_TRUE(cells.empty());
    }
    EXPECT_EQ(first->getStringData("name"), "one");
    ASSERT_NE(t.searchDataById(1500), nullptr);
    const RowData copy = *t.searchDataById(1500);
    EXPECT_EQ(copy.getStringData("name"), "n1500");

    // A copy kept past a reset reads nothing, before and after the next read.
    engine::LogCapture log;
    t.reset();
    EXPECT_EQ(copy.getStringData("name"), "");
    ASSERT_NE(t.searchDataById(1), nullptr);
    EXPECT_EQ(copy.getStringData("name"), "");
    EXPECT_EQ(log.count("Not Found Field name"), 2u);
}

// Enough rows that an unstable sort would reorder equal ids; rows added after the load
// join the order without moving the rows already handed out.
TEST_F(DataTableTest, RowsOutOfIdOrderReadInIdOrderWithEqualIdsInFileOrder) {
    std::string csv = "id,line\n";
    for (int line = 0; line < 300; ++line) csv += std::to_string(line * 7 % 10) + "," + std::to_string(line) + "\n";
    DataTable& t = tableOf(csv);
    const RowData* firstNine = t.searchDataById(9);
    ASSERT_NE(firstNine, nullptr);
    for (int line = 300; line < 310; ++line) {
        std::vector<std::string> cells = {std::to_string(line * 7 % 10), std::to_string(line)};
        t.addRowData(cells);
    }

    int previousId = -1;
    int previousLine = -1;
    size_t rows = 0;
    for (const auto& [id, row] : t.getTableData()) {
        const int line = row.getIntData("line");
        ASSERT_EQ(row.getIntData("id"), id);
        ASSERT_TRUE(id > previousId || (id == previousId && line > previousLine)) << id << " line " << line;
        previousId = id;
        previousLine = line;
        ++rows;
    }
    EXPECT_EQ(rows, 310u);
    EXPECT_EQ(t.searchDataById(9), firstNine);
    EXPECT_EQ(firstNine->getIntData("line"), 7);
    EXPECT_EQ(t.searchDataById(10), nullptr);
}

TEST_F(DataTableTest, LastLineIsKeptOnlyWithItsLineFeed) {
    EXPECT_EQ(tableOf("id,name\n1,a\n2,b").getTableData().size(), 1u);
    table.reset();
    EXPECT_EQ(tableOf("id,name\n1,a\n2,b\n").getTableData().size(), 2u);
}

// Without the row key, or with an empty first line, no table came out: deciphered noise
// mostly looks so.
TEST_F(DataTableTest, AHeaderWithoutTheIdColumnIsNoTable) {
    for (const char* csv : {"key,name\n1,a\n2,b\n", "\n1,a\n", "ids,name\n1,a\n", "i d,name\n1,a\n"}) {
        SCOPED_TRACE(csv);
        engine::LogCapture log;
        table.reset();
        EXPECT_TRUE(tableOf(csv).getTableData().empty());
        EXPECT_EQ(log.count("does not decipher under the \"tableKey\" given"), 1u);
    }
    for (const char* csv : {"name, id ,level\n1,2,3\n", "name,id\r\na,2\n", "id\n2\n"}) {
        SCOPED_TRACE(csv);
        table.reset();
        EXPECT_EQ(tableOf(csv).getTableData().size(), 1u);
    }
}

TEST_F(DataTableTest, ZeroByteEndsTheText) {
    EXPECT_EQ(tableOf(std::string("id,name\n1,a\n\0"
                                  "2,b\n",
                                  16))
                  .getTableData()
                  .size(),
              1u);
}

// The file appears right after the first miss: a lookup that searched again would find
// it, so a null from the later ones shows the disk was not searched.
TEST_F(DataTableTest, MissingTableIsSearchedOnceUntilPathsOrKeyChange) {
    TempFolder hotUpdate("vardel-hot");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    unsigned int words[4] = {TableFolder::key()[0], TableFolder::key()[1], TableFolder::key()[2],
                             TableFolder::key()[3]};
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"a hot update adds a search path", [&] { files->addSearchPath(hotUpdate.path() + "/", true); }},
        {"the search paths are set", [&] { files->setSearchPaths(paths); }},
        {"the file cache is purged", [&] { files->purgeCachedEntries(); }},
        {"the key is set", [&] { cipher.setKey(words); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        files->setSearchPaths(paths);
        std::filesystem::remove(folder.packageRoot() + "Data/Late.d");
        engine::LogCapture log;
        DataTable late;
        late.init("Late.d", &cipher);
        EXPECT_EQ(late.searchDataById(1), nullptr);
        folder.writePackageTable("Late.d", "id,name\n1,late\n");
        for (int i = 1; i < 1000; ++i) ASSERT_EQ(late.searchDataById(1), nullptr);
        EXPECT_TRUE(late.getTableData().empty());
        EXPECT_EQ(log.count("!!error, data null"), 1u);

        c.apply();
        const RowData* row = late.searchDataById(1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getStringData("name"), "late");
    }
}

TEST_F(DataTableTest, NotAnEnvelopeIsRefusedOnceAndCipherLeftEmpty) {
    engine::LogCapture log;
    folder.writePackageBytes("Plain.d", "id,name\n1,a\n");  // 12 bytes: not 1 + 8k
    table.init("Plain.d", &cipher);
    EXPECT_EQ(table.searchDataById(1), nullptr);
    EXPECT_EQ(table.searchDataById(1), nullptr);
    EXPECT_EQ(log.count("Plain.d is not an enciphered table"), 1u);
    EXPECT_EQ(cipher.getBuffer(), nullptr);
}

// Under another key the envelope opens into noise: the line names the key, not the text.
TEST_F(DataTableTest, ATableUnderAnotherKeyNamesTheKey) {
    unsigned int other[4] = {1, 2, 3, 4};
    TEACrypt wrong;
    wrong.setKey(other);
    for (const char* csv : {"id,name\n1,a\n", kTrickyCsv, "id,name,level,note,more,columns,here\n1,a,2,b,c,d,e\n"}) {
        SCOPED_TRACE(csv);
        engine::LogCapture log;
        folder.writePackageTable("T.d", csv);
        DataTable under;
        under.init("T.d", &wrong);
        EXPECT_TRUE(under.getTableData().empty());
        EXPECT_EQ(log.count("DataTable: T.d does not decipher under the \"tableKey\" given"), 1u);
        EXPECT_EQ(log.count("last line has no line feed"), 0u);
    }
}

TEST_F(DataTableTest, PlainTextIsFreedAfterParsing) {
    tableOf("id,name\n1,a\n").searchDataById(1);
    EXPECT_EQ(cipher.getBuffer(), nullptr);
    EXPECT_EQ(cipher.getBufferSize(), 0);
}

// A hot update may move the columns: one found before the reset finds its new place.
TEST_F(DataTableTest, AColumnFoundBeforeAResetFindsItsPlaceAfterIt) {
    DataTable& t = tableOf("id,name,level\n1,old,3\n");
    const TableColumn level("level"), name("name");
    ASSERT_EQ(t.searchDataById(1)->getIntData(level), 3);
    ASSERT_EQ(t.searchDataById(1)->getStringData(name), "old");
    folder.writePackageTable("T.d", "level,id\n9,1\n");
    t.reset();
    EXPECT_EQ(t.searchDataById(1)->getIntData(level), 9);
    engine::LogCapture log;
    EXPECT_EQ(t.searchDataById(1)->getStringData(name), "");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Not Found Field name"});
}

TEST_F(DataTableTest, ResetReadsTheFileAgain) {
    DataTable& t = tableOf("id,name\n1,old\n");
    const auto name = [&t] {
        const RowData* row = t.searchDataById(1);
        return row != nullptr ? row->getStringData("name") : std::string("(no row)");
    };
    ASSERT_EQ(name(), "old");
    folder.writePackageTable("T.d", "id,name\n1,new\n");
    EXPECT_EQ(name(), "old");
    t.reset();
    EXPECT_EQ(name(), "new");
}

TEST(CsvLine, SplitsCells) {
    struct Case {
        const char* line;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"", {""}},     {",,", {"", "", ""}}, {"a,\"b,c\",d", {"a", "b,c", "d"}}, {"\"unclosed,x", {"unclosed,x"}},
        {"a\\", {"a"}}, {"a\r,b", {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> cells = {"stale"};
        csvline_populate(cells, c.line, ',');
        EXPECT_EQ(cells, c.cells);
    }
}

TEST(DataTableStrim, RemovesOnlyOuterSpaces) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {{"  id ", "id"}, {"   ", ""}, {"", ""}, {"\tid", "\tid"}, {" a b ", "a b"}};
    for (const Case& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(DataTable::strim(text), c.out);
    }
}
