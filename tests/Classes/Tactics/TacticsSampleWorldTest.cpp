/*
 * Runs the tactics controller and model on the sample tables and the default peer script instead
 * of rows made up by the test. One test sends the list command through the loopback server and
 * checks the rows and tactics that result; the other hands the scripted item list straight to the
 * tool model and counts the row materials held. A change to the sample tables or the script can
 * therefore break these numbers.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/TacticsController.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "support/SampleWorld.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The host's world: the sample tables under resources/, read with the development table
// key, and the dev peers' default game script.
class TacticsSampleWorldTest : public linktest::LinkTest {
protected:
    TacticsSampleWorldTest() { support::useSampleWorld(folder.packageRoot()); }
    // The body runs before folder is destroyed, so the singletons go while their tables still
    // exist, and the next test reads its own.
    ~TacticsSampleWorldTest() override {
        TacticsController::destroyInstance();
        ModelTactics::destroyInstance();
        ToolModel::destroyInstance();
        DataManager::destroyInstance();
    }

    static std::string answer(const char* command) {
        return reply::compact(reply::object(reply::object(support::devPeerScript(), "answers"), command));
    }

    TableFolder folder;
};

TEST_F(TacticsSampleWorldTest, TheDefaultWorldListsThreeRowsAndATacticsInUse) {
    server.answer(10020, answer("10020"));
    connect();
    TacticsController::sendGetTacticsListMsg();
    ModelTactics* store = ModelTactics::getInstance();
    // Polls the store's own flag, as no observer is registered here.
    ASSERT_TRUE(runUntil([&] { return store->isInittedFromSvr(); }));
    for (eRowType row : {ROW_TYPE_FRONT, ROW_TYPE_MIDDLE, ROW_TYPE_BACK}) {
        SCOPED_TRACE(row);
        EXPECT_GT(store->getCurRowData(row).level, 0);
        EXPECT_EQ(store->getCurRowData(row).levelCap, 50);
    }
    ASSERT_EQ(store->getTacticsDataList().size(), 7u);
    for (const tacticsData& tactics : store->getTacticsDataList()) {
        SCOPED_TRACE(tactics.id);
        // Three needs mean that each tactics' limit resolved for all three rows.
        EXPECT_EQ(tactics.rowLevelNeed.size(), 3u);
        EXPECT_FALSE(tactics.name.empty());
    }
    EXPECT_TRUE(store->isUsedTactics());
    EXPECT_GT(store->getCurUsingTacticsData().level, 1);
    EXPECT_EQ(store->getActedTacticsDataList().size(), 1u);
}

TEST_F(TacticsSampleWorldTest, TheDefaultItemListHoldsTwoRowMaterials) {
    // Goes from the reply's data to its itemList by hand, so this test needs no connection.
    ToolModel::getInstance()->processToolJsonData(
        reply::array(reply::object(support::parsed(answer("12001")), "data"), "itemList"));
    int held = 0;
    for (const rowUpMaterialPrice& material : ModelTactics::getInstance()->getRowUpMaterialPrices()) {
        EXPECT_GT(material.price, 0);
        // Counts kinds of material, not pieces: a stack of any size adds one.
        if (ToolModel::getInstance()->searchNumByTemplateId(material.id) > 0) ++held;
    }
    EXPECT_EQ(held, 2);
}

}  // namespace
