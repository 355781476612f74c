/*
 * Checks when an activity counts as open, how much time it has left, and which activities the
 * packaged tables yield. The rule tests build a record and a clock by hand and ask for the answer
 * directly, so they need no table. The table tests write two CSV texts into a folder, drop the
 * cached DataManager and let build() read them back.
 */
#include "OperateActivity/OperateActTables.h"
#include "OperateActivity/OperateActTimeRule.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr long long kOpened = 1767139200;
constexpr int kDay = OperateActTimeRule::kDay;

// The defaults ask no minimum age of server or role and allow a start up to day 30, so a case
// spells out only the limit it is about. leftTime is not set here.
OPERATE_ACT_SORT_ITEM activity(int timeTyp, int openTime, int endTime, int serverTimeA = 30, int roleTime = 0,
                               int serverTime = 0) {
    OPERATE_ACT_SORT_ITEM act;
    act.timeTyp = timeTyp;
    act.openTime = openTime;
    act.endTime = endTime;
    act.serverTimeA = serverTimeA;
    act.roleTime = roleTime;
    act.serverTime = serverTime;
    return act;
}

// The current time comes first here but last in Clock, whose fields are filled by position.
// Without a second argument the role is as old as the server.
OperateActTimeRule::Clock at(long long now, long long roleCreated = kOpened) { return {kOpened, roleCreated, now}; }

struct OpenCase {
    const char* what;
    OPERATE_ACT_SORT_ITEM act;
    OperateActTimeRule::Clock clock;
    bool open;
};

TEST(OperateActTimeRule, OpensWithinItsWindowOnly) {
    const long long start = kOpened + 2 * kDay;
    // The end itself still counts as open: 3600 seconds from day 2 includes start + 3600 but not
    // 3601. Age limits are measured at the start, not now: with serverTime 2, a start on day 1
    // stays closed even on day 3. With roleTime 7 and a role made on day 3, a start on day 5 comes
    // after 2 days and is refused, one on day 12 comes after 9 and passes.
    const OpenCase cases[] = {
        {"a second before day two", activity(1, 2, 3600), at(start - 1), false},
        {"day two starts", activity(1, 2, 3600), at(start), true},
        {"an hour later", activity(1, 2, 3600), at(start + 3600), true},
        {"past the hour", activity(1, 2, 3600), at(start + 3601), false},
        {"no end, from the role's start", activity(2, 1, -1), at(kOpened + kDay + 500 * kDay), true},
        {"no end, before its start", activity(2, 1, -1), at(kOpened + kDay - 1), false},
        {"its start after the last start day", activity(1, 1, -1, 0), at(kOpened + 5 * kDay), false},
        {"role made on day 3, start on day 5", activity(1, 5, -1, 30, 7), at(kOpened + 6 * kDay, kOpened + 3 * kDay),
         false},
        {"role old enough", activity(1, 12, -1, 30, 7), at(kOpened + 13 * kDay, kOpened + 3 * kDay), true},
        {"stamps, inside", activity(3, 1000, 2000, 0), at(1500), true},
        {"stamps, after", activity(3, 1000, 2000, 0), at(2001), false},
        {"stamps, server too young at the start", activity(3, kOpened + kDay, kOpened + 9 * kDay, 0, 0, 2),
         at(kOpened + 3 * kDay), false},
        {"stamps, server old enough, still bounded", activity(3, kOpened + 3 * kDay, kOpened + 9 * kDay, 0, 0, 2),
         at(kOpened + 10 * kDay), false},
        {"stamps, server old enough", activity(3, kOpened + 3 * kDay, kOpened + 9 * kDay, 0, 0, 2),
         at(kOpened + 4 * kDay), true},
        {"unknown kind", activity(4, 0, -1), at(kOpened), false},
    };
    for (const OpenCase& c : cases) EXPECT_EQ(OperateActTimeRule::isOpen(c.act, false, c.clock), c.open) << c.what;
}

TEST(OperateActTimeRule, LeftTimeCountsToTheEndAndCheckLeftClosesWhatHasNone) {
    OPERATE_ACT_SORT_ITEM day2 = activity(1, 2, 3600);
    EXPECT_EQ(OperateActTimeRule::leftTimeOf(day2, at(kOpened + 2 * kDay)), 3600);
    OPERATE_ACT_SORT_ITEM endless = activity(2, 1, -1);
    // An activity without an end has 0 seconds left, so the same record is open when the left time
    // is ignored and closed when the second argument of isOpen asks for it.
    endless.leftTime = OperateActTimeRule::leftTimeOf(endless, at(kOpened + 2 * kDay));
    EXPECT_EQ(endless.leftTime, 0);
    EXPECT_TRUE(OperateActTimeRule::isOpen(endless, false, at(kOpened + 2 * kDay)));
    EXPECT_FALSE(OperateActTimeRule::isOpen(endless, true, at(kOpened + 2 * kDay)));
    EXPECT_EQ(OperateActTimeRule::leftTimeOf(activity(3, 0, 2000), at(1500)), 500);
    OPERATE_ACT_SORT_ITEM other = activity(7, 0, 0);
    other.leftTime = 42;
    EXPECT_EQ(OperateActTimeRule::leftTimeOf(other, at(1500)), 42) << "an unknown timeTyp keeps its own";
}

class OperateActTablesTest : public ::testing::Test {
protected:
    void write(const std::string& sorts, const std::string& rows) {
        folder.writePackageTable(DATA_ACTIVITY_SORT, sorts);
        folder.writePackageTable(DATA_ACTIVITY, rows);
        // Tables already loaded would hide the new files; the next access creates a new manager
        // that reads them.
        DataManager::destroyInstance();
    }
    // Runs before the folder member is destroyed, and keeps these tables from reaching the next
    // test.
    ~OperateActTablesTest() override { DataManager::destroyInstance(); }
    TableFolder folder;
};

constexpr const char* kSortHead =
    "id,tips,actTyp,tag,timeTyp,serverTime,serverTimeA,roleTime,openTime,endTime,sign,res,disappear,tips2,data\n";
constexpr const char* kRowHead = "id,tips,actTyp,refTyp,amount1,amount2,price,actInfo,check,reward\n";

// Keeps the list's order, so comparing ids checks the order as well.
std::vector<int> idsOf(const std::vector<OPERATE_ACT_SORT_ITEM>& list) {
    std::vector<int> ids;
    for (const OPERATE_ACT_SORT_ITEM& act : list) ids.push_back(act.id);
    return ids;
}

TEST_F(OperateActTablesTest, LeavesOutHiddenAndClosedMonthCardRowsAndGroupsTasksByActivity) {
    write(std::string(kSortHead) +
              "1,Card,2,5,1,0,30,0,0,-1,0,1,0,Tips,0\n2,Hidden,7,1,1,0,30,0,0,-1,0,1,0,T,1\n"
              "3,Tasks,7,2,1,0,30,0,0,-1,0,1,-1,Do these,0\n",
          std::string(kRowHead) +
              "31,A,3,9,5001,0,0,Own one,0,11001;100|5001;2\n40,B,9,5,3,0,0,Elsewhere,0,11002;5\n"
              "32,C,3,5,20,0,0,Level,1,11002;5\n");
    // Row 1 is the month card, left out while the argument is false; row 2 is hidden by the 1 in
    // its data column. Tasks join by activity id, not by kind: 31 and 32 carry actTyp 3 and go to
    // activity 3, although its kind is 7.
    const std::vector<OPERATE_ACT_SORT_ITEM> closed = OperateActTables::build(false);
    EXPECT_EQ(idsOf(closed), (std::vector<int>{3}));
    ASSERT_EQ(closed.front().infos.size(), 2u);
    EXPECT_EQ(closed.front().infos[0].id, 31);
    // "11001;100|5001;2" splits at the bar into two rewards, each an id and an amount.
    EXPECT_EQ(closed.front().infos[0].rewards.size(), 2u);
    EXPECT_EQ(closed.front().infos[1].check, 1);
    EXPECT_EQ(closed.front().disappear, -1);
    EXPECT_EQ(idsOf(OperateActTables::build(true)), (std::vector<int>{1, 3}));
}

}  // namespace
