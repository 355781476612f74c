#include "WidgetScreen.h"

#include "OpenWidget.h"

#include "DataCollection.h"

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
    const std::vector<WidgetScreen::Listed> listed = WidgetScreen::list();
    ASSERT_FALSE(listed.empty());
    for (const auto& [name, about] : listed) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(about.empty());
        EXPECT_TRUE(WidgetScreen::has(name));
        // Each name as the host shows it, over stores no other widget filled.
        support::freshEngine();
        DataCollection::clearData();
        engine::Scene* scene = openWidget(name, 0.02f);
        ASSERT_NE(scene, nullptr);
        EXPECT_GE(scene->getChildrenCount(), 1u);  // a buy dialog with nothing left adds its tip
    }
    EXPECT_FALSE(WidgetScreen::has("nothing"));
    EXPECT_EQ(WidgetScreen::createScene("nothing", {}), nullptr);
    support::freshEngine();
}

}  // namespace
