/*
 * Deletes the layout file of each of three screens in turn and opens the screen without it. Each
 * must still be created, log the name of the file it lacks, raise no assertion and have no
 * children.
 */
#include "HeroRosterWorld.h"

#include "HeroModule/Screens/LayerAllHero.h"
#include "HeroModule/Screens/LayerHero.h"
#include "HeroModule/Screens/LayerHeroInfo.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

class HeroScreensWithoutLayoutTest : public HeroRosterWorld {
protected:
    // The popup needs a parent to be shown in, so it gets an empty scene of its own. A null result
    // is passed on for the test to report.
    LayerHeroInfo* openInfo() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        LayerHeroInfo* info = LayerHeroInfo::create(41001);
        if (info != nullptr) info->show(scene, 0);
        return info;
    }
};

// An unreadable layout is a broken package, not a broken program: the screen says which
// file it lacks and opens empty.
TEST_F(HeroScreensWithoutLayoutTest, AScreenWithoutItsLayoutLogsItAndOpensEmpty) {
    ownHeroes({});
    struct Case {
        const char* screen;
        const char* file;
        std::function<engine::Node*()> open;
    };
    const Case cases[] = {
        {"LayerAllHero", LayerAllHero::kLayout, [this] { return static_cast<engine::Node*>(openRoster()); }},
        {"LayerHeroInfo", LayerHeroInfo::kLayout, [this] { return static_cast<engine::Node*>(openInfo()); }},
        {"LayerHero", LayerHero::kLayout, [this] { return static_cast<engine::Node*>(open(kMain)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The fixture's constructor has already written the file, so it is removed just before the
        // screen that reads it is opened.
        std::remove((tables.packageRoot() + c.file).c_str());
        // The count is shared by the whole process, so it is cleared for each case, and the log
        // capture starts before the screen is created.
        engine::clearRecordedAssertions();
        engine::LogCapture log;
        engine::Node* screen = c.open();
        ASSERT_NE(screen, nullptr);
        frame();
        EXPECT_TRUE(log.contains(std::string(c.screen) + ": no layout " + c.file));
        EXPECT_EQ(engine::recordedAssertionCount(), 0u);
        EXPECT_TRUE(screen->getChildren().empty());
    }
}

}  // namespace
