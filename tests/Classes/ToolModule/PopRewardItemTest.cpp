/*
 * Pins down what each kind of reward entry reports about itself: type number, picture id, name,
 * item id and count. One table of factories covers the kinds, each built with a count of 5, and a
 * second test covers two items whose names come from the strings dictionary. No scene node is
 * created from the entries here; they are plain objects the test owns.
 */
#include "ItemScreen.h"

#include "ToolModule/PopRewardItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using PopRewardItemTest = ItemScreen;

TEST_F(PopRewardItemTest, KindsIconsNamesAndIds) {
    struct Case {
        std::function<PopRewardItem*()> make;
        int type;
        const char* resId;
        const char* name;
        int id;
    };
    // Type 3 appears twice, with and without a table row: the unlisted item keeps its own id 9999,
    // while its picture id becomes "-1" and its name empty. Only the tool and the treasure entries
    // carry an id; the others report -1. The treasure's 7 is both its id and the end of its
    // picture id.
    const Case cases[] = {
        {[] { return new PopRewardItem_Coin(5); }, 0, "coin", "Coin", -1},
        {[] { return new PopRewardItem_Gold(5); }, 1, "gold", "Gold", -1},
        {[] { return new PopRewardItem_Exp(5); }, 2, "exp", "", -1},
        {[] { return new PopRewardItem_Tool(ItemTables::kPotion, 5); }, 3, "501", "Potion", ItemTables::kPotion},
        {[] { return new PopRewardItem_Tool(ItemTables::kUnlisted, 5); }, 3, "-1", "", ItemTables::kUnlisted},
        {[] { return new PopRewardItem_Power(5); }, 4, "power", "", -1},
        {[] { return new PopRewardItem_BanGong(5); }, 5, "11005", "", -1},
        {[] { return new PopRewardItem_PvpScore(5); }, 6, "11003", "", -1},
        {[] { return new PopRewardItem_TrialScore(5); }, 7, "11004", "", -1},
        {[] { return new PopRewardItem_VipExp(5); }, 8, "11008", "", -1},
        {[] { return new PopRewardItem_HunTian(5); }, 9, "11006", "", -1},
        {[] { return new PopRewardItem_JiuZhuan(5); }, 10, "11007", "", -1},
        {[] { return new PopRewardItem_CuiLian(5); }, 11, "11009", "", -1},
        {[] { return new PopRewardItem_CangBao(7, 5); }, 12, "cangbao7", "Treasure", 7},
        {[] { return new PopRewardItem_FriendShip(5); }, 13, "10000", "", -1},
    };
    for (const Case& c : cases) {
        // Each entry is made inside its own turn and freed at the end of it, through the base
        // class.
        std::unique_ptr<PopRewardItem> item(c.make());
        SCOPED_TRACE(c.type);
        EXPECT_EQ(item->getType(), c.type);
        EXPECT_EQ(item->getResId(), c.resId);
        EXPECT_EQ(item->getName(), c.name);
        EXPECT_EQ(item->getId(), c.id);
        EXPECT_EQ(item->getCount(), 5);
    }
}

TEST_F(PopRewardItemTest, TwoItemsTakeTheirNamesFromTheStringsFile) {
    strings({{"31017", "Hero soul"}, {"31033", "Hero shard"}});
    // The table calls 31017 "Soul stone", but the dictionary's text wins. The picture id below
    // still comes from the table, where it is 901.
    EXPECT_EQ(PopRewardItem_Tool(31017, 1).getName(), "Hero soul");
    EXPECT_EQ(PopRewardItem_Tool(31017, 1).getResId(), "901");
    EXPECT_EQ(PopRewardItem_Tool(31033, 1).getName(), "Hero shard");
}

}  // namespace
