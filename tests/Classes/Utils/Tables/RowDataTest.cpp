/*
 * Checks how a row turns its text cells into numbers and strings. The row finds a cell's place
 * through the header of the table it points to, so the tests build header and cells in memory and
 * need no file. Empty cells and missing columns both read as -1 or an empty string; the log tells
 * them apart.
 */
#include "Utils/Tables/RowData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/TableColumn.h"
#include "engine/Log.h"

namespace {

class RowDataTest : public ::testing::Test {
protected:
    RowDataTest() : row(&table) {
        std::vector<std::string> head = {"id", "n", "f", "big", "s", "empty"};
        table.setTableHead(head);
        std::vector<std::string> cells = {"5", " 42x", "0.25", "9007199254740993", " 5 ", ""};
        row.setData(cells);
    }

    // Declared before the row, which takes its address, so it is built first and destroyed last.
    DataTable table;
    RowData row;
};

}  // namespace

TEST_F(RowDataTest, TypedCells) {
    EXPECT_EQ(row.getIntData("n"), 42);
    EXPECT_FLOAT_EQ(row.getFloatData("f"), 0.25f);
    // The cell is 2^53 + 1, which a double cannot hold; it rounds to 2^53.
    EXPECT_EQ(row.getLongData("big"), 9007199254740992LL);  // through a double
    EXPECT_EQ(row.getStringData("s"), " 5 ");
    EXPECT_EQ(row.getIntData("s"), 5);
}

// A caller cannot tell an empty number cell from a stored -1 by the value.
TEST_F(RowDataTest, EmptyCellReadsAsMinusOneWithoutLog) {
    engine::LogCapture log;
    EXPECT_EQ(row.getIntData("empty"), -1);
    EXPECT_EQ(row.getFloatData("empty"), -1.0f);
    EXPECT_EQ(row.getLongData("empty"), -1);
    EXPECT_EQ(row.getStringData("empty"), "");
    EXPECT_TRUE(log.lines().empty());
}

// The header places "n" second, but the short row has one cell, so the read ends as for an unknown
// column and logs that name.
TEST_F(RowDataTest, UnknownColumnOrShortRowReadsAsMinusOneAndLogs) {
    std::vector<std::string> shortCells = {"5"};
    RowData shortRow(&table);
    shortRow.setData(shortCells);
    engine::LogCapture log;
    EXPECT_EQ(row.getIntData("nope"), -1);
    EXPECT_EQ(row.getFloatData("nope"), -1.0f);
    EXPECT_EQ(row.getLongData("nope"), -1);
    EXPECT_EQ(row.getStringData("nope"), "");
    EXPECT_EQ(shortRow.getIntData("n"), -1);
    const std::vector<std::string> expected = {"Not Found Field nope", "Not Found Field nope", "Not Found Field nope",
                                               "Not Found Field nope", "Not Found Field n"};
    EXPECT_EQ(log.lines(), expected);
}

// Converting a double outside the integer's range is undefined in C++, so the limits have to be
// applied before the cast. 1e300 is also beyond a float, which becomes infinite, and nan reads as
// 0.
TEST_F(RowDataTest, OutOfRangeNumbersSaturate) {
    std::vector<std::string> head = {"a", "b", "c", "d"};
    DataTable wide;
    wide.setTableHead(head);
    std::vector<std::string> cells = {"99999999999", "-99999999999", "1e300", "nan"};
    RowData r(&wide);
    r.setData(cells);
    EXPECT_EQ(r.getIntData("a"), INT32_MAX);
    EXPECT_EQ(r.getIntData("b"), INT32_MIN);
    EXPECT_TRUE(std::isinf(r.getFloatData("c")));
    EXPECT_EQ(r.getLongData("c"), INT64_MAX);
    EXPECT_EQ(r.getLongData("d"), 0);
}

// A column found once reads what its name reads, in rows of tables whose headers place it
// differently, and logs as the name does where it is missing.
TEST_F(RowDataTest, AColumnReadsAsItsNameInEveryTable) {
    // "n" is the second column in the fixture's table and the fourth here, so a place kept from
    // one table would read the wrong cell in the other.
    std::vector<std::string> head = {"s", "id", "f", "n"};
    DataTable other;
    other.setTableHead(head);
    std::vector<std::string> cells = {"text", "6", "1.5", "7"};
    RowData elsewhere(&other);
    elsewhere.setData(cells);
    const TableColumn n("n"), f("f"), s("s"), empty("empty"), nope("nope");

    // The second round reads through columns that have already been looked up in both tables.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(row.getIntData(n), 42);
        EXPECT_EQ(elsewhere.getIntData(n), 7);
        EXPECT_FLOAT_EQ(row.getFloatData(f), 0.25f);
        EXPECT_FLOAT_EQ(elsewhere.getFloatData(f), 1.5f);
        EXPECT_EQ(row.getStringData(s), " 5 ");
        EXPECT_EQ(elsewhere.getStringData(s), "text");
        EXPECT_EQ(row.getIntData(empty), -1);
        engine::LogCapture log;
        EXPECT_EQ(row.getIntData(nope), -1);
        // "empty" exists in the fixture's header, where its blank cell is silent, but not in this
        // one, where it is logged as missing.
        EXPECT_EQ(elsewhere.getIntData(empty), -1);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"Not Found Field nope", "Not Found Field empty"}));
    }
}
