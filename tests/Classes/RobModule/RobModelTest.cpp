/*
 * Checks what the plunder store works out from the tables and the items held: the tool list, the
 * fragments counted for a tool, whether it can be composed, and the costs. getTools rebuilds the
 * list, so after the items change it has to be called before getChips is read.
 */
#include "Classes/RobModule/RobWorld.h"
#include "ToolModule/ToolModel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Fragments = std::map<int, int>;

class RobModelTest : public RobWorld {};

TEST_F(RobModelTest, AlwaysListedToolsStayAndOthersComeWithTheirFirstFragment) {
    const auto& tools = model()->getTools();
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools.at(9001), (Fragments{{9101, 0}, {9102, 0}}));
    EXPECT_FALSE(model()->checkComposeValid(9001));
    // An empty fragment map differs from no entry: 9002 needs nothing and can be composed, while
    // 9003 is not listed yet, gives a null pointer and cannot.
    EXPECT_EQ(tools.at(9002), Fragments{});
    EXPECT_TRUE(model()->checkComposeValid(9002)) << "nothing to miss";
    EXPECT_EQ(model()->getChips(9003), nullptr);
    EXPECT_FALSE(model()->checkComposeValid(9003));

    HeroData::holdItems({HeroData::item(1, 9103, 1), HeroData::item(2, 9101, 2), HeroData::item(3, 9102, 1)});
    EXPECT_EQ(model()->getChips(9003), nullptr) << "getChips does not rebuild";
    model()->getTools();
    ASSERT_NE(model()->getChips(9003), nullptr);
    EXPECT_EQ(*model()->getChips(9003), (Fragments{{9103, 1}}));
    EXPECT_TRUE(model()->checkComposeValid(9003));
    EXPECT_EQ(*model()->getChips(9001), (Fragments{{9101, 2}, {9102, 1}}));
    EXPECT_TRUE(model()->checkComposeValid(9001));
}

TEST_F(RobModelTest, TheDetailRecordNamesTheItemAndCountsWhatIsHeld) {
    HeroData::holdItems({HeroData::item(1, 9002, 1)});
    tagRob_Tool_Detail_Info info;
    model()->getToolInfo(9002, info);
    EXPECT_EQ(info.toolId, 9002);
    EXPECT_EQ(info.count, 1);
    EXPECT_EQ(info.itemName, "Ring");
    EXPECT_EQ(info.itemInfo, "A ring");
    // A marker: an id without a table row sets the count to 0 but leaves the caller's earlier text
    // in place.
    info.itemName = "kept";
    model()->getToolInfo(4444, info);
    EXPECT_EQ(info.count, 0);
    EXPECT_EQ(info.itemName, "kept") << "no row, no name";
}

TEST_F(RobModelTest, CostsComeFromTheSystemTable) {
    EXPECT_EQ(model()->getRobCostEnergy(), 6);
    EXPECT_EQ(model()->getRestCost(), 35) << "the price the gold check uses";
    // Rows 10038 and 10099 are left out, which shows the fallbacks: 0 energy and 20 gold. The
    // reset makes the rewritten file count.
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10095,9002\n10104,9001\n");
    DataManager::getInstance()->resetAll();
    EXPECT_EQ(model()->getRobCostEnergy(), 0);
    EXPECT_EQ(model()->getRestCost(), 20);
}

}  // namespace
