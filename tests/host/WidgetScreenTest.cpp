#include "WidgetScreen.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FreshEngine.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/FightHudLayouts.h"
#include "support/fixtures/MainCityLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(WidgetScreen, EveryNameShowsItsWidgetOnARunningScene) {
    TableFolder folder;
    support::writeCommonWidgetLayouts(folder.packageRoot());
    support::writeMainCityLayouts(folder.packageRoot());
    support::writeCityWindowLayouts(folder.packageRoot());
    support::writeBarrierPanelFiles(folder.packageRoot());
    support::writeFightHudLayouts(folder.packageRoot());
    const std::vector<std::string> names = WidgetScreen::names();
    EXPECT_EQ(names.size(), 5u + 4u + 43u + 8u + 3u + 7u + 2u + 1u + 1u + 2u + 2u + 2u + 1u + 1u + 1u + 1u + 1u + 3u +
                                1u + 1u + 1u + 1u + 1u + 1u + 1u + 3u);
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
