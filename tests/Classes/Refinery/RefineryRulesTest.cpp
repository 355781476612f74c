/*
 * Tests the refinery's rules without a screen or a server: how the held items are sorted and cut
 * into piles, and how much currency a unit yields. The fixture supplies the tables, and each test
 * that needs items puts them into the store before it calls the rule functions.
 */
#include "Classes/Refinery/RefineryWorld.h"
#include "Refinery/RefineryRules.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class RefineryRulesTest : public ::testing::Test {
protected:
    RefineryRulesTest() : world(tables) { support::freshEngine(); }

    // Template and amount of each pile; every link is -1.
    static std::vector<std::pair<int, int>> piles(const std::vector<REFINERY_NODE>& nodes) {
        // Reduces the piles to pairs that can be compared with ==, and checks on the way that a
        // fresh pile is linked to no furnace slot.
        std::vector<std::pair<int, int>> out;
        for (const REFINERY_NODE& node : nodes) {
            EXPECT_EQ(node.nLinkIndex, -1);
            out.emplace_back(node.nItemId, node.nAmount);
        }
        return out;
    }
    using Piles = std::vector<std::pair<int, int>>;

    TableFolder tables;
    RefineryTables world;
};

TEST_F(RefineryRulesTest, AnEmptyStoreOffersNothing) {
    EXPECT_TRUE(refinery::baGuaPiles().empty());
    EXPECT_TRUE(refinery::jiuGongPiles().empty());
}

TEST_F(RefineryRulesTest, BaGuaGoesByQualityThenSizeAndFragmentsBySizeAlone) {
    // The stack of 45 is cut at 20 into 20, 20 and 5. Sorting comes after the cut, so the
    // remainder of 5 lands behind the 7 of another template.
    RefineryTables::hold({RefineryTables::item(10, 501, 5), RefineryTables::item(11, 502, 3),
                          RefineryTables::item(12, 502, 8), RefineryTables::item(20, 601, 45),
                          RefineryTables::item(21, 602, 7)});
    EXPECT_EQ(piles(refinery::baGuaPiles()), (Piles{{502, 8}, {502, 3}, {501, 5}}));
    EXPECT_EQ(piles(refinery::jiuGongPiles()), (Piles{{601, 20}, {601, 20}, {602, 7}, {601, 5}}));
}

TEST_F(RefineryRulesTest, AStackIsCutIntoWholePilesAndItsRemainder) {
    struct Case {
        int stack, maxStack;
        std::vector<int> amounts;
    };
    // 25 cut at 10 gives 10, 10 and 5. An exact multiple leaves no empty pile at the end, and a
    // stack of 0 or less gives no piles at all.
    const Case cases[] = {{25, 10, {10, 10, 5}}, {20, 10, {10, 10}}, {7, 10, {7}}, {0, 10, {}}, {-3, 10, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack);
        std::vector<int> amounts;
        for (const REFINERY_NODE& pile : refinery::cutIntoPiles(601, c.stack, c.maxStack)) {
            amounts.push_back(pile.nAmount);
        }
        EXPECT_EQ(amounts, c.amounts);
    }
}

// A largest stack below 1 would cut for ever.
TEST_F(RefineryRulesTest, AnItemWithoutALargestStackStaysOnePile) {
    engine::LogCapture logs;
    RefineryTables::hold({RefineryTables::item(30, 603, 12)});
    EXPECT_EQ(piles(refinery::jiuGongPiles()), (Piles{{603, 12}}));
    EXPECT_TRUE(logs.contains("refinery: item 603 has no largest stack (0)"));
}

TEST_F(RefineryRulesTest, TheYieldComesFromTheFirstSmelterRowOfTheItemsKind) {
    struct Case {
        const char* what;
        int templateId;
        std::optional<int> yield;
    };
    // A known item without a matching smelter row yields 0, while an unknown item has no yield.
    // Callers have to keep these two apart.
    const Case cases[] = {
        {"the lower of two rows", 502, 4}, {"the second currency", 601, 3},    {"an unknown currency kind", 501, 0},
        {"no row of its kind", 602, 0},    {"no item row", 999, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refinery::unitYield(c.templateId), c.yield);
    }
    // Three units at 3 each raise 5 to 14, and taking them away leads back to 5. An unknown
    // template gives no count instead of the old one.
    const std::optional<int> added = refinery::danCountAfter(5, 601, true, 3);
    EXPECT_EQ(added, 14);
    EXPECT_EQ(refinery::danCountAfter(*added, 601, false, 3), 5);
    EXPECT_EQ(refinery::danCountAfter(5, 999, true, 3), std::nullopt);
}

}  // namespace
