/*
 * Checks how table files become rows behind the DataManager singleton. A test writes files through
 * the folder and asks for a row by id; the first ask loads the table, and later asks use the
 * loaded rows until resetAll or destroyInstance. A file rewritten in mid-test therefore stays
 * unseen until one of those calls. Log captures check what is reported for a missing file, row,
 * column or key.
 */
#include "Utils/Tables/DataManager.h"

#include <gtest/gtest.h>

#include "Utils/Storage/GameSettings.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

// The text sits under "context", the column searchCommonTexdtById reads; a table without that
// column gives an empty text.
std::string textTable(const std::string& text) { return "id,context\n1," + text + "\n"; }

class DataManagerTest : public ::testing::Test {
protected:
    TableFolder folder;
};

}  // namespace

// Both folders hold the same file name and the same id, so the text alone tells which copy was
// read.
TEST_F(DataManagerTest, UpdateFolderShadowsPackage) {
    folder.writePackageTable(DATA_COMMON_TEXT, textTable("package"));
    folder.writeUpdateTable(DATA_COMMON_TEXT, textTable("update"));
    EXPECT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "update");
}

TEST_F(DataManagerTest, ResetAllRereadsChangedFiles) {
    folder.writeUpdateTable(DATA_COMMON_TEXT, textTable("before"));
    DataManager* manager = DataManager::getInstance();
    ASSERT_EQ(manager->searchCommonTexdtById(1), "before");

    folder.writeUpdateTable(DATA_COMMON_TEXT, textTable("after"));
    EXPECT_EQ(manager->searchCommonTexdtById(1), "before");  // loaded once until reset
    manager->resetAll();
    EXPECT_EQ(manager->searchCommonTexdtById(1), "after");
}

TEST_F(DataManagerTest, DestroyInstanceRereadsFiles) {
    folder.writePackageTable(DATA_COMMON_TEXT, textTable("first"));
    EXPECT_EQ(DataManager::getInstance(), DataManager::getInstance());
    ASSERT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "first");

    folder.writePackageTable(DATA_COMMON_TEXT, textTable("second"));
    // The loaded rows go with the old manager, and the next getInstance() makes one that reads the
    // files afresh.
    DataManager::destroyInstance();
    EXPECT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "second");
}

// Rows of one generation may be freed in the next, and a new manager can take a torn-down
// one's address: only the generation tells them apart.
TEST_F(DataManagerTest, EveryResetAndEveryNewManagerHasANewLoadGeneration) {
    folder.writePackageTable(DATA_COMMON_TEXT, textTable("text"));
    DataManager* manager = DataManager::getInstance();
    // Generations are compared only for being equal or not; nothing here relies on their growing.
    const uint64_t first = manager->loadGeneration();
    ASSERT_EQ(manager->searchCommonTexdtById(1), "text");
    EXPECT_EQ(manager->loadGeneration(), first) << "a read is no reload";
    manager->resetAll();
    const uint64_t reset = manager->loadGeneration();
    EXPECT_NE(reset, first);
    DataManager::destroyInstance();
    const uint64_t made = DataManager::getInstance()->loadGeneration();
    // A count kept inside the manager would start over and could repeat an earlier number, so the
    // new manager's generation is compared with both.
    EXPECT_NE(made, first);
    EXPECT_NE(made, reset);
}

TEST_F(DataManagerTest, MissingFileLogsOncePerTable) {
    engine::LogCapture log;
    DataManager* manager = DataManager::getInstance();
    EXPECT_EQ(manager->searchCommonTexdtById(1), "");
    EXPECT_EQ(manager->searchCommonTexdtById(1), "");
    EXPECT_EQ(manager->searchToolById(1), nullptr);
    // The two asks for a common text share one line and the tool table adds its own: 1 + 1 = 2.
    EXPECT_EQ(log.count("!!error, data null"), 2u);
}

TEST_F(DataManagerTest, CommonTextEdges) {
    folder.writePackageTable(DATA_COMMON_TEXT, textTable("hello"));
    engine::LogCapture log;
    // A text asked for and missing is named, as every reader names a row its table lacks.
    EXPECT_EQ(DataManager::getInstance()->searchCommonTexdtById(2), "");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"DataManager: missing table row 2 in COMMON_TEXT"});

    // Row 1 now exists but its column has another name, so the line names the column and not the
    // row. The reset is needed because the table is already loaded.
    folder.writePackageTable(DATA_COMMON_TEXT, "id,text\n1,hello\n");
    DataManager::getInstance()->resetAll();
    EXPECT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "");
    EXPECT_TRUE(log.contains("Not Found Field context"));
}

// The two keys join as first * 100 + second: 101 and 5 give 10105, 102 and 3 give 10203. With this
// form the second key has to stay below 100, or it would run into the next first key's ids.
TEST_F(DataManagerTest, TwoKeySearchesCombineIds) {
    folder.writePackageTable(DATA_STAR_UP, "id,name\n10105,five stars\n");
    folder.writePackageTable(DATA_HERO_ADVANCED, "id,name\n10203,advance three\n");
    DataManager* manager = DataManager::getInstance();
    ASSERT_NE(manager->searchStarUpById(101, 5), nullptr);
    // Equal pointers show that both overloads reach the same loaded row, not a copy.
    EXPECT_EQ(manager->searchStarUpById(101, 5), manager->searchStarUpById(10105));
    EXPECT_EQ(manager->searchStarUpById(101, 5)->getStringData("name"), "five stars");
    const RowData* advance = manager->searchHeroAdvanceById(102, 3);
    ASSERT_NE(advance, nullptr);
    EXPECT_EQ(advance->getStringData("name"), "advance three");
}

TEST_F(DataManagerTest, TablesAreBoundToTheirFiles) {
    // Each table reads only its own file.
    folder.writePackageTable(DATA_TOOL, "id,name\n1,tool\n");
    // Both tables use id 1, so a table bound to the wrong file would show up by its name cell.
    folder.writePackageTable(DATA_SHOP, "id,name\n1,shop\n");
    DataManager* manager = DataManager::getInstance();
    const RowData* tool = manager->searchToolById(1);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->getStringData("name"), "tool");
    const RowData* shop = manager->getDTShop()->searchDataById(1);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getStringData("name"), "shop");
    // The table's own search and the manager's shortcut must end at the same row.
    EXPECT_EQ(manager->searchShopById(1), shop);
    EXPECT_EQ(manager->getDTTool()->getTableData().size(), 1u);
}

namespace {

// A key nobody set must not decipher anything: not even a table enciphered with the
// all-zero key, which is what an unset key used to become.
struct UnsetKeyCase {
    // Becomes the end of the generated test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    // The JSON text handed to loadFromText in place of a settings file.
    const char* settings;
    // The words the log line puts after "is" for this case.
    const char* reason;
};

class UnsetTableKey : public DataManagerTest, public ::testing::WithParamInterface<UnsetKeyCase> {};

}  // namespace

TEST_P(UnsetTableKey, TablesReadAsMissingWithALineNamingTheSetting) {
    folder.writePackageBytes(DATA_COMMON_TEXT, support::encipherTable(textTable("zero key"), support::TableKey{}));
    // The settings are replaced before the manager is destroyed, so the manager made next meets
    // only this case's settings.
    GameSettings::destroyInstance();
    GameSettings::getInstance()->loadFromText(GetParam().settings);
    DataManager::destroyInstance();
    engine::LogCapture log;
    EXPECT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "");
    EXPECT_TRUE(log.contains(std::string("settings: \"tableKey\" is ") + GetParam().reason +
                             ": 32 hexadecimal digits are looked for in config/settings.json"));
    // These are the values from the "Short" and "Malformed" cases: the line may name the setting
    // but must not print what it held.
    EXPECT_FALSE(log.contains("00000000"));
    EXPECT_FALSE(log.contains("0123456789abcdef0123456789abcdeX"));
}

// "Malformed" has the right length, 32 characters, but ends in a letter that is no hex digit;
// "Short" has only digits but 8 of them. Both give the same reason, while an absent setting has
// its own.
INSTANTIATE_TEST_SUITE_P(
    DataManager, UnsetTableKey,
    ::testing::Values(UnsetKeyCase{"Missing", "{}", "not set"},
                      UnsetKeyCase{"Malformed", R"({"tableKey":"0123456789abcdef0123456789abcdeX"})",
                                   "not 32 hexadecimal digits"},
                      UnsetKeyCase{"Short", R"({"tableKey":"00000000"})", "not 32 hexadecimal digits"}),
    [](const ::testing::TestParamInfo<UnsetKeyCase>& info) { return std::string(info.param.name); });
