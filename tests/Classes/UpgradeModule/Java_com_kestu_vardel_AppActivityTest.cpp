#include "UpgradeModule/Java_com_kestu_vardel_AppActivity.h"

#include "UpdateFlow.h"
#include "platform/JavaString.h"

using namespace updatetest;

namespace {

jint writeVersion(const std::string& version) {
    const platform::JavaString text(version);
    return Java_com_kestu_vardel_AppActivity_writeVersion(platform::JniEnvironment::current(), nullptr, text);
}

}  // namespace

TEST_F(UpdateFlow, WriteVersionOfANewInstallationResetsTheResourceVersion) {
    struct Case {
        const char* installed;
        const char* current;
        std::string written;
        const char* installedAfter;
        const char* currentAfter;
    };
    const Case cases[] = {
        {"", "", "1.0.3", "1.0.3", "1.0.3"},
        {"1.0.3", "1.0.7", "1.0.4", "1.0.4", "1.0.4"},
        {"1.0.3", "1.0.7", "1.0.3", "1.0.3", "1.0.7"},  // the same installation keeps its newer resources
        {"1.0.3", "1.0.7", "../1.0.4", "1.0.3", "1.0.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        setKey(2, c.installed);
        setKey(3, c.current);
        EXPECT_EQ(writeVersion(c.written), 0);
        // The host's thread leaves the store to the game thread.
        EXPECT_EQ(key(2), c.installed);
        frame();
        EXPECT_EQ(key(2), c.installedAfter);
        EXPECT_EQ(key(3), c.currentAfter);
    }
    EXPECT_TRUE(logs.contains("cpp writeVersion 1.0.4"));
}

TEST_F(UpdateFlow, WriteVersionFromAnotherThreadReachesTheGameThread) {
    std::thread host([] { writeVersion("2.1.0"); });
    host.join();
    frame();
    EXPECT_EQ(key(2), "2.1.0");
    EXPECT_EQ(key(3), "2.1.0");
}

TEST_F(UpdateFlow, UpdateMessageEndsTheGameOnOk) {
    const platform::JavaString message("Please install the new version");
    EXPECT_EQ(
        Java_com_kestu_vardel_AppActivity_showUpdateMessage(platform::JniEnvironment::current(), nullptr, message), 0);
    EXPECT_TRUE(popups().empty());
    frame();
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->getText(), "Please install the new version");
    EXPECT_EQ(popups()[0]->getPopType(), CustomPopType::Ok);
    answerPopup(CustomRetType::Ok);
    frame();
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(UpdateFlow, HostUpdateCheckResultIsOnlyLogged) {
    const platform::JavaString result(" 42abc");
    EXPECT_EQ(
        Java_com_kestu_vardel_AppActivity_onLbCheckUpgradeDone(platform::JniEnvironment::current(), nullptr, result),
        0);
    frame();
    EXPECT_TRUE(logs.contains("onLbCheckUpgradeDone result = 42"));
    EXPECT_EQ(key(2), "");
}
