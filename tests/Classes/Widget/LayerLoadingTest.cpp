/*
 * Checks the loading screen: which background pictures it may choose from, that it holds back
 * touches, which tips it shows and how its sign blinks. Backgrounds and tips are written into a
 * temporary package folder before a screen is created, because the screen looks for them while it
 * is being made. The submission switch lives in a shared singleton, so the fixture turns it off
 * again after each test.
 */
#include "Widget/LayerLoading.h"

#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/FreshEngine.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/peers/TableFolder.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class LayerLoadingTest : public ::testing::Test {
protected:
    LayerLoadingTest() {
        scene = support::freshEngine();
        support::writeCommonWidgetLayouts(folder.packageRoot());
    }
    ~LayerLoadingTest() override {
        SoundUtils::getInstance()->setSubmissionBuild(false);
        support::freshEngine();
    }
    // The content is no real picture, as these tests only look at names. A failed ASSERT leaves
    // this helper but not the test that called it.
    void writeBackground(const std::string& name) const {
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(folder.packageRoot() + "Image/Bg/"));
        ASSERT_TRUE(
            engine::FileUtils::getInstance()->writeStringToFile("jpeg", folder.packageRoot() + "Image/Bg/" + name));
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};

TEST_F(LayerLoadingTest, OnlyTheUnbrokenRunOfBackgroundsIsChosenFrom) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(folder.packageRoot() + "Image/Bg/"));
    // Number 3 is left out on purpose: the search stops at the gap, so picture 4 is not offered
    // although it exists.
    for (const char* name : {"img_bg1_loading.jpg", "img_bg2_loading.jpg", "img_bg4_loading.jpg"}) {
        ASSERT_TRUE(files->writeStringToFile("jpeg", folder.packageRoot() + "Image/Bg/" + name));
    }
    LayerLoading* loading = LayerLoading::create();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getBgImagePaths(),
              (std::vector<std::string>{"Image/Bg/img_bg1_loading.jpg", "Image/Bg/img_bg2_loading.jpg"}));
}

TEST_F(LayerLoadingTest, TouchesReachNothingBelow) {
    int touchesBelow = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++touchesBelow;
        return true;
    };
    // The listener belongs to the scene and the loading screen is a child drawn above it, so the
    // screen is asked first and can swallow the touch.
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, scene);
    scene->addChild(LayerLoading::create());
    engine::tap(engine::Vec2(640.0f, 360.0f));
    engine::Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(LayerLoadingTest, SubmissionBuildShowsItsOwnPictureOrTheLayoutsBackground) {
    writeBackground("img_bg1_loading.jpg");
    SoundUtils::getInstance()->setSubmissionBuild(true);
    LayerLoading* without = LayerLoading::create();
    // The ordinary background exists but is not used in this mode; without its own picture the
    // list stays empty and the layout's background is left alone.
    EXPECT_TRUE(without->getBgImagePaths().empty());
    EXPECT_EQ(without->getRoot()->getBackGroundImageFileName(), "");

    writeBackground("img_check_loading.jpg");
    // Forgets earlier lookups, so that the file written just now is found by the second screen.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    LayerLoading* with = LayerLoading::create();
    EXPECT_EQ(with->getBgImagePaths(), (std::vector<std::string>{"Image/Bg/img_check_loading.jpg"}));
    EXPECT_EQ(with->getRoot()->getBackGroundImageFileName(), "Image/Bg/img_check_loading.jpg");
}

TEST_F(LayerLoadingTest, ManyLoadingScreensShowEveryTipOfTheTwentyAndNoOther) {
    std::string tips = "id,info\n";
    // The ids 0 and 21 lie just outside the range 1 to 20, so an off-by-one in the draw would put
    // "tip0" or "tip21" in the set.
    for (int id = 0; id <= 21; ++id) tips += std::to_string(id) + ",tip" + std::to_string(id) + "\n";
    folder.writePackageTable(DATA_LOADING_TIPS, tips);
    std::set<std::string> shown;
    // With equal chances, missing any one of 20 tips in 2000 draws is practically impossible, so
    // the random choice does not make the test unsteady.
    for (int i = 0; i < 2000; ++i) {
        LayerLoading* loading = LayerLoading::create();
        shown.insert(loading->getTipText()->getString());
        delete static_cast<engine::Ref*>(loading);
    }
    std::set<std::string> expected;
    for (int id = 1; id <= 20; ++id) expected.insert("tip" + std::to_string(id));
    EXPECT_EQ(shown, expected);
}

TEST_F(LayerLoadingTest, LoadingSignBlinksEveryThirtyFrames) {
    LayerLoading* loading = LayerLoading::create();
    scene->addChild(loading);
    std::vector<int> opacity;
    // 120 frames of 0.02 s are four rounds of 0.6 s. Entry n is the opacity after n + 1 frames.
    for (int frame = 0; frame < 120; ++frame) {
        engine::Director::getInstance()->mainLoop(0.02f);
        opacity.push_back(loading->getLoadingSign()->getOpacity());
    }
    // From the second round on (the first fades in from full): 0.2 s in, 0.2 s held, 0.2 s out.
    for (int frame = 30; frame < 90; ++frame) EXPECT_EQ(opacity[frame], opacity[frame + 30]) << frame;
    EXPECT_LT(opacity[30], 255);
    // The second round begins after entry 29: ten frames of fading in end at 39, ten held at full
    // end at 49, and ten of fading out reach 0 at 59.
    EXPECT_EQ(opacity[39], 255);
    EXPECT_EQ(opacity[49], 255);
    EXPECT_EQ(opacity[59], 0);
}

}  // namespace
