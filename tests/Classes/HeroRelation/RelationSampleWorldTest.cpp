/*
 * Reads the relation tables through the relation model for a world of three heroes. The fixture
 * points the table loading at a temporary package and fills the hero store. The test then asks the
 * model first for the ids of hero 41001, then for one record per id, and last for the fated
 * records.
 */
#include "HeroModule/HeroModel.h"
#include "HeroRelation/HeroRelationModel.h"
#include "Utils/Tables/DataManager.h"
#include "support/SampleWorld.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <vector>

namespace {

// The host's relation tables (resources/tables/*.csv, enciphered by the build) over the dev
// world's heroes: the Lord, the Blade and its partner the Archer at advance 3.
class RelationSampleWorldTest : public ::testing::Test {
protected:
    RelationSampleWorldTest() {
        support::useSampleWorld(folder.packageRoot());
        Json::Value heroes(Json::arrayValue);
        const int samples[][4] = {{1, 41099, 1, 0}, {2, 41001, 2, 1}, {3, 41002, 2, 3}};  // id, template, type, advance
        for (const auto& sample : samples) {
            Json::Value hero;
            hero["id"] = sample[0];
            hero["templateId"] = sample[1];
            hero["type"] = sample[2];
            hero["advLvl"] = sample[3];
            heroes.append(hero);
        }
        HeroModel::getInstance()->initData(heroes);
    }
    // The destructor body runs before the members are destroyed, so the two models and the loaded
    // tables are dropped while the folder still exists.
    ~RelationSampleWorldTest() override {
        HeroRelationModel::destroyInstance();
        HeroModel::destroyInstance();
        DataManager::destroyInstance();
    }

    // Members are built before the constructor body, which already needs the folder's path.
    TableFolder folder;
};

TEST_F(RelationSampleWorldTest, TheBladesRelationsAreAllInTheTables) {
    HeroRelationModel* model = HeroRelationModel::getInstance();
    model->initData(41001);
    std::vector<int> ids;
    model->getRelationIDList(ids);
    EXPECT_EQ(ids, (std::vector<int>{41001103, 41001201, 41001301, 41001401, 41001501, 41001601}));
    std::vector<fateAttri> records;
    model->getRelationAttriList(records);
    // Stops the test here on a mismatch, because the lines below index the records up to 3.
    ASSERT_EQ(records.size(), ids.size()) << "a row for every id";
    EXPECT_TRUE(records[0].isActive);
    EXPECT_EQ(records[0].targetName, "Archer");
    EXPECT_FALSE(records[1].isActive);
    EXPECT_EQ(records[3].targetName, "War-horse");
    std::vector<fateHeroOrder> fated;
    model->getFatedHeroId(41001, fated);
    std::vector<fateAttri> fatedRecords;
    model->getFatedAttri(fatedRecords);
    EXPECT_EQ(fatedRecords.size(), 1u) << "the Blade is the Archer's partner";
}

}  // namespace
