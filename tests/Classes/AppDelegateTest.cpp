#include "AppDelegate.h"

#include "AppLoginHooks.h"
#include "DataCollection.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "HeroModule/HeroHooks.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainHooks.h"
#include "SDKComponent.h"
#include "TakeCardModule/TakeCardModel.h"
#include "Talent/TalentModel.h"
#include "ToolModule/ToolHooks.h"
#include "Utils/Storage/GameSettings.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"
#include "engine/View.h"
#include "platform/JavaSide.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace engine;

namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        platform::JavaSide::getInstance()->reset();
        ASSERT_FALSE(scratch_.path().empty());
        root_ = scratch_.path();
        FileUtils::getInstance()->setWritablePath(root_ + "/writable/");
        FileUtils::getInstance()->setSearchPaths({root_ + "/package/"});
        app_ = std::make_unique<AppDelegate>();
    }

    void TearDown() override {
        app_.reset();
        Director::getInstance()->reset();
        FileUtils::getInstance()->setSearchPaths({});
        platform::JavaSide::getInstance()->reset();
    }

    void launchOn(float width, float height) {
        View* view = View::create("My Game");
        view->setFrameSize(width, height);
        Director::getInstance()->setView(view);
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
    }

    TempFolder scratch_{"vardel-app"};
    std::string root_;
    std::unique_ptr<AppDelegate> app_;
};

TEST_F(AppDelegateTest, DesignResolutionFollowsTheFrameAspect) {
    struct Case {
        float frameWidth, frameHeight;
        float designWidth, designHeight;
        ResolutionPolicy policy;
    };
    const Case cases[] = {
        {1280, 720, 1280, 720, ResolutionPolicy::NO_BORDER},
        {960, 640, 1280, 720, ResolutionPolicy::NO_BORDER},
        {1024, 768, 1280, 720, ResolutionPolicy::SHOW_ALL},
        {2160, 1080, 1440, 720, ResolutionPolicy::FIXED_HEIGHT},
        {2436, 1125, 1559.04f, 720, ResolutionPolicy::SHOW_ALL},
        {2436, 1218, 1559.04f, 720, ResolutionPolicy::NO_BORDER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameWidth) + "x" + std::to_string(c.frameHeight));
        Director::getInstance()->reset();
        launchOn(c.frameWidth, c.frameHeight);
        View* view = Director::getInstance()->getView();
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, c.designWidth);
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, c.designHeight);
        EXPECT_EQ(view->getResolutionPolicy(), c.policy);
        EXPECT_FLOAT_EQ(Director::getInstance()->getContentScaleFactor(), 1.0f);
    }
}

TEST_F(AppDelegateTest, LaunchLogsTheFrameTheFactorAndTheScale) {
    struct Case {
        float width, height;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1280,
         720,
         {"ScreenSize width:1280.000000, height:720.000000", "ScreenSize width:1280.000000,,, 1.777778   0",
          "setContentScaleFactor fscale: 1.000000, res.size(1280.000000, 720.000000), deSize(1280.000000, "
          "720.000000)"}},
        {2436,
         1125,
         {"ScreenSize width:2436.000000, height:1125.000000", "ScreenSize width:2436.000000,,, 2.165333   1",
          "setContentScaleFactor fscale: 1.000000, res.size(1559.040000, 720.000000), deSize(1559.040000, "
          "720.000000)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width));
        Director::getInstance()->reset();
        LogCapture log;
        launchOn(c.width, c.height);
        std::vector<std::string> screenLines;
        for (const std::string& line : log.lines()) {
            if (line.rfind("ScreenSize", 0) == 0 || line.rfind("setContentScaleFactor", 0) == 0) {
                screenLines.push_back(line);
            }
        }
        EXPECT_EQ(screenLines, c.lines);
    }
}

TEST_F(AppDelegateTest, LaunchWithoutAViewCreatesOne) {
    ASSERT_TRUE(app_->applicationDidFinishLaunching());
    ASSERT_NE(Director::getInstance()->getView(), nullptr);
    EXPECT_EQ(Director::getInstance()->getView()->getTitle(), "My Game");
}

TEST_F(AppDelegateTest, FixedHeightTakesTheWidthFromTheFrame) {
    launchOn(2160, 1080);
    EXPECT_FLOAT_EQ(Director::getInstance()->getVisibleSize().height, 720.0f);
    EXPECT_FLOAT_EQ(Director::getInstance()->getWinSize().width, 1440.0f);
}

// Without them a logout would leave every store of the login behind.
TEST_F(AppDelegateTest, MakingTheAppInstallsTheLoginHooks) {
    app_.reset();
    LoginHooks::install(nullptr);
    app_ = std::make_unique<AppDelegate>();
    EXPECT_NE(dynamic_cast<AppLoginHooks*>(LoginHooks::get()), nullptr);
}

TEST_F(AppDelegateTest, LaunchSetsTheLoopAndRunsTheLogoScene) {
    launchOn(1280, 720);
    Director* director = Director::getInstance();
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 0.02f);
    director->mainLoop(0.02f);
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(engine::readableTypeName(typeid(*director->getRunningScene())), "SceneLogo");
}

// The link is a process-wide object made once: a fresh process shows whether launching
// makes it. Made, it looks for its key at once, and with none set says so.
TEST_F(AppDelegateTest, LaunchCreatesTheSocketLink) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            GameSettings::getInstance()->loadFromText("{}");
            engine::LogCapture log;
            launchOn(1280, 720);
            std::exit(log.contains("settings: \"socketKey\" is not set") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(AppDelegateTest, UpdateFolderShadowsThePackage) {
    FileUtils* files = FileUtils::getInstance();
    files->createDirectory(root_ + "/package/Data");
    files->createDirectory(root_ + "/writable/Kestu/Vardel/Update/Resources/Data");
    files->writeStringToFile("shipped", root_ + "/package/Data/text.d");
    files->writeStringToFile("shipped only", root_ + "/package/Data/other.d");
    files->writeStringToFile("updated", root_ + "/writable/Kestu/Vardel/Update/Resources/Data/text.d");
    launchOn(1280, 720);
    EXPECT_EQ(files->getSearchPaths().front(), root_ + "/writable/Kestu/Vardel/Update/Resources/");
    EXPECT_EQ(files->getStringFromFile("Data/text.d"), "updated");
    EXPECT_EQ(files->getStringFromFile("Data/other.d"), "shipped only");
}

TEST_F(AppDelegateTest, OnlyChannel35StartsTheSdkComponent) {
    struct Case {
        const char* channel;
        bool component;
    };
    const Case cases[] = {{"35", true}, {"1001", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel ? c.channel : "no host method");
        SDKComponent::releaseInstance();
        platform::JavaSide::getInstance()->reset();
        if (c.channel) {
            const std::string channel = c.channel;
            platform::JavaSide::getInstance()->setStaticMethod(
                "com/kestu/vardel/AppActivity", "getChannelId", "()Ljava/lang/String;",
                [channel](const std::vector<platform::JavaValue>&) { return platform::JavaValue(channel); });
        }
        Director::getInstance()->reset();
        launchOn(1280, 720);
        EXPECT_EQ(SDKComponent::hasInstance(), c.component);
    }
    SDKComponent::releaseInstance();
}

TEST_F(AppDelegateTest, BackgroundStopsTheLoopAndPausesSoundInOrder) {
    launchOn(1280, 720);
    AudioEngine* audio = AudioEngine::getInstance();
    audio->clearCalls();
    app_->applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimationRunning());
    app_->applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimationRunning());
    std::vector<std::string> ops;
    for (const auto& call : audio->calls()) ops.push_back(call.op);
    const std::vector<std::string> expected = {"pauseBackgroundMusic", "pauseAllEffects", "resumeBackgroundMusic",
                                               "resumeAllEffects"};
    EXPECT_EQ(ops, expected);
}

// The lower stores reach the ones above them only through what the application sets.
TEST_F(AppDelegateTest, MakingTheAppConnectsTheLowerStoresToTheUpperOnes) {
    app_.reset();
    MainHooks::setFirstRechargeState(nullptr);
    HeroHooks::setMainHeroLevelUp(nullptr);
    HeroHooks::setMainHeroLevelSeen(nullptr);
    ToolHooks::setDrawTicketHeld(nullptr);
    HeroHooks::setWornItemImprovable([](int) { return true; });
    app_ = std::make_unique<AppDelegate>();

    MainHooks::firstRechargeState(2);
    HeroHooks::mainHeroLevelUp(12);
    HeroHooks::mainHeroLevelSeen(11);
    ToolHooks::drawTicketHeld(1);
    EXPECT_EQ(FirstRechargeModel::getInstance()->getRewardState(), 2);
    EXPECT_EQ(LevelUpController::getInstance()->getLevelUpParam().level, 12);
    EXPECT_EQ(TalentModel::getInstance()->getRecordMainHeroLv(), 11);
    EXPECT_EQ(TakeCardModel::getInstance()->gethaveTakeCardOrder(), 1);
    EXPECT_FALSE(HeroHooks::wornItemImprovable(7)) << "the workshop's verdict: an item not held";
    DataCollection::clearData();
}

}  // namespace
