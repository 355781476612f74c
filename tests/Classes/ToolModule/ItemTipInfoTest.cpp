/*
 * Checks the panel that describes one item: its size, texts, colours, owned count and closing.
 * Each test makes a tip for an item id with tipOn(), which puts it into the running scene, and
 * then finds its labels by the text they show with labelOf(). The item data comes from the tables
 * of the fixture's base, the owned count from the store and some texts from the strings
 * dictionary, so whatever a tip should show has to be in place before it is created.
 */
#include "ItemScreen.h"

#include "ToolModule/ItemTipInfo.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ItemTipInfoTest : public ItemScreen {
protected:
    // Tips made earlier in a test stay in the scene, so each check goes through the pointer
    // returned here and not through a search of the scene.
    ItemTipInfo* tipOn(int id) {
        ItemTipInfo* tip = ItemTipInfo::create(id);
        scene->addChild(tip);
        return tip;
    }
    // The panel's label that shows exactly this text, or null.
    static engine::ui::Text* labelOf(const ItemTipInfo* tip, const std::string& text) {
        // Looks at direct children only and compares the whole string. An empty text therefore
        // finds a label that is there but blank, which is how the ore's missing kind text is
        // checked.
        for (engine::Node* child : tip->getPanel()->getChildren()) {
            auto* label = dynamic_cast<engine::ui::Text*>(child);
            if (label != nullptr && label->getString() == text) return label;
        }
        return nullptr;
    }
};

TEST_F(ItemTipInfoTest, ThePanelGrowsWithTheDescription) {
    struct Case {
        int id;
        float height;
    };
    // Empty; one line ("Heals a little"); two lines of 245 points.
    const Case cases[] = {{ItemTables::kChip, 160}, {ItemTables::kPotion, 215}, {ItemTables::kHero, 215}};
    // The chip has no description, so its panel keeps 160, the height the fixture registered for
    // the panel picture. The potion's and the hero's texts both bring it to 215.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(tipOn(c.id)->getPanel()->getContentSize(), engine::Size(320, c.height));
    }
    // Replaces the whole item table with a single row. The loaded tables must be dropped after the
    // write, or the next tip would still be built from the old ones.
    folder.writePackageTable(DATA_TOOL,
                             "id,itemName,itemInfo,itemQua,itemTyp\n"
                             "5,Long,A description of thirty chars,2,1\n");
    DataManager::destroyInstance();
    // The longer text adds another 25 points to the 215 of the shorter ones.
    EXPECT_EQ(tipOn(5)->getPanel()->getContentSize(), engine::Size(320, 240));
}

TEST_F(ItemTipInfoTest, NameInItsQualityColourAndTheKindText) {
    struct Case {
        int id;
        const char* name;
        engine::Color3B colour;
        const char* kind;
    };
    // Colour follows itemQua: the ore and the coin ticket both have quality 3 and share one. The
    // sword is of type 2, whose kind text depends on its equipment row, here the weapon slot.
    const Case cases[] = {
        {ItemTables::kPotion, "Potion", engine::Color3B(69, 225, 109), "Consumable"},
        {ItemTables::kChip, "Chip", engine::Color3B(193, 105, 255), "Fragment"},
        {ItemTables::kSword, "Sword", engine::Color3B(255, 193, 59), "Weapon"},
        {ItemTables::kOre, "Ore", engine::Color3B(54, 209, 242), ""},
        {ItemTables::kCoinTicket, "Coin ticket", engine::Color3B(54, 209, 242), "Ticket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemTipInfo* tip = tipOn(c.id);
        engine::ui::Text* name = labelOf(tip, c.name);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getColor(), c.colour);
        EXPECT_NE(labelOf(tip, c.kind), nullptr);
    }
    ItemTipInfo* potion = tipOn(ItemTables::kPotion);
    // A type without a text of its own falls back to "Other". Type 2 does not: without an
    // equipment row it gives an empty text.
    EXPECT_EQ(potion->getItemTypeStr(13), "Other");
    EXPECT_EQ(potion->getItemTypeStr(2), "");  // no equipment row for the potion
    // A quality of 6 gives plain white.
    EXPECT_EQ(ItemTipInfo::getItemQuaColor(6), engine::Color3B(255, 255, 255));
}

TEST_F(ItemTipInfoTest, TheOwnedCountAndCaptionOnlyWhenOwned) {
    ItemTipInfo* notOwned = tipOn(ItemTables::kPotion);
    EXPECT_EQ(labelOf(notOwned, "Owned"), nullptr);

    // The store is filled only now, so the tip above was made with nothing owned and the one below
    // with five.
    ToolModel::getInstance()->processToolJsonData(ItemTables::list({ItemTables::item(11, ItemTables::kPotion, 5)}));
    ItemTipInfo* owned = tipOn(ItemTables::kPotion);
    engine::ui::Text* count = labelOf(owned, "5");
    engine::ui::Text* caption = labelOf(owned, "Owned");
    ASSERT_NE(count, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(count->isVisible());
    // One right-aligned group ending at 278.
    EXPECT_FLOAT_EQ(count->getPosition().x, 278);
    // The caption ends where the count begins: a count 20 points wide would put the caption at
    // 258. A longer number pushes the caption to the left.
    EXPECT_FLOAT_EQ(caption->getPosition().x, 278 - count->getContentSize().width);
}

TEST_F(ItemTipInfoTest, DictionaryTextsForTheItemsTheTableLacks) {
    // Item 31017 takes its name from the key that is its id and its description from the id
    // followed by "itemInfo", both ahead of the table's "Soul stone" and "From the table". For
    // 73001 the plain id holds the description. Descriptions are shown with six spaces in front.
    strings({{"31017", "Hero soul"}, {"31017itemInfo", "Soul of a hero"}, {"73001", "A scroll from far away lands"}});
    ItemTipInfo* soul = tipOn(31017);
    EXPECT_NE(labelOf(soul, "Hero soul"), nullptr);
    EXPECT_NE(labelOf(soul, "      Soul of a hero"), nullptr);

    // The height follows the table's empty text; the text shown is the dictionary's.
    ItemTipInfo* scroll = tipOn(73001);
    // The dictionary's entry for 73001 is not taken as a name, so the table's "Scroll" stays.
    EXPECT_NE(labelOf(scroll, "Scroll"), nullptr);
    EXPECT_NE(labelOf(scroll, "      A scroll from far away lands"), nullptr);
    EXPECT_EQ(scroll->getPanel()->getContentSize(), engine::Size(320, 160));
}

TEST_F(ItemTipInfoTest, AnyTapClosesIt) {
    ItemTipInfo* tip = tipOn(ItemTables::kPotion);
    // The tap lands on the tip itself, and the tip has left the scene once the next frame has run.
    tapOn(tip);
    frame();
    EXPECT_FALSE(inScene(tip));
    EXPECT_EQ(clicks(), 1);
}

}  // namespace
