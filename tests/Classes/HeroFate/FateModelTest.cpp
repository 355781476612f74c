/*
 * Tests the fate model without a server or a screen: its list of records, and its static lookups
 * of icons, colours and costs. The record tests work on the singleton, which the fixture destroys
 * after each of them, while the cost test writes its own tables and makes the data manager load
 * them anew.
 */
#include "HeroFate/FateModel.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/FreshEngine.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The engine is renewed before each test and the model destroyed after it, so no record or inited
// flag passes from one test to the next.
class FateModelTest : public ::testing::Test {
protected:
    FateModelTest() { support::freshEngine(); }
    ~FateModelTest() override { FateModel::destroyInstance(); }

    static FateModel* model() { return FateModel::getInstance(); }
    // Fields not named here keep the defaults of FateItemInfo; a test that needs a pending roll
    // sets it itself.
    static FateItemInfo record(int petId, int pos, bool tied) {
        FateItemInfo item;
        item.petId = petId;
        item.pos = pos;
        item.isTied = tied;
        return item;
    }

    TableFolder tables;
};

// Hero 7 has two records, at positions 1 and 3. Removing 7 takes away the first, so the next
// lookup finds position 3; removing the unknown hero 9 changes nothing, and two of the three
// records remain.
TEST_F(FateModelTest, LookupsTakeTheFirstMatchAndRemoveOnlyIt) {
    model()->addFateItem(record(7, 1, true));
    model()->addFateItem(record(8, 2, false));
    model()->addFateItem(record(7, 3, false));
    EXPECT_EQ(model()->getFateInfo(7)->pos, 1);
    EXPECT_EQ(model()->getFateInfoByPos(2)->petId, 8);
    EXPECT_EQ(model()->getFateInfo(9), nullptr);
    EXPECT_EQ(model()->getFateInfoByPos(5), nullptr);
    EXPECT_TRUE(model()->heroIsTiedFate(7));
    EXPECT_FALSE(model()->heroIsTiedFate(8));
    EXPECT_FALSE(model()->heroIsTiedFate(9));
    model()->removeFateItem(7);
    model()->removeFateItem(9);
    ASSERT_EQ(model()->getFateInfos().size(), 2u);
    EXPECT_EQ(model()->getFateInfo(7)->pos, 3);
}

// The record starts untied, and the update alone ties it. The rolled newVal and newQua must
// survive, since they are still waiting to be accepted.
TEST_F(FateModelTest, UpdateTiesTheRecordAndKeepsThePendingRoll) {
    FateItemInfo item = record(7, 1, false);
    item.newVal = 0.3f;
    item.newQua = 5;
    model()->addFateItem(item);
    model()->updateFateInfo(7, "atk", 0.1f, 3);
    // An update for a hero without a record is dropped and adds none: the size checked at the end
    // stays 1.
    model()->updateFateInfo(9, "hp", 0.2f, 2);
    const FateItemInfo* found = model()->getFateInfo(7);
    EXPECT_EQ(found->propTyp, "atk");
    EXPECT_FLOAT_EQ(found->propVal, 0.1f);
    EXPECT_EQ(found->qua, 3);
    EXPECT_TRUE(found->isTied);
    EXPECT_FLOAT_EQ(found->newVal, 0.3f);
    EXPECT_EQ(found->newQua, 5);
    EXPECT_EQ(model()->getFateInfos().size(), 1u);
}

// The first call after the destruction builds a new model, so both the flag and the records are
// gone.
TEST_F(FateModelTest, DestroyingStartsAnEmptyModelThatIsNotInited) {
    model()->setInited();
    model()->addFateItem(record(7, 1, true));
    FateModel::destroyInstance();
    EXPECT_FALSE(model()->isInited());
    EXPECT_TRUE(model()->getFateInfos().empty());
}

// A name ending in "Coe" does not settle the matter: "hpCoe" shares the icon of "hp", but "hitCoe"
// has none although "hit" has one.
TEST(FateModelTables, AttributeIcons) {
    const struct {
        const char* key;
        const char* file;
    } cases[] = {{"hp", "img_xueliang.png"},
                 {"hpCoe", "img_xueliang.png"},
                 {"atkCoe", "img_gongji.png"},
                 {"pdd", "img_wufang.png"},
                 {"mddCoe", "img_mofang.png"},
                 {"hit", "img_shuxing_mingzhong.png"},
                 {"miss", "img_shuxing_shanbi.png"},
                 {"criPrb", "img_shuxing_baoji.png"},
                 {"criRes", "img_shuxing_baokang.png"},
                 {"criCoe", nullptr},
                 {"hitCoe", nullptr},
                 {"", nullptr}};
    // A null file stands for an attribute without an icon, for which the result must be an empty
    // string and not a bare folder path.
    for (const auto& c : cases) {
        EXPECT_EQ(FateModel::getAttriIconName(c.key),
                  c.file != nullptr ? ResourceUtils::getIconGlobalPath(c.file) : std::string())
            << c.key;
    }
}

// Qualities 2 to 5 have their own colours; 0, 1 and 6, on either side of that range, fall back to
// the same light grey.
TEST(FateModelTables, ColoursByQuality) {
    const struct {
        int quality;
        engine::Color3B colour;
    } cases[] = {{2, {141, 255, 79}},  {3, {84, 243, 249}},  {4, {255, 109, 253}}, {5, {255, 214, 22}},
                 {0, {226, 226, 226}}, {1, {226, 226, 226}}, {6, {226, 226, 226}}};
    for (const auto& c : cases) {
        const engine::Color3B colour = FateModel::getColorByQua(c.quality);
        EXPECT_EQ(colour.r, c.colour.r) << c.quality;
        EXPECT_EQ(colour.g, c.colour.g) << c.quality;
        EXPECT_EQ(colour.b, c.colour.b) << c.quality;
    }
}

// The refresh cost is row 10050, split at "|": "6002|3|9" gives item 6002 and count 3, and the
// third number is ignored.
TEST_F(FateModelTest, CostsNeedTwoNumbers) {
    const struct {
        const char* rows;
        bool found;
        int item;
        int count;
    } cases[] = {{"id,value\n10049,6001|2\n10050,6002|3|9\n", true, 6002, 3},
                 {"id,value\n10050,6002\n", false, -5, -6},
                 {"id,value\n10050,\n", false, -5, -6},
                 {"id,value\n10049,6001|2\n", false, -5, -6}};
    for (const auto& c : cases) {
        tables.writePackageTable(DATA_TOOL_SYSTEM, c.rows);
        // Makes the next lookup read the table just written and not the one of the case before.
        DataManager::destroyInstance();
        // Values that no row holds: a failed lookup must leave both arguments untouched, so they
        // come back as -5 and -6.
        int item = -5;
        int count = -6;
        EXPECT_EQ(FateModel::getRefreshCost(item, count), c.found) << c.rows;
        EXPECT_EQ(item, c.item) << c.rows;
        EXPECT_EQ(count, c.count) << c.rows;
    }
    // The last case's table is still in place: it has row 10049, which the tie cost is read from,
    // but no row 10050.
    int first = 0;
    int second = 0;
    EXPECT_TRUE(FateModel::getTiedFatesCostRed(first, second));
    EXPECT_EQ(first, 6001);
    EXPECT_EQ(second, 2);
}

}  // namespace
