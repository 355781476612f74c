/*
 * Walks the child drills of three sample heroes through the host's own tables and checks that each
 * level from 1 to the maximum has a row. No rows are made by hand here, so the test notices when
 * the tables and the id scheme drift apart.
 */
#include "Train/TrainModel.h"
#include "Utils/Tables/DataManager.h"
#include "support/SampleWorld.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The host's drill tables: resources/tables/*.csv, enciphered by the build, read with the
// development table key.
class TrainSampleWorldTest : public ::testing::Test {
protected:
    TrainSampleWorldTest() { support::useSampleWorld(folder.packageRoot()); }
    ~TrainSampleWorldTest() override {
        // Both singletons would otherwise carry the sample tables into the next test of the
        // process.
        TrainModel::destroyInstance();
        DataManager::destroyInstance();
    }

    TableFolder folder;
};

// The sample heroes' template ids put their child ids beyond 32 bits.
TEST_F(TrainSampleWorldTest, EveryChildDrillOfTheSampleHeroesIsFoundLevelByLevel) {
    TrainModel* store = TrainModel::getInstance();
    ASSERT_EQ(store->getBaseDrillList().size(), 5u);
    for (const train_childParam& row : store->getChildDrillList()) {
        // Each id must agree with its own columns, as the walk below finds rows by computed id
        // alone.
        ASSERT_EQ(row.id, TrainModel::childRowId(row.heroId, row.pos, row.basisId, row.level)) << row.id;
    }
    for (int hero : {41099, 41001, 41002}) {
        for (int base = 11; base <= 15; ++base) {
            ASSERT_NE(store->getSingleBaseById(base), nullptr) << base;
            for (int slot = 1; slot <= 2; ++slot) {
                SCOPED_TRACE(std::to_string(hero) + " " + std::to_string(base) + " " + std::to_string(slot));
                int64_t id = TrainModel::childRowId(hero, slot, base, 1);
                const train_childParam* row = store->getSingleChildById(id);
                ASSERT_NE(row, nullptr);
                // The level is the lowest part of the id, so adding 1 moves up one level; after
                // the loop id is that of the top level.
                for (int level = 2; level <= row->lvMax; ++level) {
                    ASSERT_NE(store->getSingleChildById(++id), nullptr) << level;
                }
                EXPECT_EQ(store->getSingleBaseByChildId(id)->id, base);
            }
        }
    }
}

}  // namespace
