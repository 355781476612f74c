#include "UpgradeModule/Screens/LayerUpgrade.h"

#include "UpdateFlow.h"
#include "UpgradeModule/Package/UpgradeManager.h"
#include "engine/DeviceClock.h"

using namespace updatetest;

TEST(LayerUpgradeSizes, ShortSizeTexts) {
    struct Case {
        long bytes;
        const char* text;
    };
    const Case cases[] = {{0, "0KB"},
                          {500 * 1024, "500KB"},
                          {1000 * 1024 - 1, "999KB"},
                          {1000 * 1024, "0.9M"},
                          {1024 * 1024, "1M"},
                          {1536 * 1024, "1.5M"},
                          {-5, "0KB"},
                          {10L * 1024 * 1024 * 1024, "10240M"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(LayerUpgrade::b2km(c.bytes), c.text);
    }
}

namespace {

// The screen alone on the running scene, with a clock the test moves.
class LayerUpgradeTest : public UpdateFlow {
protected:
    LayerUpgradeTest() {
        engine::DeviceClock::setSource([this] { return now; });
        screen = LayerUpgrade::create();
        screen->setParent(&owner);
        scene()->addChild(screen);
    }
    ~LayerUpgradeTest() override { engine::DeviceClock::setSource(nullptr); }

    void advanceMs(int64_t milliseconds) {
        now.microseconds += milliseconds * 1000;
        now.seconds += now.microseconds / 1000000;
        now.microseconds %= 1000000;
    }

    engine::TimeValue now{1700000000, 0};
    LayerUpgrade* screen = nullptr;
};

}  // namespace

TEST_F(LayerUpgradeTest, StartsWithOnlyTheCheckingText) {
    EXPECT_TRUE(shown("Lab_Checking"));
    EXPECT_EQ(text("Lab_Checking"), "t10274");
    EXPECT_EQ(text("Lab_State"), "t20033");
    for (const char* panel : {"Pnl_Npc", "Pnl_Npc_1", "Pnl_Npc_2", "Pnl_Disconnected", "Pnl_Progress"}) {
        EXPECT_FALSE(shown(panel)) << panel;
    }
    auto* content = find<engine::ui::Text>("Lab_Content_1");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getTextColor(), engine::Color4B(232, 222, 181, 255));
    EXPECT_EQ(content->getFontName(), "fonts/DEFAULT-FONT.TTF");
}

TEST_F(LayerUpgradeTest, SpeedFollowsTheBytesOfEachStep) {
    screen->onForceUpgrade(10L * 1024 * 1024);
    screen->onProgress(0.0f);
    advanceMs(300);
    screen->onProgress(10.0f);
    advanceMs(500);
    screen->onProgress(12.0f);
    EXPECT_EQ(text("Lab_Speed"), "409KB/s");
    EXPECT_EQ(text("Lab_Percent"), "12");
    EXPECT_EQ(text("Lab_State"), "t20045");
    EXPECT_TRUE(shown("Pnl_Progress"));
    EXPECT_FLOAT_EQ(find<engine::ui::LoadingBar>("ProgressBar_23")->getPercent(), 12.0f);

    // A lower percentage updates the number, never the bar.
    advanceMs(500);
    screen->onProgress(11.0f);
    EXPECT_EQ(text("Lab_Percent"), "11");
    EXPECT_FLOAT_EQ(find<engine::ui::LoadingBar>("ProgressBar_23")->getPercent(), 12.0f);
}

TEST_F(LayerUpgradeTest, PromptWithoutASizeShowsNoSpeed) {
    screen->onForceUpgrade(-5);
    EXPECT_EQ(text("Lab_Size"), "0KB");
    screen->onProgress(0.0f);
    advanceMs(200);
    screen->onProgress(40.0f);
    EXPECT_EQ(text("Lab_Speed"), "0KB/s");
}

TEST_F(LayerUpgradeTest, FinishedResourcesShowTheBarAtZeroThenCheckAgainNextFrame) {
    service.answerCheck(200, versionReply(1, "1.0.1", 10, service.url("/p.zip"), "0123456789abcdef0123456789abcdef"));
    screen->onProgress(100.0f);
    screen->onError(RESOURCES_UPDATED);
    EXPECT_EQ(text("Lab_Percent"), "0");
    EXPECT_FLOAT_EQ(find<engine::ui::LoadingBar>("ProgressBar_23")->getPercent(), 0.0f);
    EXPECT_TRUE(service.records().empty());
    frame();
    EXPECT_EQ(service.records().size(), 1u);
    EXPECT_TRUE(shown("Lab_Checking"));
}

namespace {

// Every refusing button ends the game at once.
struct QuitCase {
    const char* button;
    std::function<void(LayerUpgrade*)> prompt;
};

class QuitButton : public LayerUpgradeTest, public ::testing::WithParamInterface<QuitCase> {};

}  // namespace

TEST_P(QuitButton, EndsTheGameWithStatusZero) {
    GetParam().prompt(screen);
    frame();
    ASSERT_TRUE(press(GetParam().button));
    frame();
    EXPECT_EQ(exits, std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(
    Update, QuitButton,
    ::testing::Values(QuitCase{"Btn_Npc_Cancel", [](LayerUpgrade* s) { s->onForceUpgrade(100); }},
                      QuitCase{"Btn_Npc_Exit", [](LayerUpgrade* s) { s->onError(VERSION_CHECK_FAILED); }},
                      QuitCase{"Btn_Npc_No", [](LayerUpgrade* s) { s->onError(DOWNLOAD_FAILED); }},
                      QuitCase{"Btn_Npc_Exit_2", [](LayerUpgrade* s) { s->onDownloadUnfinished(100); }}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.button); });

TEST_F(LayerUpgradeTest, WholePackageCancelQuits) {
    screen->onFullUpgrade();
    answerPopup(CustomRetType::Cancel);
    frame();
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(LayerUpgradeTest, TouchThatIsCancelledDoesNothing) {
    screen->onForceUpgrade(100);
    frame();
    auto* ok = find<engine::ui::Button>("Btn_Npc_OK");
    const engine::Vec2 centre = ok->convertToWorldSpace(engine::Vec2(50, 30));
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->injectTouchBegan(0, centre);
    input->injectTouchCancelled(0, centre);
    frame();
    EXPECT_TRUE(shown("Pnl_Npc"));
    EXPECT_TRUE(service.records().empty());
}

TEST_F(UpdateFlow, ScreenWithoutItsLayoutStillHandsBack) {
    std::filesystem::remove(tables.packageRoot() + LayerUpgrade::kLayoutFile);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    service.queueCheck(200, latestReply());
    startScreen();
    frame();
    frame();
    EXPECT_EQ(owner.frames.size(), 1u);
    EXPECT_EQ(codes(), std::vector<int>{2});
}
