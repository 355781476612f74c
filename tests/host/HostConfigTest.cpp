#include "HostConfig.h"

#include "support/TempFolder.h"
#include "support/fixtures/FileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

// The error of a config file holding this text, which must be refused.
std::string refusal(const TempFolder& folder, const std::string& json) {
    if (!support::writeFile(folder / "host.json", json)) return "host.json not written";
    HostConfig config;
    std::string error;
    if (config.loadFile(folder / "host.json", error)) return "accepted";
    return error;
}

TEST(HostConfig, TheScriptedChannelSdkIsReadFromTheConfig) {
    TempFolder folder;
    struct Case {
        const char* json;
        bool loads;
        bool enabled;
        bool paySucceeds;
    };
    const Case cases[] = {
        {R"({"channelSdk": {"userID": "7", "token": "t", "pay": "failure"}})", true, true, false},
        {R"({"channelSdk": {}})", true, true, true},
        {R"({"frameSize": [800, 480]})", true, false, true},
        {R"({"channelSdk": {"pay": "maybe"}})", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ASSERT_TRUE(support::writeFile(folder / "host.json", c.json));
        HostConfig config;
        std::string error;
        EXPECT_EQ(config.loadFile(folder / "host.json", error), c.loads) << error;
        if (!c.loads) continue;
        EXPECT_EQ(config.channelSdk.enabled, c.enabled);
        EXPECT_EQ(config.channelSdk.paySucceeds, c.paySucceeds);
    }
    HostConfig config;
    std::string error;
    ASSERT_TRUE(support::writeFile(folder / "host.json", R"({"channelSdk": {"userID": "7", "token": "t"}})"));
    ASSERT_TRUE(config.loadFile(folder / "host.json", error));
    EXPECT_EQ(config.channelSdk.userId, "7");
    EXPECT_EQ(config.channelSdk.token, "t");
}

// A key the host does not read, or of the wrong type, is refused with its name: a misspelt
// one would leave its default in place without a word.
TEST(HostConfig, UnknownKeysAndWrongTypesAreRefusedByName) {
    TempFolder folder;
    struct Case {
        const char* json;
        const char* named;
    };
    const Case cases[] = {
        {R"({"frameSize": "big"})", "\"frameSize\" must be two whole numbers of pixels from 1 to 16384, as [1280, 720]"},
        {R"({"frameSize": [1280]})", "\"frameSize\" must be two whole numbers of pixels from 1 to 16384, as [1280, 720]"},
        {R"({"frameSize": [true, 720]})", "\"frameSize\" must be two whole numbers of pixels from 1 to 16384, as [1280, 720]"},
        {R"({"activity": 5})", "\"activity\" must be an object of texts"},
        {R"({"activity": {"getChannelId": 1001}})", "\"activity\" member \"getChannelId\" must be a text"},
        {R"({"writeablePath": "/tmp/v/"})", "\"writeablePath\" is no key of the host config"},
        {R"({"writablePath": 3})", "\"writablePath\" must be a folder's path"},
        {R"({"resourceFolders": "mine"})", "\"resourceFolders\" must be an array of folders"},
        {R"({"settings": {"socketKey": 5}})", "\"settings\" member \"socketKey\" must be a text"},
        {R"({"settingsFile": ["keys.json"]})", "\"settingsFile\" must be a file's path"},
        {R"({"channelSdk": {"userId": "7"}})", "\"channelSdk\" has no member \"userId\""},
        // What the dev peers write of their world is read whole, as they write it.
        {R"({"devWorld": {"answers": [10005], "heartbeats": true}})", "\"devWorld\" needs \"greetsConnections\""},
        {R"({"devWorld": {"answers": ["10005"], "heartbeats": true, "greetsConnections": false}})",
         "\"devWorld\" \"answers\" must be an array of command numbers"},
        {R"({"devWorld": {"answers": [], "heartbeat": true, "heartbeats": true, "greetsConnections": false}})",
         "\"devWorld\" has no member \"heartbeat\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(refusal(folder, c.json), folder / "host.json" + ": " + c.named);
    }
    ASSERT_TRUE(support::writeFile(folder / "host.json", R"({"frameSize": [800, 480], "writablePath": "/tmp/v/",
        "resourceFolders": [")" + folder.path() + R"("], "activity": {"getChannelId": "1001"},
        "settings": {"tableKey": "k"},
        "devWorld": {"answers": [10005, 12001], "heartbeats": false, "greetsConnections": true}})"));
    HostConfig config;
    std::string error;
    ASSERT_TRUE(config.loadFile(folder / "host.json", error)) << error;
    EXPECT_EQ(config.frameWidth, 800);
    EXPECT_EQ(config.writablePath, "/tmp/v/");
    EXPECT_EQ(config.resourceFolders, std::vector<std::string>{folder.path()});
    EXPECT_EQ(config.activityAnswers["getChannelId"], "1001");
    EXPECT_EQ(config.settings["tableKey"], "k");
    ASSERT_TRUE(config.devWorld);
    EXPECT_EQ(config.devWorld->commands, (std::set<int>{10005, 12001}));
    EXPECT_FALSE(config.devWorld->heartbeats);
    EXPECT_TRUE(config.devWorld->greetsConnections);
}

// A file that is no JSON says where its parse stopped, one that gives a key twice where
// the second is; a resource folder that is not there (a relative one is found from the
// working folder, as the search paths are), or is a file, is refused like a missing file,
// not passed over.
TEST(HostConfig, BrokenJsonAndMissingResourceFoldersAreRefusedWithWhere) {
    TempFolder folder;
    const std::string working = std::filesystem::current_path().string();
    const std::string self = folder / "host.json";
    struct Case {
        std::string json;
        std::string named;
    };
    const Case cases[] = {
        {"{\n  \"frameSize\": [1280, 720]\n  \"fast\": true\n}",
         " is no JSON: line 3, column 3: Missing ',' or '}' in object declaration"},
        {"[1, 2]", " is not a JSON object"},
        {R"({"resourceFolders": ["no-such-folder"]})",
         ": \"resourceFolders\" entry \"no-such-folder\" is no folder (from " + working + ")"},
        {R"({"resourceFolders": ["/no/such/folder"]})", ": \"resourceFolders\" entry \"/no/such/folder\" is no folder"},
        {R"({"resourceFolders": [")" + self + R"("]})", ": \"resourceFolders\" entry \"" + self + "\" is no folder"},
        {"{\"frameSize\": [1280, 720],\n \"frameSize\": [640, 360]}",
         " gives a key twice: line 2, column 2: Duplicate key: 'frameSize'"},
        {"{\"settings\": {\"tableKey\": \"a\", \"tableKey\": \"b\"}}",
         " gives a key twice: line 1, column 32: Duplicate key: 'tableKey'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(refusal(folder, c.json), self + c.named);
    }
    // A folder opens as a stream that reads nothing.
    HostConfig config;
    std::string error;
    EXPECT_FALSE(config.loadFile(folder.path(), error));
    EXPECT_EQ(error, folder.path() + " is a folder, not a file");
}

// The config's own keys win over those of the settings file it names, which is found from
// the config's folder, and both over a settings file given beside the config.
TEST(HostConfig, SettingsComeFromTheConfigThenItsSettingsFileThenTheOneGiven) {
    TempFolder folder;
    ASSERT_TRUE(support::writeFile(folder / "keys/link.json",
                                   R"({"socketKey": "from-file", "accountSignKey": "from-file", "n": 3})"));
    ASSERT_TRUE(support::writeFile(folder / "dev.json", R"({"socketKey": "dev", "tableKey": "dev"})"));
    ASSERT_TRUE(support::writeFile(folder / "host.json",
                                   R"({"settings": {"socketKey": "own"}, "settingsFile": "keys/link.json"})"));
    HostConfig config;
    std::string error;
    ASSERT_TRUE(config.loadFile(folder / "host.json", error)) << error;
    ASSERT_TRUE(config.addSettingsFile(folder / "dev.json", error)) << error;
    const std::map<std::string, std::string> expected = {
        {"socketKey", "own"}, {"accountSignKey", "from-file"}, {"tableKey", "dev"}};
    EXPECT_EQ(config.settings, expected);
    EXPECT_EQ(config.missingLinkKey(), "");

    ASSERT_TRUE(support::writeFile(folder / "host.json", R"({"settingsFile": "none.json"})"));
    HostConfig unreadable;
    EXPECT_FALSE(unreadable.loadFile(folder / "host.json", error));
    EXPECT_NE(error.find("none.json"), std::string::npos) << error;
    EXPECT_EQ(unreadable.missingLinkKey(), "socketKey");
}

}  // namespace
