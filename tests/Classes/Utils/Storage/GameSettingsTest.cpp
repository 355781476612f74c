/*
 * Checks that the settings look for their file again while it has not been found, and keep what
 * they read once it has. The singleton is destroyed before and after the test, so nothing read
 * elsewhere leaks in or out.
 */
#include "Utils/Storage/GameSettings.h"

#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    GameSettingsTest() { GameSettings::destroyInstance(); }
    // The body runs before the members are destroyed, so the search paths stop naming the
    // temporary folder while it still exists.
    ~GameSettingsTest() override {
        GameSettings::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }

    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    TempFolder folder;
};

}  // namespace

// Asked before the search paths hold the file, the settings look again at the next ask.
TEST_F(GameSettingsTest, AFileNotFoundYetIsReadOnceTheSearchPathsHoldIt) {
    std::filesystem::create_directories(folder / "config");
    std::ofstream(folder / "config/settings.json") << R"({"accountSignKey":"from-the-file"})";
    // With no search paths the lookup fails although the file is already on disk.
    engine::FileUtils::getInstance()->setSearchPaths({});
    GameSettings* settings = GameSettings::getInstance();
    EXPECT_EQ(settings->secret("accountSignKey"), "");

    engine::FileUtils::getInstance()->setSearchPaths({folder.path() + "/"});
    EXPECT_EQ(settings->secret("accountSignKey"), "from-the-file");

    // Once read, the file is not read again.
    std::ofstream(folder / "config/settings.json") << R"({"accountSignKey":"changed"})";
    EXPECT_EQ(settings->secret("accountSignKey"), "from-the-file");
}
