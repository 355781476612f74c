#include "HostConfig.h"

#include "support/TempFolder.h"
#include "support/fixtures/FileWriter.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
