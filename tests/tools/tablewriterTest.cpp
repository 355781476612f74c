#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/peers/ChildProgram.h"
#include "support/peers/TableFolder.h"

namespace {

const std::string kTool = std::string(VARDEL_BINARY_DIR) + "/tablewriter";

void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string keyHex() {
    char hex[40];
    const support::TableKey& key = TableFolder::key();
    std::snprintf(hex, sizeof(hex), "%08x%08x%08x%08x", key[0], key[1], key[2], key[3]);
    return hex;
}

class TablewriterTest : public ::testing::Test {
protected:
    int run(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {kTool};
        argv.insert(argv.end(), args.begin(), args.end());
        const ChildProgramResult result = runChildProgram(argv);
        EXPECT_TRUE(result.started) << kTool;
        return result.exitStatus;
    }

    TableFolder folder;
    const std::string csv = folder.writablePath() + "texts.csv";
    const std::string table = folder.packageRoot() + "Data/" + DATA_COMMON_TEXT;
};

}  // namespace

TEST_F(TablewriterTest, WritesFilesTheGameReads) {
    writeText(csv, "id,context\n1,\"hello, world\"\n");
    const std::string settings = folder.writablePath() + "settings.json";
    writeText(settings, "{\"tableKey\":\"" + keyHex() + "\"}");

    ASSERT_EQ(run({csv, table, "--settings", settings}), 0);
    EXPECT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "hello, world");

    writeText(csv, "id,context\n1,by argument\n");
    ASSERT_EQ(run({csv, table, "--key", keyHex()}), 0);
    DataManager::getInstance()->resetAll();
    EXPECT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "by argument");
}

TEST_F(TablewriterTest, RefusesBadInput) {
    writeText(csv, "id,context\n1,x\n");
    const std::string noKey = folder.writablePath() + "nokey.json";
    writeText(noKey, "{\"socketKey\":\"" + keyHex() + "\"}");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {"no arguments", {}, 2},
        {"unknown option", {csv, table, "--password", "x"}, 2},
        {"short key", {csv, table, "--key", "1234"}, 1},
        {"settings without table key", {csv, table, "--settings", noKey}, 1},
        {"missing settings", {csv, table, "--settings", folder.writablePath() + "none.json"}, 1},
        {"missing csv", {folder.writablePath() + "none.csv", table, "--key", keyHex()}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.args), c.status);
    }
    EXPECT_FALSE(std::ifstream(table).good());
}
