/*
 * Checks the key-value settings store and the JSON file behind it. A set call changes the value in
 * memory and writes the file at once; destroying the singleton and getting it again reads the file
 * anew, which stands for a restart of the app. The store's location comes from the FileUtils
 * writable path, so the fixture points that at a temporary folder before the store is first
 * opened. Beyond plain round trips, the tests damage the file, leave a half-written temporary file
 * beside it, and make writing fail.
 */
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

using engine::FileUtils;
using engine::UserDefault;

namespace {

// Gives an empty string when the file can't be opened.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read straight away.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        // Both singletons are dropped so that nothing from an earlier test remains. The writable
        // path must be set before the first UserDefault::getInstance(), since the store opens its
        // file there.
        FileUtils::destroyInstance();
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(folder.path());
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }

    // Drops the store and opens the file again, as a new run of the app would.
    UserDefault* restart() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    std::string settingsFile() const { return folder / "UserDefault.json"; }

    TempFolder folder;
};

TEST_F(UserDefaultTest, ValuesAreVisibleAtOnceAndSurviveARestart) {
    UserDefault* settings = UserDefault::getInstance();
    EXPECT_EQ(settings->getFilePath(), settingsFile());
    settings->setBoolForKey("isMusicOn", false);
    settings->setIntegerForKey("isopencamp", -7);
    settings->setIntegerForKey("big", INT_MAX);
    settings->setFloatForKey("speed", 0.1f);
    settings->setDoubleForKey("ratio", 0.1);
    // Quotes and a multi-byte UTF-8 character must survive being escaped and parsed back.
    settings->setStringForKey("current-version", "1.0.3 \"beta\" \xE4\xB8\xAD");

    // Run twice: first on the live store, then on one read back from the file. The defaults passed
    // in differ from the stored values, so a lost key can't pass. Exact comparison of 0.1f and 0.1
    // shows that the file keeps enough digits.
    auto expectStored = [](UserDefault* store) {
        EXPECT_FALSE(store->getBoolForKey("isMusicOn", true));
        EXPECT_EQ(store->getIntegerForKey("isopencamp", 0), -7);
        EXPECT_EQ(store->getIntegerForKey("big", 0), INT_MAX);
        EXPECT_EQ(store->getFloatForKey("speed", 0.0f), 0.1f);
        EXPECT_EQ(store->getDoubleForKey("ratio", 0.0), 0.1);
        EXPECT_EQ(store->getStringForKey("current-version", ""), "1.0.3 \"beta\" \xE4\xB8\xAD");
    };
    expectStored(settings);
    expectStored(restart());
}

TEST_F(UserDefaultTest, MissingKeysAndUnreadableKindsGiveTheDefault) {
    UserDefault* settings = UserDefault::getInstance();
    EXPECT_TRUE(settings->getBoolForKey("isEffectOn", true));
    EXPECT_EQ(settings->getStringForKey("privateUserName", "none"), "none");

    // A string that looks like a number is not converted, so reading it as integer, double or bool
    // gives the default. Numbers and booleans do convert: true reads as 1, 1 as true, and 2.9 is
    // cut to 2. 1e20 doesn't fit an int, so the default comes back.
    settings->setStringForKey("text", "12");
    settings->setIntegerForKey("one", 1);
    settings->setBoolForKey("yes", true);
    settings->setDoubleForKey("real", 2.9);
    settings->setDoubleForKey("huge", 1e20);
    EXPECT_EQ(settings->getIntegerForKey("text", -1), -1);
    EXPECT_EQ(settings->getDoubleForKey("text", -1.0), -1.0);
    EXPECT_FALSE(settings->getBoolForKey("text", false));
    EXPECT_EQ(settings->getStringForKey("one", "default"), "default");
    EXPECT_TRUE(settings->getBoolForKey("one", false));
    EXPECT_EQ(settings->getIntegerForKey("yes", 0), 1);
    EXPECT_EQ(settings->getDoubleForKey("one", 0.0), 1.0);
    EXPECT_EQ(settings->getIntegerForKey("real", 0), 2);
    EXPECT_EQ(settings->getIntegerForKey("huge", -1), -1);
}

TEST_F(UserDefaultTest, DeletedKeyStaysDeletedAfterARestart) {
    UserDefault::getInstance()->setStringForKey("privateUserName", "Ann");
    UserDefault::getInstance()->setIntegerForKey("privateUserId", 12);
    UserDefault::getInstance()->deleteValueForKey("privateUserName");
    UserDefault* settings = restart();
    EXPECT_EQ(settings->getStringForKey("privateUserName", "gone"), "gone");
    EXPECT_EQ(settings->getIntegerForKey("privateUserId", 0), 12);
}

TEST_F(UserDefaultTest, FileIsOneJsonObjectWithTypedValues) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setBoolForKey("b", true);
    settings->setIntegerForKey("i", 3);
    settings->setDoubleForKey("d", 1.5);
    settings->setStringForKey("s", "x");

    // Parsed here with JsonCpp directly, so the test looks at the types in the file and not at
    // what the store's getters would convert.
    Json::Value root;
    std::istringstream in(readFile(settingsFile()));
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, nullptr));
    ASSERT_TRUE(root.isObject());
    EXPECT_TRUE(root["b"].isBool());
    EXPECT_EQ(root["i"].type(), Json::intValue);
    EXPECT_EQ(root["d"].type(), Json::realValue);
    EXPECT_TRUE(root["s"].isString());
    // The temporary file must be gone once a write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(settingsFile() + ".tmp"));
}

TEST_F(UserDefaultTest, InterruptedWriteLosesNothing) {
    UserDefault::getInstance()->setStringForKey("current-version", "1.0.2");
    UserDefault::getInstance()->setBoolForKey("isMusicOn", false);
    const std::string good = readFile(settingsFile());

    // What a crash leaves beside the good file: any state of the temporary file.
    const std::string cases[] = {"", "{\"current-version\":\"9.9", good.substr(0, good.size() / 2), "\x01garbage"};
    for (const std::string& leftover : cases) {
        SCOPED_TRACE(leftover);
        writeFile(settingsFile() + ".tmp", leftover);
        UserDefault* settings = restart();
        EXPECT_EQ(settings->getStringForKey("current-version", ""), "1.0.2");
        EXPECT_FALSE(settings->getBoolForKey("isMusicOn", true));
    }

    // A leftover temporary file is still there from the last round; it must not hinder the next
    // write or mix into its result.
    UserDefault::getInstance()->setStringForKey("downloaded-version", "1.0.3");
    UserDefault* settings = restart();
    EXPECT_EQ(settings->getStringForKey("current-version", ""), "1.0.2");
    EXPECT_EQ(settings->getStringForKey("downloaded-version", ""), "1.0.3");
}

TEST_F(UserDefaultTest, CorruptOrMissingFileStartsEmptyWithALogLine) {
    // No file, an empty file, broken JSON, valid JSON that is not an object, an object with text
    // after it, and very deep nesting. The object with trailing text holds a = 1, yet -1 is
    // expected below: a bad file is rejected whole, not read in part.
    const std::optional<std::string> cases[] = {
        std::nullopt, "", "{not json", "[1,2]", "{\"a\":1} trailing", "\"text\"", std::string(5000, '['),
    };
    for (const std::optional<std::string>& content : cases) {
        SCOPED_TRACE(content ? content->substr(0, 20) : "(no file)");
        // The previous round ended by saving a good file, which must not be left for this one.
        std::filesystem::remove(settingsFile());
        if (content) writeFile(settingsFile(), *content);
        engine::LogCapture capture;
        UserDefault* settings = restart();
        EXPECT_TRUE(capture.contains("starting empty"));
        EXPECT_EQ(settings->getIntegerForKey("a", -1), -1);

        // A store that started empty must still be usable: the new value replaces the bad file and
        // survives a restart.
        settings->setIntegerForKey("a", 2);
        EXPECT_EQ(restart()->getIntegerForKey("a", -1), 2);
    }
}

TEST_F(UserDefaultTest, NonFiniteNumbersAreRefusedSoTheFileStaysReadable) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setDoubleForKey("ratio", 0.5);
    engine::LogCapture capture;
    // JSON has no way to write infinity or NaN. The refused call leaves the earlier 0.5 in place,
    // and "speed", which never had a valid value, stays missing and gives its default.
    settings->setDoubleForKey("ratio", std::numeric_limits<double>::infinity());
    settings->setFloatForKey("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(capture.count("refusing the non-finite value"), 2u);
    EXPECT_EQ(settings->getDoubleForKey("ratio", 0.0), 0.5);

    settings = restart();
    EXPECT_EQ(settings->getDoubleForKey("ratio", 0.0), 0.5);
    EXPECT_EQ(settings->getFloatForKey("speed", 1.0f), 1.0f);
}

TEST_F(UserDefaultTest, FailedWriteKeepsTheValueAndFlushWritesItLater) {
    // The folder doesn't exist yet, so writing there fails until the test creates it.
    const std::string later = folder / "later";
    FileUtils::getInstance()->setWritablePath(later);
    UserDefault* settings = UserDefault::getInstance();
    {
        engine::LogCapture capture;
        settings->setIntegerForKey("battleSpeed", 3);
        EXPECT_TRUE(capture.contains("can't write"));
    }
    // The failed write doesn't undo the change in memory. flush() tries again and reports false
    // while the folder is still missing, then true once it exists.
    EXPECT_EQ(settings->getIntegerForKey("battleSpeed", 1), 3);
    EXPECT_FALSE(settings->flush());

    std::filesystem::create_directory(later);
    EXPECT_TRUE(settings->flush());
    EXPECT_EQ(restart()->getIntegerForKey("battleSpeed", 1), 3);
}

TEST_F(UserDefaultTest, ChangingTheWritablePathOpensTheStoreThere) {
    const std::string other = folder / "other";
    std::filesystem::create_directory(other);
    UserDefault::getInstance()->setStringForKey("zone", "first");

    // No destroyInstance() here: getInstance() itself must notice the new path and open the store
    // there. The first folder's file is left alone, so going back to it finds "first" and not
    // "second".
    FileUtils::getInstance()->setWritablePath(other);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("zone", "none"), "none");
    UserDefault::getInstance()->setStringForKey("zone", "second");

    FileUtils::getInstance()->setWritablePath(folder.path());
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("zone", "none"), "first");
}

}  // namespace
