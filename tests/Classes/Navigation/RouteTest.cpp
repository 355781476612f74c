/*
 * Checks that a route without a maker function refuses politely, that a route with one builds its
 * screen and places it, and that the application has filled in all its routes. The first two tests
 * start from a fresh engine and use routes of their own, while the last walks the shared list.
 */
#include "Navigation/Route.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(RouteTest, AnEntryNobodySetLogsItsNameAndDoesNothing) {
    engine::Scene* running = support::freshEngine();
    const size_t children = running->getChildrenCount();
    Route<int> route("testDestination");
    engine::LogCapture log;

    EXPECT_EQ(route.make(3), nullptr);
    EXPECT_FALSE(route.push(3));
    EXPECT_FALSE(route.replace(3));
    EXPECT_FALSE(route.open(5, 3));

    // Four calls, four lines: make, push, replace and open each report the missing screen once.
    EXPECT_EQ(log.count("Route testDestination: no screen is registered for it"), 4u);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), running);
    EXPECT_EQ(running->getChildrenCount(), children);
}

TEST(RouteTest, ASetEntryMakesItsScreenWithTheArgumentsAndPlacesIt) {
    engine::Scene* running = support::freshEngine();
    Route<int, bool> route("testScreen");
    int madeWith = 0;
    route.set([&](int tag, bool asScene) -> engine::Node* {
        madeWith = tag;
        if (asScene) return engine::Scene::create();
        return engine::Layer::create();
    });

    // The first argument of open is the z-order and the rest go to the maker, so 7 lands on the
    // child and 41 in madeWith.
    ASSERT_TRUE(route.open(7, 41, false));
    EXPECT_EQ(madeWith, 41);
    ASSERT_FALSE(running->getChildren().empty());
    EXPECT_EQ(running->getChildren().back()->getLocalZOrder(), 7);

    engine::LogCapture log;
    // A layer is no scene: pushing it changes nothing and says why.
    EXPECT_FALSE(route.push(1, false));
    EXPECT_TRUE(log.contains("Route testScreen: its screen is no scene"));
    EXPECT_TRUE(route.push(2, true));
    // The pushed scene becomes the running one in the main loop, so one turn is needed before the
    // comparison.
    engine::Director::getInstance()->mainLoop();
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), running);
}

TEST(RouteTest, TheApplicationRegistersEveryEntryOfTheGame) {
    // The test program registers the application's routes before the first test.
    ASSERT_FALSE(navigation::allRoutes().empty());
    for (const RouteEntry* entry : navigation::allRoutes()) {
        EXPECT_TRUE(entry->isSet()) << entry->name();
    }
}

}  // namespace
