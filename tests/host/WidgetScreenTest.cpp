#include "WidgetScreen.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FreshEngine.h"
#include "support/fixtures/SampleFiles.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(WidgetScreen, EveryNameShowsItsWidgetOnARunningScene) {
    TableFolder folder;
    ASSERT_TRUE(support::writeSampleFiles(folder.packageRoot()));
    const std::vector<std::string> names = WidgetScreen::names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        support::freshEngine();
        engine::Scene* scene = WidgetScreen::createScene(name);
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance()->replaceScene(scene);
        engine::Director::getInstance()->mainLoop(0.02f);
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
        EXPECT_GE(scene->getChildrenCount(), 1u);  // a buy dialog with nothing left adds its tip
    }
    EXPECT_FALSE(WidgetScreen::has("nothing"));
    EXPECT_EQ(WidgetScreen::createScene("nothing"), nullptr);
    support::freshEngine();
}

}  // namespace
