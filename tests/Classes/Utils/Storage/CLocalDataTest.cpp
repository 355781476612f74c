/*
 * Checks the store that masks strings before they reach the settings file. Values written through
 * the setters are looked for in the raw file text, in the engine's UserDefault entry "data_" plus
 * the key, and through the getters. Each byte is stored as four hex digits: the text's length,
 * then the byte XORed with that length.
 */
#include "Utils/Storage/CLocalData.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/WritableFolder.h"

namespace {

class CLocalDataTest : public ::testing::Test {
protected:
    WritableFolder folder;
    const CLocalData* local = CLocalData::getInstance();
};

}  // namespace

TEST_F(CLocalDataTest, StoredMaskedAndSurvivesReopen) {
    ASSERT_TRUE(local->setStringForKeyValue(7, "abc"));
    EXPECT_NE(folder.settingsFileText().find("\"data_7\""), std::string::npos);
    // 'a' is 0x61 and 0x61 ^ 3 is 0x62, so the three bytes become 0362, 0361 and 0360.
    EXPECT_NE(folder.settingsFileText().find("036203610360"), std::string::npos);
    EXPECT_EQ(folder.settingsFileText().find("abc"), std::string::npos);

    WritableFolder::reopenSettings();
    EXPECT_EQ(local->getStringForKeyValue(7), "abc");
}

// A stored 0 or false wins over the caller's default, but a stored empty string gives way to it.
// Keys 60 and 50 are not written here, so they show the default for an absent key.
TEST_F(CLocalDataTest, DefaultsApplyOnlyToEmpty) {
    local->setStringForKeyValue(1, "");
    local->setIntegerForKeyValue(6, 0);
    local->setBoolForKeyValue(5, false);
    local->setIntegerForKeyValue(8, -1234);
    EXPECT_EQ(local->getStringForKeyValue(1, "d"), "d");
    EXPECT_EQ(local->getIntegerForKeyValue(6, 5), 0);
    EXPECT_EQ(local->getIntegerForKeyValue(60, 5), 5);
    EXPECT_FALSE(local->getBoolForKeyValue(5, true));
    EXPECT_TRUE(local->getBoolForKeyValue(50, true));
    EXPECT_EQ(local->getIntegerForKeyValue(8), -1234);
}

TEST_F(CLocalDataTest, LongValuesAreRefusedNotTruncated) {
    local->setStringForKeyValue(3, "1.0.7");
    // 255 is the largest length two hex digits can hold (ff).
    const std::string longest(255, 'v');
    engine::LogCapture log;
    ASSERT_TRUE(local->setStringForKeyValue(4, longest));
    EXPECT_EQ(local->getStringForKeyValue(4), longest);

    EXPECT_FALSE(local->setStringForKeyValue(3, std::string(256, 'v')));
    EXPECT_TRUE(log.contains("value for key 3 is 256 bytes"));
    EXPECT_EQ(local->getStringForKeyValue(3), "1.0.7");  // the previous value stays
    // The mask itself refuses too long a text with an empty result, so the limit does not rest on
    // the setter alone.
    EXPECT_EQ(local->EncryptData(std::string(300, 'v').c_str()), "");
}

TEST_F(CLocalDataTest, MalformedStoredFormsReadAsEmpty) {
    struct Case {
        const char* name;
        const char* stored;
    };
    const Case cases[] = {
        {"five characters", "03620"},  {"length mismatch", "0362036103"}, {"not hex", "03zz03610360"}, {"empty", ""},
        {"length byte not hex", "zz"},
    };
    // Each form is tried twice: unmasked directly, then through a stored entry, where the empty
    // result lets the default through. "0362036103" claims three bytes, which need 12 digits, but
    // has 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(local->CrevasseData(c.stored), "");
        engine::UserDefault::getInstance()->setStringForKey("data_20", c.stored);
        EXPECT_EQ(local->getStringForKeyValue(20, "default"), "default");
    }
    EXPECT_EQ(local->CrevasseData(nullptr), "");
}

TEST_F(CLocalDataTest, MaskRoundTripsEveryByte) {
    std::string text;
    // Zero is left out because it would end the C string. The 255 bytes also make the longest text
    // allowed, and the last one masks to 255 ^ 255 = 0, which must still come back.
    for (int b = 1; b < 256; ++b) text.push_back(static_cast<char>(b));
    EXPECT_EQ(local->CrevasseData(local->EncryptData(text.c_str()).c_str()), text);
    EXPECT_EQ(local->EncryptData("abc"), "036203610360");
}

// Existing installs hold these forms: two lower-case hex digits for the length, then for
// each byte the length and the byte masked by it.
TEST_F(CLocalDataTest, StoredFormIsLowerCaseHexAsInstallsHoldIt) {
    struct Case {
        const char* value;
        const char* stored;
    };
    // The "\xff" row catches a sign-extended char: 0xff ^ 1 has to print as the two digits fe.
    const Case cases[] = {
        {"j", "016b"},
        {"0123456789", "0a3a0a3b0a380a390a3e0a3f0a3c0a3d0a320a33"},
        {"\xff", "01fe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(local->setStringForKeyValue(9, c.value));
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("data_9", ""), c.stored);
        // Writing the literal makes the read below depend on the fixed form, not on what the
        // setter produced.
        engine::UserDefault::getInstance()->setStringForKey("data_9", c.stored);
        EXPECT_EQ(local->getStringForKeyValue(9), c.value);
    }
}
