/*
 * Checks two things the tactics model derives from tables: the row material price list and the
 * attribute text of the tactics in use. Each case writes its own package table, destroys the
 * DataManager and ModelTactics singletons, and reads through getInstance(), so the answer comes
 * from the rows just written. Both tests end by destroying the model, so a later test starts
 * without its state.
 */
#include "Classes/Tactics/TacticsWorld.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, int>> prices() {
    std::vector<std::pair<int, int>> out;
    for (const rowUpMaterialPrice& entry : ModelTactics::getInstance()->getRowUpMaterialPrices()) {
        out.emplace_back(entry.id, entry.price);
    }
    return out;
}

TEST(ModelTactics, TheRowMaterialPriceListIsReadFromToolSystem) {
    struct Case {
        const char* name;
        const char* rows;  // ToolSystem rows under "id,value"
        std::vector<std::pair<int, int>> prices;
    };
    const Case cases[] = {
        {"two materials", "10105,\"3001,10|3002,20\"\n", {{3001, 10}, {3002, 20}}},
        {"an empty value", "10105,\n", {}},
        {"none", "10105,-1\n", {}},
        {"no row", "10094,3100\n", {}},
        {"an entry without a price", "10105,\"3001|3002,5\"\n", {{3002, 5}}},
    };
    support::freshEngine();
    engine::LogCapture logs;
    TableFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writePackageTable(DATA_TOOL_SYSTEM, std::string("id,value\n") + c.rows);
        // A table is read once and then kept, so without this the second case would still see the
        // first case's rows.
        DataManager::destroyInstance();
        ModelTactics::destroyInstance();
        EXPECT_EQ(prices(), c.prices);
        // No case lists 3003, and an unlisted material costs 0.
        EXPECT_EQ(ModelTactics::getInstance()->getRowUpMaterialPrice(3003), 0);
    }
    // This comes from the last case: "3001|3002,5" splits at the bar into 3001 with no price and
    // 3002 at 5.
    EXPECT_TRUE(logs.contains("row material price \"3001\" has no price, left out"));
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10105,\"3001,10|3002,20\"\n");
    DataManager::destroyInstance();
    ModelTactics::destroyInstance();
    EXPECT_EQ(ModelTactics::getInstance()->getRowUpMaterialPrice(3002), 20);
    EXPECT_EQ(ModelTactics::getInstance()->getRowUpMaterialPrice(3001), 10);
    ModelTactics::destroyInstance();
}

// The line-up screen's text for the tactics in use: whole percents, truncated.
TEST(ModelTactics, TheInUseTextShowsWholePercents) {
    struct Case {
        const char* value;
        const char* text;
    };
    // In binary floating point 0.29 * 100 can fall just below 29, so plain truncation could show
    // 28. 0.255 must still give 25, and 1e30 stops at the largest int.
    const Case cases[] = {
        {"0.25", "25%Crit"},  {"0.29", "29%Crit"},  {"0.06", "6%Crit"},
        {"0.255", "25%Crit"}, {"-0.1", "-10%Crit"}, {"1e30", "2147483647%Crit"},
    };
    support::freshEngine();
    engine::LogCapture logs;
    TableFolder folder;
    folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10014,Crit\n");
    Json::Value reply;
    ASSERT_TRUE(reply::parse(R"({"matrix":{"matrixList":[701],"matrixId":701}})", reply));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        folder.writePackageTable(DATA_TACTICS, std::string("id,limit,level,criPrb\n701,-1,1,") + c.value + "\n");
        DataManager::destroyInstance();
        ModelTactics::destroyInstance();
        ModelTactics::getInstance()->initFromSvr(reply);
        EXPECT_EQ(ModelTactics::getInstance()->getCurUsingTacticsAttribute(), c.text);
    }
    ModelTactics::destroyInstance();
}

}  // namespace
