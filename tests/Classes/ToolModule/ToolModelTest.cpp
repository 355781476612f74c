/*
 * Tests the store that holds the player's items. Full lists go in through processToolJsonData(),
 * which replaces the bag, and single changes through updateToolJsonData(), whose rows say by
 * "stat" whether an item is inserted, updated or deleted. The results are read from the bag
 * itself, from the lists of gains and changes, from the use reports on the Java bridge and from
 * the notices sent to observers. Further tests cover searches, equipment materials and the two
 * sort orders. The store is a singleton that the fixture's tables destroy after each test.
 */
#include "ItemTables.h"

#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using Items = ItemTables;

// The ids the store notified with, and the data of the shop-token notice.
struct Notices : Observer {
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        // The data is read as a bool for the shop-token notice only; for other ids it is left
        // alone. The value is copied while the notice is being delivered.
        if (notice->id == ToolModel::kNotifyShopToken) shopToken = *static_cast<bool*>(notice->data);
    }
    std::vector<int> ids;
    bool shopToken = false;
};

class ToolModelTest : public ::testing::Test {
protected:
    static constexpr int kPotion = Items::kPotion, kChip = Items::kChip, kOre = Items::kOre, kSword = Items::kSword,
                         kGoldTicket = Items::kGoldTicket, kShopToken = Items::kShopToken, kHero = Items::kHero,
                         kUnlisted = Items::kUnlisted;
    static Json::Value item(int id, int templateId, int stack) { return Items::item(id, templateId, stack); }
    static Json::Value list(std::initializer_list<Json::Value> items) { return Items::list(items); }
    static std::vector<std::string> useReports() { return Items::useReports(); }

    ToolModel* store() { return ToolModel::getInstance(); }
    // Gives -1 for an item not held, so that this differs from one held with an empty stack.
    int stackOf(int id) {
        const tagTOOL_INFO* item = store()->GetToolInfo(id);
        return item != nullptr ? item->stack : -1;
    }

    // Must stay ahead of tables, which writes into the folder while it is being constructed.
    TableFolder folder;
    ItemTables tables{folder};
};

TEST_F(ToolModelTest, FullLoadHoldsTheListWithTheTableFieldsFilledIn) {
    store()->processToolJsonData(list({item(11, kPotion, 5), item(12, kSword, 1), item(13, kUnlisted, 2)}));

    ASSERT_EQ(store()->GetAllToolInfo().size(), 3u);
    const tagTOOL_INFO& potion = *store()->GetToolInfo(11);
    EXPECT_EQ(potion.stack, 5);
    EXPECT_EQ(potion.itemName, "Potion");
    EXPECT_EQ(potion.resId, 501);
    EXPECT_EQ(potion.itemTyp, 1);
    EXPECT_EQ(potion.locat, 1);
    EXPECT_EQ(potion.maxSta, 99);
    EXPECT_EQ(potion.itemQua, 2);
    // The potion has no equipment row, hence -1; the sword's slot and stars below come from its
    // row there.
    EXPECT_EQ(potion.partTyp, -1);
    EXPECT_EQ(potion.level, 1);
    const tagTOOL_INFO& sword = *store()->GetToolInfo(12);
    EXPECT_EQ(sword.partTyp, 3);
    EXPECT_EQ(sword.stars, 2);
    // No table row: held all the same, with the defaults.
    const tagTOOL_INFO& unlisted = *store()->GetToolInfo(13);
    EXPECT_EQ(unlisted.stack, 2);
    EXPECT_EQ(unlisted.itemName, "");
    // The record of an item without a table row keeps resId 0, whereas looking the picture id up
    // by template gives -1.
    EXPECT_EQ(unlisted.resId, 0);
    EXPECT_EQ(store()->GetToolImgFilename(kPotion), "Image/Icon/Small/501.png");
    EXPECT_EQ(store()->getToolResidByTemplateId(kUnlisted), -1);
}

TEST_F(ToolModelTest, ASecondFullLoadReplacesTheFirstInsteadOfAddingToIt) {
    store()->processToolJsonData(list({item(11, kPotion, 5), item(12, kOre, 7)}));
    store()->processToolJsonData(list({item(11, kPotion, 5), item(14, kChip, 3)}));

    EXPECT_EQ(stackOf(11), 5);
    // Item 12 is missing from the second list and so is no longer held. Item 11 is in both and
    // keeps 5; adding up would have made it 10.
    EXPECT_EQ(stackOf(12), -1);
    EXPECT_EQ(stackOf(14), 3);
    EXPECT_EQ(store()->searchNumByTemplateId(kPotion), 5);
}

// Counts from the server can be anything: a gain on a full stack, a change from the largest
// stack and the sum over stacks stay at the end of the range.
TEST_F(ToolModelTest, CountsAtTheEndOfTheRangeStayThere) {
    const int most = std::numeric_limits<int>::max();
    // Two full stacks of one template, so that their sum is beyond an int as well.
    store()->processToolJsonData(list({item(11, kPotion, most), item(12, kPotion, most)}));
    Json::Value more = item(11, kPotion, 5);
    more["stat"] = "I";
    // An insert on a held item adds the amount: largest plus 5 would wrap to a negative number if
    // it were not held at the limit.
    more["amount"] = 5;
    std::vector<tagTOOL_Change_INFO> changes;
    store()->updateToolJsonData(list({more}), &changes, nullptr);
    EXPECT_EQ(stackOf(11), most);
    EXPECT_EQ(store()->searchNumByTemplateId(kPotion), most);
    // From the largest stack down to its negative, the plain difference would be twice the int
    // range's end and not fit. The change reported is -most. It is the only entry, as the insert
    // above added none to the same vector.
    Json::Value emptied = item(12, kPotion, -most);
    emptied["stat"] = "U";
    store()->updateToolJsonData(list({emptied}), &changes, nullptr);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].countChange, -most);
}

TEST_F(ToolModelTest, ChangeListRows) {
    // Which of the numbers counts depends on stat: an update goes by stack, an insert by stack for
    // a new id and by amount for a held one, a delete by neither.
    struct Case {
        const char* name;
        const char* stat;
        int id;
        int templateId;
        int stack;
        int amount;
        int stackAfter;  // -1: not held
        std::vector<std::string> gains;
        std::vector<std::string> changes;
        std::vector<std::string> uses;
    };
    // Held before each row: 11 five potions, 12 a sword, 13 four ore.
    const Case cases[] = {
        {"delete drops the whole stack", "D", 11, kPotion, 0, 1, -1, {}, {}, {"Potion x5"}},
        {"delete of a material is not reported", "D", 13, kOre, 0, 1, -1, {}, {}, {}},
        {"delete of an id not held", "D", 77, kPotion, 0, 1, -1, {}, {}, {}},
        {"insert of a new id holds its stack", "I", 20, kChip, 6, 6, 6, {"20:1002x6"}, {}, {}},
        {"insert of a held id adds the amount", "I", 11, kPotion, 9, 2, 7, {"11:1001x9"}, {}, {}},
        {"update of a new id inserts it", "U", 21, kOre, 3, 0, 3, {"21:1003x3"}, {}, {}},
        {"update that raises the stack", "U", 13, kOre, 10, 0, 10, {"13:1003x6"}, {"13:1003+6"}, {}},
        {"update with the same stack gains nothing", "U", 11, kPotion, 5, 0, 5, {}, {"11:1001+0"}, {}},
        {"update that lowers a consumable", "U", 11, kPotion, 2, 0, 2, {}, {"11:1001-3"}, {"Potion x3"}},
        {"update that lowers a material", "U", 13, kOre, 1, 0, 1, {}, {"13:1003-3"}, {}},
        {"unknown stat", "X", 11, kPotion, 1, 1, 5, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The full load puts the bag back to the same three items, so the rows of the table do not
        // depend on each other. The calls are cleared after it, leaving only what the one change
        // reports.
        store()->processToolJsonData(list({item(11, kPotion, 5), item(12, kSword, 1), item(13, kOre, 4)}));
        platform::JavaSide::getInstance()->clearCalls();
        Json::Value row = item(c.id, c.templateId, c.stack);
        row["stat"] = c.stat;
        row["amount"] = c.amount;

        std::vector<tagTOOL_New_INFO> gains;
        // Either output may be null. Here only the gains are asked for, further down only the
        // changes.
        store()->updateToolJsonData(list({row}), nullptr, &gains);
        std::vector<std::string> gained;
        for (const auto& gain : gains) {
            gained.push_back(std::to_string(gain.id) + ":" + std::to_string(gain.templateId) + "x" +
                             std::to_string(gain.count));
        }
        EXPECT_EQ(stackOf(c.id), c.stackAfter);
        EXPECT_EQ(gained, c.gains);
        EXPECT_EQ(useReports(), c.uses);

        // The same row again, from a fresh store, for the change list alone.
        store()->processToolJsonData(list({item(11, kPotion, 5), item(12, kSword, 1), item(13, kOre, 4)}));
        std::vector<tagTOOL_Change_INFO> changes;
        store()->updateToolJsonData(list({row}), &changes, nullptr);
        std::vector<std::string> changed;
        for (const auto& change : changes) {
            // Negative numbers bring their own sign; the plus is added by hand, so an unchanged
            // stack reads "+0".
            changed.push_back(std::to_string(change.id) + ":" + std::to_string(change.templateId) +
                              (change.countChange >= 0 ? "+" : "") + std::to_string(change.countChange));
        }
        EXPECT_EQ(changed, c.changes);
    }
}

// The counts kept per template against a walk of the whole bag, after every kind of change
// to it: a full list and its resend, gains, updates of the stack and of the template, deletes,
// a removal and a clear, on held items and on ones not held.
TEST_F(ToolModelTest, TemplateCountsFollowEveryChangeToTheBag) {
    // Applies a change list of one row and asks for neither gains nor changes.
    auto reply = [this](const char* stat, int id, int templateId, int stack, int amount) {
        Json::Value row = item(id, templateId, stack);
        row["stat"] = stat;
        row["amount"] = amount;
        store()->updateToolJsonData(list({row}), nullptr, nullptr);
    };
    struct Step {
        const char* name;
        std::function<void()> apply;
    };
    // The steps build on each other, with no reset in between. The potions, for example, go 5 + 3
    // = 8, then 12 after the gain, 8 when item 11 drops to 1, 7 when it is deleted and 0 when item
    // 12 is removed. A step put in or taken out changes what the later ones work on.
    const Step steps[] = {
        {"a full list",
         [&] { store()->processToolJsonData(list({item(11, kPotion, 5), item(12, kPotion, 3), item(13, kOre, 7)})); }},
        {"a gain on a held item", [&] { reply("I", 12, kPotion, 0, 4); }},
        {"a new item", [&] { reply("I", 14, kOre, 2, 2); }},
        {"a new first item of a template", [&] { reply("I", 10, kOre, 1, 1); }},
        {"an update of a stack", [&] { reply("U", 11, kPotion, 1, 0); }},
        {"an update to another template", [&] { reply("U", 13, kChip, 6, 0); }},
        {"an update of an item not held", [&] { reply("U", 15, kSword, 1, 0); }},
        {"a delete", [&] { reply("D", 11, kPotion, 0, 1); }},
        {"a delete of the first item of a template", [&] { reply("D", 10, kOre, 0, 1); }},
        {"a delete of an item not held", [&] { reply("D", 77, kPotion, 0, 1); }},
        {"a gain through the store", [&] {
             tagTOOL_INFO rec;
             // Item 14 is already held as ore, so this goes to a stack that exists.
             rec.templateId = kOre;
             store()->addToolInfo(14, rec, 5);
         }},
        {"a removal", [&] { store()->removeTool(12); }},
        {"a resend of the full list", [&] { store()->processToolJsonData(list({item(16, kOre, 1), item(17, kChip, 2)})); }},
        {"a clear", [&] { store()->clearToolInfo(); }},
        {"a full list after the clear", [&] { store()->processToolJsonData(list({item(18, kChip, 4)})); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.apply();
        // Every template is checked after every step, not just the one touched, so a count left
        // behind under an old template shows up. The unlisted one is never held and must stay at 0
        // and not found.
        for (const int templateId : {kPotion, kChip, kOre, kSword, kUnlisted}) {
            // Wider than the stacks it adds up, so the reference sum itself does not overflow.
            long long sum = 0;
            int first = -1;
            for (const auto& [id, held] : store()->GetAllToolInfo()) {
                if (held.templateId != templateId) continue;
                sum += held.stack;
                if (first == -1) first = id;
            }
            const tagTOOL_INFO* found = store()->GetToolInfoBytemplateId(templateId);
            EXPECT_EQ(store()->searchNumByTemplateId(templateId), sum) << templateId;
            // The lookup by template has to return the first match in the order of the bag.
            // Inserting ore 10 ahead of 13 and deleting it later both move that first item.
            EXPECT_EQ(found != nullptr ? found->id : -1, first) << templateId;
        }
    }
}

TEST_F(ToolModelTest, MalformedListsAndFieldsGiveDefaults) {
    store()->processToolJsonData(list({item(11, kPotion, 5)}));
    Json::Value odd = item(11, kPotion, 0);
    // Text where a number belongs, followed in the same list by entries that are not objects at
    // all; none of it may stop the call.
    odd["stack"] = "many";
    odd["stat"] = "U";
    store()->updateToolJsonData(list({odd, Json::Value("not an item"), Json::Value(7)}), nullptr, nullptr);
    store()->updateToolJsonData(Json::Value("not a list"), nullptr, nullptr);
    // A full load given an object instead of a list leaves an empty bag.
    store()->processToolJsonData(Json::Value(Json::objectValue));
    EXPECT_TRUE(store()->GetAllToolInfo().empty());

    // Entries that are not objects are skipped, and the real item between them is still taken.
    store()->processToolJsonData(list({Json::Value(7), item(11, kPotion, 5), Json::Value("x")}));
    EXPECT_EQ(store()->GetAllToolInfo().size(), 1u);
}

TEST_F(ToolModelTest, DrawTicketAndShopTokenNotices) {
    Notices notices;
    store()->addObserver(&notices);
    TakeCardModel* cards = TakeCardModel::getInstance();

    store()->processToolJsonData(list({item(11, kPotion, 5)}));
    // A load without tickets or tokens sends nothing and leaves the mark at 0.
    EXPECT_TRUE(notices.ids.empty());
    EXPECT_EQ(cards->gethaveTakeCardOrder(), 0);

    Json::Value ticket = item(30, kGoldTicket, 2);
    ticket["stat"] = "I";
    ticket["amount"] = 2;
    store()->updateToolJsonData(list({ticket}), nullptr, nullptr);
    // Two gold tickets arrive: one notice is sent and the mark for an available draw is set.
    EXPECT_EQ(notices.ids, std::vector<int>{ToolModel::kNotifyDrawTicket});
    EXPECT_EQ(cards->gethaveTakeCardOrder(), 1);

    // Only the ticket count changes, and one remains: the mark stays.
    ticket["stat"] = "U";
    ticket["stack"] = 1;
    // Emptied before each change, so that the next check sees only the notices of that change.
    notices.ids.clear();
    store()->updateToolJsonData(list({ticket}), nullptr, nullptr);
    EXPECT_EQ(notices.ids, std::vector<int>{ToolModel::kNotifyDrawTicket});

    // The last ticket goes: no mark, no notice.
    ticket["stat"] = "D";
    notices.ids.clear();
    store()->updateToolJsonData(list({ticket}), nullptr, nullptr);
    EXPECT_TRUE(notices.ids.empty());
    EXPECT_EQ(cards->gethaveTakeCardOrder(), 0);

    Json::Value token = item(31, kShopToken, 1);
    token["stat"] = "I";
    token["amount"] = 1;
    store()->updateToolJsonData(list({token}), nullptr, nullptr);
    EXPECT_EQ(notices.ids, std::vector<int>{ToolModel::kNotifyShopToken});
    EXPECT_TRUE(notices.shopToken);
    // The observer is a local object, while the store lives until the fixture is torn down, so it
    // must be taken off the list here.
    store()->removeObserver(&notices);
}

TEST_F(ToolModelTest, SearchesOverTheHeldItems) {
    Json::Value worn = item(12, kSword, 1);
    worn["warePetId"] = 88;
    store()->processToolJsonData(list({worn, item(15, kSword, 1), item(16, kSword, 1), item(17, kChip, 12)}));

    // Sword 12 is worn by pet 88 and is passed over, so the search finds 15 and the count below is
    // two of the three swords. A slot with no piece gives -1.
    EXPECT_EQ(store()->searchPutOnEquip(EQUIP_ITEM_TYPE_WEAPON), 15);
    EXPECT_EQ(store()->searchPutOnEquip(EQUIP_ITEM_TYPE_HAT), -1);
    EXPECT_EQ(store()->searchPutOnEquipNum(kSword), 2);
    // Asked with the hero's id, not the chip's: 4001 leads to fragment 1002, of which 12 are held.
    // The maximum of 30 comes from the fragment's own row.
    EXPECT_EQ(store()->searchHeroDebrisNum(kHero), 12);
    EXPECT_EQ(store()->searchHeroDebrisMaxNum(kHero), 30);
    EXPECT_EQ(store()->searchHeroDebrisMaxNum(kUnlisted), -1);
    EXPECT_EQ(store()->getToolTemplateId(77), -1);
}

TEST_F(ToolModelTest, EquipmentAdvanceNeedsEveryListedMaterial) {
    // Advancing the sword takes five ore. The -1 pair and the empty third pair stand for no
    // material and must not block it.
    folder.writePackageTable(DATA_EQUIPMEN_ADVANCED,
                             "id,mat1Id,amount1,mat2Id,amount2,mat3Id,amount3\n2001,1003,5,-1,-1,,\n");
    store()->processToolJsonData(list({item(12, kSword, 1), item(13, kOre, 4), item(14, kPotion, 1)}));
    // Four ore are held and five are needed; the update further down brings the stack to exactly
    // five, which is enough.
    EXPECT_FALSE(store()->equipCanAdv(12));
    EXPECT_FALSE(store()->equipCanAdv(14));  // no advance row
    EXPECT_FALSE(store()->equipCanAdv(99));  // not held

    Json::Value more = item(13, kOre, 5);
    more["stat"] = "U";
    store()->updateToolJsonData(list({more}), nullptr, nullptr);
    EXPECT_TRUE(store()->equipCanAdv(12));
}

TEST_F(ToolModelTest, TheWholeBagSortsByLocationFirst) {
    // The ore has the highest quality and the chip the largest stack, yet both end up behind,
    // since a lower locat comes first. Quality decides only between the two with locat 1, the
    // higher one leading.
    tagTOOL_INFO ore{};
    ore.locat = 5;
    ore.itemQua = 6;
    tagTOOL_INFO chip{};
    chip.locat = 4;
    chip.stack = 50;
    tagTOOL_INFO weak{};
    weak.locat = 1;
    weak.itemQua = 2;
    tagTOOL_INFO strong{};
    strong.locat = 1;
    strong.itemQua = 4;
    std::vector<const tagTOOL_INFO*> bag{&ore, &weak, &chip, &strong};

    ToolModel::sortAllTools(bag);

    EXPECT_EQ(bag, (std::vector<const tagTOOL_INFO*>{&strong, &weak, &chip, &ore}));
}

// Slot numbers run head, body, weapon; the weapon still leads.
TEST_F(ToolModelTest, EquipmentSortsWeaponHeadBodyThenTheRest) {
    tagTOOL_INFO pieces[5]{};
    // The input starts with pieces that belong at the end and puts the weapon last, so an order
    // left as it was would fail. The -1 is a piece without a slot and goes behind all others.
    const int slots[] = {EQUIP_ITEM_TYPE_BOOK, -1, EQUIP_ITEM_TYPE_CLOTHES, EQUIP_ITEM_TYPE_HAT,
                         EQUIP_ITEM_TYPE_WEAPON};
    std::vector<const tagTOOL_INFO*> bag;
    for (size_t i = 0; i < std::size(pieces); ++i) {
        pieces[i].partTyp = slots[i];
        // The sort moves these pointers only. They point into the fixed array, which has to stay
        // in place until the order has been read.
        bag.push_back(&pieces[i]);
    }

    ToolModel::sortEquipTools(bag);

    std::vector<int> order;
    for (const tagTOOL_INFO* piece : bag) order.push_back(piece->partTyp);
    EXPECT_EQ(order, (std::vector<int>{EQUIP_ITEM_TYPE_WEAPON, EQUIP_ITEM_TYPE_HAT, EQUIP_ITEM_TYPE_CLOTHES,
                                       EQUIP_ITEM_TYPE_BOOK, -1}));
}

}  // namespace
