#include "Widget/LayerLoading.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "support/FreshEngine.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

namespace {

class LayerLoadingTest : public ::testing::Test {
protected:
    LayerLoadingTest() { scene = support::freshEngine(); }
    ~LayerLoadingTest() override { support::freshEngine(); }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};

TEST_F(LayerLoadingTest, OnlyTheUnbrokenRunOfBackgroundsIsChosenFrom) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(folder.packageRoot() + "Image/Bg/"));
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
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, scene);
    scene->addChild(LayerLoading::create());
    engine::tap(engine::Vec2(640.0f, 360.0f));
    engine::Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(touchesBelow, 0);
}

}  // namespace
